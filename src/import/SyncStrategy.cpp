/*
 * Holds the bookkeeping that every family strategy shares. claimKey rejects invalid or repeated
 * start times across all lists of one sync, and countUnread tallies unreadable records against the
 * file blamed for them; both write to the log.
 */
#include "import/SyncStrategy.h"

#include "base/LogHelper.h"
#include "import/TactisSyncStrategy.h"
#include "import/VexaProSyncStrategy.h"
#include "records/DevFilter.h"

SyncStrategy::~SyncStrategy() = default;

void SyncStrategy::sync(const QString &directory)
{
    Q_UNUSED(directory)
}

void SyncStrategy::log(const QString &message)
{
    (m_log ? m_log : LogHelper::instance())->write(message);
}

void SyncStrategy::countUnread(int records, const QString &file, const QString &reason)
{
    // Zero records blame no file, so an empty count leaves damagedFiles unchanged.
    if (records <= 0)
        return;
    m_unreadRecords += records;
    // Each file is listed once, in the order in which it was first blamed.
    if (!m_damagedFiles.contains(file))
        m_damagedFiles.append(file);
    log(QStringLiteral("%1 of %2: %3 record(s) could not be read: %4")
            .arg(file, m_serialNumber)
            .arg(records)
            .arg(reason));
}

bool SyncStrategy::claimKey(const RecordTime &time, const QString &list)
{
    const QString checktime = time.toText();
    // toText gives an empty string for a time that is not a valid date, so the raw fields are
    // logged instead.
    if (checktime.isEmpty()) {
        countUnread(1, list,
                    QStringLiteral("its time %1-%2-%3 %4:%5:%6 is not a valid date")
                        .arg(time.year)
                        .arg(time.month)
                        .arg(time.day)
                        .arg(time.hour)
                        .arg(time.minute)
                        .arg(time.second));
        return false;
    }
    // m_keys spans all lists of this strategy, so of an ECG and an oximetry record in the same
    // second only the one met first is kept.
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

// Any model code that DevFilter does not call Tactis, unknown codes included, gets the VexaPro
// strategy.
std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode)
{
    if (DevFilter::isTactis(modelCode))
        return std::make_shared<TactisSyncStrategy>();
    return std::make_shared<VexaProSyncStrategy>();
}
