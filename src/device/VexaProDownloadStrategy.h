#pragma once

#include "device/DownloadStrategy.h"

#include <QList>

// The download of the monitors with users, many check types and Holter recordings: the user
// lists, every list file the model supports, the per-record files the lists name (detail
// file and voice note), and the Holter recording "waveFile". Progress counts every file
// fetched against the monitor's own file count.
class VexaProDownloadStrategy : public DownloadStrategy
{
    Q_OBJECT

public:
    using DownloadStrategy::DownloadStrategy;

    bool download(const QString &folder) override;

private:
    // Fetches name and counts it when fetched; the link's result.
    int fetchCounted(const QString &folder, const QString &name);
    // Fetches a list file and, when it was fetched, the record file of each of its records
    // (and the voice note where the record's voice byte at voiceOffset is set; -1: none).
    bool fetchListWithRecords(const QString &folder, const QString &list, int recordSize,
                              int voiceOffset);
    // Fetches one list file per user index: index in decimal + base name.
    bool fetchPerUser(const QString &folder, const QList<int> &indexes, const QString &baseName,
                      int recordSize = 0, int voiceOffset = -1);
    static QList<int> userIndexes(const QString &path, int recordSize);

    int m_fileCount = 0;
    int m_fileDownloaded = 0;
};
