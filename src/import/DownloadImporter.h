#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class LogHelper;
class SyncStrategy;

// Imports a finished download folder ("dev.dat" and the monitor's files) the way the
// synchronisation dialog and vexa-cli do, all of it or nothing:
//   1. read "dev.dat" (the whole 30-byte block);
//   2. in one store transaction on the calling thread's connection: store the device row,
//      run the family's sync strategy, keep records in the trash there and leave out those
//      deleted for good (RecordTrash::settleImport), place the per-record files into
//      "<dataDir>/<sn>/";
//   3. commit. When any step fails the files placed are taken back and the rows rolled
//      back, so rows never point at missing files and no file is lost to a failed import.
// The download folder is removed in every case.
class DownloadImporter
{
public:
    enum Failure
    {
        NoFailure,
        NoDeviceBlock,      // no "dev.dat", or an empty one
        DeviceBlockDamaged, // "dev.dat" shorter than its block
        SerialNotPlain,     // the serial number cannot name a folder
        StoreFailed,        // the store could not be written (locked, full, damaged)
        FilesNotPlaced      // a file could not be placed (folder not writable, disk full)
    };

    explicit DownloadImporter(const QString &dataDir);
    ~DownloadImporter();

    // The log the sync's texts go to; null (the default) means LogHelper::instance().
    void setLog(LogHelper *log) { m_log = log; }

    // Whether records deleted for good come back (false, the default: they are left out, rows
    // and files). A record in the trash stays there either way.
    void setIncludeDeleted(bool include) { m_includeDeleted = include; }

    // True when the rows are stored and the files placed.
    bool import(const QString &folder);

    // The serial number of "dev.dat" (also after a failure, once the block was read).
    QString serialNumber() const { return m_serialNumber; }
    int modelCode() const { return m_modelCode; }
    std::shared_ptr<SyncStrategy> strategy() const { return m_strategy; }
    Failure failure() const { return m_failure; }
    // Records of the last import that were not stored because another record of it had the
    // same start time (see SyncStrategy::sharedStartTimes).
    int sharedStartTimes() const;
    // Records of the last import that could not be read, and the files blamed for them (see
    // SyncStrategy::unreadRecords).
    int unreadRecords() const;
    QStringList damagedFiles() const;
    // Why the last import() failed (English, for logs and the CLI).
    QString errorText() const { return m_error; }

private:
    bool importFolder();
    bool fail(Failure failure, const QString &text);

    QString m_dataDir;
    QString m_folder;
    QString m_serialNumber;
    int m_modelCode = 0;
    std::shared_ptr<SyncStrategy> m_strategy;
    Failure m_failure = NoFailure;
    QString m_error;
    LogHelper *m_log = nullptr;
    bool m_includeDeleted = false;
};
