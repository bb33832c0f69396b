#pragma once

#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

struct pg_conn;
struct pg_result;

// Many rows of one "insert or replace" statement, written to a PostgreSQL store with
// COPY ... FROM STDIN over the QPSQL connection's own libpq handle, the statements and rows
// of a call in one message. QPSQL sends every bound statement as an EXECUTE with its values
// spelled out as SQL literals, which the server parses again for every statement; COPY
// streams the rows in the text format instead.
//
// The rows keep the statement's meaning exactly:
//  - a key that comes twice among the rows is written once, with the values of its last row
//    (as the embedded store's "insert or replace" leaves it);
//  - rows go straight into the table while none of their keys is stored yet; when one is,
//    the table is left as it was before and the rows go through a per-connection staging
//    table and one "insert ... on conflict" statement, replacing the stored rows.
// A COPY statement carries at most 350 rows (see kRowsPerCopy); a call's are all in one
// message.
// Everything runs inside the caller's transaction, under a savepoint of its own: a failure
// leaves the transaction failed (its commit rolls back), so an import stays whole or nothing.
//
// Values are added in the statement's column order; a row is complete after valuesPerRow
// values.
class PostgresCopy
{
public:
    enum Result
    {
        Done,
        Failed,     // error() says why; the transaction is failed
        Unavailable // no usable libpq handle or no open transaction: nothing was sent
    };

    // prefix: "insert or replace into TABLE (COLUMN, ...) values ".
    PostgresCopy(const QString &prefix, int valuesPerRow);

    // Whether prefix was understood and db can take the rows: a QPSQL connection whose
    // handle this program's libpq can use, inside an open transaction. Results of an earlier
    // statement that were not read are dropped first, as QPSQL does before each statement.
    bool ready(const QSqlDatabase &db);

    void add(qint64 value);
    // UTF-8 text.
    void addText(const QByteArray &utf8);
    void addNull();

    int rowCount() const { return m_rows.size(); }
    // The rows in COPY's text format, one line each, a repeated key's earlier rows left out.
    QByteArray data() const;
    // The same in pieces of at most rowsPerPiece rows.
    QVector<QByteArray> pieces(int rowsPerPiece) const;

    // Sends the rows over the connection that ready() accepted.
    Result run() { return run({this}); }
    // Sends the rows of several tables in one message, all or none: the first of copies is
    // ready(), the others are of the same connection. On failure the first's error() says
    // why and *failedCopy is the index of the copy whose statement failed.
    static Result run(const QVector<PostgresCopy *> &copies, int *failedCopy = nullptr);
    QSqlError error() const { return m_error; }
    // The statement that failed, as the log shows it.
    QString failedStatement() const { return m_failedStatement; }

    // value in COPY's text format: backslash, tab, newline and carriage return escaped.
    static void appendEscaped(QByteArray *out, const char *text, int size);

private:
    struct Row
    {
        int begin;       // offset in m_data
        int end;         // past the newline
        quint64 keyHash; // of the key's values
    };
    static constexpr uint kKeySeedHigh = 0x9e3779b9u;
    static constexpr uint kKeySeedLow = 0x85ebca6bu;

    // The key's values of row, each followed by a tab.
    QByteArray keyOf(const Row &row) const;
    // Per row: false when a later row has the same key.
    QVector<bool> keptRows() const;
    void beginValue();
    // A value was added from offset begin of m_data on.
    void endValue(int begin);
    // Statements sent as one message, each with the index of the copy it serves (-1: all).
    struct Message
    {
        QByteArray sql;
        QVector<QByteArray> statements;
        QVector<int> owners;
        void add(const QByteArray &statement, int copy);
    };
    // Sends message and rows to its copies in order; false (error(), *sqlState and
    // *failedCopy set) when a statement failed.
    bool send(const Message &message, const QVector<QByteArray> &rows, QByteArray *sqlState,
              int *failedCopy);
    void fail(const QByteArray &sql, pg_result *result, QByteArray *sqlState);

    QString m_table;
    QStringList m_columns;
    QVector<int> m_keyPositions;
    int m_valuesPerRow;
    bool m_valid = false;

    QByteArray m_data;
    QVector<Row> m_rows;
    int m_value = 0;               // position of the next value in its row
    uint m_keyHigh = kKeySeedHigh; // hashes of the key values of the row being added
    uint m_keyLow = kKeySeedLow;

    pg_conn *m_conn = nullptr;
    QSqlError m_error;
    QString m_failedStatement;
};
