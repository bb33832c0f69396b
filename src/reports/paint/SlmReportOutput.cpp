/*
 * Writes one sleep report as a PDF page, as a JPG image or as a CSV file of its samples. writePdf
 * hands PagedReportWriter a callback that loads the data into an SlmReportHelper and paints it as
 * a single page. render paints the same helper onto an in-memory page image, which writeJpg then
 * saves. writeCsv streams the SlmCsv output into an OutputFile and commits it.
 */
#include "reports/paint/SlmReportOutput.h"

#include "base/OutputFile.h"
#include "export/SlmCsv.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportImage.h"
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
            // If the helper rejects the data, the callback returns -1 instead of painting a page.
            if (!helper.setRecord(data))
                return -1;
            return PagedReportWriter::paintOne(pdf, helper, true);
        },
        error);
}

QImage SlmReportOutput::render(const SlmReportData &data)
{
    QImage image(ReportImage::PageWidth, ReportImage::PageHeight, QImage::Format_RGB32);
    // A null image, for example when the allocation fails, is returned as it is; writeJpg checks
    // for it.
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
    // The painter is attached only for the one paintPage call and detached again before the
    // QPainter on the stack is destroyed.
    helper.setPainter(&painter);
    helper.paintPage(QRectF(0, 0, ReportImage::PageWidth, ReportImage::PageHeight), 0);
    helper.setPainter(nullptr);
    return image;
}

bool SlmReportOutput::writeJpg(const QString &path, const SlmReportData &data, QString *error)
{
    const QImage image = render(data);
    // render returns a null image only when the page image could not be created.
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("not enough memory for the page image");
        return false;
    }
    return ReportImage::saveJpg(image, path, error);
}

bool SlmReportOutput::writeCsv(const QString &path, const SlmReportData &data, QString *error)
{
    OutputFile file(path);
    bool ok = file.open();
    if (ok) {
        // A short write is seen again by commit(), which then fails with the cause.
        SlmCsv::write(data, file.device());
        ok = file.commit();
    }
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
