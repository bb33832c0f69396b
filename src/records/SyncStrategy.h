#pragma once

#include "records/RecordTime.h"

#include <QSet>
#include <QString>
#include <QVector>

#include <memory>

class LogHelper;

// Turns the files of a finished download into store rows: one strategy per device family.
// sync() writes through the calling thread's store connection; the caller wraps it in a
// transaction (DownloadImporter) so that one download lands whole or not at all.
class SyncStrategy
{
public:
    virtual ~SyncStrategy();

    // Imports everything in directory (the download folder, ending with "/").
    virtual void sync(const QString &directory);

    void setSerialNumber(const QString &serialNumber) { m_serialNumber = serialNumber; }
    void setModelCode(int modelCode) { m_modelCode = modelCode; }
    // The log records that are not stored are told to; null (the default) means
    // LogHelper::instance().
    void setLog(LogHelper *log) { m_log = log; }
    QString serialNumber() const { return m_serialNumber; }
    int modelCode() const { return m_modelCode; }

    // Records of this sync that were not stored because another record of it has the same
    // key (start time and serial number): another type, or another person, in the same second.
    int sharedStartTimes() const { return m_sharedStartTimes; }

    // The records of one list that can be stored. A record whose time is not a valid date is
    // skipped (its key would be the bare serial number, shared with every such record); one
    // whose key an earlier record of this sync already took is counted and skipped, where
    // storing it would replace the other. Both are logged.
    template <typename Record>
    QVector<Record> storable(const QVector<Record> &records, const QString &list)
    {
        QVector<Record> kept;
        kept.reserve(records.size());
        for (const Record &record : records) {
            if (claimKey(record.recordTime, list))
                kept.append(record);
        }
        return kept;
    }
    // The same for one record; true when it may be stored under its time.
    bool claimKey(const RecordTime &time, const QString &list);

protected:
    void log(const QString &message);

    QString m_serialNumber;
    int m_modelCode = 0;
    LogHelper *m_log = nullptr;

private:
    QSet<QString> m_keys;
    int m_sharedStartTimes = 0;
};

// TactisSyncStrategy for the Tactis model code, VexaProSyncStrategy for every other code.
std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode);
