#include "records/FilePlacement.h"

#include "records/PlainName.h"

#include <QDir>
#include <QFile>

QString FilePlacement::deviceFolder(const QString &dataDir, const QString &serialNumber)
{
    return dataDir + QLatin1Char('/') + serialNumber + QLatin1Char('/');
}

void FilePlacement::placeFiles(const QString &directory, const QString &dataDir,
                               const QString &serialNumber)
{
    QDir dir(directory);
    if (PlainName::isPlain(serialNumber) && dir.exists()) {
        const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
        for (const QString &name : dir.entryList(files, QDir::NoSort)) {
            if (!name.contains(QLatin1String(".wav")) && name.contains(QLatin1Char('.')))
                QFile::remove(dir.filePath(name));
        }
        dir.refresh();
        const QString target = deviceFolder(dataDir, serialNumber);
        QDir().mkpath(target);
        for (const QString &name : dir.entryList(files, QDir::NoSort)) {
            // rename() never overwrites: a file placed by an earlier download stays.
            QFile::rename(dir.filePath(name), target + name);
        }
    }
    dir.removeRecursively();
}
