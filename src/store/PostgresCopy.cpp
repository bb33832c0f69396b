#include "store/PostgresCopy.h"

#include "store/PostgresEngine.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Rows go to the server in pieces of this size: libpq copies what it is given into its own
// buffer first.
const int kChunkBytes = 1 << 20;

const QByteArray kSavepoint = QByteArrayLiteral("vexa_copy");

// Rows per COPY statement. Each statement costs a round trip (the server asks for its rows and
// waits for them), which on an idle machine means waking both processes. Against that, the
// server makes a tuple slot per row of a COPY, up to 1,000, and PostgreSQL 15 keeps each in its
// resource owner in a way whose cost grows with the square of their number. Importing lists of
// 1,000 records, pieces of 350 rows took about a fifth less time than pieces of 200 and a
// tenth less than pieces of 500.
const int kRowsPerCopy = 350;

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
        m_rows.append({int(m_data.size()), 0, 0});
    else
        m_data.append('\t');
}

void PostgresCopy::endValue(int begin)
{
    if (m_keyPositions.contains(m_value)) {
        // The key's values, each followed by a tab (escaped values hold none).
        const char *value = m_data.constData() + begin;
        const size_t size = size_t(m_data.size() - begin);
        m_keyHigh = qHashBits("\t", 1, qHashBits(value, size, m_keyHigh));
        m_keyLow = qHashBits("\t", 1, qHashBits(value, size, m_keyLow));
    }
    if (++m_value < m_valuesPerRow)
        return;
    m_data.append('\n');
    Row &row = m_rows.last();
    row.end = int(m_data.size());
    row.keyHash = (quint64(m_keyHigh) << 32) | m_keyLow;
    m_keyHigh = kKeySeedHigh;
    m_keyLow = kKeySeedLow;
    m_value = 0;
}

QByteArray PostgresCopy::keyOf(const Row &row) const
{
    QByteArray key;
    int value = 0;
    int begin = row.begin;
    for (int i = row.begin; i < row.end; ++i) {
        const char c = m_data.at(i);
        if (c != '\t' && c != '\n')
            continue;
        if (m_keyPositions.contains(value)) {
            key.append(m_data.constData() + begin, i - begin);
            key.append('\t');
        }
        ++value;
        begin = i + 1;
    }
    return key;
}

QVector<bool> PostgresCopy::keptRows() const
{
    // Rows sorted by the hash of their key: only rows of one hash can share a key, and of
    // rows that really do, the last one stays.
    QVector<bool> kept(m_rows.size(), true);
    std::vector<std::pair<quint64, int>> order;
    order.reserve(size_t(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i)
        order.emplace_back(m_rows.at(i).keyHash, i);
    std::sort(order.begin(), order.end());
    for (size_t first = 0; first < order.size();) {
        size_t end = first + 1;
        while (end < order.size() && order[end].first == order[first].first)
            ++end;
        for (size_t i = first; end - first > 1 && i < end; ++i) {
            const QByteArray key = keyOf(m_rows.at(order[i].second));
            for (size_t later = i + 1; later < end && kept[order[i].second]; ++later) {
                if (keyOf(m_rows.at(order[later].second)) == key)
                    kept[order[i].second] = false;
            }
        }
        first = end;
    }
    return kept;
}

void PostgresCopy::add(qint64 value)
{
    beginValue();
    const int begin = int(m_data.size());
    // Decimal digits written backwards into a buffer on the stack: no allocation per value.
    char digits[24];
    char *const end = digits + sizeof digits;
    char *first = end;
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = '-';
    m_data.append(first, int(end - first));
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

QVector<QByteArray> PostgresCopy::pieces(int rowsPerPiece) const
{
    const QVector<bool> kept = keptRows();
    QVector<QByteArray> result;
    int inPiece = 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!kept.at(i))
            continue;
        if (result.isEmpty() || inPiece == rowsPerPiece) {
            result.append(QByteArray());
            inPiece = 0;
        }
        const Row &row = m_rows.at(i);
        result.last().append(m_data.constData() + row.begin, row.end - row.begin);
        ++inPiece;
    }
    return result;
}

QByteArray PostgresCopy::data() const
{
    const QVector<QByteArray> all = pieces(std::numeric_limits<int>::max());
    return all.isEmpty() ? QByteArray() : all.first();
}

