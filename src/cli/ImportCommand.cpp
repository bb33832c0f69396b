#include "cli/ImportCommand.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "base/OwnerOnly.h"
#include "import/DownloadImporter.h"
#include "import/WorkFolderLock.h"
#include "records/DeviceFileBlock.h"
#include "records/PlainName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

QString ImportCommand::summary() const
{
    return QStringLiteral("import a download folder (dev.dat and the monitor's files); "
                          "FOLDER itself is not changed");
}

int ImportCommand::run(const QStringList &args)
{
    if (args.size() != 1 || args.first().startsWith(QLatin1String("--")))
        return usageError(QStringLiteral("import needs exactly one FOLDER"));
    const QDir source(args.first());
    if (!source.exists())
        return fail(QStringLiteral("no such folder: %1").arg(args.first()));

    DeviceFileBlock block;
    if (block.readFile(source.filePath(QStringLiteral("dev.dat"))) <= 0)
        return fail(QStringLiteral("no device information (dev.dat) in %1").arg(source.path()));
    const QString sn = block.serialNumber();
    if (!PlainName::isPlain(sn)) {
        return fail(QStringLiteral("refused: the serial number in %1 is not a plain name")
                        .arg(source.path()));
    }

    // The copy goes to a folder of its own in the data directory (placing renames within one
    // file system): FOLDER may itself be a download folder there, such as one an interrupted
    // run left behind, or one the desktop program is filling right now.
    const QString dataDir = ConfigHelper::instance()->dataDir();
    OwnerOnly::makeDir(dataDir);
    WorkFolderLock::removeStaleFolders(dataDir, source.path());
    QTemporaryDir staging(QStringLiteral("%1/temp_%2-import-XXXXXX").arg(dataDir, sn));
    if (!staging.isValid())
        return fail(QStringLiteral("cannot create a folder in %1").arg(dataDir));
    // Marks the copy as in use; if this run is killed, the next start removes it.
    WorkFolderLock lock(staging.path());
    if (!lock.tryLock())
        return fail(QStringLiteral("cannot lock %1").arg(staging.path()));
    const QString folder = staging.path() + QLatin1Char('/');
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
    for (const QString &name : source.entryList(files, QDir::Name)) {
        // QFile::copy() gives the copy its source's mode.
        if (!QFile::copy(source.filePath(name), folder + name) ||
            !OwnerOnly::restrictFile(folder + name))
            return fail(QStringLiteral("cannot copy %1").arg(source.filePath(name)));
    }

    DownloadImporter importer(dataDir);
    const bool imported = importer.import(folder);
    if (!imported) {
        const QString reason =
            QStringLiteral("import of %1 failed: %2").arg(sn, importer.errorText());
        LogHelper::instance()->write(reason);
        return fail(reason);
    }
    reportSharedStartTimes(sn, importer.sharedStartTimes());
    reportUnreadRecords(sn, importer.unreadRecords(), importer.damagedFiles());
    out() << "imported " << sn << '\n';
    out().flush();
    return importer.sharedStartTimes() + importer.unreadRecords() > 0 ? RecordsLeftOut : Success;
}
