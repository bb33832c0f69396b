#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

class PostgresDownloadLock;

// The lock of a working folder of the data directory: "temp_<sn>/" while a monitor is
// downloaded and imported, "temp_<sn>-import-*/" while vexa-cli imports a copy. The lock is
// the file folder + ".lock", held across processes by the one program working in that
// folder; the lock of a program that died is stale and taken over. The lock file is 0600.
//
// One download per monitor and data directory: whoever starts a download takes the lock of
// its download folder first and keeps it until the import is done. When the store is on a
// database server, a lock made with the monitor's serial number also takes the server's lock
// on that monitor (PostgresDownloadLock), so that workstations with data directories of their
// own do not download one monitor twice; held elsewhere, it counts as heldElsewhere().
class WorkFolderLock
{
public:
    explicit WorkFolderLock(const QString &folder, const QString &serialNumber = QString());
    ~WorkFolderLock();
    WorkFolderLock(const WorkFolderLock &) = delete;
    WorkFolderLock &operator=(const WorkFolderLock &) = delete;

    // False when another living program (or another lock of this one) holds it, or when the
    // lock file cannot be written (see heldElsewhere()).
    bool tryLock();
    // After a failed tryLock(): true when a living holder has it, false when the lock file
    // could not be written at all (the folder itself will fail the same way).
    bool heldElsewhere() const
    {
        return m_serverHeld || m_lock.error() == QLockFile::LockFailedError;
    }
    void unlock();
    bool isLocked() const { return m_lock.isLocked(); }

    static QString lockPath(const QString &folder);
    // Removes the working folders of dataDir whose lock nobody holds: what a program that was
    // killed or crashed left behind, except keep (a folder the caller is about to read).
    // The folders removed (names).
    static QStringList removeStaleFolders(const QString &dataDir, const QString &keep = QString());
    // True while any program (this one included) works in a working folder of dataDir.
    static bool anyHeld(const QString &dataDir);

private:
    QString m_path;
    QLockFile m_lock;
    QString m_serialNumber;
    std::unique_ptr<PostgresDownloadLock> m_server;
    bool m_serverHeld = false;
};
