#include "store/PostgresCopy.h"

#include "store/PostgresEngine.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

namespace {

// Rows go to the server in pieces of this size: libpq copies what it is given into its own
// buffer first.
const int kChunkBytes = 1 << 20;

const QByteArray kSavepoint = QByteArrayLiteral("vexa_copy");

} // namespace

PostgresCopy::PostgresCopy(const QString &prefix, int valuesPerRow) : m_valuesPerRow(valuesPerRow)
{
    static const QRegularExpression statement(
        QStringLiteral(
            "^\\s*insert\\s+or\\s+replace\\s+into\\s+(\\w+)\\s*\\(([\\w\\s,]*)\\)\\s*values\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = statement.match(prefix);
    if (!match.hasMatch())
        return;
    m_table = match.captured(1);
    const QStringList columns = match.captured(2).split(QLatin1Char(','));
    for (const QString &column : columns)
        m_columns.append(column.trimmed());
    if (m_columns.size() != valuesPerRow || m_columns.contains(QString()))
        return;
    const QStringList keys = PostgresEngine::keyColumns(m_table);
    for (const QString &key : keys) {
        int position = -1;
        for (int i = 0; i < m_columns.size() && position < 0; ++i) {
            if (m_columns.at(i).compare(key, Qt::CaseInsensitive) == 0)
                position = i;
        }
        if (position < 0)
            return; // the rows could not be matched on their key
        m_keyPositions.append(position);
    }
    m_valid = true;
}

bool PostgresCopy::ready(const QSqlDatabase &db)
{
    m_conn = nullptr;
    if (!m_valid || !db.isOpen() || !db.driver())
        return false;
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return false;
    PGconn *conn = *static_cast<PGconn *const *>(handle.constData());
    if (!conn || PQstatus(conn) != CONNECTION_OK)
        return false;
    while (PGresult *result = PQgetResult(conn))
        PQclear(result);
    if (PQtransactionStatus(conn) != PQTRANS_INTRANS)
        return false;
    m_conn = conn;
    return true;
}

void PostgresCopy::beginValue()
{
    if (m_value == 0)
        m_rows.append({int(m_data.size()), 0, true});
    else
        m_data.append('\t');
}

void PostgresCopy::endValue(int begin)
{
    if (m_keyPositions.contains(m_value)) {
        m_key.append(m_data.constData() + begin, m_data.size() - begin);
        m_key.append('\t');
    }
    if (++m_value < m_valuesPerRow)
        return;
    m_data.append('\n');
    const int row = m_rows.size() - 1;
    m_rows.last().end = int(m_data.size());
    const auto found = m_lastRowOfKey.find(m_key);
    if (found == m_lastRowOfKey.end()) {
        m_lastRowOfKey.insert(m_key, row);
    } else {
        m_rows[found.value()].kept = false;
        found.value() = row;
        m_repeatedKeys = true;
    }
    m_key.clear();
    m_value = 0;
}

void PostgresCopy::add(qint64 value)
{
    beginValue();
    const int begin = int(m_data.size());
    m_data.append(QByteArray::number(value));
    endValue(begin);
}

void PostgresCopy::addText(const QByteArray &utf8)
{
    beginValue();
    const int begin = int(m_data.size());
    appendEscaped(&m_data, utf8.constData(), int(utf8.size()));
    endValue(begin);
}

void PostgresCopy::addNull()
{
    beginValue();
    const int begin = int(m_data.size());
    m_data.append("\\N", 2);
    endValue(begin);
}

void PostgresCopy::appendEscaped(QByteArray *out, const char *text, int size)
{
    int plain = 0; // start of the bytes not yet copied
    for (int i = 0; i < size; ++i) {
        char escape = 0;
        switch (text[i]) {
        case '\\':
            escape = '\\';
            break;
        case '\t':
            escape = 't';
            break;
        case '\n':
            escape = 'n';
            break;
        case '\r':
            escape = 'r';
            break;
        default:
            continue;
        }
        out->append(text + plain, i - plain);
        out->append('\\');
        out->append(escape);
        plain = i + 1;
    }
    out->append(text + plain, size - plain);
}

QByteArray PostgresCopy::data() const
{
    if (!m_repeatedKeys)
        return m_data;
    QByteArray kept;
    kept.reserve(m_data.size());
    for (const Row &row : m_rows) {
        if (row.kept)
            kept.append(m_data.constData() + row.begin, row.end - row.begin);
    }
    return kept;
}

PostgresCopy::Result PostgresCopy::run()
{
    if (!m_conn)
        return Unavailable;
    const QByteArray table = m_table.toUtf8();
    const QByteArray columns = m_columns.join(QStringLiteral(", ")).toUtf8();
    const QByteArray rows = data();
    // One message, one round trip; a failing statement ends it, so the release runs only
    // after the rows are in.
    QByteArray sqlState;
    if (send("savepoint " + kSavepoint + "; copy " + table + " (" + columns +
                 ") from stdin; release savepoint " + kSavepoint,
             rows, &sqlState))
        return Done;
    if (sqlState != "23505") // unique_violation: some of the rows are stored already
        return Failed;

    // The stored rows are replaced: the rows go to a staging table of this connection first,
    // and from there into the table in one statement.
    m_error = QSqlError();
    m_failedStatement.clear();
    const QByteArray stage = "vexa_copy_" + table.toLower();
    const QString upsert = PostgresEngine::serverStatement(
        QStringLiteral("insert or replace into %1 (%2) select %2 from %3")
            .arg(m_table, QString::fromUtf8(columns), QString::fromUtf8(stage)));
    return send("rollback to savepoint " + kSavepoint + "; create temp table if not exists " +
                    stage + " as select " + columns + " from " + table +
                    " with no data; truncate " + stage + "; copy " + stage + " (" + columns +
                    ") from stdin; " + upsert.toUtf8() + "; release savepoint " + kSavepoint,
                rows, &sqlState)
               ? Done
               : Failed;
}

bool PostgresCopy::send(const QByteArray &sql, const QByteArray &rows, QByteArray *sqlState)
{
    if (PQsendQuery(m_conn, sql.constData()) != 1) {
        fail(sql, nullptr, sqlState);
        return false;
    }
    // A result per statement up to the first that fails; the rows go where a copy asks.
    bool failed = false;
    for (int results = 0; PGresult *result = PQgetResult(m_conn); ++results) {
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_COPY_IN) {
            bool sent = true;
            for (qsizetype offset = 0; sent && offset < rows.size(); offset += kChunkBytes) {
                const int size = int(qMin<qsizetype>(kChunkBytes, rows.size() - offset));
                sent = PQputCopyData(m_conn, rows.constData() + offset, size) == 1;
            }
            if (PQputCopyEnd(m_conn, sent ? nullptr : "rows not sent") != 1 && !failed) {
                fail(sql, nullptr, sqlState);
                failed = true;
            }
        } else if (status != PGRES_COMMAND_OK && !failed) {
            fail(sql, result, sqlState);
            failed = true;
        }
        PQclear(result);
        if (failed && results > 64)
            break; // a connection that cannot end the copy
    }
    return !failed;
}

void PostgresCopy::fail(const QByteArray &sql, pg_result *result, QByteArray *sqlState)
{
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char *message = result ? PQresultErrorMessage(result) : nullptr;
    if (!message || !*message)
        message = PQerrorMessage(m_conn);
    const QString code = QString::fromLatin1(state);
    m_error = QSqlError(QStringLiteral("Unable to copy rows"), QString::fromUtf8(message).trimmed(),
                        QSqlError::StatementError, code);
    m_failedStatement = QString::fromUtf8(sql);
    if (sqlState)
        *sqlState = QByteArray(state);
}
