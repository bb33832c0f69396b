#pragma once

#include <QString>

class QPagedPaintDevice;
struct SummaryReportData;

// The summary for the doctor as a PDF file (300 dpi, A4 portrait, margins 0), written whole
// or not at all (OutputFile), or onto a prepared paged device (a printer).
class SummaryReportOutput
{
public:
    // False (no file, an earlier one untouched, error set) when it could not be written.
    static bool writePdf(const QString &path, const SummaryReportData &data,
                         QString *error = nullptr);
    // Paints every page on device; the pages painted (0 or less: failed).
    static int paint(QPagedPaintDevice *device, const SummaryReportData &data);
};
