/*
 * Downloads one monitor's files into a folder in a fixed order: the two user lists, then the list
 * files of each check type the model supports, then the per-user lists, then the Holter recording.
 * Some list files name further files: after such a list is fetched it is read back from disk, and
 * each record's checktime text becomes a file to fetch, plus a ".wav" file when the record's voice
 * byte is set. Each positive fetch result raises a counter and emits fileDownloadProgress against
 * the monitor's file count. A negative result stops the whole download at once, while 0 is passed
 * over.
 */
#include "device/VexaProDownloadStrategy.h"

#include "device/XDumper2.h"
#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/RecordReader.h"
#include "records/UserFileRecords.h"

#include <cstring>

namespace {

// Record files of a list: the checktime of each record, and whether it has a voice note.
struct RecordFile
{
    QString name;
    bool voice = false;
};

// Walks the file in whole records and ignores a trailing partial record, e.g. a record size of 40
// and 100 bytes gives records at 0 and 40 and drops the last 20 bytes; empty data gives an empty
// list.
QList<RecordFile> recordFiles(const QString &path, int recordSize, int voiceOffset)
{
    const QByteArray bytes = RecordReader::readAll(path);
    QList<RecordFile> files;
    for (int at = 0; at + recordSize <= bytes.size(); at += recordSize) {
        RecordTime time;
        // The bytes are copied rather than cast, so the byte array's alignment does not matter.
        std::memcpy(static_cast<void *>(&time), bytes.constData() + at, sizeof(RecordTime));
        RecordFile file;
        file.name = time.toText();
        // A voiceOffset of -1 means the records have no voice byte.
        file.voice = voiceOffset >= 0 && bytes[at + voiceOffset] != 0;
        files.append(file);
    }
    return files;
}

} // namespace

// Only a positive result counts as a fetched file; 0 and failures leave the counter unchanged.
int VexaProDownloadStrategy::fetchCounted(const QString &folder, const QString &name)
{
    const int result = fetchFile(folder, name);
    if (result > 0) {
        ++m_fileDownloaded;
        emit fileDownloadProgress(m_fileDownloaded, m_fileCount);
    }
    return result;
}

bool VexaProDownloadStrategy::fetchListWithRecords(const QString &folder, const QString &list,
                                                   int recordSize, int voiceOffset)
{
    const int result = fetchCounted(folder, list);
    if (result < 0)
        return false;
    // 0 means the device had no such list, so there are no records to follow and it is not a
    // failure.
    if (result == 0)
        return true;
    // Names are appended to folder directly, so folder must end with a separator, as
    // downloadFolder's result does.
    const QList<RecordFile> files = recordFiles(folder + list, recordSize, voiceOffset);
    for (const RecordFile &file : files) {
        // A record whose time is not a valid date has no file name to ask for.
        if (file.name.isEmpty())
            continue;
        if (fetchCounted(folder, file.name) < 0)
            return false;
        // A record file that returned 0 still lets its voice note be asked for; only a failure
        // stops.
        if (file.voice && fetchCounted(folder, file.name + QStringLiteral(".wav")) < 0)
            return false;
    }
    return true;
}

bool VexaProDownloadStrategy::fetchPerUser(const QString &folder, const QList<int> &indexes,
                                           const QString &baseName, int recordSize, int voiceOffset)
{
    for (const int index : indexes) {
        // For example, index 3 and "dlc.dat" give "3dlc.dat"; a recordSize of 0 fetches the list
        // alone.
        const QString list = QStringLiteral("%1%2").arg(index).arg(baseName);
        if (recordSize > 0) {
            if (!fetchListWithRecords(folder, list, recordSize, voiceOffset))
                return false;
        } else if (fetchCounted(folder, list) < 0) {
            return false;
        }
    }
    return true;
}

// The first byte of each record, read as 0 to 255, is the user index; duplicates stay in order, so
// the same list would be fetched twice.
QList<int> VexaProDownloadStrategy::userIndexes(const QString &path, int recordSize)
{
    const QByteArray bytes = RecordReader::readAll(path);
    QList<int> indexes;
    for (int at = 0; at + recordSize <= bytes.size(); at += recordSize)
        indexes.append(quint8(bytes[at]));
    return indexes;
}

bool VexaProDownloadStrategy::download(const QString &folder)
{
    // Only a count of exactly 0 stops here; otherwise the count serves just as the progress total.
    m_fileCount = m_link ? m_link->getFileCount() : -1;
    if (m_fileCount == 0) {
        log(QStringLiteral("Downloading error: get file count = 0"));
        return false;
    }
    emit fileDownloadProgress(m_fileDownloaded, m_fileCount);

    // Both user lists come first because userIndexes reads them back from the folder further down.
    if (fetchCounted(folder, QStringLiteral("usr.dat")) < 0)
        return false;
    if (fetchCounted(folder, QStringLiteral("xusr.dat")) < 0)
        return false;

    // The check types fetched depend on the model in m_type.
    const auto supports = [this](int checkType) {
        return DevFilter::isSupport(m_type, unsigned(checkType));
    };
    if (supports(CheckType::Ecg) &&
        !fetchListWithRecords(folder, QStringLiteral("ecg.dat"), sizeof(EcgRecord),
                              offsetof(EcgRecord, voice)))
        return false;
    if (supports(CheckType::Slm) &&
        !fetchListWithRecords(folder, QStringLiteral("slm.dat"), sizeof(SlmRecord), -1))
        return false;
    if (supports(CheckType::Oxi) && fetchCounted(folder, QStringLiteral("oxi.dat")) < 0)
        return false;
    if (supports(CheckType::Temperature) && fetchCounted(folder, QStringLiteral("tmp.dat")) < 0)
        return false;

    const QList<int> users =
        userIndexes(folder + QStringLiteral("usr.dat"), sizeof(UserFileRecord));
    const QList<int> extUsers =
        userIndexes(folder + QStringLiteral("xusr.dat"), sizeof(ExtUserFileRecord));
    if (supports(CheckType::Daily) &&
        !fetchPerUser(folder, users, QStringLiteral("dlc.dat"), sizeof(DailyRecord),
                      offsetof(DailyRecord, voice)))
        return false;
    if (supports(CheckType::Nibp) && !fetchPerUser(folder, users, QStringLiteral("nibp.dat")))
        return false;
    if (supports(CheckType::Pedo) && !fetchPerUser(folder, users, QStringLiteral("ped.dat")))
        return false;
    if (supports(CheckType::Spot) && !fetchPerUser(folder, extUsers, QStringLiteral("spc.dat"),
                                                   sizeof(SpotRecord), offsetof(SpotRecord, voice)))
        return false;

    // Counted by hand because fetchCounted only wraps fetchFile, not fetchLargeFile.
    if (supports(CheckType::Holter)) {
        // 0: the monitor holds no recording, which is no failure.
        const int result = fetchLargeFile(folder, QStringLiteral("waveFile"));
        if (result < 0)
            return false;
        if (result > 0) {
            ++m_fileDownloaded;
            emit fileDownloadProgress(m_fileDownloaded, m_fileCount);
        }
    }
    return true;
}
