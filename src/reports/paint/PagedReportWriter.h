#pragma once

#include <QPainter>

class BasePaintHelper;
class QFile;
class QPagedPaintDevice;
class QPdfWriter;

// Paints report page sequences onto one paged device (QPdfWriter, QPrinter) in one painter
// session. Each append() paints every page of one report at the device's resolution
// (scale = dots per inch / 25.4, page rectangle 210 x 297 mm), with newPage() before every
// page but the first of the whole session; a batch of records is one append() per record:
//
//     PagedReportWriter writer(&pdfWriter, true);
//     if (!writer.begin()) ...;
//     for (each record) { helper.setRecord(data); writer.append(helper); }
//     writer.end();
//
// The device should have full-page A4 portrait and zero margins (preparePdf() for a
// QPdfWriter, ReportPrinter::prepare() for a QPrinter).
class PagedReportWriter
{
public:
    static constexpr int PdfResolution = 300;
    // Every report PDF: 300 dpi, A4 portrait, all margins 0.
    static void preparePdf(QPdfWriter *pdf);
    // Closes a PDF file once its writer is gone. When nothing was painted or the data did not
    // reach the disk (disk full, ...), the half-written document is removed (only a regular
    // file, never a device or pipe the user chose) and false is returned.
    static bool finishPdfFile(QFile &file, bool painted);

    // withWindow: set the painter's window to the page rectangle (the PDF paths do).
    explicit PagedReportWriter(QPagedPaintDevice *device, bool withWindow = false);
    ~PagedReportWriter();

    bool begin();
    void append(BasePaintHelper &helper);
    bool end();

    double scale() const { return m_scale; }
    int pagesWritten() const { return m_pages; }
    QPainter *painter() { return &m_painter; }

private:
    QPagedPaintDevice *m_device;
    bool m_withWindow;
    QPainter m_painter;
    double m_scale = 0.0;
    int m_pages = 0;
};
