/*
 * Resolves where a device's record file can be read. With the embedded store, find() looks only in
 * the device folder of the data directory. With the Postgres engine it first asks the server for
 * the file's size and SHA-256. It reuses a cache file named after that digest when its size and
 * hash still match; otherwise fetch() streams the file part by part into a temporary file in the
 * cache, which is renamed into place only after the hash matches. missing() sorts an absent local
 * file into Failed, Absent or Deleted, read() and path() build on find(), and storeFolder() sends
 * a download folder's per-record files to the server with their digests.
 */
#include "store/RecordFiles.h"

#include "base/ConfigHelper.h"
#include "base/OwnerOnly.h"
#include "records/FilePlacement.h"
#include "store/DbOperator.h"
#include "store/MoveJournal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
// Bytes per read from the server: a 24-hour Holter recording arrives in about 14 parts.
constexpr int kPartSize = 1024 * 1024;

// Accepts exactly 64 lower-case hex characters, the form fileDigest() and storeFolder() produce;
// an upper-case or empty digest fails, so find() reports it instead of building a cache name from
// it.
bool isDigest(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(text).hasMatch();
}
} // namespace

// The trailing slash lets callers append a digest or a temporary-file pattern directly.
QString RecordFiles::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/vexa/records/");
}

// Hashes the file by reading it through the open device; an open or read failure gives an empty
// string, which cannot equal a digest that passed isDigest() in find().
QString RecordFiles::fileDigest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

RecordFiles::Lookup RecordFiles::find(const QString &sn, const QString &name)
{
    const QString local =
        FilePlacement::deviceFolder(ConfigHelper::instance()->dataDir(), sn) + name;
    DbOperator *store = DbOperator::instance();
    Lookup lookup;
    // With the embedded store the data directory is the only place; a missing file goes to
    // missing() with the local path, so a moved data directory can be told apart from a deleted
    // record.
    if (store->engineKind() != StoreEngine::Postgres) {
        if (!QFileInfo::exists(local))
            return missing(sn, name, local);
        lookup.state = Lookup::Found;
        lookup.path = local;
        return lookup;
    }
    qint64 size = 0;
    QString digest;
    // held is false when the server has no row for this file; a failed query is detected through
    // the store's status, which is checked before held is used.
    const bool held = store->queryRecordFile(sn, name, &size, &digest);
    if (!store->status().isOk()) {
        lookup.state = Lookup::Failed;
        lookup.error = store->status().text();
        return lookup;
    }
    if (!held) {
        // Records imported before the server kept their files: the downloading workstation's
        // own copy.
        if (!QFileInfo::exists(local))
            return missing(sn, name, QString());
        lookup.state = Lookup::Found;
        lookup.path = local;
        return lookup;
    }
    // Failed is set from here on, so every early return carries Failed with error filled in.
    lookup.state = Lookup::Failed;
    if (!isDigest(digest)) {
        lookup.error = tr("the server holds no valid checksum of %1").arg(name);
        return lookup;
    }
    // The cache name is the digest itself, so two records with identical bytes share one cache
    // entry and changed bytes get a new name.
    const QString cached = cacheFolder() + digest;
    const QFileInfo info(cached);
    // The cached copy is reused only if it is a regular file, not a link, has the server's size
    // and rehashes to the digest. Because of short-circuiting, fetch() runs only when that check
    // fails, and a failed fetch returns the Failed lookup with the error fetch() wrote.
    if (!(info.isFile() && !info.isSymLink() && info.size() == size &&
          fileDigest(cached) == digest) &&
        !fetch(sn, name, size, digest, cached, &lookup.error))
        return lookup;
    lookup.state = Lookup::Found;
    lookup.path = cached;
    return lookup;
}

RecordFiles::Lookup RecordFiles::missing(const QString &sn, const QString &name,
                                         const QString &path)
{
    Lookup lookup;
    lookup.state = Lookup::Failed;
    DbOperator *store = DbOperator::instance();
    // A non-empty path means the file was expected in the data directory; an empty path, for a
    // file neither the server nor the data directory holds, skips the moved-folder check.
    if (!path.isEmpty()) {
        // The data directory the store was opened in no longer holds the store, or a move
        // of it is under way: its files are elsewhere now, not absent.
        const QString database = store->databasePath();
        const QString folder = QFileInfo(database).path();
        if (!QFileInfo::exists(database) || MoveJournal::exists(folder)) {
            lookup.error = tr("the data directory %1 was moved (or is being moved) while it "
                              "was read")
                               .arg(QDir::toNativeSeparators(folder));
            return lookup;
        }
    }
    // left(14) strips any suffix such as .wav from name, leaving the 14-digit checktime the record
    // is looked up by.
    const bool stored = store->checkExists(sn, name.left(14));
    if (!store->status().isOk()) {
        lookup.error = store->status().text();
        return lookup;
    }
    // A record that still exists but lacks the file is Absent; one the store no longer has is
    // Deleted.
    lookup.state = stored ? Lookup::Absent : Lookup::Deleted;
    return lookup;
}

