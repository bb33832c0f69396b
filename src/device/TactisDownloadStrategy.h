#pragma once

#include "device/DownloadStrategy.h"

#include <functional>

// The download of the Tactis family: the one list "1dlc.dat" and the record file of each of
// its records that the store does not hold yet. Progress counts the list's records.
//
// The store is asked from the thread that runs the download, through that thread's own
// store connection.
class TactisDownloadStrategy : public DownloadStrategy
{
    Q_OBJECT

public:
    // Whether the store already holds the check (serial number, checktime).
    using StoredCheck = std::function<bool(const QString &sn, const QString &checktime)>;

    explicit TactisDownloadStrategy(QObject *parent = nullptr);

    // Replaces the store lookup (the default asks the record store).
    void setStoredCheck(StoredCheck lookup) { m_storedCheck = std::move(lookup); }

    bool download(const QString &folder) override;

private:
    StoredCheck m_storedCheck;
    int m_fileCount = 0;
    int m_fileDownloaded = 0;
};
