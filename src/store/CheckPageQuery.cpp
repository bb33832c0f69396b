/*
 * Builds and runs keyset-paged queries over tb_devCheck joined with a check type's table, and also
 * tb_check for user-bound types, turning each row into a CheckEntry. next() picks the record type
 * by check code. read() or readHolter() then call execPage(), which prepares the text from
 * statement() and binds its values in order. Each row read moves m_lastFlowid, so the following
 * call continues below it. m_atEnd is the stop flag: a short page, an unknown type or a failed
 * query sets it.
 */
#include "store/CheckPageQuery.h"

#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "store/DbOperator.h"
#include "store/RecordColumns.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

// Only this constructor clears m_atEnd; a default-constructed query stays at end, so its next()
// returns an empty page.
CheckPageQuery::CheckPageQuery(const QString &sn, int checkType, const QString &userid)
    : m_sn(sn), m_checkType(checkType), m_userid(userid), m_atEnd(false)
{}

// Placeholders and values grow in step: sn and type first, then userid when user-bound and
// non-empty, then the last key, then limit. Example: a user-bound type with a userid and a page
// already read binds five values.
QString CheckPageQuery::statement(const QString &columns, const QString &table, bool userBound,
                                  QVariantList *values, int limit) const
{
    // C drives the join in key order; B and A are found by their primary keys.
    QString sql = QStringLiteral("select %1 from tb_devCheck as C, %2 as B").arg(columns, table);
    if (userBound)
        sql += QStringLiteral(", tb_check as A");
    sql += QStringLiteral(" where C.sn = ? and C.checkType = ? and B.flowid = C.flowid");
    *values = {m_sn.isNull() ? QStringLiteral("") : m_sn, m_checkType};
    if (userBound) {
        sql += QStringLiteral(" and A.flowid = B.flowid");
        if (!m_userid.isEmpty()) {
            sql += QStringLiteral(" and A.userid = ?");
            values->append(m_userid);
        }
    }
    // Keyset continuation: with rows in descending flowid order, the next page takes only keys
    // below the last one read.
    if (!m_lastFlowid.isEmpty()) {
        sql += QStringLiteral(" and C.flowid < ?");
        values->append(m_lastFlowid);
    }
    sql += QStringLiteral(" order by C.flowid desc limit ?");
    values->append(limit);
    return sql;
}

bool CheckPageQuery::execPage(QSqlQuery &query, const QString &columns, const QString &table,
                              bool userBound, int limit)
{
    QVariantList values;
    const QString sql = statement(columns, table, userBound, &values, limit);
    // Forward-only, since rows are read once in order and never scrolled back.
    query.setForwardOnly(true);
    query.prepare(sql);
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (query.exec())
        return true;
    qDebug() << "query page failed: " << query.lastError().text() << "\n" << sql;
    DbOperator::instance()->reportFailure(query.lastError());
    m_atEnd = true;
    return false;
}

// A page shorter than limit ends the walk. Example: limit 50 returning 30 rows sets at end.
// Exactly 50 rows leave it open; the following call then returns an empty page and sets it.
QVector<CheckEntry> CheckPageQuery::next(int limit)
{
    if (m_atEnd || limit <= 0)
        return {};
    QVector<CheckEntry> page;
    switch (m_checkType) {
    case CheckType::Ecg:
        page = read<EcgRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::Oxi:
        page = read<OxiRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::Temperature:
        page = read<TempRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::Pedo:
        page = read<PedoRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::Daily:
        page = read<DailyRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::Spot:
        page = read<SpotRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::Slm:
        page = read<SlmRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::Nibp:
        page = read<NibpRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::DailyTactis:
        page = read<DailyTactisRecord>(CheckType::tableName(m_checkType), limit);
        break;
    case CheckType::Holter:
        page = readHolter(limit);
        break;
    // A check type with no case here has no table to read: the query ends with an empty page.
    default:
        m_atEnd = true;
        break;
    }
    if (page.size() < limit)
        m_atEnd = true;
    return page;
}

template <class T> QVector<CheckEntry> CheckPageQuery::read(const QString &table, int limit)
{
    const bool userBound = CheckType::isUserBound(m_checkType);
    QSqlQuery query(DbOperator::instance()->connection());
    if (!execPage(query,
                  userBound ? QStringLiteral("C.flowid, A.userid, B.*")
                            : QStringLiteral("C.flowid, B.*"),
                  table, userBound, limit))
        return {};
    // Column positions are resolved once per page from the record type's column names, not per
    // row.
    const ColumnIndex columns(query, RecordColumns<T>::names());
    // Records not bound to a user get NO_USER_ID as their owner.
    const QString device = QString::fromLatin1(NO_USER_ID);
    QVector<CheckEntry> entries;
    entries.reserve(limit);
    QString userid; // consecutive rows of one person share one string
    while (query.next()) {
        // Column 0 is C.flowid in both select lists. Storing it on every row leaves the key of the
        // page's last row for the next statement.
        m_lastFlowid = query.value(0).toString();
        T record;
        // The time comes from the row's checktime column; the type-specific columns are filled
        // after it.
        record.recordTime = RecordTime::fromText(columns.checktime(query));
        RecordColumns<T>::read(record, query, columns);
        if (userBound) {
            const QString rowUser = columns.userid(query);
            if (rowUser != userid)
                userid = rowUser;
            entries.append(CheckEntry(userid, record));
        } else {
            entries.append(CheckEntry(device, record));
        }
    }
    return entries;
}

QVector<CheckEntry> CheckPageQuery::readHolter(int limit)
{
    QSqlQuery query(DbOperator::instance()->connection());
    if (!execPage(query, QStringLiteral("C.flowid, A.userid, B.checktime, B.duration"),
                  QStringLiteral("tb_holter"), true, limit))
        return {};
    QVector<CheckEntry> entries;
    while (query.next()) {
        m_lastFlowid = query.value(0).toString();
        HolterEntry entry;
        entry.checktime = query.value(2).toString();
        entry.duration = query.value(3).toInt();
        entries.append(CheckEntry(query.value(1).toString(), entry));
    }
    return entries;
}
