#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Backups of the record store: one tar archive (POSIX pax format, which tar, bsdtar and file
// managers open) holding
//   db_vexa.db          a consistent snapshot of the store (SQLite's VACUUM INTO, taken in
//                       one read transaction while downloads and deletions may go on);
//   records/SN/NAME     every file of the records in that snapshot, the trash included;
//   settings.ini        the settings that matter for reading the records (units, language);
//   manifest.json       last: program and schema version, counts, and the size and SHA-256
//                       of every other member.
// The archive is written whole or not at all (OutputFile): a failure, a cancel or a killed
// process leaves no archive and an earlier file of that name untouched.
//
// A restore reads the whole archive into a folder of its own inside the target first and
// checks every member against the manifest and the snapshot's schema version (an older one is
// brought up to date, a newer one refused). Only then are the store and the record folders
// moved into the target data directory, which must hold no store and no record folder.
class StoreBackup
{
public:
    // done and total in bytes; false from it cancels.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    struct Settings
    {
        bool celsius = true;
        bool metric = true;
        int language = 0;
    };

    // Writes the backup of the store of dataDir (the embedded store) to file.
    static bool write(const QString &dataDir, const QString &file, const Settings &settings,
                      const Progress &progress, QString *error);

    struct Restored
    {
        int records = 0; // records in the restored store, the trash included
        int files = 0;
        int schemaVersion = 0; // of the archive's snapshot
        Settings settings;
    };
    // Restores file into dataDir; false (and error naming what is wrong) leaves dataDir as it
    // was.
    static bool restore(const QString &file, const QString &dataDir, const Progress &progress,
                        Restored *restored, QString *error);

    // Whether dataDir holds no store and no record folder (so a restore may go there).
    static bool canRestoreInto(const QString &dataDir, QString *why);
};
