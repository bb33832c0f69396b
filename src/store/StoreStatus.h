#pragma once

#include <QCoreApplication>
#include <QString>

// Why the record store cannot be used, in words a caller can show: the CLI prints text() on
// stderr, the browser shows it in a message box. A default status is Ok.
class StoreStatus
{
    Q_DECLARE_TR_FUNCTIONS(StoreStatus)

public:
    enum Code
    {
        Ok,
        Locked,      // another program holds a lock for longer than this thread waits
        Damaged,     // not an SQLite file, or SQLite finds it corrupt
        Foreign,     // an SQLite file whose tables are not this store's
        Newer,       // a schema version this program does not know
        Unavailable, // the file cannot be opened or created
        Failed,      // a statement failed for another reason
        // A database server (the PostgreSQL engine):
        Unreachable,   // no server answers at the address
        Unauthorized,  // the server refused the role or its password
        NoDatabase,    // the server has no database of that name
        ConnectionLost // the server went away during the work
    };

    StoreStatus() = default;
    StoreStatus(Code code, const QString &path, const QString &detail = QString());

    // A failed statement, classified by SQLite's (primary) result code.
    static StoreStatus fromSqliteError(int sqliteCode, const QString &path, const QString &detail);
    // A failed statement or connection of a PostgreSQL server, classified by its SQLSTATE
    // (empty when libpq reported no server error) and, for a failed connection, libpq's text.
    static StoreStatus fromPostgresError(const QString &sqlState, const QString &location,
                                         const QString &detail);

    Code code() const { return m_code; }
    bool isOk() const { return m_code == Ok; }
    QString path() const { return m_path; }
    QString detail() const { return m_detail; }
    // One translated sentence (English where no translator is installed).
    QString text() const;

private:
    Code m_code = Ok;
    QString m_path;
    QString m_detail;
};
