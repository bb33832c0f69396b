/*
 * Narrows the owner's data directory and the known paths in it to owner-only modes, counting what
 * changed, what belonged to another user and what failed. tighten() handles the directory itself
 * and then each top-level entry. Known store, config, log and lock files are narrowed as files;
 * folders with plain names are narrowed, together with the files directly inside them. narrow()
 * checks each path with lstat, so links are left alone, and tightenAndLog() writes the resulting
 * summary line.
 */
#include "store/DataDirModes.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "records/PlainName.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind
{
    Folder,
    File
};

// Narrows one path of the given kind to at most 0700 (folder) or 0600 (file). A path of
// another kind (a link, a device, a folder where a file was expected) is not touched.
void narrow(const QString &path, Kind kind, DataDirModes::Result *result)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return;
    if (kind == Kind::Folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
        return;
    if (info.st_uid != ::geteuid()) {
        ++result->foreign;
        return;
    }
    // Bits are only ever removed, and the setuid, setgid and sticky bits fall too. Example: a file
    // at 0644 becomes 0600, a folder at 02755 becomes 0700, a file at 0400 stays as it is.
    const mode_t mode = info.st_mode & 07777;
    const mode_t narrowed = mode & (kind == Kind::Folder ? 0700 : 0600);
    if (narrowed == mode)
        return;
    if (::chmod(name.constData(), narrowed) == 0)
        ++result->narrowed;
    else
        ++result->failed;
}

bool isDirectory(const QString &path)
{
    struct stat info;
    // lstat, so a link to a folder is not a directory here and is skipped rather than entered.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QStringList topLevelFiles()
{
    const QString store = QLatin1String(DbOperator::FileName);
    return {store,
            store + QStringLiteral("-journal"),
            store + QStringLiteral("-wal"),
            store + QStringLiteral("-shm"),
            ConfigHelper::fileName(),
            LogHelper::fileName()};
}

} // namespace

DataDirModes::Result DataDirModes::tighten(const QString &dataDir)
{
    Result result;
    const QByteArray name = QFile::encodeName(dataDir);
    struct stat info;
    // The data directory may itself be a link the user made; what lies in it is not followed.
    if (::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return result;
    // A directory of another user is left whole: nothing inside it is counted or touched, and only
    // the log line is set.
    if (info.st_uid != ::geteuid()) {
        result.ownedDir = false;
        result.logLine = QStringLiteral("Data dir %1 belongs to another user (uid %2); its modes "
                                        "were left as they are.")
                             .arg(dataDir)
                             .arg(info.st_uid);
        return result;
    }
    // Same mask rule as narrow(): for example 0755 becomes 0700.
    if ((info.st_mode & 07777) != (info.st_mode & 0700)) {
        if (::chmod(name.constData(), info.st_mode & 0700) == 0)
            ++result.narrowed;
        else
            ++result.failed;
    }

    const QDir dir(dataDir);
    const QStringList files = topLevelFiles();
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString &entry : dir.entryList(all, QDir::Name)) {
        const QString path = dir.filePath(entry);
        if (files.contains(entry) ||
            (entry.startsWith(QLatin1String("temp_")) && entry.endsWith(QLatin1String(".lock")))) {
            narrow(path, Kind::File, &result);
            continue;
        }
        if (!PlainName::isPlain(entry) || !isDirectory(path))
            continue;
        narrow(path, Kind::Folder, &result);
        // Only one level is entered. A folder inside a device folder reaches narrow() as a File,
        // fails its regular-file test and is skipped.
        for (const QString &file : QDir(path).entryList(all, QDir::Name))
            narrow(path + QLatin1Char('/') + file, Kind::File, &result);
    }

    // The line is built only when some path was counted; a directory already at 0700 with 0600
    // files yields an empty line.
    if (result.narrowed + result.foreign + result.failed > 0) {
        QString line = QStringLiteral("Data dir %1: %2 paths narrowed to owner only")
                           .arg(dataDir)
                           .arg(result.narrowed);
        if (result.foreign > 0)
            line +=
                QStringLiteral("; %1 paths of another user left as they are").arg(result.foreign);
        if (result.failed > 0)
            line += QStringLiteral("; %1 paths could not be changed").arg(result.failed);
        result.logLine = line + QLatin1Char('.');
    }
    return result;
}

void DataDirModes::tightenAndLog(const QString &dataDir)
{
    const Result result = tighten(dataDir);
    if (!result.logLine.isEmpty())
        LogHelper::instance()->write(result.logLine);
}
