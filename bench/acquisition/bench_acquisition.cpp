// Downloads and imports a monitor image with a 24-hour Holter recording and about 5,000
// other records through the simulated link (no latency), and prints the process CPU time
// as a ratio to the time the same reports take on a USB full-speed link (1 ms per report).
// The simulated device side runs in this process, so its CPU time counts against the ratio.
#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "device/DeviceManager.h"
#include "device/VexaDevice.h"
#include "import/DownloadImporter.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedMonitor.h"
#include "store/DbOperator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <sys/resource.h>

#include <cstdio>

namespace {

// Adds user and system CPU time of the whole process, so the simulated device threads count as
// well. Seconds and microseconds are summed apart, then joined: 2 s + 300,000 µs user and 1 s +
// 900,000 µs system give 3 + 1.2 = 4.2 s.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Blocks in a local event loop until the manager reports a finished scan. The connection is
// queued, so a signal emitted during requestRefresh is delivered only once exec is running, and
// the quit is not lost.
void refreshOnce(DeviceManager *manager)
{
    QEventLoop loop;
    QObject::connect(manager, &DeviceManager::refreshFinished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    manager->requestRefresh();
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The link's per-piece traces would measure the terminal, not the download.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    vexa::initCoreResources();
    // Holds both the generated image and the data directory; the whole tree is removed when main
    // returns.
    QTemporaryDir root;
    const QString image = root.filePath(QStringLiteral("monitor"));
    const QString dataDir = root.filePath(QStringLiteral("data"));

    std::printf("writing the monitor image (24 h Holter, ~5,000 records)...\n");
    std::fflush(stdout);
    QProcess gen;
    // 50 days of 100 records give the 5,000 records, and 1440 minutes give the 24-hour Holter
    // recording; the fixed seed makes every run use the same image.
    gen.start(QStringLiteral(VEXA_MONITOR_GEN),
              {image, "--model", "3", "--sn", "BENCH24H", "--days", "50", "--records-per-day",
               "100", "--holter-minutes", "1440", "--seed", "7"});
    if (!gen.waitForFinished(-1) || gen.exitCode() != 0) {
        std::fprintf(stderr, "vexa-monitor-gen failed: %s\n",
                     gen.readAllStandardError().constData());
        return 1;
    }

    QDir().mkpath(dataDir);
    // The override is set before openDatabase, which is called without a path of its own.
    ConfigHelper::instance()->setDataDirOverride(dataDir);
    DbOperator::instance()->openDatabase();
    auto backend = std::make_shared<SimulatedBackend>();
    const int id = backend->attach(image);
    // download(0) below addresses the first found device; the check that follows makes sure the
    // refresh found exactly one.
    auto manager = std::make_unique<DeviceManager>(nullptr, backend, 0);
    refreshOnce(manager.get());
    if (manager->devices().size() != 1) {
        std::fprintf(stderr, "the simulated monitor was not found\n");
        return 1;
    }
    const std::shared_ptr<SimulatedMonitor> monitor = backend->monitor(id);
    // The counters are cumulative and the refresh already exchanged reports. The count taken here
    // is subtracted at the end, so only the download's reports enter the baseline.
    const qint64 reportsBefore = monitor->reportsReceived() + monitor->reportsSent();

    QElapsedTimer wall;
    wall.start();
    // Both clocks start after generation, refresh and database opening, so none of those are
    // measured.
    const double cpuStart = cpuSeconds();
    QString folder;
    {
        QEventLoop loop;
        QObject::connect(
            manager.get(), &DeviceManager::deviceDownloadEnd, &loop,
            [&](const QString &path) {
                folder = path;
                loop.quit();
            },
            Qt::QueuedConnection);
        manager->download(0);
        loop.exec();
    }
    // A sample between the phases splits the CPU total into the download part and the import part
    // printed below.
    const double cpuDownload = cpuSeconds();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "the download failed\n");
        return 1;
    }
    DownloadImporter importer(dataDir);
    const bool imported = importer.import(folder);
    const double cpuEnd = cpuSeconds();
    const qint64 wallMs = wall.elapsed();
    if (!imported) {
        std::fprintf(stderr, "the import failed: %s\n", qPrintable(importer.errorText()));
        return 1;
    }

    // Example: 120,000 reports before and 2,120,000 after give 2,000,000 reports for the download.
    const qint64 reports = monitor->reportsReceived() + monitor->reportsSent() - reportsBefore;
    QSqlQuery query(DbOperator::instance()->connection());
    query.exec(QStringLiteral("select count(*) from tb_devCheck"));
    query.next();
    const int records = query.value(0).toInt();
    // QDir's default filter lists "." and ".." too, hence minus 2: 5,002 entries mean 5,000 files.
    const int files = QDir(dataDir + QStringLiteral("/BENCH24H")).count() - 2;

    // One report per millisecond, so 2,000,000 reports make 2,000 s of link time; the 0.01 goal
    // then allows at most 20 s of CPU.
    const double usbSeconds = double(reports) / 1000.0;
    const double cpu = cpuEnd - cpuStart;
    std::printf("records imported:          %d (%d per-record files placed)\n", records, files);
    std::printf("HID reports exchanged:     %lld\n", static_cast<long long>(reports));
    std::printf("baseline, USB link time:   %.1f s (1 ms per report)\n", usbSeconds);
    std::printf("CPU time, download:        %.3f s\n", cpuDownload - cpuStart);
    std::printf("CPU time, import + place:  %.3f s\n", cpuEnd - cpuDownload);
    std::printf("wall time:                 %.3f s\n", wallMs / 1000.0);
    std::printf("ratio CPU / USB link time: %.4f (goal at most 0.01)\n", cpu / usbSeconds);
    // Destroys the manager first, while the monitor handle and backend it works with are still
    // held here.
    manager.reset();
    return 0;
}
