/*
 * Writes and restores backup archives of the record store with libarchive. A write copies the
 * store with VACUUM INTO into a temporary folder and lists the existing files of every record in
 * that copy. It then streams the store, those files, the settings and finally a manifest of sizes
 * and SHA-256 sums into an OutputFile that is committed only at the end. A restore unpacks every
 * member into a ".vexa-restore-" folder inside the target and checks the members against the
 * manifest. It then refuses a newer schema or updates an older one, and only after that renames
 * the record folders and the store into place. PrivateDb gives each step its own named SQLite
 * connection.
 */
#include "store/StoreBackup.h"

#include "base/OutputFile.h"
#include "base/OwnerOnly.h"
#include "records/FilePlacement.h"
#include "records/PlainName.h"
#include "store/RecordTrash.h"
#include "store/StoreSchema.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVector>

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <memory>

namespace {

// The store's file name, both in the data directory and as an archive member.
const char *const kDbName = "db_vexa.db";
const char *const kManifest = "manifest.json";
const char *const kSettings = "settings.ini";
// Prefix of record members; acceptedName strips its length before splitting the rest.
const char *const kRecords = "records/";
// Value of the manifest's "format" key; a restore refuses a manifest that carries any other value.
const char *const kFormat = "vexa-backup";
// 1 MiB: the buffer size for copying member data in both directions.
const int kChunk = 1 << 20;

// Counter that gives each PrivateDb its own connection name, so two objects alive at once, even in
// different threads, do not get the same name.
QAtomicInt g_connections{0};

// A private connection to an SQLite file, removed with the object.
class PrivateDb
{
public:
    // The connection is opened at once, and a failed open is only recorded in m_open, so callers
    // check isOpen before they rely on db().
    explicit PrivateDb(const QString &path)
        : m_name(QStringLiteral("vexa_backup_%1").arg(g_connections.fetchAndAddOrdered(1)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        // Waits up to 30 s for locks held by other connections to the same file instead of failing
        // at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        m_open = db.open();
    }
    // The inner scope releases the local QSqlDatabase handle before removeDatabase, which would
    // otherwise warn that the connection is still in use.
    ~PrivateDb()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isOpen() const { return m_open; }
    // Looks the connection up by name without opening it again.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

private:
    QString m_name;
    bool m_open = false;
};

// One archive member: either a file copied from path or the bytes held in data.
struct Member
{
    QString name;
    QString path; // file to read (write) or empty for data
    QByteArray data;
    // For files, the size when the member is listed, used only for the progress total; the tar
    // header uses the size at the time the file is opened.
    qint64 size = 0;
};

// libarchive write callback: a short write returns -1 so that libarchive reports a failure instead
// of losing bytes.
ssize_t writeToDevice(struct archive *, void *context, const void *buffer, size_t length)
{
    auto *device = static_cast<QIODevice *>(context);
    const qint64 written = device->write(static_cast<const char *>(buffer), qint64(length));
    return written == qint64(length) ? ssize_t(written) : -1;
}

// libarchive may give no message; the fallback keeps the error text from being empty.
QString archiveError(struct archive *a)
{
    const char *text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unknown error");
}

// A member name the archive may hold: the store, the settings, the manifest, or a record
// file "records/SN/NAME" with plain names.
bool acceptedName(const QString &name)
{
    if (name == QLatin1String(kDbName) || name == QLatin1String(kManifest) ||
        name == QLatin1String(kSettings))
        return true;
    if (!name.startsWith(QLatin1String(kRecords)))
        return false;
    // Example: "records/SN42/abc.wav" gives the parts "SN42" and "abc.wav"; "records/a/b/c" gives
    // three parts and is refused.
    const QStringList parts = name.mid(int(strlen(kRecords))).split(QLatin1Char('/'));
    if (parts.size() != 2 || !PlainName::isPlain(parts.at(0)))
        return false;
    const QString &file = parts.at(1);
    // Record files: the time and an extension (".wav", ".o", ".jpg").
    static const QRegularExpression recordFile(
        QStringLiteral("^[0-9A-Za-z_-]+(\\.[A-Za-z0-9]+)?$"));
    return recordFile.match(file).hasMatch();
}

QByteArray settingsText(const StoreBackup::Settings &settings)
{
    // Written as an INI group with the same keys that readSettings reads back; the booleans are
    // stored as 1 or 0.
    return QStringLiteral("[settings]\ntemp=%1\ndistance=%2\nlanguage=%3\n")
        .arg(settings.celsius ? 1 : 0)
        .arg(settings.metric ? 1 : 0)
        .arg(settings.language)
        .toUtf8();
}

StoreBackup::Settings readSettings(const QString &path)
{
    StoreBackup::Settings settings;
    const QSettings ini(path, QSettings::IniFormat);
    // A missing key or a missing settings.ini gives Celsius, metric and language 0, the same
    // values as the Settings defaults.
    settings.celsius = ini.value(QStringLiteral("settings/temp"), 1).toInt() != 0;
    settings.metric = ini.value(QStringLiteral("settings/distance"), 1).toInt() != 0;
    settings.language = ini.value(QStringLiteral("settings/language"), 0).toInt();
    return settings;
}

// Runs a query that returns one value; *ok is false when the query fails or returns no row, and 0
// is returned in that case.
int scalar(QSqlDatabase db, const QString &sql, bool *ok)
{
    QSqlQuery query(db);
    *ok = query.exec(sql) && query.next();
    return *ok ? query.value(0).toInt() : 0;
}

} // namespace

bool StoreBackup::write(const QString &dataDir, const QString &file, const Settings &settings,
                        const Progress &progress, QString *error)
{
    // Only the embedded store file is backed up, and when it is missing nothing is created.
    const QString store = QDir(dataDir).filePath(QLatin1String(kDbName));
    if (!QFileInfo(store).isFile()) {
        *error = QStringLiteral("there is no record store in %1").arg(dataDir);
        return false;
    }
    // The snapshot in a private temporary folder (0700), removed at the end.
    QTemporaryDir work;
    if (!work.isValid()) {
        *error = QStringLiteral("cannot create a temporary folder: %1").arg(work.errorString());
        return false;
    }
    const QString snapshot = work.filePath(QLatin1String(kDbName));
    {
        PrivateDb source(store);
        QSqlQuery vacuum(source.db());
        // The target path is bound rather than pasted into the SQL, so quotes in the temporary
        // path need no escaping.
        if (!source.isOpen() || !vacuum.prepare(QStringLiteral("vacuum into ?"))) {
            *error =
                QStringLiteral("the store cannot be read: %1").arg(source.db().lastError().text());
            return false;
        }
        vacuum.addBindValue(snapshot);
        if (!vacuum.exec()) {
            *error = QStringLiteral("the store cannot be read: %1").arg(vacuum.lastError().text());
            return false;
        }
    }

    // The records of the snapshot, and their files as they are now.
    QVector<Member> members;
    // records counts every row of both tables, including rows whose files are skipped below;
    // trashed is subtracted from it for the manifest.
    int records = 0;
    int trashed = 0;
    int schemaVersion = 0;
    {
        PrivateDb db(snapshot);
        bool ok = db.isOpen();
        // Each step runs only if the one before it succeeded, so the first failure leaves ok false
        // and leads to the error below.
        schemaVersion = ok ? scalar(db.db(), QStringLiteral("pragma user_version"), &ok) : 0;
        trashed = ok ? scalar(db.db(), QStringLiteral("select count(*) from tb_trash"), &ok) : 0;
        QSqlQuery query(db.db());
        // union all keeps the trash rows next to the live ones, and ordering by sn and flowid
        // keeps each device's files together in the archive.
        ok = ok && query.exec(QStringLiteral("select sn, flowid from tb_devCheck union all "
                                             "select sn, flowid from tb_trash order by 1, 2"));
        if (!ok) {
            *error = QStringLiteral("the snapshot of the store cannot be read: %1")
                         .arg(query.lastError().text());
            return false;
        }
        while (query.next()) {
            ++records;
            const QString sn = query.value(0).toString();
            const QString flowid = query.value(1).toString();
            // Rows whose sn is not a plain name, or whose flowid does not end in it, get no files
            // because no folder or time can be derived from them; they still count as records.
            if (!PlainName::isPlain(sn) || !flowid.endsWith(sn))
                continue;
            // Example: flowid "abcSN42" with sn "SN42" leaves checktime "abc".
            const QString checktime = flowid.left(flowid.size() - sn.size());
            const QString folder = FilePlacement::deviceFolder(dataDir, sn);
            for (const QString &name : RecordTrash::fileNames(checktime)) {
                const QFileInfo info(folder + name);
                // Only files that exist now are listed; a missing file of a record is left out and
                // is not an error.
                if (info.isFile())
                    members.append({QLatin1String(kRecords) + sn + QLatin1Char('/') + name,
                                    info.filePath(), QByteArray(), info.size()});
            }
        }
    }
    // The store goes first and the settings come after the record files; the manifest is not a
    // member here because it is written last, once every sum is known.
    members.prepend({QLatin1String(kDbName), snapshot, QByteArray(), QFileInfo(snapshot).size()});
    members.append({QLatin1String(kSettings), QString(), settingsText(settings), 0});
    qint64 total = 0;
    // Data members get their size here, and total becomes the expected byte count reported to
    // progress.
    for (Member &member : members) {
        if (member.path.isEmpty())
            member.size = member.data.size();
        total += member.size;
    }

    // Every return before commit discards the partial output.
    OutputFile out(file);
    if (!out.open()) {
        *error = out.errorString();
        return false;
    }
    std::unique_ptr<struct archive, int (*)(struct archive *)> archive(archive_write_new(),
                                                                       archive_write_free);
    // Restricted pax writes plain ustar headers and adds pax extensions only where they are
    // needed, such as for long or non-ASCII names.
    archive_write_set_format_pax_restricted(archive.get());
    // No open or close callback is given: the device is already open, and OutputFile closes it.
    if (archive_write_open(archive.get(), out.device(), nullptr, writeToDevice, nullptr) !=
        ARCHIVE_OK) {
        *error = archiveError(archive.get());
        return false;
    }
    // All entries share one modification time, taken when writing begins.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    qint64 done = 0;
    QJsonArray listed;
    int files = 0;
    // Writes a regular-file entry, read and write for the owner only, whose size must equal the
    // bytes written for it next.
    const auto header = [&](const QString &name, qint64 size) {
        std::unique_ptr<struct archive_entry, void (*)(struct archive_entry *)> entry(
            archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
        archive_entry_set_size(entry.get(), size);
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0600);
        archive_entry_set_mtime(entry.get(), now, 0);
        return archive_write_header(archive.get(), entry.get()) == ARCHIVE_OK;
    };
    // One buffer is reused for every file member.
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (const Member &member : qAsConst(members)) {
        // Each sum covers exactly the bytes written to the archive, so the manifest matches the
        // archive even if a file changed after it was listed.
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // Data members (the settings) are written in one call and do not advance the progress.
        if (member.path.isEmpty()) {
            if (!header(member.name, member.size) ||
                archive_write_data(archive.get(), member.data.constData(),
                                   size_t(member.data.size())) != member.data.size()) {
                *error = QStringLiteral("%1 cannot be written: %2")
                             .arg(file, archiveError(archive.get()));
                return false;
            }
            hash.addData(member.data);
        } else {
            QFile in(member.path);
            if (!in.open(QIODevice::ReadOnly)) {
                // A record deleted for good since the snapshot takes its files along.
                if (!in.exists() && member.name != QLatin1String(kDbName))
                    continue;
                *error = QStringLiteral("%1 cannot be read: %2").arg(member.path, in.errorString());
                return false;
            }
            // The size at opening goes into the header, and reading stops after that many bytes
            // even if the file grows.
            const qint64 size = in.size();
            if (!header(member.name, size)) {
                *error = QStringLiteral("%1 cannot be written: %2")
                             .arg(file, archiveError(archive.get()));
                return false;
            }
            qint64 left = size;
            while (left > 0) {
                const qint64 n = in.read(buffer.data(), std::min<qint64>(left, kChunk));
                // If the file shrank after it was opened, read returns 0 early and the backup
                // fails, because the header promised more bytes.
                if (n <= 0) {
                    *error =
                        QStringLiteral("%1 cannot be read: %2").arg(member.path, in.errorString());
                    return false;
                }
                if (archive_write_data(archive.get(), buffer.constData(), size_t(n)) != n) {
                    *error = QStringLiteral("%1 cannot be written: %2")
                                 .arg(file, archiveError(archive.get()));
                    return false;
                }
                hash.addData(buffer.constData(), int(n));
                left -= n;
                done += n;
                // Progress advances only with copied file bytes; a false return cancels, and the
                // partial output is discarded.
                if (progress && !progress(done, total)) {
                    *error = QStringLiteral("cancelled");
                    return false;
                }
            }
            // files counts record files only, not the store.
            if (member.name.startsWith(QLatin1String(kRecords)))
                ++files;
            listed.append(QJsonObject{
                {QStringLiteral("name"), member.name},
                {QStringLiteral("size"), double(size)},
                {QStringLiteral("sha256"), QString::fromLatin1(hash.result().toHex())}});
            // Skips the manifest entry for data members below, because this one is already added.
            continue;
        }
        listed.append(
            QJsonObject{{QStringLiteral("name"), member.name},
                        {QStringLiteral("size"), double(member.size)},
                        {QStringLiteral("sha256"), QString::fromLatin1(hash.result().toHex())}});
    }
    // records - trashed gives the live records; the manifest does not list itself, since it cannot
    // contain its own sum.
    const QJsonObject manifest{
        {QStringLiteral("format"), QLatin1String(kFormat)},
        {QStringLiteral("program"), QStringLiteral("Vexa Browser")},
        {QStringLiteral("programVersion"), QStringLiteral(VEXA_VERSION)},
        {QStringLiteral("schemaVersion"), schemaVersion},
        {QStringLiteral("created"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("counts"), QJsonObject{{QStringLiteral("records"), records - trashed},
                                               {QStringLiteral("trash"), trashed},
                                               {QStringLiteral("files"), files}}},
        {QStringLiteral("files"), listed}};
    const QByteArray manifestBytes = QJsonDocument(manifest).toJson(QJsonDocument::Indented);
    // archive_write_close writes the final blocks, and its result is checked before the output is
    // committed.
    if (!header(QLatin1String(kManifest), manifestBytes.size()) ||
        archive_write_data(archive.get(), manifestBytes.constData(),
                           size_t(manifestBytes.size())) != manifestBytes.size() ||
        archive_write_close(archive.get()) != ARCHIVE_OK) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(file, archiveError(archive.get()));
        return false;
    }
    // Only a successful commit replaces file.
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

bool StoreBackup::canRestoreInto(const QString &dataDir, QString *why)
{
    const QDir dir(dataDir);
    // A data directory that does not exist yet counts as empty.
    if (!dir.exists())
        return true;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        const QFileInfo info(dir.filePath(name));
        // Any name that starts with the store's name blocks the restore, which covers its journal
        // and WAL files; any folder not starting with "." blocks as a possible record folder,
        // while hidden folders such as an old ".vexa-restore-" one and plain files do not.
        if (name.startsWith(QLatin1String(kDbName)) ||
            (info.isDir() && !name.startsWith(QLatin1Char('.')))) {
            *why = QStringLiteral("the data directory %1 already holds records (%2); restore "
                                  "into an empty one")
                       .arg(dataDir, name);
            return false;
        }
    }
    return true;
}

bool StoreBackup::restore(const QString &file, const QString &dataDir, const Progress &progress,
                          Restored *restored, QString *error)
{
    // The check comes first, so a refused target is left untouched and is not even created.
    if (!canRestoreInto(dataDir, error))
        return false;
    const QFileInfo source(file);
    if (!source.isFile()) {
        *error = QStringLiteral("%1 is not a file").arg(file);
        return false;
    }
    // Remembered so that Cleanup removes the directory only if this call created it.
    const bool created = !QDir(dataDir).exists();
    if (!QDir().mkpath(dataDir)) {
        *error = QStringLiteral("cannot create the data directory %1").arg(dataDir);
        return false;
    }
    // Nothing of a refused archive stays: not even the folder made for it.
    struct Cleanup
    {
        QString dir;
        bool created;
        bool done = false;
        // rmdir removes only an empty directory; work is declared after cleanup and is therefore
        // destroyed first, which removes the temporary folder before this runs.
        ~Cleanup()
        {
            if (!done && created)
                QDir().rmdir(dir);
        }
    } cleanup{dataDir, created};

    // Created inside dataDir so that the final moves are renames within one file system.
    std::unique_ptr<QTemporaryDir> work(
        new QTemporaryDir(QDir(dataDir).filePath(QStringLiteral(".vexa-restore-XXXXXX"))));
    if (!work->isValid()) {
        *error = QStringLiteral("cannot create a folder in %1").arg(dataDir);
        return false;
    }
    std::unique_ptr<struct archive, int (*)(struct archive *)> archive(archive_read_new(),
                                                                       archive_read_free);
    // All filters are enabled so the tar can still be read after it has been compressed; only tar
    // formats are accepted.
    archive_read_support_filter_all(archive.get());
    archive_read_support_format_tar(archive.get());
    if (archive_read_open_filename(archive.get(), QFile::encodeName(file).constData(), 1 << 16) !=
        ARCHIVE_OK) {
        *error =
            QStringLiteral("%1 is not a backup archive: %2").arg(file, archiveError(archive.get()));
        return false;
    }
    const QString notOurs = QStringLiteral("%1 is not a backup of this program: %2");
    QHash<QString, QPair<qint64, QString>> found; // name: size, SHA-256
    // Progress compares the raw bytes read with the archive file's size.
    const qint64 total = source.size();
    QByteArray buffer(kChunk, Qt::Uninitialized);
    // Folders already made during this restore.
    QSet<QString> madeFolders;
    for (;;) {
        struct archive_entry *entry = nullptr;
        const int r = archive_read_next_header(archive.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        // ARCHIVE_WARN is accepted and anything worse fails: with no member read yet the file is
        // called not a backup, otherwise cut off.
        if (r < ARCHIVE_WARN) {
            *error = found.isEmpty() ? QStringLiteral("%1 is not a backup archive: %2")
                                           .arg(file, archiveError(archive.get()))
                                     : QStringLiteral("%1 is damaged or cut off: %2")
                                           .arg(file, archiveError(archive.get()));
            return false;
        }
        const char *utf8 = archive_entry_pathname_utf8(entry);
        // Falls back to the locale encoding when the header carries no UTF-8 name.
        const QString name =
            utf8 ? QString::fromUtf8(utf8) : QString::fromLocal8Bit(archive_entry_pathname(entry));
        // Folders, as an archive tool that packs the tree again writes them.
        if (archive_entry_filetype(entry) == AE_IFDIR &&
            (name == QLatin1String(kRecords) ||
             (name.endsWith(QLatin1Char('/')) && acceptedName(name + QStringLiteral("x"))))) {
            // A folder entry such as "records/SN42/" is accepted by testing "records/SN42/x" as a
            // member name; folders are made only as their files arrive.
            archive_read_data_skip(archive.get());
            continue;
        }
        // Anything other than a regular file with an accepted name, including links and a name
        // seen before, refuses the whole archive.
        if (archive_entry_filetype(entry) != AE_IFREG || !acceptedName(name) ||
            found.contains(name)) {
            *error = notOurs.arg(file, QStringLiteral("it holds %1").arg(name));
            return false;
        }
        // Members keep their archive paths below the work folder.
        const QString target = work->filePath(name);
        // Each folder is made once (0700), not looked at again for each of its files.
        const QString folder = QFileInfo(target).path();
        const bool folderReady = madeFolders.contains(folder) || OwnerOnly::makeDir(folder);
        if (folderReady)
            madeFolders.insert(folder);
        QFile out(target);
        if (!folderReady || !OwnerOnly::createFile(target) || !out.open(QIODevice::WriteOnly)) {
            *error = QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString());
            return false;
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 size = 0;
        for (;;) {
            const la_ssize_t n =
                archive_read_data(archive.get(), buffer.data(), size_t(buffer.size()));
            // archive_read_data returns 0 at the end of the member and a negative value on error.
            if (n == 0)
                break;
            if (n < 0) {
                *error = QStringLiteral("%1 is damaged or cut off: %2")
                             .arg(file, archiveError(archive.get()));
                return false;
            }
            if (out.write(buffer.constData(), n) != n) {
                *error = QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString());
                return false;
            }
            hash.addData(buffer.constData(), int(n));
            size += n;
        }
        // flush brings out write errors buffered in QFile before the member is recorded as found.
        if (!out.flush()) {
            *error = QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString());
            return false;
        }
        out.close();
        // found holds the size and sum of the bytes actually read, which are compared with the
        // manifest afterwards.
        found.insert(name, {size, QString::fromLatin1(hash.result().toHex())});
        // archive_filter_bytes with -1 gives the bytes read from the raw file, the same measure as
        // total.
        if (progress && !progress(archive_filter_bytes(archive.get(), -1), total)) {
            *error = QStringLiteral("cancelled");
            return false;
        }
    }

