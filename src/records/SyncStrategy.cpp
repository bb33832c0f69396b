/*
 * Base of the per-family importers. createSyncStrategy picks the subclass by model code, and the
 * subclass's sync() stores the rows. During one sync, claimKey keeps the set of checktimes already
 * taken, so a record can only be stored under a key that no earlier record of the same sync holds.
 */
#include "records/SyncStrategy.h"

#include "app/LogHelper.h"
#include "device/DevFilter.h"
#include "records/TactisSyncStrategy.h"
#include "records/VexaProSyncStrategy.h"

SyncStrategy::~SyncStrategy() = default;

void SyncStrategy::sync(const QString &directory)
{
    // The base type has no files of its own to import, so its sync() stores nothing.
    Q_UNUSED(directory)
}

void SyncStrategy::log(const QString &message)
{
    (m_log ? m_log : LogHelper::instance())->write(message);
}

bool SyncStrategy::claimKey(const RecordTime &time, const QString &list)
{
    const QString checktime = time.toText();
    if (checktime.isEmpty()) {
        log(QStringLiteral("%1 of %2: a record whose time is not a valid date was skipped")
                .arg(list, m_serialNumber));
        return false;
    }
    // m_keys is kept across every list of one sync. The first record to claim a second keeps it,
    // so the order in which a strategy reads its lists decides which of two clashing records is
    // stored.
    if (m_keys.contains(checktime)) {
        ++m_sharedStartTimes;
        log(QStringLiteral("%1 of %2: the record of %3 was not stored, another record has the "
                           "same start time")
                .arg(list, m_serialNumber, checktime));
        return false;
    }
    m_keys.insert(checktime);
    return true;
}

std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode)
{
    if (DevFilter::isTactis(modelCode))
        return std::make_shared<TactisSyncStrategy>();
    return std::make_shared<VexaProSyncStrategy>();
}
