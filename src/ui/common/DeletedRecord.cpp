/*
 * Asks the server store whether a record still exists, and saves a record's report person only
 * inside a transaction that first makes this check.
 */
#include "ui/common/DeletedRecord.h"

#include "records/CheckUser.h"
#include "store/DbOperator.h"

bool DeletedRecord::isGone(const QString &sn, const QString &checktime)
{
    DbOperator *store = DbOperator::instance();
    if (store->engineKind() != StoreEngine::Postgres)
        return false;
    // The status is reset first so that an earlier failure is not read as this query's. A failed
    // query counts as not gone.
    store->resetStatus();
    const bool there = store->checkExists(sn, checktime);
    return !there && store->status().isOk();
}

QString DeletedRecord::text()
{
    return tr("This record was deleted on another workstation.");
}

bool DeletedRecord::saveReportUser(const QString &sn, const QString &checktime,
                                   const CheckUser &user, QString *why)
{
    // why stays empty for store failures, including a transaction that cannot begin.
    why->clear();
    DbOperator *store = DbOperator::instance();
    if (!store->beginTransaction())
        return false;
    if (isGone(sn, checktime)) {
        store->rollbackTransaction();
        *why = text();
        return false;
    }
    if (!store->insertReportUser(DbOperator::flowid(checktime, sn), user)) {
        store->rollbackTransaction();
        return false;
    }
    return store->commitTransaction();
}
