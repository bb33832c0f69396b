// EDF+ export of a 24-hour Holter recording written by vexa-monitor-gen: load the recording
// (HolterReport::load), build the EDF+ recording with every flagged minute annotated and write
// it whole through EdfWriter. Baseline, in the same run: read the recording's file and write
// as many bytes as the EDF+ file has, with stdio's buffered writes in blocks of one second of
// samples, to a file in the same folder. Prints the ratio (goal: <= 3).
//
//   ./bench_export [HOLTER_FILE] [repetitions]

#include "../support/BenchTools.h"
#include "export/HolterEdfBuilder.h"
#include "holter/HolterReport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using bench::median;
using bench::timeMs;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = bench::holterRecording(argc, argv, dir.path());
    if (path.isEmpty())
        return 1;
    const int reps = argc > 2 ? std::max(3, atoi(argv[2])) : 7;
    const QString edfPath = dir.filePath(QStringLiteral("export.edf"));
    const QString plainPath = dir.filePath(QStringLiteral("plain.bin"));

    const auto exportEdf = [&] {
        HolterReport report;
        if (!report.load(path) ||
            !HolterEdfBuilder::write(edfPath, report, QStringLiteral("Bench")))
            std::abort();
    };
    exportEdf();
    const qint64 edfBytes = QFile(edfPath).size();
    {
        HolterReport report;
        report.load(path);
        const EdfRecording rec = HolterEdfBuilder::build(report, QString());
        std::printf(
            "recording: %s, %zu samples, file %lld bytes; EDF+ %lld bytes, %d annotations\n",
            qPrintable(report.durationText()), report.samples().size(), QFile(path).size(),
            edfBytes, rec.annotations.size());
    }

    const size_t block = HolterReport::SamplesPerSecond * 2;
    const std::vector<char> bytes(block, 'x');
    const auto plain = [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
            std::abort();
        FILE *out = std::fopen(QFile::encodeName(plainPath).constData(), "wb");
        if (!out)
            std::abort();
        for (qint64 left = edfBytes; left > 0; left -= qint64(block))
            std::fwrite(bytes.data(), 1, size_t(std::min<qint64>(left, qint64(block))), out);
        if (std::fclose(out) != 0)
            std::abort();
    };

    // Alternating, so that both see the same page cache and machine load.
    std::vector<double> edf, baseline, load;
    for (int i = 0; i < reps; ++i) {
        edf.push_back(timeMs(exportEdf));
        baseline.push_back(timeMs(plain));
        load.push_back(timeMs([&] { HolterReport().load(path); }));
    }
    const double ratio = median(edf) / median(baseline);
    std::printf(
        "EDF+ export %.1f ms, plain read + buffered write %.1f ms, ratio %.2f (goal <= 3)\n",
        median(edf), median(baseline), ratio);
    std::printf("of the export, loading and decoding the recording alone: %.1f ms\n", median(load));
    return 0;
}
