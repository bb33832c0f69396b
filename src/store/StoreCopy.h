#pragma once

#include <QMap>
#include <QString>

// Copies the rows of the local store (the SQLite file of the data directory, opened through
// DbOperator) onto the store of a database server, in one transaction on the server: all of
// it or nothing. Rows the server already has (same key) are kept as they are, so a second
// copy adds nothing. Afterwards every table of the server holds at least the rows of the
// local one (checked by count).
class StoreCopy
{
public:
    struct Table
    {
        qint64 local = 0;  // rows of the local table
        qint64 added = 0;  // rows the copy added on the server
        qint64 server = 0; // rows on the server afterwards
    };

    explicit StoreCopy(const QString &conninfo) : m_conninfo(conninfo) {}

    // False with error() when the copy failed or did not check out.
    bool run();
    QString error() const { return m_error; }
    // Per table (lower-case name).
    QMap<QString, Table> tables() const { return m_tables; }

private:
    bool copy();

    QString m_conninfo;
    QString m_error;
    QMap<QString, Table> m_tables;
};
