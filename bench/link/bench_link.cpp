// Copies a 20 MB monitor image (normal files and a large "waveFile") through a simulated
// monitor without latency and prints the process CPU time as a ratio to the time the same
// reports take on a USB full-speed link (1 ms per 64-byte report).

#include "base/LogHelper.h"
#include "device/HidClass.h"
#include "device/XDumper2.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedMonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {
constexpr int NormalFiles = 640;
// The expected count one step further down is NormalFiles + 1, so the image must hold exactly
// these 640 normal files besides dev.dat and waveFile.
constexpr int NormalFileSize = 15625; // 640 x 15,625 = 10,000,000 bytes
constexpr int WaveFileSize = 10000000;

// Process CPU time rather than wall time: the simulated monitor has no latency, so this counts
// only the work the copy does on the host.
double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Deterministic noise per seed: the 32-bit state is stepped by a multiply-add that wraps modulo
// 2^32, and each byte takes the state's top 8 bits; different seeds make each file's contents
// differ.
QByteArray bytes(int size, quint32 seed)
{
    QByteArray data(size, '\0');
    for (int i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        data[i] = char(seed >> 24);
    }
    return data;
}

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Link debug output is switched off so that logging does not add to the measured CPU time.
    QLoggingCategory::setFilterRules(QStringLiteral("vexa.device.link.debug=false"));
    QTemporaryDir tmp;
    const QString image = tmp.path() + "/image";
    const QString out = tmp.path() + "/out";
    QDir().mkpath(image);
    QDir().mkpath(out);

    // A 30-byte device record, the same size as the buffer getDeviceInfo fills below, with the
    // text "BENCH001" at bytes 5 to 12.
    QByteArray info(30, '\0');
    info[0] = 0;
    info.replace(5, 8, "BENCH001");
    writeFile(image + "/dev.dat", info);
    QStringList names;
    for (int i = 0; i < NormalFiles; ++i) {
        const QString name = QStringLiteral("20240101%1").arg(i, 6, 10, QLatin1Char('0'));
        writeFile(image + "/" + name, bytes(NormalFileSize, quint32(i)));
        names.append(name);
    }
    writeFile(image + "/waveFile", bytes(WaveFileSize, 4242));

    auto backend = std::make_shared<SimulatedBackend>();
    // The backend serves the image folder as a monitor; the returned id gives both the path
    // HidClass opens and, after the copy, the monitor whose report counters are read.
    const int id = backend->attach(image);
    auto hid = std::make_shared<HidClass>(backend);
    hid->setPath(SimulatedBackend::pathOf(id));
    XDumper2 dumper(hid, nullptr);
    LogHelper log(tmp.path() + "/bench.log");
    dumper.setLog(&log);

    // Timing starts only after the image is written and the link objects exist; each step is
    // joined with &&, so after the first failure the later transfers are skipped.
    const double start = cpuSeconds();
    char record[30];
    bool ok = dumper.getDeviceInfo(record) && dumper.getFileCount() == NormalFiles + 1;
    for (const QString &name : qAsConst(names))
        ok = ok && dumper.readFile(out + "/" + name, name) == NormalFileSize;
    ok = ok && dumper.readLargeFile(out + "/waveFile", "waveFile", 10) == WaveFileSize;
    ok = ok && dumper.closeLink() == 1;
    const double cpu = cpuSeconds() - start;

    // The copies are checked against the image byte for byte, outside the timed part.
    for (const QString &name : qAsConst(names) + QStringList{"waveFile"})
        ok = ok && readFile(out + "/" + name) == readFile(image + "/" + name);
    if (!ok) {
        std::fprintf(stderr, "bench_link: the copy failed or differs from the image\n");
        return 1;
    }

    const std::shared_ptr<SimulatedMonitor> monitor = backend->monitor(id);
    // Reports in both directions each cost 1 ms on the real link; at 64 bytes a report, 20,000,000
    // bytes need at least 312,500 reports, so the baseline is at least about 312 s.
    const qint64 reports = monitor->reportsReceived() + monitor->reportsSent();
    const double linkSeconds = double(reports) * 0.001;
    const double ratio = cpu / linkSeconds;
    std::printf("link copy of %.1f MB (%d normal files, waveFile of %d bytes)\n",
                double(NormalFiles * NormalFileSize + WaveFileSize) / 1e6, NormalFiles,
                WaveFileSize);
    std::printf("reports: %lld (%lld out, %lld in)\n", static_cast<long long>(reports),
                static_cast<long long>(monitor->reportsReceived()),
                static_cast<long long>(monitor->reportsSent()));
    std::printf("USB full-speed link time (baseline): %.1f s\n", linkSeconds);
    std::printf("process CPU time: %.3f s\n", cpu);
    std::printf("ratio CPU / link time: %.5f (goal <= 0.01)\n", ratio);
    // Exit code 2 means the goal was missed, 1 that the copy failed.
    return ratio <= 0.01 ? 0 : 2;
}
