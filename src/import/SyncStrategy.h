#pragma once

#include "records/RecordReader.h"
#include "records/RecordTime.h"

#include <QSet>
#include <QString>
#include <QStringList>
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
    // Records of this sync that could not be read: a time that is not a valid date, a
    // record cut off at the end of its list, a person's list whose person the user file
    // does not name (a damaged usr.dat or xusr.dat). Each is logged with its file and why.
    int unreadRecords() const { return m_unreadRecords; }
    // The files blamed for them, in the order first met.
    QStringList damagedFiles() const { return m_damagedFiles; }

    // The records of one list file of directory; a record cut off at the end counts as one
    // that could not be read.
    template <typename Record>
    QVector<Record> readList(const QString &directory, const QString &list)
    {
        const QByteArray bytes = RecordReader::readAll(directory + list);
        if (bytes.size() % int(sizeof(Record)) != 0)
            countUnread(1, list, QStringLiteral("its last record is cut off"));
        return RecordReader::parse<Record>(bytes);
    }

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
    // Counts records that could not be read, blames file for them and logs reason.
    void countUnread(int records, const QString &file, const QString &reason);

    QString m_serialNumber;
    int m_modelCode = 0;
    LogHelper *m_log = nullptr;

private:
    QSet<QString> m_keys;
    int m_sharedStartTimes = 0;
    int m_unreadRecords = 0;
    QStringList m_damagedFiles;
};

// TactisSyncStrategy for the Tactis model code, VexaProSyncStrategy for every other code.
std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode);
