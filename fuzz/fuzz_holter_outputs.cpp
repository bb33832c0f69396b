// Fuzzes the Holter outputs from a recording file on disk: the file goes through the same
// checked read as the summary, the report and the EDF+ export (size against the largest
// monitor file, header offsets, minutes against the summaries really there), then the report
// is paged and painted and the EDF+ recording built. No page count, summary value or signal
// may claim more than the file holds.
#include "export/EdfEquipment.h"
#include "export/HolterEdfBuilder.h"
#include "holter/HolterReport.h"
#include "holter/paint/HolterReportData.h"
#include "holter/paint/HolterReportHelper.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {
QTemporaryDir *folder = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    folder = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("recording"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
            __builtin_trap();
    }
    HolterReport report;
    if (!report.load(path)) {
        if (report.errorString().isEmpty() || report.isLoaded() || !report.minutes().empty())
            __builtin_trap();
        return 0;
    }
    // Every minute the report counts has its summary in the file, before the wave.
    const size_t minutes = report.minutes().size();
    if (size_t(report.minuteCount()) != minutes || 62 + minutes * 20 > size ||
        report.durationSeconds() / 60 != minutes)
        __builtin_trap();
    if (size_t(report.pauseCount()) > minutes)
        __builtin_trap();

    HolterReportData reportData;
    reportData.report = &report;
    HolterReportHelper helper;
    helper.setRecord(reportData);
    helper.setRowsPerPage(30); // 15 minutes a page
    if (helper.pageCount() < 1 || size_t(helper.pageCount()) > 1 + (minutes + 14) / 15)
        __builtin_trap();
    // The summary page and the last wave page, small: the geometry is the same at any scale.
    QImage image(210, 297, QImage::Format_RGB32);
    QPainter painter(&image);
    helper.setScale(1.0f);
    helper.setPainter(&painter);
    helper.paintPage(QRectF(0, 0, 210, 297), 0);
    if (helper.pageCount() > 1)
        helper.paintPage(QRectF(0, 0, 210, 297), helper.pageCount() - 1);
    helper.setPainter(nullptr);

    const EdfRecording edf = HolterEdfBuilder::build(report, EdfEquipment::of(QStringLiteral("F")));
    if (edf.signalList.isEmpty() || edf.signalList.first().size() != report.samples().size() ||
        size_t(edf.annotations.size()) > 4 * minutes)
        __builtin_trap();
    return 0;
}
