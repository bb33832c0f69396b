#pragma once

#include "store/CheckEntry.h"

#include <QString>
#include <QVariantList>
#include <QVector>

class QSqlQuery;

// Reads the records of one device, check type and (optional) person page by page, newest
// first, so that a list can show the first records of a large store at once and take the
// rest in steps.
//
// The order is that of DbOperator::queryChecks (check time, descending). Pages continue
// after the key of the last record read (flowid = checktime + serial number, which orders
// like the check time within one device), so each page walks the key index from where
// the previous one stopped: a page costs the same wherever it lies. Values are bound as
// parameters. GUI thread: uses the thread's store connection.
class CheckPageQuery
{
public:
    CheckPageQuery() = default;
    CheckPageQuery(const QString &sn, int checkType, const QString &userid);

    // The next at most `limit` records; empty once every record was read, or on failure,
    // which is written to the debug output and to the store's status().
    QVector<CheckEntry> next(int limit);
    bool atEnd() const { return m_atEnd; }

    QString sn() const { return m_sn; }
    int checkType() const { return m_checkType; }
    QString userid() const { return m_userid; }

private:
    template <class T> QVector<CheckEntry> read(const QString &table, int limit);
    QVector<CheckEntry> readHolter(int limit);
    // Prepares and runs the page statement on query; false (and at end) on failure.
    bool execPage(QSqlQuery &query, const QString &columns, const QString &table, bool userBound,
                  int limit);
    QString statement(const QString &columns, const QString &table, bool userBound,
                      QVariantList *values, int limit) const;

    QString m_sn;
    int m_checkType = -1;
    QString m_userid;
    QString m_lastFlowid; // key of the last record read; empty before the first page
    bool m_atEnd = true;
};
