/*
 * Writes the trend report through a TrendReportHelper and PagedReportWriter, either into a PDF
 * file or onto a paged device.
 */
#include "reports/paint/TrendReportOutput.h"

#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/TrendReportHelper.h"

#include <QPdfWriter>

bool TrendReportOutput::writePdf(const QString &path, const TrendReportData &data, QString *error)
{
    return PagedReportWriter::writePdfFile(
        path, [&data](QPdfWriter *pdf) { return paint(pdf, data); }, error);
}

int TrendReportOutput::paint(QPagedPaintDevice *device, const TrendReportData &data)
{
    TrendReportHelper helper;
    // Data the helper rejects paints nothing and returns -1.
    if (!helper.setRecord(data))
        return -1;
    return PagedReportWriter::paintOne(device, helper, true);
}
