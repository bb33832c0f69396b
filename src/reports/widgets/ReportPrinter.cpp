/*
 * Puts a QPrinter into full-page mode with zero-millimetre margins on every side.
 */
#include "reports/widgets/ReportPrinter.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

void ReportPrinter::prepare(QPrinter *printer)
{
    printer->setFullPage(true);
    printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}
