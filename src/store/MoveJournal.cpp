/*
 * Writes a MoveJournal as compact JSON into a fixed file of a folder and reads it back, checking
 * the format, the step, the required paths and that the listed folders and files stay relative.
 * Writing flushes both the file and its folder before it reports success. read fills a separate
 * journal and copies it to the caller only when every check passes, so a damaged file leaves
 * *journal untouched.
 */
#include "store/MoveJournal.h"

#include "base/ConfigFile.h"
#include "base/OwnerOnly.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <unistd.h>

namespace {

// Version stored in each journal; read rejects any other value, and a missing one reads as 0.
const int kFormat = 1;

QString journalPath(const QString &dir)
{
    return dir + QLatin1Char('/') + MoveJournal::fileName();
}

QJsonArray toArray(const QStringList &list)
{
    QJsonArray array;
    for (const QString &item : list)
        array.append(item);
    return array;
}

// Appends as it goes, so a bad item leaves the list partly filled; read then rejects the whole
// journal. An entry such as "a/../b" fails because one of its segments is "..".
bool toList(const QJsonValue &value, QStringList *list)
{
    if (!value.isArray())
        return false;
    for (const QJsonValue &item : value.toArray()) {
        // Paths below the folder only: never absolute, never through "..".
        const QString path = item.toString();
        if (!item.isString() || path.isEmpty() || path.startsWith(QLatin1Char('/')) ||
            path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return false;
        list->append(item.toString());
    }
    return true;
}

} // namespace

bool MoveJournal::write(const QString &dir, QString *error) const
{
    QJsonObject object;
    object.insert(QStringLiteral("format"), kFormat);
    object.insert(QStringLiteral("step"),
                  step == Step::Committed ? QStringLiteral("committed") : QStringLiteral("moving"));
    object.insert(QStringLiteral("source"), source);
    object.insert(QStringLiteral("destination"), destination);
    object.insert(QStringLiteral("database"), database);
    object.insert(QStringLiteral("pointerFile"), pointerFile);
    object.insert(QStringLiteral("folders"), toArray(folders));
    object.insert(QStringLiteral("files"), toArray(files));
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);

    const QString path = journalPath(dir);
    OwnerOnly::createFile(path); // QSaveFile keeps the mode of the file it replaces
    QSaveFile file(path);
    // fsync runs on the temporary file before commit renames it, so the renamed file already holds
    // the bytes; any failure keeps the previous journal in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        ::fsync(file.handle()) != 0 || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // Flushing the folder makes the rename itself durable; without it a crash could bring back the
    // old journal or none.
    if (!ConfigFile::syncDir(dir)) {
        *error = QStringLiteral("cannot flush the folder %1").arg(dir);
        return false;
    }
    return true;
}

bool MoveJournal::exists(const QString &dir)
{
    return QFileInfo::exists(journalPath(dir));
}

bool MoveJournal::read(const QString &dir, MoveJournal *journal, QString *error)
{
    QFile file(journalPath(dir));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    const QJsonObject object = document.object();
    MoveJournal read;
    const QString step = object.value(QStringLiteral("step")).toString();
    // An unknown step maps to Moving here, but the check below rejects it anyway.
    read.step = step == QLatin1String("committed") ? Step::Committed : Step::Moving;
    read.source = object.value(QStringLiteral("source")).toString();
    read.destination = object.value(QStringLiteral("destination")).toString();
    read.database = object.value(QStringLiteral("database")).toString();
    read.pointerFile = object.value(QStringLiteral("pointerFile")).toString();
    // A file that does not parse yields an empty object, so it fails both on parse.error and on
    // the empty source. database must be a bare file name without a slash, while pointerFile may
    // be empty.
    const bool ok = parse.error == QJsonParseError::NoError && document.isObject() &&
                    object.value(QStringLiteral("format")).toInt() == kFormat &&
                    (step == QLatin1String("moving") || step == QLatin1String("committed")) &&
                    !read.source.isEmpty() && !read.destination.isEmpty() &&
                    !read.database.isEmpty() && !read.database.contains(QLatin1Char('/')) &&
                    toList(object.value(QStringLiteral("folders")), &read.folders) &&
                    toList(object.value(QStringLiteral("files")), &read.files);
    if (!ok) {
        *error = QStringLiteral("%1 is damaged").arg(file.fileName());
        return false;
    }
    *journal = read;
    return true;
}

bool MoveJournal::remove(const QString &dir)
{
    const QString path = journalPath(dir);
    // A missing journal counts as removed; the folder is flushed either way, and the flush result
    // does not change the return value.
    const bool ok = !QFileInfo::exists(path) || QFile::remove(path);
    ConfigFile::syncDir(dir);
    return ok;
}
