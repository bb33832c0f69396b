#pragma once

class QPrinter;

// The printer set-up shared by every report print path: full page with all margins 0 mm,
// so that page rectangles start at the paper's corner. Create the printer in
// QPrinter::HighResolution mode and call this after the print dialog was accepted.
class ReportPrinter
{
public:
    static void prepare(QPrinter *printer);
};
