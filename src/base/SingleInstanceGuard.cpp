#include "base/SingleInstanceGuard.h"

#include "base/OwnerOnly.h"

#include <QDir>
#include <QStandardPaths>

SingleInstanceGuard::SingleInstanceGuard(const QString &lockPath)
    : m_path(lockPath.isEmpty() ? defaultLockPath() : lockPath), m_lock(m_path)
{
    // A running instance may hold the lock for days: only a dead owner makes it stale.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceGuard::isRunning()
{
    if (m_lock.tryLock(0)) {
        // QLockFile creates the file with the umask's mode.
        OwnerOnly::restrictFile(m_path);
        return false;
    }
    // Only a lock held by another live process means "running"; when the lock cannot be
    // created at all (permissions, full disk) the program still starts.
    return m_lock.error() == QLockFile::LockFailedError;
}

QString SingleInstanceGuard::defaultLockPath()
{
    // The runtime location is private to the user; Qt falls back to a per-user folder
    // under the temporary directory when XDG_RUNTIME_DIR is not set.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    return dir + QStringLiteral("/vexa-browser.lock");
}
