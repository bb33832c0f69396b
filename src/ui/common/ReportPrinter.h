#pragma once

class PagedReportWriter;
class QPrinter;
class QWidget;

// The printer set-up shared by every report print path. Create the printer in
// QPrinter::HighResolution mode and let choose() ask for it:
//
//     QPrinter printer(QPrinter::HighResolution);
//     if (!ReportPrinter::choose(&printer, parent))
//         return;
//     PagedReportWriter writer(&printer);
//     ReportPrinter::limitPages(&printer, &writer);
//
// The dialog offers A4 portrait (the user may still change it) and a page range; once
// accepted the printer prints the full page with all margins 0 mm, so that page rectangles
// start at the paper's corner.
class ReportPrinter
{
public:
    // Shows the print dialog; false when it was cancelled. pageCount (when known) bounds the
    // range the user can enter.
    static bool choose(QPrinter *printer, QWidget *parent, int pageCount = 0);
    // Full page, margins 0 mm (choose() does it after the dialog).
    static void prepare(QPrinter *printer);
    // Hands the page range chosen in the dialog to writer; all pages when none was chosen.
    static void limitPages(const QPrinter *printer, PagedReportWriter *writer);
};