PostgresCopy::Result PostgresCopy::run(const QVector<PostgresCopy *> &copies, int *failedCopy)
{
    if (failedCopy)
        *failedCopy = 0;
    PostgresCopy *lead = copies.value(0);
    if (!lead || !lead->m_conn)
        return Unavailable;
    for (PostgresCopy *copy : copies) {
        if (!copy->m_valid)
            return Unavailable;
    }
    QVector<QByteArray> tables;
    QVector<QByteArray> columns;
    QVector<QVector<QByteArray>> pieces;
    QVector<QByteArray> rows; // of each copy statement in order
    for (const PostgresCopy *copy : copies) {
        tables.append(copy->m_table.toUtf8());
        columns.append(copy->m_columns.join(QStringLiteral(", ")).toUtf8());
        pieces.append(copy->pieces(kRowsPerCopy));
        rows += pieces.last();
    }
    const int count = copies.size();
    // One message, one round trip; a failing statement ends it, so the release runs only
    // after all rows are in.
    Message direct;
    direct.add("savepoint " + kSavepoint, -1);
    for (int i = 0; i < count; ++i) {
        for (int piece = 0; piece < pieces.at(i).size(); ++piece)
            direct.add("copy " + tables.at(i) + " (" + columns.at(i) + ") from stdin", i);
    }
    direct.add("release savepoint " + kSavepoint, -1);
    QByteArray sqlState;
    if (lead->send(direct, rows, &sqlState, failedCopy))
        return Done;
    if (sqlState != "23505") // unique_violation: some of the rows are stored already
        return Failed;

    // The stored rows are replaced: the rows go to staging tables of this connection first,
    // and from there into their tables, one statement each.
    lead->m_error = QSqlError();
    lead->m_failedStatement.clear();
    Message replace;
    replace.add("rollback to savepoint " + kSavepoint, -1);
    for (int i = 0; i < count; ++i) {
        const QByteArray stage = "vexa_copy_" + tables.at(i).toLower();
        replace.add("create temp table if not exists " + stage + " as select " + columns.at(i) +
                        " from " + tables.at(i) + " with no data",
                    i);
        replace.add("truncate " + stage, i);
        for (int piece = 0; piece < pieces.at(i).size(); ++piece)
            replace.add("copy " + stage + " (" + columns.at(i) + ") from stdin", i);
    }
    for (int i = 0; i < count; ++i) {
        const QByteArray stage = "vexa_copy_" + tables.at(i).toLower();
        replace.add(PostgresEngine::serverStatement(
                        QStringLiteral("insert or replace into %1 (%2) select %2 from %3")
                            .arg(QString::fromUtf8(tables.at(i)), QString::fromUtf8(columns.at(i)),
                                 QString::fromUtf8(stage)))
                        .toUtf8(),
                    i);
    }
    replace.add("release savepoint " + kSavepoint, -1);
    return lead->send(replace, rows, &sqlState, failedCopy) ? Done : Failed;
}

void PostgresCopy::Message::add(const QByteArray &statement, int copy)
{
    if (!sql.isEmpty())
        sql += "; ";
    sql += statement;
    statements.append(statement);
    owners.append(copy);
}

bool PostgresCopy::send(const Message &message, const QVector<QByteArray> &rows,
                        QByteArray *sqlState, int *failedCopy)
{
    if (PQsendQuery(m_conn, message.sql.constData()) != 1) {
        fail(message.sql, nullptr, sqlState);
        return false;
    }
    // A result per statement up to the first that fails (a copy's first asks for its rows).
    bool failed = false;
    int statement = 0;
    int copies = 0;
    const auto failAt = [&](PGresult *result) {
        const int at = qBound(0, statement, int(message.statements.size()) - 1);
        fail(message.statements.at(at), result, sqlState);
        if (failedCopy)
            *failedCopy = qMax(0, message.owners.at(at));
        failed = true;
    };
    for (int results = 0; PGresult *result = PQgetResult(m_conn); ++results) {
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_COPY_IN) {
            const QByteArray data = rows.value(copies++);
            bool sent = true;
            for (qsizetype offset = 0; sent && offset < data.size(); offset += kChunkBytes) {
                const int size = int(qMin<qsizetype>(kChunkBytes, data.size() - offset));
                sent = PQputCopyData(m_conn, data.constData() + offset, size) == 1;
            }
            if (PQputCopyEnd(m_conn, sent ? nullptr : "rows not sent") != 1 && !failed)
                failAt(nullptr);
        } else {
            if (status != PGRES_COMMAND_OK && !failed)
                failAt(result);
            ++statement;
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
