#pragma once

#include <QString>

#include <memory>

class SyncStrategy;

// Imports a finished download folder ("dev.dat" and the monitor's files) the way the
// synchronisation dialog and vexa-cli do:
//   1. read "dev.dat"; 2. store the device row; 3. run the family's sync strategy -
//      steps 2 and 3 in one store transaction on the calling thread's connection, so a
//      failure leaves none of the download's rows;
//   4. placeFiles(): move the per-record files into "<dataDir>/<sn>/" and remove the folder.
// A "dev.dat" that is missing, empty or carries a serial number that is not a plain name
// imports nothing; placeFiles() then places nothing and only removes the folder.
class DownloadImporter
{
public:
    explicit DownloadImporter(const QString &dataDir);
    ~DownloadImporter();

    // Steps 1-3; true when the rows are stored.
    bool importRecords(const QString &folder);
    // Step 4 for the folder of the last importRecords(); files are placed only after a
    // successful import.
    void placeFiles();

    QString serialNumber() const { return m_serialNumber; }
    int modelCode() const { return m_modelCode; }
    std::shared_ptr<SyncStrategy> strategy() const { return m_strategy; }
    // Why the last importRecords() imported nothing (English, for logs and the CLI).
    QString errorText() const { return m_error; }

private:
    QString m_dataDir;
    QString m_folder;
    QString m_serialNumber;
    int m_modelCode = 0;
    bool m_imported = false;
    std::shared_ptr<SyncStrategy> m_strategy;
    QString m_error;
};
