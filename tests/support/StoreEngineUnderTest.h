#pragma once

#include "PgCluster.h"
#include "store/DbOperator.h"
#include "store/StoreLocation.h"

#include <QSqlQuery>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The store tests run once per engine: CTest starts a test program a second time with
// VEXA_TEST_STORE=postgres, and then the program keeps its store on a private PostgreSQL
// server (PgCluster) instead of the SQLite file. Call use() before the store is first opened.
namespace StoreEngineUnderTest {

inline bool postgres()
{
    return qgetenv("VEXA_TEST_STORE") == "postgres";
}

inline PgCluster &cluster()
{
    static PgCluster server;
    return server;
}

// Starts the server (once) and creates database name on it; the connection string of it.
inline QString createDatabase(const QString &name, QString *error)
{
    PgCluster &server = cluster();
    if (!server.start()) {
        *error = server.error();
        return QString();
    }
    if (!server.dropDatabase(name) || !server.createDatabase(name)) {
        *error = server.error();
        return QString();
    }
    return server.uri(name);
}

// For the PostgreSQL run: a new database "vexa_test" on the private server as the store of
// this process. False (and error) when the server cannot be started.
inline bool use(QString *error)
{
    if (!postgres())
        return true;
    const QString uri = createDatabase(QStringLiteral("vexa_test"), error);
    if (uri.isEmpty())
        return false;
    StoreLocation::setServer(uri);
    return true;
}

// For the PostgreSQL run: empties every table of the store, as a new data directory starts
// with an empty file.
inline bool clear()
{
    if (!postgres())
        return true;
    QSqlDatabase db = DbOperator::instance()->connection();
    QSqlQuery query(db);
    const QStringList tables = db.tables();
    for (const QString &table : tables) {
        if (table.startsWith(QLatin1String("tb_")) &&
            !query.exec(QStringLiteral("delete from ") + table))
            return false;
    }
    return true;
}

// The files a store leaves in the data directory itself.
inline QStringList storeFiles()
{
    return postgres() ? QStringList() : QStringList{QStringLiteral("db_vexa.db")};
}

} // namespace StoreEngineUnderTest
