#pragma once

#include <QString>

// Brings a data directory written with wider modes (an earlier version, a copy, another
// program) to the modes the programs create it with: folders 0700, files 0600.
//
// Only the paths the programs make are touched: the data directory itself, the store
// "db_vexa.db" with SQLite's "-journal", "-wal" and "-shm" files, "config.ini",
// "VexaBrowser.log", the working folders' lock files "temp_*.lock", and the folders directly
// in the data directory whose name is a plain name (device folders "<sn>/", download and
// import folders "temp_*/") with the files directly in them; the programs put no folders
// there, so nothing deeper is entered. Anything else a user keeps in the data directory is
// left as it is. Modes only lose bits (a file 0400 stays 0400); symbolic links are not
// followed; a path of another owner is left alone, and so is the whole directory when it is
// not this user's.
class DataDirModes
{
public:
    struct Result
    {
        int narrowed = 0;     // paths whose mode lost bits
        int foreign = 0;      // paths of another owner, left alone
        int failed = 0;       // paths whose mode could not be changed
        bool ownedDir = true; // false: the data directory is another user's; nothing changed
        QString logLine;      // what happened; empty when there was nothing to do
    };

    static Result tighten(const QString &dataDir);
    // tighten() and its line in the program's log.
    static void tightenAndLog(const QString &dataDir);
};
