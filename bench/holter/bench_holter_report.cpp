// The Holter report of a 24-hour recording written by vexa-monitor-gen, as a PDF at 300 dpi
// with 30 rows (15 minutes) per page: 97 pages. Baseline, in the same run: a PDF of the
// same page count holding only the same wave polylines, drawn with an explicit pen in whole
// device pixels. Prints time and size ratios (goals: time <= 1.3, size <= 1.1).
//
//   QT_QPA_PLATFORM=offscreen ./bench_holter_report [HOLTER_FILE] [repetitions]

#include "../support/BenchTools.h"

#include "holter/HolterReport.h"
#include "holter/paint/HolterPageRows.h"
#include "holter/paint/HolterReportHelper.h"
#include "reports/paint/PagedReportWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using bench::median;
using bench::timeMs;

namespace {

// Returns the document's page count.
int writeReport(const HolterReport &report, const QString &path)
{
    int pages = 0;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    {
        QPdfWriter pdf(&file);
        PagedReportWriter::preparePdf(&pdf);
        HolterReportHelper helper;
        HolterReportData data;
        data.report = &report;
        helper.setRecord(data);
        helper.setRowsPerPage(30);
        PagedReportWriter writer(&pdf);
        writer.begin();
        writer.append(helper);
        writer.end();
        pages = writer.pagesWritten();
    }
    file.close();
    return pages;
}

void writeBaseline(const HolterReport &report, const QString &path, int pages)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    {
        QPdfWriter pdf(&file);
        PagedReportWriter::preparePdf(&pdf);
        const double scale = PagedReportWriter::PdfResolution / 25.4;
        HolterReportHelper geometry;
        HolterReportData data;
        data.report = &report;
        geometry.setRecord(data);
        geometry.setScale(float(scale));
        const QRect rows = geometry.rowsRect(BasePaintHelper::printPageRect(scale));
        QPainter painter(&pdf);
        const QPen pen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        for (int p = 1; p < pages; ++p) {
            pdf.newPage(); // the first page stays blank, as many pages as the report
            painter.setPen(pen);
            for (const HolterPageRows::Row &row : HolterPageRows::rows(report, p, 30, rows))
                painter.drawPolyline(row.line);
        }
    }
    file.close();
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = bench::holterRecording(argc, argv, dir.path());
    const int reps = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    HolterReport report;
    if (path.isEmpty() || !report.load(path)) {
        std::fprintf(stderr, "no recording\n");
        return 1;
    }
    const QString reportPdf = dir.filePath(QStringLiteral("report.pdf"));
    const QString baselinePdf = dir.filePath(QStringLiteral("baseline.pdf"));
    std::vector<double> reportMs, baselineMs;
    int pages = 0;
    for (int i = 0; i < reps; ++i) {
        reportMs.push_back(timeMs([&] { pages = writeReport(report, reportPdf); }));
        baselineMs.push_back(timeMs([&] { writeBaseline(report, baselinePdf, pages); }));
    }
    const double reportSize = QFile(reportPdf).size();
    const double baselineSize = QFile(baselinePdf).size();
    std::printf("report:   %d pages, %.0f ms, %.1f MB\n", pages, median(reportMs),
                reportSize / 1e6);
    std::printf("baseline: %d pages, %.0f ms, %.1f MB\n", pages, median(baselineMs),
                baselineSize / 1e6);
    std::printf("time ratio %.2f (goal <= 1.3), size ratio %.2f (goal <= 1.1)\n",
                median(reportMs) / median(baselineMs), reportSize / baselineSize);
    return 0;
}
