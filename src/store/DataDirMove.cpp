#include "store/DataDirMove.h"

#include "store/DataDirModes.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdio.h>

namespace {

const qint64 kChunk = 1 << 20;
const int kBusyTimeoutMs = 10000;

// Absolute, cleaned, and with symbolic links resolved as far as the path exists.
QString normalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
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
bool renameFile(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // The file system does not know RENAME_NOREPLACE.
    return !QFileInfo::exists(to) && ::rename(source.constData(), target.constData()) == 0;
}

// Copies from to to (which must not exist), then reads the copy back and compares it.
// The copy is written to a temporary file and renamed only when complete, so a failure
// leaves nothing at to.
bool copyVerified(const QString &from, const QString &to, QString *error)
{
    const QFileInfo info(from);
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
    QSaveFile out(to);
    // The copy gets the original's mode (owner-only in a data directory), not the umask's.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        !out.setPermissions(in.permissions())) {
        *error = out.errorString();
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 copied = 0;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            *error = in.errorString();
            out.cancelWriting();
            return false;
        }
        // A short write is retried, so that the reason of a failure is the system's.
        for (qint64 written = 0; written < chunk.size();) {
            const qint64 n = out.write(chunk.constData() + written, chunk.size() - written);
            if (n <= 0) {
                *error = out.errorString();
                out.cancelWriting();
                return false;
            }
            written += n;
        }
        hash.addData(chunk);
        copied += chunk.size();
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    QFile written(to);
    if (written.size() != copied || sha256(to, error) != hash.result()) {
        if (error->isEmpty())
            *error = QStringLiteral("the copy differs from the original");
        QFile::remove(to);
        return false;
    }
    if (written.open(QIODevice::ReadWrite))
        written.setFileTime(info.lastModified(), QFileDevice::FileModificationTime);
    return true;
}