RecordFiles::Lookup RecordFiles::read(const QString &sn, const QString &name, QByteArray *bytes)
{
    Lookup lookup = find(sn, name);
    // Cleared first, so every return that is not Found leaves bytes empty.
    bytes->clear();
    if (!lookup.found())
        return lookup;
    QFile file(lookup.path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Gone between the look and the read: moved away or deleted meanwhile.
        if (!QFileInfo::exists(lookup.path) && !lookup.path.startsWith(cacheFolder()))
            return missing(sn, name, lookup.path);
        lookup.state = Lookup::Failed;
        lookup.error = tr("%1 cannot be read: %2")
                           .arg(QDir::toNativeSeparators(lookup.path), file.errorString());
        return lookup;
    }
    *bytes = file.readAll();
    // For a regular file the byte count must equal the file size; a sequential device has no fixed
    // size, so only its error state is checked.
    if (file.error() != QFileDevice::NoError ||
        (!file.isSequential() && bytes->size() != file.size())) {
        lookup.state = Lookup::Failed;
        lookup.error = tr("%1 cannot be read: %2")
                           .arg(QDir::toNativeSeparators(lookup.path), file.errorString());
        bytes->clear();
    }
    return lookup;
}

QString RecordFiles::path(const QString &sn, const QString &name)
{
    // The list's items ask for every record they show: no look-ups beyond the file itself.
    if (DbOperator::instance()->engineKind() != StoreEngine::Postgres)
        return FilePlacement::deviceFolder(ConfigHelper::instance()->dataDir(), sn) + name;
    const Lookup lookup = find(sn, name);
    // Absent or Deleted still give the data directory's path, so the item has a path to name.
    if (lookup.state == Lookup::Failed)
        return QString();
    return lookup.found()
               ? lookup.path
               : FilePlacement::deviceFolder(ConfigHelper::instance()->dataDir(), sn) + name;
}

QString RecordFiles::failureText(const QString &flowid, const Lookup &lookup)
{
    switch (lookup.state) {
    case Lookup::Deleted:
        return tr("record %1 was deleted on another workstation").arg(flowid);
    case Lookup::Absent:
        return tr("record %1 has no file").arg(flowid);
    // Failed, and Found if passed, fall here and quote lookup.error.
    default:
        return tr("the file of record %1 cannot be read: %2").arg(flowid, lookup.error);
    }
}

bool RecordFiles::fetch(const QString &sn, const QString &name, qint64 size, const QString &digest,
                        const QString &target, QString *error)
{
    const QString folder = QDir::toNativeSeparators(cacheFolder());
    if (!OwnerOnly::makeDir(cacheFolder())) {
        *error = tr("the cache folder %1 cannot be made").arg(folder);
        return false;
    }
    // The cache is the user's alone, whatever made its folder.
    QFile::setPermissions(cacheFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The temporary file is made inside the cache folder, so the final rename stays within one
    // folder; XXXXXX gives a unique name, and auto-removal deletes the file on every failing
    // return.
    QTemporaryFile part(cacheFolder() + QStringLiteral(".part-XXXXXX"));
    if (!part.open() || !OwnerOnly::restrictFile(part.fileName())) {
        *error = tr("the cache folder %1 cannot be written: %2").arg(folder, part.errorString());
        return false;
    }
    DbOperator *store = DbOperator::instance();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The offset advances by the bytes actually returned, not by kPartSize. With full parts, a 2.5
    // MiB file is read at offsets 0, 1048576 and 2097152.
    for (qint64 offset = 0; offset < size;) {
        bool ok = false;
        const QByteArray bytes = store->readRecordFile(sn, name, offset, kPartSize, &ok);
        if (!ok || !store->status().isOk()) {
            *error = store->status().isOk() ? tr("the server's copy of %1 cannot be read").arg(name)
                                            : store->status().text();
            return false;
        }
        // An empty part before size is reached would loop forever, so it is treated as a truncated
        // copy.
        if (bytes.isEmpty()) {
            *error = tr("the server's copy of %1 is shorter than its size").arg(name);
            return false;
        }
        if (part.write(bytes) != bytes.size()) {
            *error =
                tr("the cache folder %1 cannot be written: %2").arg(folder, part.errorString());
            return false;
        }
        hash.addData(bytes);
        offset += bytes.size();
    }
    // The size check also catches a last part longer than what remained, which would leave the
    // file too long.
    if (!part.flush() || part.size() != size) {
        *error = tr("the cache folder %1 cannot be written: %2").arg(folder, part.errorString());
        return false;
    }
    // The hash was fed as the parts arrived, so the file is not read a second time.
    if (QString::fromLatin1(hash.result().toHex()) != digest) {
        *error = tr("the server's copy of %1 does not match its checksum").arg(name);
        return false;
    }
    // The stale cache file is removed first because a rename fails when the target exists.
    QFile::remove(target);
    if (!part.rename(target)) {
        *error = tr("the cache folder %1 cannot be written: %2").arg(folder, part.errorString());
        return false;
    }
    // Turns off auto-removal, so destroying the QTemporaryFile leaves the renamed cache file in
    // place.
    part.setAutoRemove(false);
    return true;
}

bool RecordFiles::storeFolder(const QString &folder, const QString &sn, QString *error)
{
    DbOperator *store = DbOperator::instance();
    if (store->engineKind() != StoreEngine::Postgres)
        return true;
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        // Only names FilePlacement::isPerRecordFile accepts are sent; hidden files are listed so
        // they can be checked, while symbolic links are skipped.
        if (!FilePlacement::isPerRecordFile(name))
            continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1 cannot be read").arg(file.fileName());
            return false;
        }
        const QByteArray data = file.readAll();
        // A short read returns false before the insert, so a partial file is not stored.
        if (data.size() != file.size()) {
            *error = QStringLiteral("%1 cannot be read").arg(file.fileName());
            return false;
        }
        // The digest is computed from the bytes read and stored with them; find() later checks the
        // cache against it.
        const QString digest =
            QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
        if (!store->insertRecordFile(sn, name, data, digest)) {
            *error = QStringLiteral("%1 cannot be stored: %2").arg(name, store->status().text());
            return false;
        }
    }
    return true;
}
