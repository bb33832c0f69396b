#pragma once

#include <QPainter>
#include <QString>

#include <functional>
#include <utility>

class BasePaintHelper;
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
    // Writes one PDF file whole or not at all (OutputFile). paint draws the document on a
    // writer prepared by preparePdf() and returns the pages it painted (0 or less: failed).
    // True only when pages were painted and the file is complete on disk; otherwise there is
    // no file at path (an earlier one stays untouched) and error, if given, says why.
    static bool writePdfFile(const QString &path, const std::function<int(QPdfWriter *)> &paint,
                             QString *error = nullptr);

    // Paints one report as a whole session: the pages painted, or -1 when the device could
    // not be painted on (the form writePdfFile() expects of its paint function).
    static int paintOne(QPagedPaintDevice *device, BasePaintHelper &helper,
                        bool withWindow = false);

    // withWindow: set the painter's window to the page rectangle (the PDF paths do).
    explicit PagedReportWriter(QPagedPaintDevice *device, bool withWindow = false);
    ~PagedReportWriter();

    // Paints only pages first ... last of the whole session (1-based, inclusive; 0 leaves
    // that end open): a page range chosen in a print dialog. Call before the first append().
    void setPageRange(int first, int last);
    // Called after every page painted (a long report lets a progress dialog paint).
    void setPageDone(std::function<void()> pageDone) { m_pageDone = std::move(pageDone); }

    bool begin();
    void append(BasePaintHelper &helper);
    bool end();

    double scale() const { return m_scale; }
    // Pages painted onto the device (those in the page range).
    int pagesWritten() const { return m_pages; }
    QPainter *painter() { return &m_painter; }

private:
    QPagedPaintDevice *m_device;
    bool m_withWindow;
    QPainter m_painter;
    double m_scale = 0.0;
    int m_pages = 0;
    int m_pagesSeen = 0; // pages of the session so far, painted or left out
    int m_firstPage = 0;
    int m_lastPage = 0;
    std::function<void()> m_pageDone;
};
