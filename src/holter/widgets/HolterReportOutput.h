#pragma once

#include <QCoreApplication>

class BasePaintHelper;
class HolterReport;
class QWidget;

// Print and PDF of the two Holter reports (the whole recording and the one-minute strip),
// from their viewers. helper holds the report's data already; it is painted at the
// printer's or the PDF's resolution.
class HolterReportOutput
{
    Q_DECLARE_TR_FUNCTIONS(HolterReportOutput)

public:
    // Proposes "<patient name>_<yyyyMMddHHmmss of the start><nameSuffix>.pdf" in the save
    // dialog and writes every page whole or not at all; a failure is reported in a message
    // box and leaves no file. False when cancelled or failed.
    static bool savePdf(QWidget *parent, const HolterReport &report, BasePaintHelper &helper,
                        const QString &nameSuffix = QString());
    // Asks for a printer and prints the pages in the chosen range.
    static void print(QWidget *parent, BasePaintHelper &helper);
};
