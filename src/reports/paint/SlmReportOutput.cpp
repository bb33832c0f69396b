#include "reports/paint/SlmReportOutput.h"

#include "app/OutputFile.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportImage.h"
#include "reports/paint/SlmCsv.h"
#include "reports/paint/SlmReportHelper.h"

#include <QIODevice>
#include <QPainter>
#include <QPdfWriter>

bool SlmReportOutput::writePdf(const QString &path, const SlmReportData &data, QString *error)
{
    return PagedReportWriter::writePdfFile(
        path,
        [&data](QPdfWriter *pdf) {
            SlmReportHelper helper;
            if (!helper.setRecord(data))
                return -1;
            PagedReportWriter writer(pdf, true);
            if (!writer.begin())
                return -1;
            writer.append(helper);
            return writer.end() ? writer.pagesWritten() : -1;
        },
        error);
}

QImage SlmReportOutput::render(const SlmReportData &data)
{
    QImage image(ReportImage::PageWidth, ReportImage::PageHeight, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // 5 pixels per millimetre, so that the image prints at its own size.
    image.setDotsPerMeterX(ReportImage::DotsPerMetre);
    image.setDotsPerMeterY(ReportImage::DotsPerMetre);
    image.fill(QColor(238, 243, 250));
    SlmReportHelper helper;
    helper.setRecord(data);
    helper.setScale(ReportImage::Scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBackgroundMode(Qt::OpaqueMode);
    helper.setPainter(&painter);
    helper.paintPage(QRectF(0, 0, ReportImage::PageWidth, ReportImage::PageHeight), 0);
    helper.setPainter(nullptr);
    return image;
}

bool SlmReportOutput::writeJpg(const QString &path, const SlmReportData &data, QString *error)
{
    const QImage image = render(data);
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("not enough memory for the image");
        return false;
    }
    return ReportImage::saveJpg(image, path, error);
}

bool SlmReportOutput::writeCsv(const QString &path, const SlmReportData &data, QString *error)
{
    const QByteArray bytes = SlmCsv::build(data);
    OutputFile file(path);
    bool saved = file.open();
    if (saved && file.device()->write(bytes) != bytes.size()) {
        if (error)
            *error = file.device()->errorString();
        file.cancel();
        return false;
    }
    saved = saved && file.commit();
    if (!saved && error)
        *error = file.errorString();
    return saved;
}
