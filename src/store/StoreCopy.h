#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>

class PostgresEngine;
class QSqlQuery;

// Copies the rows of the local store (the SQLite file of the data directory, opened through
// DbOperator) onto the store of a database server, in one transaction on the server: all of
// it or nothing. Rows the server already has (same key) are kept as they are, so a second
// copy adds nothing. Afterwards every table of the server holds at least the rows of the
// local one (checked by count).
//
// The record files of the data directory's device folders go into the server's
// tb_recordfile in the same transaction; a file the server has already is kept, and its bytes
// are not sent when the server proves it holds them (size, stored SHA-256 and the SHA-256 of
// its bytes, worked out on the server, all match the local file's). Afterwards
// the server holds every local file with the same size and SHA-256 (of the bytes it stores);
// a file that differs on the server fails the copy. They are counted as table
// "tb_recordfile".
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
    // The steps of copy(); each false with m_error.
    bool openSource(QSqlDatabase *source);
    bool openTarget(const PostgresEngine &engine, QSqlDatabase &target);
    // The record tables of the local store ("tb_...").
    static QStringList recordTables(const QSqlDatabase &source);
    // Adds the rows of one table the server lacks and checks the server has them all.
    bool copyTable(const PostgresEngine &engine, QSqlDatabase &source, QSqlDatabase &target,
                   const QString &table);
    bool insertRows(const PostgresEngine &engine, QSqlQuery &rows, QSqlDatabase &target,
                    const QString &table);
    // Copies and checks the record files; false with m_error.
    bool copyFiles(QSqlDatabase &source, QSqlDatabase &target);

    QString m_conninfo;
    QString m_error;
    QMap<QString, Table> m_tables;
};
