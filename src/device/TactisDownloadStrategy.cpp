/*
 * Fetches the Tactis list file, parses it into records, and fetches the file of each record, named
 * by its record time, unless the stored check says the store already has it. Progress is emitted
 * once after the list and once after each record.
 */
#include "device/TactisDownloadStrategy.h"

#include "records/CheckRecords.h"
#include "records/RecordReader.h"

#include <QFile>

TactisDownloadStrategy::TactisDownloadStrategy(QObject *parent)
    : DownloadStrategy(parent),
      m_storedCheck([](const QString &, const QString &) { return false; })
{}

bool TactisDownloadStrategy::download(const QString &folder)
{
    const QString list = QStringLiteral("1dlc.dat");
    if (fetchFile(folder, list) < 0)
        return false;
    QFile file(folder + list);
    // If no local list exists after a fetch that did not fail, the download counts as done with
    // nothing more to fetch.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QVector<DailyTactisRecord> records =
        RecordReader::parse<DailyTactisRecord>(file.readAll());
    // The total is the file size divided by the record size, not the number of parsed records. For
    // example, a list of 10 records' worth of bytes gives 10.
    m_fileCount = int(file.size() / qint64(sizeof(DailyTactisRecord)));
    file.close();
    emit fileDownloadProgress(m_fileDownloaded, m_fileCount);

    for (const DailyTactisRecord &record : records) {
        const QString name = record.recordTime.toText();
        // A record without a valid date has no file name to ask for.
        if (!name.isEmpty() && !m_storedCheck(m_sn, name) && fetchFile(folder, name) < 0)
            return false;
        // Skipped and already stored records still advance the progress count.
        ++m_fileDownloaded;
        emit fileDownloadProgress(m_fileDownloaded, m_fileCount);
    }
    return true;
}
