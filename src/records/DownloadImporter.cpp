/*
 * Imports a download folder in two calls: importRecords() reads "dev.dat", checks the serial
 * number, then stores the device row and runs the hardware model's sync strategy in one store
 * transaction; placeFiles() then hands the folder's files on for placement or deletes the folder.
 * Both calls share the normalised folder path and the imported flag.
 */
#include "records/DownloadImporter.h"

#include "records/DeviceFileBlock.h"
#include "records/FilePlacement.h"
#include "records/PlainName.h"
#include "records/SyncStrategy.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"

#include <QDir>

DownloadImporter::DownloadImporter(const QString &dataDir) : m_dataDir(dataDir) {}

DownloadImporter::~DownloadImporter() = default;

bool DownloadImporter::importRecords(const QString &folder)
{
    // A trailing '/' is added so file names join the folder directly: "/tmp/dl" gives
    // "/tmp/dl/dev.dat".
    m_folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    m_serialNumber.clear();
    m_modelCode = 0;
    m_imported = false;
    m_error.clear();

    DeviceFileBlock block;
    if (block.readFile(m_folder + QStringLiteral("dev.dat")) <= 0) {
        m_error = QStringLiteral("no device information (dev.dat) in %1").arg(m_folder);
        return false;
    }
    const QString sn = block.serialNumber();
    if (!PlainName::isPlain(sn)) {
        m_error = QStringLiteral("serial number \"%1\" is not a plain name")
                      .arg(QString::fromLatin1(sn.toLatin1().toPercentEncoding()));
        return false;
    }

    DbOperator *store = DbOperator::instance();
    DbTransaction transaction(store);
    if (!transaction.isActive()) {
        m_error = QStringLiteral("the record store cannot be written");
        return false;
    }
    if (!store->insertDevice(block)) {
        m_error = QStringLiteral("the device %1 cannot be stored").arg(sn);
        return false;
    }
    m_modelCode = block.hwMajor;
    m_strategy = createSyncStrategy(m_modelCode);
    m_strategy->setModelCode(m_modelCode);
    m_strategy->setSerialNumber(sn);
    m_strategy->sync(m_folder);
    if (!transaction.commit()) {
        m_error = QStringLiteral("the records of %1 cannot be stored").arg(sn);
        return false;
    }
    // Set only after the commit, so placeFiles() places files only for rows that were stored.
    m_serialNumber = sn;
    m_imported = true;
    return true;
}

void DownloadImporter::placeFiles()
{
    // Before any importRecords() the folder is empty and nothing is touched.
    if (m_folder.isEmpty())
        return;
    if (m_imported)
        FilePlacement::placeFiles(m_folder, m_dataDir, m_serialNumber);
    else
        QDir(m_folder).removeRecursively();
}
