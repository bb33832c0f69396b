/*
 * Imports one download folder as a single all-or-nothing unit. import() normalises the folder
 * path, clears the last result and always deletes the folder afterwards, while importFolder() does
 * the work in a fixed order. It reads and checks the device block, then opens one store
 * transaction and stores the device in it. The strategy chosen by the block's model code then
 * turns the lists into rows, deleted records are settled and the record files are stored and
 * placed under the data directory. The commit comes last, and every failure goes through fail(),
 * which records the reason and returns false.
 */
#include "import/DownloadImporter.h"

#include "import/SyncStrategy.h"
#include "records/DeviceFileBlock.h"
#include "records/FilePlacement.h"
#include "records/PlainName.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/RecordFiles.h"
#include "store/RecordTrash.h"

#include <QDir>
#include <QFile>

namespace {
// ": " and why the store failed, when it did (a refused batch is not a store failure).
QString storeReason(const DbOperator *store)
{
    // Gives an empty text when the store reports no error, as when insertDevice refused the row,
    // so the message gets no dangling ": ".
    const StoreStatus status = store->status();
    return status.isOk() ? QString() : QStringLiteral(": ") + status.text();
}
} // namespace

DownloadImporter::DownloadImporter(const QString &dataDir) : m_dataDir(dataDir) {}

DownloadImporter::~DownloadImporter() = default;

bool DownloadImporter::import(const QString &folder)
{
    // The trailing slash matters because file names are appended directly, as in m_folder +
    // "dev.dat".
    m_folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // Cleared so that the getters, including the counts read through m_strategy, describe only
    // this call even when it fails before a strategy exists.
    m_serialNumber.clear();
    m_modelCode = 0;
    m_strategy.reset();
    m_failure = NoFailure;
    m_error.clear();
    const bool imported = importFolder();
    QDir(m_folder).removeRecursively();
    return imported;
}

int DownloadImporter::sharedStartTimes() const
{
    return m_strategy ? m_strategy->sharedStartTimes() : 0;
}

int DownloadImporter::unreadRecords() const
{
    return m_strategy ? m_strategy->unreadRecords() : 0;
}

QStringList DownloadImporter::damagedFiles() const
{
    return m_strategy ? m_strategy->damagedFiles() : QStringList();
}

// Returns false so that callers can write return fail(...).
bool DownloadImporter::fail(Failure failure, const QString &text)
{
    m_failure = failure;
    m_error = text;
    return false;
}

bool DownloadImporter::importFolder()
{
    DeviceFileBlock block;
    const int read = block.readFile(m_folder + QStringLiteral("dev.dat"));
    // A result of 0 or less covers both a missing and an empty file.
    if (read <= 0)
        return fail(NoDeviceBlock,
                    QStringLiteral("no device information (dev.dat) in %1").arg(m_folder));
    // A cut block would import under a cut serial number.
    if (read < DeviceFileBlock::Size)
        return fail(DeviceBlockDamaged, QStringLiteral("device block damaged"));
    const QString sn = block.serialNumber();
    // Kept before the plainness check so that serialNumber() still names the refused device after
    // a SerialNotPlain failure.
    m_serialNumber = sn;
    if (!PlainName::isPlain(sn)) {
        // Percent-encoding shows the characters that cannot name a folder, such as '/', in a
        // readable form.
        return fail(SerialNotPlain,
                    QStringLiteral("serial number \"%1\" is not a plain name")
                        .arg(QString::fromLatin1(sn.toLatin1().toPercentEncoding())));
    }

    DbOperator *store = DbOperator::instance();
    // Clears an earlier error so that storeReason reports only what fails during this import.
    store->resetStatus();
    if (!store->openDatabase())
        return fail(StoreFailed, store->status().text());
    // Every early return below leaves this transaction uncommitted.
    DbTransaction transaction(store);
    if (!transaction.isActive())
        return fail(StoreFailed, store->status().text());
    if (!store->insertDevice(block)) {
        return fail(StoreFailed,
                    QStringLiteral("the device %1 cannot be stored%2").arg(sn, storeReason(store)));
    }
    m_modelCode = block.hwMajor;
    // The setters must run before sync(), which reads the serial number, model code and log.
    m_strategy = createSyncStrategy(m_modelCode);
    m_strategy->setModelCode(m_modelCode);
    m_strategy->setSerialNumber(sn);
    m_strategy->setLog(m_log);
    // sync() returns nothing, so records it could not read or store are reported only through the
    // strategy's counters and log.
    m_strategy->sync(m_folder);

    // Deleted records: one in the trash stays there, one deleted for good stays out (its
    // files too) unless asked for.
    QStringList leftOut;
    if (!RecordTrash(store).settleImport(sn, m_includeDeleted, &leftOut))
        return fail(
            StoreFailed,
            QStringLiteral("the records of %1 cannot be stored%2").arg(sn, storeReason(store)));
    // Removing their files keeps RecordFiles and FilePlacement from storing or placing them.
    for (const QString &checktime : qAsConst(leftOut)) {
        for (const QString &name : RecordTrash::fileNames(checktime))
            QFile::remove(m_folder + name);
    }

    // A server's store keeps the record files in the same transaction as their rows.
    QString fileError;
    if (!RecordFiles::storeFolder(m_folder, sn, &fileError))
        return fail(StoreFailed,
                    QStringLiteral("the records of %1 cannot be stored: %2").arg(sn, fileError));

    // Files first, commit last: a failed commit takes the files back, a failed placement
    // the rows.
    FilePlacement placement(m_folder, m_dataDir, sn);
    // undo() also runs when place() fails, so that files placed before the failing one are taken
    // back.
    if (!placement.place()) {
        placement.undo();
        return fail(FilesNotPlaced, placement.errorText());
    }
    if (!transaction.commit()) {
        placement.undo();
        return fail(
            StoreFailed,
            QStringLiteral("the records of %1 cannot be stored%2").arg(sn, storeReason(store)));
    }
    return true;
}
