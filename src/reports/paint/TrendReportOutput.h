#pragma once

#include <QString>

class QPagedPaintDevice;
struct TrendReportData;

// The trend report as a PDF file (300 dpi, A4 portrait, margins 0), written whole or not at
// all (OutputFile), or onto a prepared paged device (a printer).
class TrendReportOutput
{
public:
    // False (no file, an earlier one untouched, error set) when it could not be written.
    static bool writePdf(const QString &path, const TrendReportData &data,
                         QString *error = nullptr);
    // Paints every page on device; the pages painted (0 or less: failed).
    static int paint(QPagedPaintDevice *device, const TrendReportData &data);
};
