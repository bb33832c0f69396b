#pragma once

#include <QFileDevice>
#include <QString>

// Health records are for their owner's eyes only: every folder the programs create in the
// data directory is 0700 and every file they write there 0600, whatever the umask. The modes
// are set where a path is created, so the umask stays the user's and files saved somewhere of
// the user's choosing (reports, exports) keep the mode it gives them.
class OwnerOnly
{
public:
    static constexpr QFileDevice::Permissions FilePermissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
        QFileDevice::WriteUser;

    // Creates the folder path (missing parents with the umask's mode) and gives it 0700 when
    // this call created it; an existing folder keeps its mode. True when path is a folder.
    static bool makeDir(const QString &path);
    // Creates path as an empty 0600 file unless something is there already. For writers that
    // open the file themselves and keep an existing file's mode (QFile, QSaveFile, SQLite).
    // True when path exists afterwards.
    static bool createFile(const QString &path);
    // Gives the file (not a link's target) at path 0600.
    static bool restrictFile(const QString &path);
};
