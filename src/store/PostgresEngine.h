#pragma once

#include "store/StoreEngine.h"

#include <QStringList>

// The store of a practice on a PostgreSQL server, through QPSQL. The location is a libpq
// connection string: a URI ("postgresql://host:port/dbname?user=...&sslmode=...") or
// keywords ("service=vexa"). Passwords stay in libpq's own files (~/.pgpass, the service
// file); a location that carries one is refused before it is used (hasPassword()).
class PostgresEngine : public StoreEngine
{
public:
    explicit PostgresEngine(const QString &conninfo) : m_conninfo(conninfo) {}

    // True when conninfo holds a password anywhere libpq would find one: URI user info (also
    // in a URI whose user info a "/" cut short), a password keyword or parameter, or a
    // database name that is itself a connection string holding one (percent-encoded or not).
    static bool hasPassword(const QString &conninfo);
    // The keywords and values of conninfo as libpq reads them (a URI too); false with
    // *error when libpq cannot read it.
    static bool parse(const QString &conninfo, QList<QPair<QString, QString>> *keywords,
                      QString *error);
    // The key columns of table (lower case), which "insert or replace" rows are matched on.
    static QStringList keyColumns(const QString &table);
    // statement() of any engine: the server's form of a store statement.
    static QString serverStatement(const QString &sql);

    Kind kind() const override { return Postgres; }
    QString driver() const override { return QStringLiteral("QPSQL"); }
    QString location() const override { return m_conninfo; }
    void configure(QSqlDatabase &db, int lockWaitMs) const override;
    void opened(QSqlDatabase &db, int lockWaitMs) const override;
    StoreStatus openFailure(const QSqlError &error) const override;
    StoreStatus prepare(QSqlDatabase &db) const override;
    StoreStatus classify(const QSqlError &error) const override;
    QString statement(const QString &sql) const override { return serverStatement(sql); }
    bool failureAbortsTransaction() const override { return true; }
    bool preparesControl() const override { return false; }
    QString lockWaitStatement(int milliseconds) const override;
    int maxVariables(QSqlDatabase &) const override { return 32766; }
    int schemaVersion(QSqlDatabase &db) const override;

private:
    static bool holdsPassword(const QString &conninfo, int depth);

    QString m_conninfo;
};
