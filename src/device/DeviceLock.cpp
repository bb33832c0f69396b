#include "device/DeviceLock.h"

#include "base/OwnerOnly.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

DeviceLock::DeviceLock(const QByteArray &key) : m_key(key), m_lock(lockPath(key))
{
    // Only a dead holder makes the lock stale: a program may keep a monitor for hours.
    m_lock.setStaleLockTime(0);
}

DeviceLock::~DeviceLock()
{
    unlock();
}

QString DeviceLock::lockPath(const QByteArray &key)
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    // The key is a device path or a file name: hashed, it is a plain file name.
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex();
    return dir + QStringLiteral("/vexa-monitor-") + QString::fromLatin1(hash.left(16)) +
           QStringLiteral(".lock");
}

bool DeviceLock::tryLock()
{
    if (!m_lock.tryLock(0))
        return false;
    // QLockFile creates the file with the umask's mode.
    OwnerOnly::restrictFile(lockPath(m_key));
    return true;
}

void DeviceLock::unlock()
{
    if (!m_lock.isLocked())
        return;
    QFile::remove(lockPath(m_key) + QStringLiteral(".sn"));
    m_lock.unlock();
}

void DeviceLock::setNote(const QString &serialNumber)
{
    if (!m_lock.isLocked())
        return;
    QFile file(lockPath(m_key) + QStringLiteral(".sn"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.setPermissions(OwnerOnly::FilePermissions)) {
        file.write(serialNumber.toUtf8());
    }
}

QString DeviceLock::note(const QByteArray &key)
{
    QFile file(lockPath(key) + QStringLiteral(".sn"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(64)).trimmed();
}
