// Downloads a monitor image (a day of records, a 64 KB ECG wave among them, and a 3-hour
// Holter recording) through the simulated link at the pace of a USB full-speed monitor, one
// report per millisecond, and prints the wall time of the download as a ratio to the link time
// that its reports alone take. What is above 1 is the program's own waiting and work between
// reports. The simulated device paces its reports by fixed deadlines (start + n x latency),
// so its sleeps add no drift; it runs on threads of this process.
#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "device/DeviceManager.h"
#include "device/VexaDevice.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedMonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int LatencyUs = 1000;

void refreshOnce(DeviceManager *manager)
{
    QEventLoop loop;
    QObject::connect(manager, &DeviceManager::refreshFinished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    manager->requestRefresh();
    loop.exec();
}

struct Run
{
    double wallSeconds = 0;
    qint64 reports = 0;
};

// One download of image into a fresh data directory below root.
bool download(const QString &image, const QString &dataDir, Run *run)
{
    QDir().mkpath(dataDir);
    ConfigHelper::instance()->setDataDirOverride(dataDir);
    auto backend = std::make_shared<SimulatedBackend>();
    MonitorFaults faults;
    faults.reportLatencyUs = LatencyUs;
    const int id = backend->attach(image, faults);
    auto manager = std::make_unique<DeviceManager>(nullptr, backend, 0);
    refreshOnce(manager.get());
    if (manager->devices().size() != 1) {
        std::fprintf(stderr, "the simulated monitor was not found\n");
        return false;
    }
    const std::shared_ptr<SimulatedMonitor> monitor = backend->monitor(id);
    const qint64 before = monitor->reportsReceived() + monitor->reportsSent();
    QString folder;
    QElapsedTimer wall;
    {
        QEventLoop loop;
        QObject::connect(
            manager.get(), &DeviceManager::deviceDownloadEnd, &loop,
            [&](const QString &path) {
                folder = path;
                loop.quit();
            },
            Qt::QueuedConnection);
        wall.start();
        manager->download(0);
        loop.exec();
    }
    run->wallSeconds = wall.nsecsElapsed() / 1e9;
    run->reports = monitor->reportsReceived() + monitor->reportsSent() - before;
    manager.reset();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "the download failed\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    vexa::initCoreResources();
    QTemporaryDir root;
    const QString image = root.filePath(QStringLiteral("monitor"));

    std::printf("writing the monitor image (3 h Holter)...\n");
    std::fflush(stdout);
    QProcess gen;
    gen.start(QStringLiteral(VEXA_MONITOR_GEN),
              {image, "--model", "3", "--sn", "PACE3H", "--days", "1", "--records-per-day", "3",
               "--holter-minutes", "180", "--seed", "11"});
    if (!gen.waitForFinished(-1) || gen.exitCode() != 0) {
        std::fprintf(stderr, "vexa-monitor-gen failed: %s\n",
                     gen.readAllStandardError().constData());
        return 1;
    }
    const QFileInfoList files = QDir(image).entryInfoList(QDir::Files, QDir::Size);
    qint64 bytes = 0;
    for (const QFileInfo &file : files)
        bytes += file.size();
    std::printf("monitor image:             %d files, %.1f KB; largest %s %.1f KB, next %s "
                "%.1f KB\n",
                int(files.size()), bytes / 1024.0, qPrintable(files.value(0).fileName()),
                files.value(0).size() / 1024.0, qPrintable(files.value(1).fileName()),
                files.value(1).size() / 1024.0);

    for (int i = 1; i <= 2; ++i) {
        Run run;
        if (!download(image, root.filePath(QStringLiteral("data%1").arg(i)), &run))
            return 1;
        const double linkSeconds = double(run.reports) * LatencyUs / 1e6;
        std::printf("run %d: reports %lld, link time %.3f s, wall %.3f s\n", i,
                    static_cast<long long>(run.reports), linkSeconds, run.wallSeconds);
        std::printf("wall / link time: %.4f (goal at most 1.02)\n", run.wallSeconds / linkSeconds);
    }
    return 0;
}
