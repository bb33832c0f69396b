/*
 * Sets up a QPrinter for reports. choose() sets A4 portrait before the print dialog, so that is
 * what the dialog offers, enables the page range, and on acceptance calls prepare() for a full
 * page with zero margins. limitPages() then hands the dialog's range to a PagedReportWriter
 * created on that printer.
 */
#include "ui/common/ReportPrinter.h"

#include "reports/paint/PagedReportWriter.h"
#include "ui/common/DialogSeam.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

bool ReportPrinter::choose(QPrinter *printer, QWidget *parent, int pageCount)
{
    // Reports are drawn on A4 portrait; on other paper their bottom would be cut off.
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // With pageCount 0 the dialog keeps its own range bounds.
    if (pageCount > 0)
        dialog.setMinMax(1, pageCount);
    if (DialogSeam::exec(&dialog) != QDialog::Accepted)
        return false;
    prepare(printer);
    return true;
}

void ReportPrinter::prepare(QPrinter *printer)
{
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

void ReportPrinter::limitPages(const QPrinter *printer, PagedReportWriter *writer)
{
    // Only an explicit page range limits the writer; any other print range leaves it printing
    // every page.
    if (printer->printRange() == QPrinter::PageRange)
        writer->setPageRange(printer->fromPage(), printer->toPage());
}
