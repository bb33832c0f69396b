#include "cli/DownloadCommand.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "cli/AttachedMonitors.h"
#include "cli/ProgressBar.h"
#include "cli/StopSignals.h"
#include "device/DeviceManager.h"
#include "device/VexaDevice.h"
#include "import/DownloadImporter.h"
#include "import/WorkFolderLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMap>
#include <QTextStream>

namespace {

// Why a monitor that another program holds is not downloaded.
QString heldElsewhereText(const QString &dataDir, const QString &path, const QString &sn)
{
    if (sn.isEmpty())
        return QStringLiteral("the monitor %1 is in use by another program").arg(path);
    WorkFolderLock download(VexaDevice::downloadFolder(dataDir, sn), sn);
    if (!download.tryLock() && download.heldElsewhere())
        return QStringLiteral("%1 is being downloaded by another program").arg(sn);
    return QStringLiteral("%1 is in use by another program").arg(sn);
}

} // namespace

QString DownloadCommand::summary() const
{
    return QStringLiteral("download and import every (or one) attached monitor, with a "
                          "progress bar on stderr");
}

int DownloadCommand::run(const QStringList &args)
{
    QMap<QString, QString> options;
    QString error;
    QStringList rest = args;
    // Records deleted for good are left out unless asked for.
    const bool includeDeleted = rest.removeAll(QStringLiteral("--include-deleted")) > 0;
    if (!parseOptionsOnly(rest, {QStringLiteral("--sn")}, &options, &error))
        return usageError(error);
    const QString wanted = options.value(QStringLiteral("--sn"));

    const QString dataDir = ConfigHelper::instance()->dataDir();
    WorkFolderLock::removeStaleFolders(dataDir);
    AttachedMonitors monitors;
    const auto devices = monitors.devices();
    QList<int> chosen;
    for (int i = 0; i < devices.size(); ++i) {
        if (wanted.isEmpty() || devices.at(i)->serialNumber() == wanted)
            chosen.append(i);
    }
    // Monitors another program has open are refused, never talked to.
    QStringList failures;
    bool leftOut = false; // some monitor imported with records left out
    const QMap<QByteArray, QString> held = monitors.manager()->heldElsewhere();
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (wanted.isEmpty() || it.value() == wanted)
            failures.append(
                heldElsewhereText(dataDir, QString::fromLocal8Bit(it.key()), it.value()));
    }
    if (chosen.isEmpty() && failures.isEmpty()) {
        return fail(wanted.isEmpty()
                        ? QStringLiteral("no monitor attached")
                        : QStringLiteral("no attached monitor with serial number %1").arg(wanted));
    }

    // Ctrl+C or SIGTERM stops the running transfer at its next report; what was fetched is
    // thrown away, an import that has begun is finished, and no further monitor is started.
    StopSignals stop;
    for (const int index : chosen) {
        const auto &device = devices.at(index);
        const QString sn = device->serialNumber();
        QCoreApplication::processEvents();
        if (stop.stopped()) {
            failures.append(QStringLiteral("stopped before %1 was downloaded").arg(sn));
            break;
        }
        // Held until the import is done: nobody else may refill the download folder.
        WorkFolderLock lock(VexaDevice::downloadFolder(dataDir, sn), sn);
        if (!lock.tryLock() && lock.heldElsewhere()) {
            failures.append(QStringLiteral("%1 is being downloaded by another program").arg(sn));
            continue;
        }
        ProgressBar bar(sn);
        QObject::connect(device.get(), &VexaDevice::fileDownloadProgress, &bar,
                         &ProgressBar::setFiles);
        QObject::connect(device.get(), &VexaDevice::singleFileDownloadProgress, &bar,
                         &ProgressBar::setBytes);
        QString folder;
        QEventLoop loop;
        QObject::connect(monitors.manager(), &DeviceManager::deviceDownloadEnd, &loop,
                         [&](const QString &path) {
                             folder = path;
                             loop.quit();
                         });
        QObject::connect(&stop, &StopSignals::stopRequested, &loop,
                         [&device] { device->cancelDownload(); });
        monitors.manager()->download(index);
        loop.exec();
        // Progress still queued belongs to this bar; nothing may reach it after it goes.
        QObject::disconnect(device.get(), nullptr, &bar, nullptr);
        QCoreApplication::processEvents();

        if (stop.stopped()) {
            // Also a transfer that ended just before the signal is not imported.
            if (!folder.isEmpty())
                QDir(folder).removeRecursively();
            bar.finish(QStringLiteral("stopped"));
            failures.append(
                QStringLiteral("download of %1 stopped; nothing of it was stored").arg(sn));
            break;
        }

        if (folder.isEmpty()) {
            bar.finish(QStringLiteral("failed"));
            failures.append(QStringLiteral("download of %1 failed").arg(sn));
            continue;
        }
        DownloadImporter importer(dataDir);
        importer.setIncludeDeleted(includeDeleted);
        const bool imported = importer.import(folder);
        if (!imported) {
            bar.finish(QStringLiteral("failed"));
            failures.append(
                QStringLiteral("import of %1 failed: %2").arg(sn, importer.errorText()));
            // The log's "Download result" line says only that the transfer ended; why the
            // import failed belongs beside it.
            LogHelper::instance()->write(failures.last());
            continue;
        }
        bar.finish(QStringLiteral("done"));
        reportSharedStartTimes(sn, importer.sharedStartTimes());
        reportUnreadRecords(sn, importer.unreadRecords(), importer.damagedFiles());
        leftOut = leftOut || importer.sharedStartTimes() + importer.unreadRecords() > 0;
        out() << "imported " << sn << '\n';
        out().flush();
    }
    if (!failures.isEmpty())
        return fail(failures.join(QStringLiteral("; ")));
    return leftOut ? RecordsLeftOut : Success;
}
