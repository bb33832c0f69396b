// Feeds malformed download folders to the importer. The input is a list of files, each
// [name length: 1 byte][name][content length: 4 bytes, little-endian][content]; names that are
// not plain file names are skipped, lengths are cut to the bytes there. Whatever the folder
// holds, the import must not crash, must remove the folder, must report a failure exactly
// when it did not import, and must write nothing outside the data directory.

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "import/DownloadImporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>

namespace {
QTemporaryDir *root = nullptr;

QString dataDir()
{
    return root->path() + QStringLiteral("/data");
}

bool plainFileName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,39}$"));
    return plain.match(name).hasMatch();
}

// Writes the files of the input into folder.
void writeFolder(const QString &folder, const uint8_t *data, size_t size)
{
    QDir().mkpath(folder);
    size_t pos = 0;
    while (pos < size) {
        const size_t nameLength = std::min<size_t>(data[pos], size - pos - 1);
        ++pos;
        const QString name =
            QString::fromLatin1(reinterpret_cast<const char *>(data + pos), int(nameLength));
        pos += nameLength;
        if (size - pos < 4)
            break;
        quint32 length = 0;
        std::memcpy(&length, data + pos, 4);
        pos += 4;
        const size_t contentLength = std::min<size_t>(length, size - pos);
        if (plainFileName(name)) {
            QFile file(folder + QLatin1Char('/') + name);
            if (file.open(QIODevice::WriteOnly))
                file.write(reinterpret_cast<const char *>(data + pos), qint64(contentLength));
        }
        pos += contentLength;
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_import";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    vexa::initCoreResources();
    root = new QTemporaryDir;
    QDir().mkpath(dataDir());
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString folder = dataDir() + QStringLiteral("/temp_import");
    writeFolder(folder, data, size);

    DownloadImporter importer(dataDir());
    const bool imported = importer.import(folder);
    if (QDir(folder).exists())
        __builtin_trap(); // the download folder is removed in every case
    if (imported != (importer.failure() == DownloadImporter::NoFailure))
        __builtin_trap();
    if (QDir(root->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) !=
        QStringList{QStringLiteral("data")})
        __builtin_trap(); // nothing beside the data directory

    // The next input starts from an empty data directory but for the store.
    const QStringList keep{QStringLiteral("db_vexa.db"), QStringLiteral("VexaBrowser.log")};
    for (const QFileInfo &entry :
         QDir(dataDir()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (keep.contains(entry.fileName()) || entry.fileName().startsWith("db_vexa.db"))
            continue;
        if (entry.isDir())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    return 0;
}
