/*
 * Turns a download's or an import's failure code, and the counts an import reports, into the
 * translated sentences a download row shows in its tooltip. The failure and count methods return
 * an empty string for no failure or a count of zero, and leftOut joins only the non-empty count
 * sentences.
 */
#include "device/widgets/DownloadEndText.h"

QString DownloadEndText::download(VexaDevice::DownloadFailure failure)
{
    // LinkFailed breaks out of the switch to the link message below, and so does any value the
    // switch does not list.
    switch (failure) {
    case VexaDevice::NoFailure:
        return QString();
    case VexaDevice::FolderNotCreated:
        return tr("The download folder cannot be created in the data directory.");
    case VexaDevice::FileNotWritten:
        return tr("A downloaded file could not be written: the disk may be full or the data "
                  "directory not writable.");
    case VexaDevice::Cancelled:
        return tr("The download was stopped.");
    case VexaDevice::LinkFailed:
        break;
    }
    return tr("The monitor stopped answering or was unplugged.");
}

QString DownloadEndText::import(DownloadImporter::Failure failure)
{
    // The three cases about the device block share one sentence; FilesNotPlaced and any unlisted
    // value fall through to the message after the switch.
    switch (failure) {
    case DownloadImporter::NoFailure:
        return QString();
    case DownloadImporter::NoDeviceBlock:
    case DownloadImporter::DeviceBlockDamaged:
    case DownloadImporter::SerialNotPlain:
        return tr("The monitor's device information is damaged; nothing was stored.");
    case DownloadImporter::StoreFailed:
        return tr("The records cannot be stored: the record store is locked by another program "
                  "or cannot be written.");
    case DownloadImporter::FilesNotPlaced:
        break;
    }
    return tr("The record files cannot be placed in the data directory: the disk may be full "
              "or the folder not writable. Nothing was stored.");
}

QString DownloadEndText::downloadedElsewhere()
{
    return tr("This monitor is being downloaded by another program. Try again when it has "
              "finished.");
}

QString DownloadEndText::sharedStartTimes(int records)
{
    // A count of zero or below gives an empty string, which leftOut then drops.
    if (records <= 0)
        return QString();
    // tr picks the singular or plural form from records; the empty disambiguation string keeps one
    // translation entry per sentence.
    return tr("%n record(s) share a start time with another record and were not stored.", "",
              records);
}

QString DownloadEndText::unreadRecords(int records, const QStringList &files)
{
    if (records <= 0)
        return QString();
    const QString names = files.join(QStringLiteral(", "));
    // The word "file" follows the number of damaged files, not the record count: 3 records from
    // one file read "3 records could not be read (damaged file ...)".
    if (files.size() == 1)
        return tr("%n record(s) could not be read (damaged file %1); see the log.", "", records)
            .arg(names);
    return tr("%n record(s) could not be read (damaged files %1); see the log.", "", records)
        .arg(names);
}

QString DownloadEndText::leftOut(const DownloadImporter &importer)
{
    QStringList lines;
    // The shared start time sentence always comes before the unread one; empty sentences are
    // skipped, so two zero counts give an empty string rather than a blank line.
    for (const QString &line : {sharedStartTimes(importer.sharedStartTimes()),
                                unreadRecords(importer.unreadRecords(), importer.damagedFiles())}) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}