// A connection of its own to one SQLite file, removed with the object.
class SqliteFile
{
public:
    SqliteFile(const QString &path, bool readOnly)
        : m_name(QStringLiteral("data_dir_move_%1").arg(quintptr(this)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        db.open();
    }
    ~SqliteFile()
    {
        {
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
        return query.next() ? query.value(0).toString() : QStringLiteral("");
    }

private:
    QString m_name;
};

} // namespace

DataDirMove::DataDirMove(const QString &source, const QString &destination,
                         const QString &databaseName)
    : m_source(normalPath(source)), m_destination(normalPath(destination)),
      m_databaseName(databaseName)
{}

bool DataDirMove::isInside(const QString &child, const QString &parent)
{
    if (child == parent)
        return true;
    const QString prefix = parent.endsWith(QLatin1Char('/')) ? parent : parent + QLatin1Char('/');
    return child.startsWith(prefix);
}

QStringList DataDirMove::filesToMove(bool *readable) const
{
    *readable = QFileInfo(m_source).isDir() && QFileInfo(m_source).isReadable();
    QStringList files;
    if (!*readable)
        return files;
    const QDir source(m_source);
    QDirIterator it(m_source, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = source.relativeFilePath(it.filePath());
        if (relative == m_databaseName)
            continue;
        files.append(relative);
    }
    // Folders before their contents.
    std::sort(files.begin(), files.end());
    return files;
}

DataDirMove::Result DataDirMove::check() const
{
    Result result;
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
    QStringList entries = filesToMove(&readable);
    if (!readable) {
        result.outcome = Outcome::SourceUnreadable;
        result.path = m_source;
        return result;
    }
    entries.prepend(m_databaseName);
    for (const QString &relative : qAsConst(entries)) {
        const QFileInfo target(m_destination + QLatin1Char('/') + relative);
        const bool folder = relative != m_databaseName &&
                            QFileInfo(m_source + QLatin1Char('/') + relative).isDir() &&
                            !QFileInfo(m_source + QLatin1Char('/') + relative).isSymLink();
        if (target.isSymLink() || (target.exists() && !(folder && target.isDir()))) {
            result.outcome = Outcome::DestinationInUse;
            result.path = target.filePath();
            return result;
        }
    }
    result.outcome = Outcome::Ready;
    return result;
}

DataDirMove::Result DataDirMove::run()
{
    Result result = check();
    if (result.outcome != Outcome::Ready)
        return result;

    bool readable = false;
    const QStringList entries = filesToMove(&readable);
    const bool hasDatabase = QFileInfo::exists(m_source + QLatin1Char('/') + m_databaseName);
    m_total = int(entries.size()) + (hasDatabase ? 1 : 0);
    m_done = 0;

    bool ok = makeDir(m_destination);
    if (!ok) {
        result.path = m_destination;
        result.error = QStringLiteral("cannot create the folder");
    }
    for (int i = 0; ok && i < entries.size(); ++i) {
        ok = moveFile(entries.at(i), &result);
        ++m_done;
    }
    if (ok && hasDatabase) {
        ok = copyDatabase(&result);
        ++m_done;
    }
    if (!ok) {
        result.outcome = Outcome::Failed;
        rollBack(&result);
        return result;
    }
    removeMovedSources();
    // A destination folder that was there already keeps the umask's mode until narrowed.
    DataDirModes::tighten(m_destination);
    result.outcome = Outcome::Moved;
    return result;
}

bool DataDirMove::makeDir(const QString &path)
{
    if (QFileInfo(path).isDir())
        return true;
    QStringList missing;
    for (QString dir = path; !QFileInfo::exists(dir) && !dir.isEmpty() && dir != QLatin1String("/");
         dir = QFileInfo(dir).path()) {
        missing.prepend(dir);
    }
    for (const QString &dir : qAsConst(missing)) {
        if (!QDir().mkdir(dir))
            return false;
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
    const QString from = m_source + QLatin1Char('/') + relative;
    const QString to = m_destination + QLatin1Char('/') + relative;
    const QFileInfo info(from);
    if (info.isDir() && !info.isSymLink()) {
        if (makeDir(to))
            return true;
        result->path = from;
        result->error = QStringLiteral("cannot create the folder %1").arg(to);
        return false;
    }
    if (renameFile(from, to)) {
        m_steps.append({Kind::Renamed, from, to});
        return true;
    }
    QString error;
    if (copyVerified(from, to, &error)) {
        m_steps.append({Kind::Copied, from, to});
        return true;
    }
    result->path = from;
    result->error = error;
    return false;
}

bool DataDirMove::copyDatabase(Result *result)
{
    const QString from = m_source + QLatin1Char('/') + m_databaseName;
    const QString to = m_destination + QLatin1Char('/') + m_databaseName;
    result->path = from;

    // The write lock keeps every other connection (another thread, another program) from
    // changing the file while it is copied.
    SqliteFile source(from, false);
    QString error;
    source.value(QStringLiteral("pragma wal_checkpoint(truncate)"), &error);
    error.clear();
    if (source.value(QStringLiteral("begin immediate"), &error).isNull()) {
        result->error = error;
        return false;
    }
    const bool copied = copyVerified(from, to, &error);
    source.value(QStringLiteral("rollback"), &error);
    if (!copied) {
        result->error = error;
        return false;
    }
    m_databaseCopied = true;

    const SqliteFile copy(to, true);
    error.clear();
    const QString check = copy.value(QStringLiteral("pragma quick_check"), &error);
    if (check != QLatin1String("ok")) {
        result->error = error.isEmpty()
                            ? QStringLiteral("the copied database fails its check: ") + check
                            : error;
        return false;
    }
    result->path.clear();
    return true;
}

void DataDirMove::rollBack(Result *result)
{
    if (m_databaseCopied)
        QFile::remove(m_destination + QLatin1Char('/') + m_databaseName);
    for (int i = m_steps.size() - 1; i >= 0; --i) {
        const Step &step = m_steps.at(i);
        if (step.kind == Kind::Copied) {
            QFile::remove(step.to); // the source is still complete
            continue;
        }
        if (renameFile(step.to, step.from))
            continue;
        QString error;
        if (copyVerified(step.to, step.from, &error))
            QFile::remove(step.to);
        else
            result->leftBehind.append(step.to);
    }
    m_steps.clear();
    for (int i = m_createdDirs.size() - 1; i >= 0; --i)
        QDir().rmdir(m_createdDirs.at(i)); // only when empty
    m_createdDirs.clear();
}

void DataDirMove::removeMovedSources()
{
    for (const Step &step : qAsConst(m_steps)) {
        if (step.kind == Kind::Copied)
            QFile::remove(step.from);
    }
    if (m_databaseCopied)
        QFile::remove(m_source + QLatin1Char('/') + m_databaseName);
    // Emptied folders, deepest first; the source folder itself stays.
    QStringList dirs;
    QDirIterator it(m_source, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        dirs.append(it.next());
    std::sort(dirs.begin(), dirs.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &dir : qAsConst(dirs))
        QDir().rmdir(dir);
}