    // The manifest names every other member with its size and SHA-256 sum.
    QFile manifestFile(work->filePath(QLatin1String(kManifest)));
    // The manifest has no sum of its own; it must be present and carry the expected format.
    if (!manifestFile.open(QIODevice::ReadOnly)) {
        *error = notOurs.arg(file, QStringLiteral("it has no manifest.json"));
        return false;
    }
    const QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    manifestFile.close();
    if (manifest.value(QStringLiteral("format")).toString() != QLatin1String(kFormat)) {
        *error = notOurs.arg(file, QStringLiteral("its manifest.json is not one of a backup"));
        return false;
    }
    const QJsonArray listed = manifest.value(QStringLiteral("files")).toArray();
    QSet<QString> named;
    // Every listed name must have been read with an equal size and sum; a name listed twice is
    // simply checked twice.
    for (const QJsonValue &value : listed) {
        const QJsonObject member = value.toObject();
        const QString name = member.value(QStringLiteral("name")).toString();
        named.insert(name);
        if (!found.contains(name)) {
            *error = QStringLiteral("%1 is damaged or cut off: %2 is missing").arg(file, name);
            return false;
        }
        const auto &got = found.value(name);
        // A missing size reads as 0 and a missing sum as empty text, and an empty sum never
        // matches, because a computed sum is always 64 hex digits.
        if (got.first != qint64(member.value(QStringLiteral("size")).toDouble()) ||
            got.second != member.value(QStringLiteral("sha256")).toString()) {
            *error = QStringLiteral("%1 is damaged: %2 does not match its SHA-256 sum in the "
                                    "manifest")
                         .arg(file, name);
            return false;
        }
    }
    // The reverse check: no member other than the manifest may be in the archive without a
    // manifest entry.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (it.key() != QLatin1String(kManifest) && !named.contains(it.key())) {
            *error = QStringLiteral("%1 is damaged: %2 is not in the manifest").arg(file, it.key());
            return false;
        }
    }
    // The store must be listed, and by the checks above it was then also read.
    if (!named.contains(QLatin1String(kDbName))) {
        *error = notOurs.arg(file, QStringLiteral("it holds no record store"));
        return false;
    }

    // The snapshot: a newer schema is refused, an older one brought up to date.
    const QString snapshot = work->filePath(QLatin1String(kDbName));
    {
        PrivateDb db(snapshot);
        bool ok = db.isOpen();
        // The version is read before any update, so it reports the archive's own schema.
        const int version = ok ? scalar(db.db(), QStringLiteral("pragma user_version"), &ok) : 0;
        if (!ok) {
            *error = QStringLiteral("%1 is damaged: its record store cannot be read").arg(file);
            return false;
        }
        restored->schemaVersion = version;
        // Example: with CurrentVersion 4, a snapshot of version 5 is refused and one of version 3
        // is brought up to 4.
        if (version > StoreSchema::CurrentVersion) {
            *error = QStringLiteral("%1 was written by a newer version of this program (store "
                                    "version %2; this one reads up to %3)")
                         .arg(file)
                         .arg(version)
                         .arg(StoreSchema::CurrentVersion);
            return false;
        }
        QSqlDatabase connection = db.db();
        // The update runs on the snapshot in the work folder, before anything is moved into the
        // data directory.
        const StoreStatus status = StoreSchema::prepare(connection, snapshot);
        if (!status.isOk()) {
            *error = QStringLiteral("%1 is damaged: %2").arg(file, status.text());
            return false;
        }
        // Counts live and trashed rows in one query; if it fails, scalar gives 0.
        restored->records = scalar(db.db(),
                                   QStringLiteral("select (select count(*) from tb_devCheck) + "
                                                  "(select count(*) from tb_trash)"),
                                   &ok);
    }
    // Each key missing from settings.ini, or the whole file missing, falls back to its default.
    restored->settings = readSettings(work->filePath(QLatin1String(kSettings)));

    // Checked: the record folders, then the store, into the data directory.
    const QDir records(work->filePath(QStringLiteral("records")));
    // moved lists the folders already in the data directory, so undo can move exactly those back.
    QStringList moved;
    // Moved folders go back into the work folder, and QTemporaryDir's destructor then deletes them
    // with everything else.
    const auto undo = [&] {
        for (const QString &sn : qAsConst(moved))
            QDir().rename(QDir(dataDir).filePath(sn), records.filePath(sn));
    };
    // Each folder under records is one device's serial folder and is moved as a whole.
    const QStringList serials = records.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &sn : serials) {
        if (!QDir().rename(records.filePath(sn), QDir(dataDir).filePath(sn))) {
            undo();
            *error = QStringLiteral("cannot move the records of %1 into %2").arg(sn, dataDir);
            return false;
        }
        moved.append(sn);
        // files counts the regular files in each folder after the move.
        restored->files += QDir(QDir(dataDir).filePath(sn)).entryList(QDir::Files).size();
    }
    // The store moves last, so it appears in the data directory only after every record folder is
    // there.
    if (!QFile::rename(snapshot, QDir(dataDir).filePath(QLatin1String(kDbName)))) {
        undo();
        *error = QStringLiteral("cannot move the record store into %1").arg(dataDir);
        return false;
    }
    // Marks success so Cleanup keeps the directory; the work folder, which now holds only the
    // manifest, the settings and the empty records folder, is still removed.
    cleanup.done = true;
    return true;
}
