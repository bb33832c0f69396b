/*
 * Writes the summary as a PDF through PagedReportWriter by painting it with a SummaryReportHelper.
 * If the helper rejects the record, paint returns -1 before any page is drawn.
 */
#include "reports/paint/SummaryReportOutput.h"

#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/SummaryReportHelper.h"

#include <QPdfWriter>

bool SummaryReportOutput::writePdf(const QString &path, const SummaryReportData &data,
                                   QString *error)
{
    return PagedReportWriter::writePdfFile(
        path, [&data](QPdfWriter *pdf) { return paint(pdf, data); }, error);
}

int SummaryReportOutput::paint(QPagedPaintDevice *device, const SummaryReportData &data)
{
    SummaryReportHelper helper;
    if (!helper.setRecord(data))
        return -1;
    return PagedReportWriter::paintOne(device, helper, true);
}
