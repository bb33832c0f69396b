/*
 * Holds the process-wide server connection string under a mutex and judges a candidate string in
 * words. It also test-opens a server on a connection of its own, numbered so that concurrent
 * checks get distinct connection names.
 */
#include "store/StoreLocation.h"

#include "store/PostgresEngine.h"
#include "store/StoreEngine.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>

namespace {
QMutex g_mutex;
QString g_server;
QAtomicInt g_checks;
// How long a check waits for another connection's lock on the schema.
const int kCheckLockWaitMs = 5000;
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
    // The checks run in order (empty, password, form, then ';' in any value), and the first
    // problem found is returned.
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
        // Not echoed: text libpq cannot read may hide a password where it was not found.
        return QCoreApplication::translate(
            "StoreLocation", "the text given is not a server address "
                             "(postgresql://host/database?user=name or service=name)");
    for (const auto &keyword : qAsConst(keywords)) {
        if (keyword.second.contains(QLatin1Char(';')))
            return QCoreApplication::translate("StoreLocation",
                                               "the server address cannot hold \";\" in %1")
                .arg(keyword.first);
    }
    return QString();
}

StoreStatus StoreLocation::check(const QString &conninfo)
{
    const QString address = conninfo.trimmed();
    const std::shared_ptr<const StoreEngine> engine =
        StoreEngine::create(StoreEngine::Postgres, address);
    // fetchAndAddOrdered returns the old value, so the first check's connection is
    // vexa_store_check_1.
    const QString name =
        QStringLiteral("vexa_store_check_%1").arg(g_checks.fetchAndAddOrdered(1) + 1);
    StoreStatus status;
    {
        // The handle lives in this block so that it is destroyed before removeDatabase() below.
        QSqlDatabase db = QSqlDatabase::addDatabase(engine->driver(), name);
        engine->configure(db, kCheckLockWaitMs);
        if (db.open()) {
            // Follows the same configure, opened, prepare sequence as the copy's openTarget(),
            // with the shorter kCheckLockWaitMs.
            engine->opened(db, kCheckLockWaitMs);
            status = engine->prepare(db);
            db.close();
        } else {
            status = engine->openFailure(db.lastError());
        }
    }
    QSqlDatabase::removeDatabase(name);
    return status;
}
