/*
 * Guards a working folder with a QLockFile beside it and, when a serial number is given and the
 * store is on a server, with the server's lock on that monitor as well. tryLock takes the file
 * lock first and the server lock second, while unlock and the destructor release the server lock
 * first. anyHeld and removeStaleFolders check each "temp_" entry by trying its lock.
 */
#include "import/WorkFolderLock.h"

#include "base/OwnerOnly.h"
#include "store/PostgresDownloadLock.h"
#include "store/StoreLocation.h"

#include <QDir>
#include <QFileInfo>

// m_lock is built from m_path, which works only because m_path is declared before m_lock.
WorkFolderLock::WorkFolderLock(const QString &folder, const QString &serialNumber)
    : m_path(lockPath(folder)), m_lock(m_path), m_serialNumber(serialNumber)
{
    // Only a dead owner makes a lock stale: a download may run for hours.
    m_lock.setStaleLockTime(0);
}

WorkFolderLock::~WorkFolderLock()
{
    unlock();
}

QString WorkFolderLock::lockPath(const QString &folder)
{
    // cleanPath drops a trailing slash, so "temp_X/" gives "temp_X.lock" beside the folder rather
    // than inside it.
    QString path = QDir::cleanPath(folder);
    return path + QStringLiteral(".lock");
}

bool WorkFolderLock::tryLock()
{
    // Reset so that heldElsewhere() describes this attempt only.
    m_serverHeld = false;
    // A zero timeout returns at once instead of waiting for the holder.
    if (!m_lock.tryLock(0))
        return false;
    // QLockFile creates the file with the umask's mode.
    OwnerOnly::restrictFile(m_path);
    const QString server = StoreLocation::server();
    if (!m_serialNumber.isEmpty() && !server.isEmpty()) {
        m_server = std::make_unique<PostgresDownloadLock>(server, m_serialNumber);
        // A server that cannot be asked fails the import later, with its reason.
        if (m_server->tryLock() == PostgresDownloadLock::HeldElsewhere) {
            m_serverHeld = true;
            m_server.reset();
            // Releases the file lock too, so a refused lock leaves nothing held.
            m_lock.unlock();
            return false;
        }
    }
    return true;
}

void WorkFolderLock::unlock()
{
    m_server.reset();
    m_lock.unlock();
}

bool WorkFolderLock::anyHeld(const QString &dataDir)
{
    const QDir dir(dataDir);
    const QStringList locks = dir.entryList({QStringLiteral("temp_*.lock")}, QDir::Files);
    for (const QString &name : locks) {
        // chopped(5) strips ".lock" to give the folder path, and with no serial number only the
        // file lock is tried; a lock taken here is released by the destructor.
        WorkFolderLock lock(dir.filePath(name.chopped(5)));
        if (!lock.tryLock() && lock.heldElsewhere())
            return true;
    }
    return false;
}

QStringList WorkFolderLock::removeStaleFolders(const QString &dataDir, const QString &keep)
{
    QStringList removed;
    const QDir dir(dataDir);
    // Canonical paths let keep match a folder given under another spelling; a keep that does not
    // exist canonicalises to empty and protects nothing.
    const QString kept = keep.isEmpty() ? QString() : QFileInfo(keep).canonicalFilePath();
    // With NoSymLinks, a "temp_" entry that is a symbolic link is neither listed nor removed
    // through.
    const QStringList folders =
        dir.entryList({QStringLiteral("temp_*")}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : folders) {
        if (!kept.isEmpty() && QFileInfo(dir.filePath(name)).canonicalFilePath() == kept)
            continue;
        WorkFolderLock lock(dir.filePath(name));
        if (!lock.tryLock())
            continue; // its program is still at work
        // The lock is still held here, so no other program can start in the folder while it is
        // being removed.
        if (QDir(dir.filePath(name)).removeRecursively())
            removed.append(name);
    }
    return removed;
}
