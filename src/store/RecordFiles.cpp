#include "store/RecordFiles.h"

#include "base/ConfigHelper.h"
#include "base/OwnerOnly.h"
#include "records/FilePlacement.h"
#include "store/DbOperator.h"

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

bool isDigest(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    return hex.match(text).hasMatch();
}
} // namespace

QString RecordFiles::cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/vexa/records/");
}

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

QString RecordFiles::path(const QString &sn, const QString &name)
{
    const QString local =
        FilePlacement::deviceFolder(ConfigHelper::instance()->dataDir(), sn) + name;
    DbOperator *store = DbOperator::instance();
    if (store->engineKind() != StoreEngine::Postgres)
        return local;
    qint64 size = 0;
    QString digest;
    if (!store->queryRecordFile(sn, name, &size, &digest) || !isDigest(digest))
        return local;
    const QString cached = cacheFolder() + digest;
    const QFileInfo info(cached);
    if (info.isFile() && !info.isSymLink() && info.size() == size && fileDigest(cached) == digest)
        return cached;
    if (!fetch(sn, name, size, digest, cached))
        return local;
    return cached;
}

bool RecordFiles::fetch(const QString &sn, const QString &name, qint64 size, const QString &digest,
                        const QString &target)
{
    if (!OwnerOnly::makeDir(cacheFolder()))
        return false;
    // The cache is the user's alone, whatever made its folder.
    QFile::setPermissions(cacheFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QTemporaryFile part(cacheFolder() + QStringLiteral(".part-XXXXXX"));
    if (!part.open() || !OwnerOnly::restrictFile(part.fileName()))
        return false;
    DbOperator *store = DbOperator::instance();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 offset = 0; offset < size;) {
        bool ok = false;
        const QByteArray bytes = store->readRecordFile(sn, name, offset, kPartSize, &ok);
        if (!ok || bytes.isEmpty() || part.write(bytes) != bytes.size())
            return false;
        hash.addData(bytes);
        offset += bytes.size();
    }
    if (!part.flush() || part.size() != size ||
        QString::fromLatin1(hash.result().toHex()) != digest)
        return false;
    QFile::remove(target);
    if (!part.rename(target))
        return false;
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
        if (!FilePlacement::isPerRecordFile(name))
            continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1 cannot be read").arg(file.fileName());
            return false;
        }
        const QByteArray data = file.readAll();
        if (data.size() != file.size()) {
            *error = QStringLiteral("%1 cannot be read").arg(file.fileName());
            return false;
        }
        const QString digest =
            QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
        if (!store->insertRecordFile(sn, name, data, digest)) {
            *error = QStringLiteral("%1 cannot be stored: %2").arg(name, store->status().text());
            return false;
        }
    }
    return true;
}
