/*
 * Gives the device layer a callable that asks the store, through DbOperator::instance() looked up
 * at each call, whether a check is stored.
 */
#include "import/StoredCheckLookup.h"

#include "store/DbOperator.h"

DownloadStrategy::StoredCheck StoredCheckLookup::inStore()
{
    return [](const QString &sn, const QString &checktime) {
        return DbOperator::instance()->checkExists(sn, checktime);
    };
}
