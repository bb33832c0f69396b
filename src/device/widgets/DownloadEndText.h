#pragma once

#include "device/VexaDevice.h"
#include "import/DownloadImporter.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The translated words a download row shows in its tooltip when a download or its import
// ends: why it failed, and how many records could not be stored.
class DownloadEndText
{
    Q_DECLARE_TR_FUNCTIONS(DownloadEndText)

public:
    static QString download(VexaDevice::DownloadFailure failure);
    static QString import(DownloadImporter::Failure failure);
    static QString downloadedElsewhere();
    // Empty for 0.
    static QString sharedStartTimes(int records);
    // "N records could not be read (damaged file usr.dat); see the log."; empty for 0.
    static QString unreadRecords(int records, const QStringList &files);
    // Everything an import that stored its records left out, one sentence a line.
    static QString leftOut(const DownloadImporter &importer);
};
