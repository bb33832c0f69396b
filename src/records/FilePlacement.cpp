/*
 * Moves a download folder's per-record files into the device folder in a way that can be taken
 * back. place() lists the folder's regular files, keeps those isPerRecordFile() accepts, creates
 * the device folder and moves each file with placeOne(). Each completed step is recorded in
 * m_placed, m_replaced and m_createdFolder, which undo() reads to remove placed files, rename
 * put-aside files back and drop a folder it created.
 */
#include "records/FilePlacement.h"

#include "base/OwnerOnly.h"
#include "records/PlainName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Earlier files that a new copy replaces wait in the download folder under this prefix until
// the import is committed (the folder is removed then) or taken back.
const QString kAsidePrefix = QStringLiteral(".replaced-");
} // namespace

FilePlacement::FilePlacement(const QString &directory, const QString &dataDir,
                             const QString &serialNumber)
    : m_directory(directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/')),
      m_target(PlainName::isPlain(serialNumber) ? deviceFolder(dataDir, serialNumber) : QString())
{}

QString FilePlacement::deviceFolder(const QString &dataDir, const QString &serialNumber)
{
    return dataDir + QLatin1Char('/') + serialNumber + QLatin1Char('/');
}

bool FilePlacement::isPerRecordFile(const QString &name)
{
    // Put-aside names are refused first because ".replaced-x.wav" contains ".wav" and would
    // otherwise be placed again; "rec1" (no dot) and "note.wav" pass, and "oxi.dat" stays behind.
    if (name == QLatin1String("waveFile") || name.startsWith(kAsidePrefix))
        return false;
    return name.contains(QLatin1String(".wav")) || !name.contains(QLatin1Char('.'));
}

bool FilePlacement::place()
{
    if (m_target.isEmpty()) {
        m_error = QStringLiteral("no device folder for this serial number");
        return false;
    }
    QStringList names;
    const QDir dir(m_directory);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        if (isPerRecordFile(name))
            names.append(name);
    }
    if (names.isEmpty())
        return true;
    // Checked before makeDir so that undo() removes the folder only when this placement created
    // it.
    m_createdFolder = !QFileInfo::exists(m_target);
    if (!OwnerOnly::makeDir(m_target) || !QFileInfo(m_target).isDir()) {
        m_error = QStringLiteral("the folder %1 cannot be created").arg(m_target);
        return false;
    }
    for (const QString &name : qAsConst(names)) {
        if (!placeOne(name, m_target + name))
            return false;
    }
    return true;
}

bool FilePlacement::placeOne(const QString &name, const QString &target)
{
    const QString source = m_directory + name;
    const QFileInfo existing(target);
    if (existing.exists() || existing.isSymLink()) {
        if (!existing.isFile() || existing.isSymLink()) {
            m_error = QStringLiteral("%1 is in the way and is not a file").arg(target);
            return false;
        }
        // A file of the same size counts as already placed; the new copy stays in the download
        // folder and is neither moved nor recorded.
        if (existing.size() == QFileInfo(source).size())
            return true; // placed by an earlier download
        const QString aside = m_directory + kAsidePrefix + name;
        if (!QFile::rename(target, aside)) {
            m_error = QStringLiteral("%1 cannot be replaced").arg(target);
            return false;
        }
        m_replaced.append({name, aside});
    }
    if (!QFile::rename(source, target)) {
        m_error = QStringLiteral("%1 cannot be written").arg(target);
        return false;
    }
    // Recorded before the mode change, so undo() still removes a file whose mode could not be set.
    m_placed.append(name);
    // A copied download folder brings its source's modes along.
    if (!OwnerOnly::restrictFile(target)) {
        m_error = QStringLiteral("%1 cannot be made private").arg(target);
        return false;
    }
    return true;
}

void FilePlacement::undo()
{
    // Placed files go first because a replaced name is also a placed name: the earlier file can be
    // renamed back only once the new one is gone.
    for (const QString &name : qAsConst(m_placed))
        QFile::remove(m_target + name);
    for (const auto &replaced : qAsConst(m_replaced))
        QFile::rename(replaced.second, m_target + replaced.first);
    m_placed.clear();
    m_replaced.clear();
    if (m_createdFolder)
        QDir().rmdir(m_target);
    m_createdFolder = false;
}
