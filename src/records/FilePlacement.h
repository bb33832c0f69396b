#pragma once

#include <QString>

// Moves the per-record files of a download folder into the device's permanent folder
// "<dataDir>/<serialNumber>/" and removes the download folder.
//
// Kept: names without a '.' (detail files under their checktime, the renamed Holter
// recording) and names containing ".wav" (voice notes). Deleted: every other name with a
// '.' (the list files). A file already present in the device folder is not replaced.
// Only regular files are moved; with a serial number that is not a plain name nothing is
// placed. Nothing is written outside the data directory.
class FilePlacement
{
public:
    static void placeFiles(const QString &directory, const QString &dataDir,
                           const QString &serialNumber);
    static QString deviceFolder(const QString &dataDir, const QString &serialNumber);
};
