// Holter benchmark on a 24-hour packed recording written by vexa-monitor-gen, offscreen.
//   load:   HolterReport::load() against a plain read of the file plus a memcpy of its
//           decoded bytes (goal: ratio <= 5);
//   paint:  one full-recording page (row layout with min/max reduction and drawing) against
//           drawing the same page's precomputed polylines alone (goal: ratio <= 1.25);
//   screen: screening the 1,440 minutes with every criterion on (time only).
//
//   QT_QPA_PLATFORM=offscreen ./bench_holter [HOLTER_FILE] [repetitions]

#include "../support/BenchTools.h"
#include "holter/HolterReport.h"
#include "holter/paint/HolterPageRows.h"
#include "holter/widgets/RecordingPageWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using bench::median;
using bench::timeMs;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = bench::holterRecording(argc, argv, dir.path());
    if (path.isEmpty())
        return 1;
    const int reps = argc > 2 ? std::max(3, atoi(argv[2])) : 9;

    HolterReport report;
    if (!report.load(path)) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(path));
        return 1;
    }
    const std::vector<qint16> decoded = report.samples();
    std::printf("recording: %s, %d minutes, %zu samples, file %lld bytes\n",
                qPrintable(report.durationText()), report.minuteCount(), decoded.size(),
                QFile(path).size());

    // Load against read + memcpy, alternating so that both see the same page cache.
    std::vector<double> load, plain;
    for (int i = 0; i < reps; ++i) {
        load.push_back(timeMs([&] { report.load(path); }));
        plain.push_back(timeMs([&] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            const QByteArray bytes = file.readAll();
            std::vector<qint16> copy(decoded.size());
            std::memcpy(copy.data(), decoded.data(), decoded.size() * sizeof(qint16));
            if (bytes.isEmpty() || copy.empty())
                std::abort();
        }));
    }
    const double loadRatio = median(load) / median(plain);
    std::printf("load:   %.1f ms, plain read + memcpy %.1f ms, ratio %.2f (goal <= 5)\n",
                median(load), median(plain), loadRatio);

    // A page in the middle of the day, at the size of the view's drawing area.
    const QSize size(1040, 720);
    const int page = 48;
    RecordingPageWidget widget;
    widget.resize(size);
    widget.setRecording(&report);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const QVector<HolterPageRows::Row> rows =
        HolterPageRows::rows(report, page, RecordingPageWidget::RowsPerPage,
                             QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2));
    std::vector<double> paint, lines;
    for (int i = 0; i < reps * 3; ++i) {
        paint.push_back(timeMs([&] {
            widget.setPage(page); // the rows are laid out again
            widget.render(&image);
        }));
        lines.push_back(timeMs([&] {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
            painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            for (const HolterPageRows::Row &row : rows)
                painter.drawPolyline(row.line);
        }));
    }
    const double paintRatio = median(paint) / median(lines);
    std::printf("paint:  %.2f ms per page, polylines alone %.2f ms, ratio %.2f (goal <= 1.25)\n",
                median(paint), median(lines), paintRatio);

    std::vector<double> screen;
    size_t found = 0;
    for (int i = 0; i < reps * 10; ++i)
        screen.push_back(
            timeMs([&] { found = report.screen(50, 120, 120, 480, 2, true, true).size(); }));
    std::printf("screen: %.3f ms for %zu minutes, %zu strips found\n", median(screen),
                report.minutes().size(), found);
    return 0;
}
