/*
 * Finds the person for a stored record with at most two store queries: first the report-user row
 * keyed by the flow id built from checktime and sn, then the user by id.
 */
#include "store/ReportPerson.h"

#include "store/DbOperator.h"

CheckUser ReportPerson::lookup(const QString &sn, const QString &checktime, const QString &userid)
{
    DbOperator *store = DbOperator::instance();
    const CheckUser edited = store->queryReportUser(DbOperator::flowid(checktime, sn));
    // For NO_USER_ID the empty edited row is returned as it is, and no user is looked up by that
    // id.
    if (!edited.isEmpty() || userid == QLatin1String(NO_USER_ID))
        return edited;
    return store->queryUser(userid);
}
