#pragma once

#include <QString>

#include <memory>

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
    QString serialNumber() const { return m_serialNumber; }
    int modelCode() const { return m_modelCode; }

protected:
    QString m_serialNumber;
    int m_modelCode = 0;
};

// TactisSyncStrategy for the Tactis model code, VexaProSyncStrategy for every other code.
std::shared_ptr<SyncStrategy> createSyncStrategy(int modelCode);
