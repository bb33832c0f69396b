/*
 * Creates folders and files with owner-only modes whatever the umask, through POSIX calls on the
 * encoded path, and tightens an existing regular file to 0600.
 */
#include "base/OwnerOnly.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OwnerOnly::makeDir(const QString &path)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (!QDir().mkpath(parent))
        return false;
    const QByteArray name = QFile::encodeName(clean);
    // EEXIST can mean another process created the folder after the isDir check; that counts as
    // success only if it is a folder.
    if (::mkdir(name.constData(), 0700) != 0)
        return errno == EEXIST && QFileInfo(clean).isDir();
    // mkdir() leaves out what the umask forbids; the owner needs all three bits.
    return ::chmod(name.constData(), 0700) == 0;
}

bool OwnerOnly::createFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes any existing path fail with EEXIST, so its mode is left alone; fchmod restores
    // the bits the umask removed.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST;
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
}

bool OwnerOnly::restrictFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // lstat refuses a symbolic link instead of following it; chmod runs only when the mode is not
    // already 0600.
    if (::lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & 07777) == 0600 || ::chmod(name.constData(), 0600) == 0;
}
