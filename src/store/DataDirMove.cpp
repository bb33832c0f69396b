/*
 * Moves a data directory to another folder so that an interruption at any step can be finished or
 * undone at the next start. run() takes the source's lock file, checks the destination, lists the
 * source and writes a Moving journal into both folders. It then recreates the folders, moves each
 * file by rename or verified copy, and copies the SQLite store under its write lock. After
 * syncing, it marks both journals Committed, switches the pointer file and clears the source.
 * m_steps and m_createdDirs let a failure before the commit be rolled back; recover() finishes or
 * undoes a move whose journal it finds.
 */
#include "store/DataDirMove.h"

#include "base/ConfigFile.h"
#include "base/ConfigHelper.h"
#include "store/DataDirModes.h"
#include "store/MoveJournal.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

// A connection of its own to one SQLite file, removed with the object.
class SqliteFile
{
public:
    // Each object names its connection after its own address, so two live SqliteFile objects never
    // share a connection name. A failed open is not reported here; value() reports it through
    // isOpen().
    SqliteFile(const QString &path, bool readOnly)
        : m_name(QStringLiteral("data_dir_move_%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(10000);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        db.open();
    }
    ~SqliteFile()
    {
        {
            // The handle lives only in this inner scope, so no QSqlDatabase copy of the connection
            // is alive when removeDatabase() runs.
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }

    // The first value of the statement's first row; empty (error set) on failure.
    QString value(const QString &sql, QString *error) const
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (!db.isOpen()) {
            *error = db.lastError().text();
            return QString();
        }
        QSqlQuery query(db);
        if (!query.exec(sql)) {
            *error = query.lastError().text();
            return QString();
        }
        // A statement with no rows gives an empty but non-null string, so a null result means
        // failure; copyDatabase() relies on this for "begin immediate".
        return query.next() ? query.value(0).toString() : QStringLiteral("");
    }

private:
    QString m_name;
};

namespace {

// Copy chunk of 1 MiB (1 << 20 bytes).
const qint64 kChunk = 1 << 20;

// Test hooks: VEXA_MOVE_CRASH_AT names a step at which the process kills itself (SIGKILL),
// as a crash or a power cut would end it there: "prepared", "file:N" (after N files),
// "copy" (halfway through a copy), "database", "committed", "switched", "cleaning".
// VEXA_MOVE_FORCE_COPY=1 copies every file as across file systems.
void crashPoint(const char *step, int count = -1)
{
    // Read once per process; with the variable unset, every crash point returns at once.
    static const QByteArray at = qgetenv("VEXA_MOVE_CRASH_AT");
    if (at.isEmpty())
        return;
    // Example: crashPoint("file", 3) compares against "file:3", and crashPoint("copy") against
    // "copy".
    const QByteArray here =
        count < 0 ? QByteArray(step) : QByteArray(step) + ':' + QByteArray::number(count);
    if (at == here)
        ::kill(::getpid(), SIGKILL);
}

bool forceCopy()
{
    static const bool force = qEnvironmentVariableIntValue("VEXA_MOVE_FORCE_COPY") == 1;
    return force;
}

QString join(const QString &dir, const QString &relative)
{
    return dir + QLatin1Char('/') + relative;
}

// Absolute, cleaned, and with symbolic links resolved as far as the path exists.
QString normalPath(const QString &path)
{
    // canonicalFilePath() is empty for a path that does not exist yet, so a new destination falls
    // back to its absolute form.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

bool exists(const QString &path)
{
    struct stat info;
    // lstat: a dangling link still counts as existing.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QByteArray sha256(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QByteArray();
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        *error = file.errorString();
        return QByteArray();
    }
    return hash.result();
}

// A plain rename(2) that never replaces an existing file. QFile::rename and QDir::rename are
// not used: across file systems they fall back to a copy of their own, unchecked.
bool renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    // Any other failure, such as EEXIST or EXDEV, returns false with errno left set;
    // copyVerified() turns it into its error text.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system does not know RENAME_NOREPLACE.
    return !exists(to) && ::rename(source.constData(), target.constData()) == 0;
}

bool renameFile(const QString &from, const QString &to)
{
    if (forceCopy()) {
        // Reports a cross-file-system rename, so every file takes the copy path.
        errno = EXDEV;
        return false;
    }
    return renameNoReplace(from, to);
}

bool writeAll(int fd, const char *data, qint64 size, QString *error)
{
    for (qint64 written = 0; written < size;) {
        const ssize_t n = ::write(fd, data + written, size_t(size - written));
        // An interrupted write is retried. A write of zero bytes is reported as ENOSPC, since
        // write() sets no errno then.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = QString::fromLocal8Bit(strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        written += n;
    }
    return true;
}

// Copies from to to (which must not exist), then reads the copy back and compares it. The
// copy is written to to + ".vexa-part" and renamed only when complete and equal, so a
// failure or a crash leaves nothing at to; bytes counts the bytes copied as they go.
bool copyVerified(const QString &from, const QString &to, QString *error,
                  std::atomic<qint64> *bytes = nullptr)
{
    const QFileInfo info(from);
    // A link is recreated as a link to the same target rather than copied as content.
    if (info.isSymLink()) {
        QFile link(info.symLinkTarget());
        if (!link.link(to)) {
            *error = link.errorString();
            return false;
        }
        return true;
    }
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    const QString part = to + DataDirMove::partSuffix();
    // Any part left by an earlier crash is unlinked first, because the O_EXCL open below would
    // fail on it.
    const QByteArray partName = QFile::encodeName(part);
    ::unlink(partName.constData());
    // The copy gets the original's mode (owner-only in a data directory), not the umask's.
    const int fd = ::open(partName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Every failure after the open goes through fail(), which closes the descriptor and removes
    // the part, so nothing half-written stays.
    auto fail = [&](const QString &why) {
        *error = why;
        ::close(fd);
        ::unlink(partName.constData());
        return false;
    };
    // The hash covers the bytes as read from the source; it is compared with a second read of the
    // part once that is on disk.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 copied = 0;
    bool crashHalfway = qgetenv("VEXA_MOVE_CRASH_AT") == "copy";
    while (!in.atEnd()) {
        // With a crash asked for halfway through a copy, the first write is half the file.
        const qint64 want = crashHalfway ? qMax<qint64>(1, in.size() / 2) : kChunk;
        const QByteArray chunk = in.read(want);
        // An empty chunk with no error means end of file, and in.atEnd() then ends the loop.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return fail(in.errorString());
        if (!writeAll(fd, chunk.constData(), chunk.size(), error))
            return fail(*error);
        hash.addData(chunk);
        copied += chunk.size();
        if (bytes)
            *bytes += chunk.size();
        // A one-byte file is copied in a single read, so copied equals the size and the crash
        // point is not reached.
        if (crashHalfway && copied < in.size()) {
            ::fsync(fd);
            crashPoint("copy");
        }
        crashHalfway = false;
    }
    struct stat original;
    // The part takes the source's permission bits, set-id bits included, in place of the 0600 it
    // was created with; a failed stat keeps 0600.
    if (::stat(QFile::encodeName(from).constData(), &original) == 0)
        ::fchmod(fd, original.st_mode & 07777);
    // The data must be on disk before the rename makes it visible under its final name.
    if (::fsync(fd) != 0)
        return fail(QString::fromLocal8Bit(strerror(errno)));
    if (::close(fd) != 0) {
        ::unlink(partName.constData());
        *error = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Read-back check: the size first, then the SHA-256 of the file as written against the hash of
    // what was read. An error from sha256() is kept; otherwise a mismatch message is set.
    if (QFileInfo(part).size() != copied || sha256(part, error) != hash.result()) {
        if (error->isEmpty())
            *error = QStringLiteral("the copy differs from the original");
        ::unlink(partName.constData());
        return false;
    }
    {
        // A ReadWrite open neither truncates nor changes the bytes; it serves only to set the
        // modification time, and a failure here is ignored.
        QFile written(part);
        if (written.open(QIODevice::ReadWrite))
            written.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
    }
    // A no-replace rename, so a file that appeared at to in the meantime is not overwritten, and
    // the part is removed.
    if (!renameNoReplace(part, to)) {
        *error = QString::fromLocal8Bit(strerror(errno));
        ::unlink(partName.constData());
        return false;
    }
    return true;
}

// Moves one file: a rename, or a verified copy after which the source is removed.
bool transfer(const QString &from, const QString &to, QString *error)
{
    // The move used by recovery: rename first; otherwise a verified copy, with the source removed
    // only once the copy is in place.
    if (renameFile(from, to))
        return true;
    if (!copyVerified(from, to, error))
        return false;
    QFile::remove(from);
    return true;
}

void removePart(const QString &path, int *removed)
{
    const QString part = path + DataDirMove::partSuffix();
    if (exists(part) && QFile::remove(part))
        ++*removed;
}

// Flushes every pending write of the file system holding dir.
void syncFileSystem(const QString &dir)
{
    // syncfs on a descriptor of dir flushes the whole file system holding it, not only dir; a
    // folder that cannot be opened is skipped silently.
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

QStringList databaseFiles(const QString &name)
{
    return {name, name + QStringLiteral("-journal"), name + QStringLiteral("-wal"),
            name + QStringLiteral("-shm")};
}

void removeEmptyFolders(const QString &dir, QStringList folders)
{
    // Longest path first, so "a/b" is tried before "a". A long name on another branch does no
    // harm, since rmdir removes only empty folders.
    std::sort(folders.begin(), folders.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : qAsConst(folders))
        QDir().rmdir(join(dir, folder)); // only when empty
}

bool sameDir(const QString &a, const QString &b)
{
    return normalPath(a) == normalPath(b);
}

} // namespace

// Both paths are normalized here, so check() compares cleaned, link-resolved forms.
DataDirMove::DataDirMove(const QString &source, const QString &destination,
                         const QString &databaseName, const QString &pointerFile)
    : m_source(normalPath(source)), m_destination(normalPath(destination)),
      m_databaseName(databaseName), m_pointerFile(pointerFile)
{}

DataDirMove::~DataDirMove() = default;

std::unique_ptr<DataDirMove> DataDirMove::ofDataDirInUse(const QString &destination)
{
    const ConfigHelper *config = ConfigHelper::instance();
    const QString source = config->dataDir();
    // With a data-dir override the pointer file is left empty, so switchPointer() changes nothing.
    auto move = std::make_unique<DataDirMove>(source, destination, QStringLiteral("db_vexa.db"),
                                              config->hasDataDirOverride() ? QString()
                                                                           : config->pointerFile());
    // When the data dir in use is the default folder, the config file and its lock become kept
    // names, and excluded() leaves them where they are.
    if (sameDir(source, config->defaultDir()))
        move->setKeptNames({ConfigHelper::fileName(), ConfigHelper::fileName() + ".lock"});
    return move;
}

bool DataDirMove::isInside(const QString &child, const QString &parent)
{
    if (child == parent)
        return true;
    // The prefix carries a slash, so a sibling with a longer name does not count: "/data2" is not
    // inside "/data", while "/data/x" is.
    const QString prefix = parent.endsWith(QLatin1Char('/')) ? parent : parent + QLatin1Char('/');
    return child.startsWith(prefix);
}

bool DataDirMove::excluded(const QString &relative) const
{
    // Below the top level only partial copies are skipped. At the top level, the kept names, the
    // store's four files, the journal, the lock and partial copies stay out of the move.
    if (relative.contains(QLatin1Char('/')))
        return relative.endsWith(partSuffix());
    return m_kept.contains(relative) || databaseFiles(m_databaseName).contains(relative) ||
           relative == MoveJournal::fileName() || relative == lockFileName() ||
           relative.endsWith(partSuffix());
}

void DataDirMove::listEntries(bool *readable, QStringList *folders, QStringList *files) const
{
    *readable = QFileInfo(m_source).isDir() && QFileInfo(m_source).isReadable();
    if (!*readable)
        return;
    const QDir source(m_source);
    // Without FollowSymlinks the iterator does not enter linked folders, so a link to a folder is
    // listed once as a file and moved as a link.
    QDirIterator it(m_source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList skippedFolders;
    while (it.hasNext()) {
        it.next();
        // Relative paths such as "dev/a.dat". Sorted as strings, "a" comes before "a/b", so
        // moveAll() creates each parent folder before its children.
        const QString relative = source.relativeFilePath(it.filePath());
        if (excluded(relative))
            continue;
        const QFileInfo info = it.fileInfo();
        if (info.isDir() && !info.isSymLink())
            folders->append(relative);
        else
            files->append(relative);
    }
    // Folders before their contents.
    std::sort(folders->begin(), folders->end());
    std::sort(files->begin(), files->end());
}

DataDirMove::Result DataDirMove::check() const
{
    Result result;
    // The checks run in a fixed order, which decides the answer: same folder, destination inside
    // the source, unreadable source, a journal already present, a lock held elsewhere, then names
    // taken at the destination.
    if (m_source == m_destination) {
        result.outcome = Outcome::SameFolder;
        return result;
    }
    if (isInside(m_destination, m_source)) {
        result.outcome = Outcome::Inside;
        result.path = m_destination;
        return result;
    }
    bool readable = false;
    QStringList folders;
    QStringList files;
    listEntries(&readable, &folders, &files);
    if (!readable) {
        result.outcome = Outcome::SourceUnreadable;
        result.path = m_source;
        return result;
    }
    if (MoveJournal::exists(m_source)) {
        result.outcome = Outcome::Busy;
        result.path = join(m_source, MoveJournal::fileName());
        return result;
    }
    // The probe is skipped when m_lock is set, because run() then holds the lock already. Only
    // LockFailedError counts as busy; other lock errors let the check go on, and the probe is
    // released at once.
    QLockFile lock(join(m_source, lockFileName()));
    lock.setStaleLockTime(0);
    if (!m_lock && !lock.tryLock(0) && lock.error() == QLockFile::LockFailedError) {
        result.outcome = Outcome::Busy;
        result.path = m_source;
        return result;
    }
    lock.unlock();
    // The store and the journal join the file names. Each must be absent at the destination, and
    // so must its partial copy, while a folder may already exist if it is a real directory.
    QStringList taken = files;
    taken.prepend(m_databaseName);
    taken.append(MoveJournal::fileName());
    for (const QString &relative : qAsConst(taken)) {
        const QFileInfo target(join(m_destination, relative));
        if (target.isSymLink() || target.exists() || exists(target.filePath() + partSuffix())) {
            result.outcome = Outcome::DestinationInUse;
            result.path = target.filePath();
            return result;
        }
    }
    for (const QString &relative : qAsConst(folders)) {
        const QFileInfo target(join(m_destination, relative));
        if (target.isSymLink() || (target.exists() && !target.isDir())) {
            result.outcome = Outcome::DestinationInUse;
            result.path = target.filePath();
            return result;
        }
    }
    result.outcome = Outcome::Ready;
    return result;
}

bool DataDirMove::writeJournals(int step, Result *result)
{
    MoveJournal journal;
    // Step 0 writes Moving and any other value writes Committed; both copies carry the full file
    // and folder lists that recover() works from.
    journal.step = step == 0 ? MoveJournal::Step::Moving : MoveJournal::Step::Committed;
    journal.source = m_source;
    journal.destination = m_destination;
    journal.database = m_databaseName;
    journal.pointerFile = m_pointerFile;
    journal.folders = m_folders;
    journal.files = m_files;
    // The source's first: a start finds the journal through the data directory in use,
    // which is the source until the pointer has been switched.
    for (const QString &dir : {m_source, m_destination}) {
        QString error;
        if (!journal.write(dir, &error)) {
            result->path = join(dir, MoveJournal::fileName());
            result->error = error;
            return false;
        }
    }
    return true;
}

DataDirMove::Result DataDirMove::run()
{
    // The move's lock and the database's write lock go however the move ends.
    const auto unlock = qScopeGuard([this] {
        m_databaseLock.reset();
        m_lock.reset();
    });
    Result result;
    // The lock is taken before check(), so no other run() or recover() on this source can start
    // between the check and the move.
    if (!takeLock(&result))
        return result;
    result = check();
    if (result.outcome != Outcome::Ready)
        return result;

    const bool hasDatabase = listWork();
    if (!moveAll(hasDatabase, &result)) {
        // Before the commit, every failure is rolled back here; the outcome becomes Failed, with
        // the failing path and error already in result.
        undoMove(&result);
        return result;
    }
    crashPoint("committed");
    // From here the move is not undone: both journals say Committed.
    result.committed = true;
    // Committed: when the pointer cannot be switched, the next start finishes the move and
    // switches it then.
    if (!switchPointer(&result))
        return result;
    crashPoint("switched");
    removeSources();
    result.outcome = Outcome::Moved;
    return result;
}

bool DataDirMove::takeLock(Result *result)
{
    m_lock = std::make_unique<QLockFile>(join(m_source, lockFileName()));
    m_lock->setStaleLockTime(0);
    // Any failure other than LockFailedError, such as no write permission, gives Failed rather
    // than Busy.
    if (m_lock->tryLock(0))
        return true;
    result->outcome =
        m_lock->error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Failed;
    result->path = m_source;
    result->error = QStringLiteral("cannot write the lock file");
    return false;
}

bool DataDirMove::listWork()
{
    bool readable = false;
    listEntries(&readable, &m_folders, &m_files);
    const QString database = join(m_source, m_databaseName);
    const bool hasDatabase = QFileInfo::exists(database);
    // The count and the byte total cover the store plus every listed file. Example: three files of
    // 1 MB and a 4 MB store give m_total 4 and m_bytesTotal 7 MB.
    qint64 bytes = hasDatabase ? QFileInfo(database).size() : 0;
    for (const QString &file : qAsConst(m_files))
        bytes += QFileInfo(join(m_source, file)).size();
    m_total = int(m_files.size()) + (hasDatabase ? 1 : 0);
    m_bytesTotal = bytes;
    m_done = 0;
    m_bytesDone = 0;
    return hasDatabase;
}

bool DataDirMove::moveAll(bool hasDatabase, Result *result)
{
    const bool prepared = prepareDestination(result);
    // The crash point comes before the result is checked, so a test can stop the process with the
    // Moving journals just written.
    crashPoint("prepared");
    if (!prepared)
        return false;
    for (const QString &folder : qAsConst(m_folders)) {
        const QString to = join(m_destination, folder);
        if (!makeDir(to)) {
            result->path = join(m_source, folder);
            result->error = QStringLiteral("cannot create the folder %1").arg(to);
            return false;
        }
    }
    // Files go in sorted order, and each is announced through arrived() only once it is in place.
    for (int i = 0; i < m_files.size(); ++i) {
        if (!moveFile(m_files.at(i), result))
            return false;
        arrived(m_files.at(i));
        crashPoint("file", i + 1);
    }
    // The store goes last, after every other file.
    if (hasDatabase) {
        if (!copyDatabase(result))
            return false;
        arrived(m_databaseName);
    }
    crashPoint("database");
    // Every rename and copy on the disk before the journals say the move is complete.
    syncFileSystem(m_destination);
    // Renames change entries on both sides, so both file systems are flushed before Committed is
    // written.
    syncFileSystem(m_source);
    return writeJournals(1, result);
}

bool DataDirMove::prepareDestination(Result *result)
{
    // The destination's creation is recorded in m_createdDirs, so a rollback removes it again if
    // it stays empty.
    if (!makeDir(m_destination)) {
        result->path = m_destination;
        result->error = QStringLiteral("cannot create the folder");
        return false;
    }
    return writeJournals(0, result);
}

void DataDirMove::arrived(const QString &relative)
{
    ++m_done;
    if (m_onFile)
        m_onFile(relative);
}

void DataDirMove::undoMove(Result *result)
{
    // The store's write lock is released before any file is put back or removed.
    m_databaseLock.reset();
    result->outcome = Outcome::Failed;
    rollBack(result);
    // The journals are removed only when every step was put back; otherwise they stay, so
    // recover() can finish the undo at the next start.
    if (result->leftBehind.isEmpty()) {
        MoveJournal::remove(m_destination);
        MoveJournal::remove(m_source);
    }
}

bool DataDirMove::switchPointer(Result *result)
{
    // No pointer file, as with a data-dir override: there is nothing to switch.
    if (m_pointerFile.isEmpty())
        return true;
    QString error;
    // The pointer's dataDir key is set to the destination. A failure here leaves a committed move
    // that recover() completes.
    if (ConfigFile::update(m_pointerFile, {{QStringLiteral("dataDir"), m_destination}}, &error))
        return true;
    result->outcome = Outcome::Failed;
    result->path = m_pointerFile;
    result->error = error;
    return false;
}

void DataDirMove::removeSources()
{
    m_databaseLock.reset();
    // Sources are removed before the journals, so a crash while cleaning leaves Committed
    // journals, and the next start finishes the cleaning.
    removeMovedSources();
    MoveJournal::remove(m_source);
    MoveJournal::remove(m_destination);
    // A destination folder that was there already keeps the umask's mode until narrowed.
    DataDirModes::tighten(m_destination);
}

bool DataDirMove::makeDir(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    QStringList missing;
    // Walks up from path to the first existing ancestor, collecting the missing folders, then
    // creates them top-down. Example: with /mnt/x missing and destination /mnt/x/data, /mnt/x is
    // created with the umask's mode and /mnt/x/data with 0700.
    for (QString dir = path; !QFileInfo::exists(dir) && !dir.isEmpty() && dir != QLatin1String("/");
         dir = QFileInfo(dir).path()) {
        missing.prepend(dir);
    }
    for (const QString &dir : qAsConst(missing)) {
        if (!QDir().mkdir(dir))
            return false;
        // Recorded in creation order; rollBack() removes them in reverse, deepest first.
        m_createdDirs.append(dir);
        // The data directory and its folders are the owner's only; folders above it are not
        // the program's to narrow.
        if (isInside(dir, m_destination) &&
            !QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner)) {
            return false;
        }
    }
    return QFileInfo(path).isDir();
}

bool DataDirMove::moveFile(const QString &relative, Result *result)
{
    const QString from = join(m_source, relative);
    const QString to = join(m_destination, relative);
    const qint64 size = QFileInfo(from).size();
    // A rename adds the file's size at once. A copy adds bytes as it goes, and the counter is then
    // set to before + size, or back to before on failure.
    if (renameFile(from, to)) {
        m_steps.append({Kind::Renamed, from, to});
        m_bytesDone += size;
        return true;
    }
    QString error;
    const qint64 before = m_bytesDone.load();
    if (copyVerified(from, to, &error, &m_bytesDone)) {
        m_steps.append({Kind::Copied, from, to});
        m_bytesDone = before + size;
        return true;
    }
    m_bytesDone = before;
    result->path = from;
    result->error = error;
    return false;
}

bool DataDirMove::copyDatabase(Result *result)
{
    const QString from = join(m_source, m_databaseName);
    const QString to = join(m_destination, m_databaseName);
    result->path = from;

    // The write lock keeps every other connection (another thread, another program) from
    // changing the file while it is copied; it is held until the pointer names the copy.
    m_databaseLock = std::make_unique<SqliteFile>(from, false);
    QString error;
    // Folds the WAL into the main file and truncates it, so the single file copied holds every
    // committed change; its error is ignored.
    m_databaseLock->value(QStringLiteral("pragma wal_checkpoint(truncate)"), &error);
    error.clear();
    // "begin immediate" takes SQLite's write lock. A null value means it failed; an empty one
    // means it succeeded.
    if (m_databaseLock->value(QStringLiteral("begin immediate"), &error).isNull()) {
        result->error = error;
        return false;
    }
    // Set before the copy, so rollBack() also clears the destination's files after a failed or
    // partial copy.
    m_databaseCopied = true;
    if (!copyVerified(from, to, &error, &m_bytesDone)) {
        result->error = error;
        return false;
    }

    // The copy is opened read-only and checked with quick_check, whose single row reads "ok" when
    // it finds no problem.
    const SqliteFile copy(to, true);
    error.clear();
    const QString check = copy.value(QStringLiteral("pragma quick_check"), &error);
    if (check != QLatin1String("ok")) {
        result->error = error.isEmpty()
                            ? QStringLiteral("the copied database fails its check: ") + check
                            : error;
        return false;
    }
    // path stays set to the source for every failure above and is cleared only on success.
    result->path.clear();
    return true;
}

void DataDirMove::rollBack(Result *result)
{
    // All four store files at the destination are removed, together with any partial copy, rather
    // than moved back.
    if (m_databaseCopied) {
        for (const QString &name : databaseFiles(m_databaseName))
            QFile::remove(join(m_destination, name));
        QFile::remove(join(m_destination, m_databaseName) + partSuffix());
    }
    // Steps are undone newest first. A copied file's source is never removed before the commit, so
    // only the copy goes. A renamed file is renamed back, or copied back when that fails, and
    // listed in leftBehind when both fail.
    for (int i = m_steps.size() - 1; i >= 0; --i) {
        const Step &step = m_steps.at(i);
        if (step.kind == Kind::Copied) {
            QFile::remove(step.to); // the source is still complete
            continue;
        }
        if (renameNoReplace(step.to, step.from))
            continue;
        QString error;
        if (copyVerified(step.to, step.from, &error))
            QFile::remove(step.to);
        else
            result->leftBehind.append(step.to);
    }
    m_steps.clear();
    // Folders created top-down are removed bottom-up, each only if empty.
    for (int i = m_createdDirs.size() - 1; i >= 0; --i)
        QDir().rmdir(m_createdDirs.at(i)); // only when empty
    m_createdDirs.clear();
}

void DataDirMove::removeMovedSources()
{
    int removed = 0;
    // Renamed files are already gone from the source; only copied sources remain to be removed.
    for (int i = 0; i < m_steps.size(); ++i) {
        if (m_steps.at(i).kind == Kind::Copied) {
            QFile::remove(m_steps.at(i).from);
            // A crash test at "cleaning" stops after the first removed copy, or, when nothing was
            // copied, after the store's files.
            if (++removed == 1)
                crashPoint("cleaning");
        }
    }
    // The store is copied, never renamed, so its files at the source are still there.
    if (m_databaseCopied) {
        for (const QString &name : databaseFiles(m_databaseName))
            QFile::remove(join(m_source, name));
    }
    crashPoint("cleaning");
    // Emptied folders, deepest first; the source folder itself stays.
    removeEmptyFolders(m_source, m_folders);
}

// --- Repair at start ---------------------------------------------------------------------

QString DataDirMove::Recovery::logLine() const
{
    const QString head =
        QStringLiteral("Interrupted move of the data dir from %1 to %2: ").arg(source, destination);
    QString parts;
    if (partsRemoved > 0)
        parts = QStringLiteral(", %1 incomplete copies removed").arg(partsRemoved);
    // Nothing gives an empty line. Finished also names the listed files that were in neither
    // folder.
    switch (kind) {
    case Kind::Nothing:
        return QString();
    case Kind::Finished:
        return head + QStringLiteral("finished; %1 files moved now%2%3")
                          .arg(files)
                          .arg(parts)
                          .arg(missing.isEmpty() ? QString()
                                                 : QStringLiteral("; missing in both folders: ") +
                                                       missing.join(QStringLiteral(", ")));
    case Kind::Undone:
        return head + QStringLiteral("undone; %1 files put back%2").arg(files).arg(parts);
    case Kind::Busy:
        return head + QStringLiteral("still running in another program");
    case Kind::Failed:
        return head + QStringLiteral("not repaired: ") + error;
    }
    return QString();
}

namespace {

void finishForward(const MoveJournal &journal, DataDirMove::Recovery *recovery)
{
    const QString &source = journal.source;
    const QString &destination = journal.destination;
    for (const QString &folder : journal.folders)
        QDir().mkpath(join(destination, folder));
    for (const QString &file : journal.files) {
        const QString from = join(source, file);
        const QString to = join(destination, file);
        // A part left by a crash during this file's copy is discarded first and counted.
        removePart(to, &recovery->partsRemoved);
        const bool atSource = exists(from);
        const bool atDestination = exists(to);
        // At both, the destination holds a complete copy, since copies are renamed into place only
        // once verified, so the source goes. At the source only, the file is moved now. At
        // neither, it is reported missing. At the destination only, it is done. recovery->error
        // keeps the message of the last file that failed.
        if (atSource && atDestination) {
            QFile::remove(from); // a verified copy is in place
        } else if (atSource) {
            QString error;
            if (transfer(from, to, &error))
                ++recovery->files;
            else
                recovery->error = to + QStringLiteral(": ") + error;
        } else if (!atDestination) {
            recovery->missing.append(file);
        }
    }
    removePart(join(destination, journal.database), &recovery->partsRemoved);
    // The store was copied whole before the commit, so its source files go.
    for (const QString &name : databaseFiles(journal.database))
        QFile::remove(join(source, name));
    removeEmptyFolders(source, journal.folders);
}

void undo(const MoveJournal &journal, DataDirMove::Recovery *recovery)
{
    const QString &source = journal.source;
    const QString &destination = journal.destination;
    const QString database = join(destination, journal.database);
    removePart(database, &recovery->partsRemoved);
    // The source database was never removed before the commit.
    if (exists(join(source, journal.database))) {
        // The destination's store files are removed only while the source store is present, so a
        // lone copy is kept.
        for (const QString &name : databaseFiles(journal.database))
            QFile::remove(join(destination, name));
    }
    for (const QString &file : journal.files) {
        const QString from = join(source, file);
        const QString to = join(destination, file);
        removePart(to, &recovery->partsRemoved);
        const bool atSource = exists(from);
        const bool atDestination = exists(to);
        // At both, the destination is a copy and goes. At the destination only, the file was
        // renamed and goes back, with its folder recreated first. At the source only, there is
        // nothing to do.
        if (atSource && atDestination) {
            QFile::remove(to); // a copy; the source is complete
        } else if (atDestination) {
            QDir().mkpath(QFileInfo(from).path());
            QString error;
            if (transfer(to, from, &error))
                ++recovery->files;
            else
                recovery->error = from + QStringLiteral(": ") + error;
        }
    }
    removeEmptyFolders(destination, journal.folders);
}

} // namespace

DataDirMove::Recovery DataDirMove::recover(const QString &dataDir)
{
    Recovery recovery;
    const QString dir = normalPath(dataDir);
    // No journal means nothing was interrupted, and Nothing gives an empty log line.
    if (!MoveJournal::exists(dir))
        return recovery;
    MoveJournal journal;
    QString error;
    if (!MoveJournal::read(dir, &journal, &error)) {
        recovery.kind = Recovery::Kind::Failed;
        recovery.source = recovery.destination = dir;
        recovery.error = error;
        return recovery;
    }
    recovery.source = journal.source;
    recovery.destination = journal.destination;
    // Both folders must still exist; the message names the source when it is missing, else the
    // destination.
    if (!QFileInfo(journal.source).isDir() || !QFileInfo(journal.destination).isDir()) {
        recovery.kind = Recovery::Kind::Failed;
        recovery.error =
            QStringLiteral("%1 is not there")
                .arg(QFileInfo(journal.source).isDir() ? journal.destination : journal.source);
        return recovery;
    }
    // The same lock file as run(): a move still running in another program answers Busy.
    QLockFile lock(join(journal.source, lockFileName()));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(0)) {
        recovery.kind = lock.error() == QLockFile::LockFailedError ? Recovery::Kind::Busy
                                                                   : Recovery::Kind::Failed;
        recovery.error = QStringLiteral("cannot write the lock file in %1").arg(journal.source);
        return recovery;
    }
    // The furthest step either folder's journal reached decides.
    const QString other = sameDir(dir, journal.source) ? journal.destination : journal.source;
    MoveJournal second;
    // A failed read of the other journal is ignored, and the journal found decides alone.
    if (MoveJournal::read(other, &second, &error) && second.step == MoveJournal::Step::Committed)
        journal.step = MoveJournal::Step::Committed;

    if (journal.step == MoveJournal::Step::Committed) {
        // finishForward() removes the source's store files, so with no store at the destination
        // the repair stops instead.
        if (!QFileInfo::exists(join(journal.destination, journal.database)) &&
            QFileInfo::exists(join(journal.source, journal.database))) {
            recovery.kind = Recovery::Kind::Failed;
            recovery.error = QStringLiteral("the database is not in %1").arg(journal.destination);
            return recovery;
        }
        finishForward(journal, &recovery);
        // The pointer is switched only after every file was placed; any error leaves both journals
        // for another attempt.
        if (recovery.error.isEmpty() && !journal.pointerFile.isEmpty() &&
            !ConfigFile::update(journal.pointerFile,
                                {{QStringLiteral("dataDir"), journal.destination}}, &error)) {
            recovery.error = error;
        }
        if (!recovery.error.isEmpty()) {
            recovery.kind = Recovery::Kind::Failed;
            return recovery;
        }
        syncFileSystem(journal.destination);
        // The journals are removed last, after the flush, so a crash before this point repeats the
        // repair.
        MoveJournal::remove(journal.source);
        MoveJournal::remove(journal.destination);
        recovery.kind = Recovery::Kind::Finished;
    } else {
        undo(journal, &recovery);
        if (!recovery.error.isEmpty()) {
            recovery.kind = Recovery::Kind::Failed;
            return recovery;
        }
        syncFileSystem(journal.source);
        MoveJournal::remove(journal.destination);
        MoveJournal::remove(journal.source);
        recovery.kind = Recovery::Kind::Undone;
    }
    return recovery;
}

DataDirMove::Recovery DataDirMove::recoverInUse()
{
    ConfigHelper *config = ConfigHelper::instance();
    const QString before = config->dataDir();
    const Recovery recovery = recover(before);
    // Only a finished move changes the data dir in use. With an override, the config is told the
    // old and new folders; otherwise reloadDataDir() is called.
    if (recovery.kind == Recovery::Kind::Finished) {
        if (config->hasDataDirOverride())
            config->dataDirMoved(before, recovery.destination);
        else
            config->reloadDataDir();
    }
    return recovery;
}
