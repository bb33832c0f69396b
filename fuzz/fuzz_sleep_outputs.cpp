// Fuzzes the sleep outputs. The input is an 18-byte Sleep Monitor record (its summary, as in
// slm.dat) followed by the record's oximetry file; the file goes through the same checked
// read as the viewer and vexa-cli sleep-report, then the CSV is written and the page painted.
// The CSV holds two header lines and one line per sample, nothing else.
#include "export/SlmCsv.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "reports/paint/SlmReportContent.h"
#include "reports/paint/SlmReportHelper.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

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
    if (size < sizeof(SlmRecord))
        return 0;
    SlmRecord record;
    std::memcpy(static_cast<void *>(&record), data, sizeof(record));
    const QString path = folder->filePath(QStringLiteral("oximetry"));
    const qint64 fileSize = qint64(size - sizeof(record));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char *>(data) + sizeof(record), fileSize) != fileSize)
            __builtin_trap();
    }
    QString error;
    std::unique_ptr<SlmReportContent> content(
        SlmReportContent::load(record, path, CheckUser(), nullptr, &error));
    if (!content)
        __builtin_trap(); // a small file that is there is always read
    const SlmReportData reportData = content->reportData();
    if (qint64(reportData.sampleCount) != fileSize / 2)
        __builtin_trap();

    QByteArray csv;
    QBuffer buffer(&csv);
    buffer.open(QIODevice::WriteOnly);
    if (!SlmCsv::write(reportData, &buffer) || csv.count('\n') != 2 + reportData.sampleCount)
        __builtin_trap();

    QImage image(210, 297, QImage::Format_RGB32);
    QPainter painter(&image);
    SlmReportHelper helper;
    helper.setRecord(reportData);
    helper.setScale(1.0f);
    helper.setPainter(&painter);
    helper.paintPage(QRectF(0, 0, 210, 297), 0);
    helper.setPainter(nullptr);
    return 0;
}
