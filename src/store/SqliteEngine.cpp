/*
 * Implements the store engine for the SQLite file at m_path. It covers connection setup, the
 * translation of driver errors into StoreStatus, and queries for the schema version and the limit
 * on bound variables. configure sets the file name, the credentials and the lock wait on a
 * connection not yet opened, and it creates the file with owner-only permissions first. The other
 * methods read only m_path or the connection they are given.
 */
#include "store/SqliteEngine.h"

#include "base/ConfigHelper.h"
#include "base/OwnerOnly.h"
#include "store/StoreSchema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVersionNumber>

namespace {
const char *const kUserName = "vexa";
} // namespace

void SqliteEngine::configure(QSqlDatabase &db, int lockWaitMs) const
{
    db.setDatabaseName(m_path);
    db.setUserName(QLatin1String(kUserName));
    db.setPassword(ConfigHelper::instance()->dbPassword());
    // The busy timeout makes SQLite wait up to lockWaitMs for a lock held by another connection
    // before it fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));
    // SQLite would create the file 0644; it gives its journal and WAL files the mode of the
    // database file.
    OwnerOnly::createFile(m_path);
}

StoreStatus SqliteEngine::openFailure(const QSqlError &error) const
{
    return StoreStatus(StoreStatus::Unavailable, m_path,
                       error.driverText() + QLatin1Char(' ') + error.databaseText());
}

StoreStatus SqliteEngine::prepare(QSqlDatabase &db) const
{
    return StoreSchema::prepare(db, m_path);
}

StoreStatus SqliteEngine::classify(const QSqlError &error) const
{
    // The native SQLite result code, read as an integer, picks the status.
    return StoreStatus::fromSqliteError(error.nativeErrorCode().toInt(), m_path,
                                        error.databaseText());
}

QString SqliteEngine::lockWaitStatement(int milliseconds) const
{
    return QStringLiteral("pragma busy_timeout = %1").arg(milliseconds);
}

int SqliteEngine::schemaVersion(QSqlDatabase &db) const
{
    QSqlQuery query(db);
    // -1 marks a version that could not be read, which differs from the 0 of a new file.
    if (!query.exec(QStringLiteral("pragma user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

int SqliteEngine::maxVariables(QSqlDatabase &db) const
{
    // SQLite allows 32766 since 3.32, 999 before.
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("select sqlite_version()")) && query.next()) {
        const QVersionNumber version = QVersionNumber::fromString(query.value(0).toString());
        if (version >= QVersionNumber(3, 32, 0))
            return 32766;
    }
    // When the version query fails, the lower limit is used; for example, "3.31.1" also gives 999.
    return 999;
}
