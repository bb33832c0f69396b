#pragma once

#include "device/DownloadStrategy.h"

// The download of the Tactis family: the one list "1dlc.dat" and the record file of each of
// its records that the store does not hold yet. Progress counts the list's records.
//
// Which records are stored already is asked through the injected StoredCheck, from the
// thread that runs the download.
class TactisDownloadStrategy : public DownloadStrategy
{
    Q_OBJECT

public:
    explicit TactisDownloadStrategy(QObject *parent = nullptr);

    // The lookup of stored records (the default holds none: every record file is fetched).
    void setStoredCheck(StoredCheck lookup) { m_storedCheck = std::move(lookup); }

    bool download(const QString &folder) override;

private:
    StoredCheck m_storedCheck;
    int m_fileCount = 0;
    int m_fileDownloaded = 0;
};
