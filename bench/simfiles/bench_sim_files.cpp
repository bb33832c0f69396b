// Copies the same 200 files through a simulated monitor whose image holds 200 files and
// through one whose image holds 20,000, after the file count a download asks first, and
// prints the CPU time of the large image as a ratio to that of the small one (the baseline,
// measured in the same run). A monitor that lists its image for every request makes the
// ratio grow with the image; one that keeps its list keeps it near 1.

#include "base/LogHelper.h"
#include "device/HidClass.h"
#include "device/XDumper2.h"
#include "sim/SimulatedBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {
constexpr int Copied = 200;
constexpr int LargeImage = 20000;

double cpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QString fileName(int i)
{
    return QStringLiteral("20240101%1").arg(i, 6, 10, QLatin1Char('0'));
}

bool writeImage(const QString &dir, int files)
{
    QDir().mkpath(dir);
    QByteArray info(30, '\0');
    info.replace(5, 8, "BENCHSIM");
    bool ok = writeFile(dir + "/dev.dat", info);
    for (int i = 0; ok && i < files; ++i)
        ok = writeFile(dir + "/" + fileName(i), QByteArray(16, char('a' + i % 26)));
    return ok;
}

// CPU seconds to copy the first Copied files of image; negative when a copy failed.
double copyFirstFiles(const QString &image, const QString &out)
{
    auto backend = std::make_shared<SimulatedBackend>();
    const int id = backend->attach(image);
    auto hid = std::make_shared<HidClass>(backend);
    hid->setPath(SimulatedBackend::pathOf(id));
    XDumper2 dumper(hid, nullptr);
    LogHelper log(out + "/bench.log");
    dumper.setLog(&log);
    QDir().mkpath(out);
    char record[30];
    // A download asks for the file count first, which lists the image once.
    if (!dumper.getDeviceInfo(record) || dumper.getFileCount() <= 0)
        return -1;
    const double start = cpuSeconds();
    for (int i = 0; i < Copied; ++i) {
        if (dumper.readFile(out + "/" + fileName(i), fileName(i)) != 16)
            return -1;
    }
    const double cpu = cpuSeconds() - start;
    dumper.closeLink();
    return cpu;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("vexa.device.link.debug=false"));
    QTemporaryDir tmp;
    const QString small = tmp.path() + "/small";
    const QString large = tmp.path() + "/large";
    if (!writeImage(small, Copied) || !writeImage(large, LargeImage)) {
        std::fprintf(stderr, "bench_sim_files: cannot write the images\n");
        return 1;
    }
    // An image changed within the last two seconds is listed for every request; let both
    // settle as a monitor's image does.
    QThread::sleep(3);
    const double baseline = copyFirstFiles(small, tmp.path() + "/out-small");
    const double measured = copyFirstFiles(large, tmp.path() + "/out-large");
    if (baseline <= 0 || measured < 0) {
        std::fprintf(stderr, "bench_sim_files: a copy failed\n");
        return 1;
    }
    const double ratio = measured / baseline;
    std::printf("%d files copied from an image of %d files: %.3f s CPU (baseline)\n", Copied,
                Copied, baseline);
    std::printf("%d files copied from an image of %d files: %.3f s CPU\n", Copied, LargeImage,
                measured);
    std::printf("ratio large / small image: %.2f (goal <= 2)\n", ratio);
    return ratio <= 2 ? 0 : 2;
}
