#include "base/ConfigFile.h"

#include "base/OwnerOnly.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

const int kLockWaitMs = 5000;

bool syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// True when `written` holds every key of `original` (if any) and every value of `values`.
bool writtenWhole(const QString &written, const QString &original, const QVariantMap &values)
{
    // A second name for the same bytes: QSettings keeps the files it wrote by name.
    const QString check = written + QStringLiteral(".check");
    if (::link(QFile::encodeName(written).constData(), QFile::encodeName(check).constData()) != 0)
        return false;
    bool whole = true;
    {
        const QSettings reread(check, QSettings::IniFormat);
        QStringList expected = QFile::exists(original)
                                   ? QSettings(original, QSettings::IniFormat).allKeys()
                                   : QStringList();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            // A failed conversion (an empty list reads back as no value) leaves a null value of
            // the type, which equals an empty one.
            QVariant value = reread.value(it.key());
            value.convert(it.value().userType());
            whole = whole && reread.contains(it.key()) && value == it.value();
            expected << it.key();
        }
        for (const QString &key : qAsConst(expected))
            whole = whole && reread.contains(key);
    }
    QFile::remove(check);
    return whole;
}

} // namespace

bool ConfigFile::syncDir(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool ConfigFile::update(const QString &path, const QVariantMap &values, QString *error)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!OwnerOnly::makeDir(dir)) {
        *error = QStringLiteral("cannot create the folder %1").arg(dir);
        return false;
    }
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        *error = lock.error() == QLockFile::LockFailedError
                     ? QStringLiteral("%1 is being written by another program").arg(path)
                     : QStringLiteral("cannot write the lock file of %1").arg(path);
        return false;
    }

    // A name of its own for every write: QSettings keeps parsed files by name.
    QTemporaryFile temp(path + QStringLiteral(".XXXXXX.new"));
    if (!temp.open() || !temp.setPermissions(OwnerOnly::FilePermissions)) {
        *error = temp.errorString();
        return false;
    }
    QFile current(path);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly)) {
            *error = current.errorString();
            return false;
        }
        const QByteArray bytes = current.readAll();
        if (current.error() != QFileDevice::NoError || temp.write(bytes) != bytes.size() ||
            !temp.flush()) {
            *error = current.error() != QFileDevice::NoError ? current.errorString()
                                                             : temp.errorString();
            return false;
        }
    }
    temp.close();
    {
        QSettings settings(temp.fileName(), QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            *error = QStringLiteral("cannot write %1").arg(temp.fileName());
            return false;
        }
    }
    // QSettings writes through QSaveFile, which reports success even when a full disk cut the
    // file short: read it back under a name no QSettings has cached, and compare.
    if (!writtenWhole(temp.fileName(), path, values)) {
        *error = QStringLiteral("cannot write %1: the disk may be full").arg(temp.fileName());
        return false;
    }
    if (!syncFile(temp.fileName())) {
        *error = QStringLiteral("cannot flush %1").arg(temp.fileName());
        return false;
    }
    if (::rename(QFile::encodeName(temp.fileName()).constData(),
                 QFile::encodeName(path).constData()) != 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    temp.setAutoRemove(false);
    syncDir(dir);
    return true;
}
