#include "store/StoreLocation.h"

#include "store/PostgresEngine.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex g_mutex;
QString g_server;
} // namespace

QString StoreLocation::server()
{
    QMutexLocker lock(&g_mutex);
    return g_server;
}

void StoreLocation::setServer(const QString &conninfo)
{
    QMutexLocker lock(&g_mutex);
    g_server = conninfo.trimmed();
}

QString StoreLocation::problem(const QString &conninfo)
{
    const QString text = conninfo.trimmed();
    if (text.isEmpty())
        return QCoreApplication::translate("StoreLocation", "no database server given");
    if (PostgresEngine::hasPassword(text))
        return QCoreApplication::translate(
            "StoreLocation",
            "the server address holds a password; keep the password in ~/.pgpass or the "
            "service file instead");
    const bool uri = text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive) ||
                     text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
    QList<QPair<QString, QString>> keywords;
    QString error;
    if ((!uri && !text.contains(QLatin1Char('='))) ||
        !PostgresEngine::parse(text, &keywords, &error))
        return QCoreApplication::translate(
                   "StoreLocation",
                   "\"%1\" is not a server address (postgresql://host/database?user=name or "
                   "service=name)")
            .arg(text);
    for (const auto &keyword : qAsConst(keywords)) {
        if (keyword.second.contains(QLatin1Char(';')))
            return QCoreApplication::translate("StoreLocation",
                                               "the server address cannot hold \";\" in %1")
                .arg(keyword.first);
    }
    return QString();
}
