/*
 * Declares the SQLite engine, whose only state is the database file path. Several overrides are
 * fixed for this engine: nothing runs after opening, SQL passes through unchanged, a failed
 * statement does not abort the transaction, and control statements are prepared.
 */
#pragma once

#include "store/StoreEngine.h"

// The embedded store: "db_vexa.db" in the data directory, opened through QSQLITE.
class SqliteEngine : public StoreEngine
{
public:
    explicit SqliteEngine(const QString &path) : m_path(path) {}

    Kind kind() const override { return Sqlite; }
    QString driver() const override { return QStringLiteral("QSQLITE"); }
    QString location() const override { return m_path; }
    void configure(QSqlDatabase &db, int lockWaitMs) const override;
    void opened(QSqlDatabase &, int) const override {}
    StoreStatus openFailure(const QSqlError &error) const override;
    StoreStatus prepare(QSqlDatabase &db) const override;
    StoreStatus classify(const QSqlError &error) const override;
    QString statement(const QString &sql) const override { return sql; }
    // With SQLite, a transaction can go on after one of its statements has failed.
    bool failureAbortsTransaction() const override { return false; }
    bool preparesControl() const override { return true; }
    QString lockWaitStatement(int milliseconds) const override;
    int maxVariables(QSqlDatabase &db) const override;
    int schemaVersion(QSqlDatabase &db) const override;

private:
    QString m_path;
};
