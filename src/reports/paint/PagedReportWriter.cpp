/*
 * Drives report painters over one paged device. begin() opens a QPainter and derives the scale
 * from the device's logical dpi. Each append() gives a helper that scale and painter and paints
 * its pages, numbering them across the whole session for the page range. end() closes the painter.
 * writePdfFile() wraps a paint callback in an OutputFile, so the PDF is committed only when pages
 * were produced.
 */
#include "reports/paint/PagedReportWriter.h"

#include "base/OutputFile.h"
#include "reports/paint/BasePaintHelper.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

void PagedReportWriter::preparePdf(QPdfWriter *pdf)
{
    pdf->setResolution(PdfResolution);
    pdf->setPageSize(QPageSize(QPageSize::A4));
    pdf->setPageOrientation(QPageLayout::Portrait);
    pdf->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PagedReportWriter::PagedReportWriter(QPagedPaintDevice *device, bool withWindow)
    : m_device(device), m_withWindow(withWindow)
{}

PagedReportWriter::~PagedReportWriter()
{
    end();
}

bool PagedReportWriter::writePdfFile(const QString &path,
                                     const std::function<int(QPdfWriter *)> &paint, QString *error)
{
    OutputFile out(path);
    bool ok = out.open();
    if (ok) {
        int pages = 0;
        {
            // The inner scope destroys the QPdfWriter before the commit, so the file is complete
            // when it is committed.
            QPdfWriter pdf(out.device());
            preparePdf(&pdf);
            pages = paint(&pdf);
        } // the writer's trailer is written by now
        // A result of 0 or -1 (paintOne's failure value) discards the partial file.
        if (pages <= 0) {
            out.cancel();
            if (error)
                *error = QStringLiteral("no page could be painted");
            return false;
        }
        ok = out.commit();
    }
    // Reached when the file could not be opened or committed; the message comes from OutputFile.
    if (!ok && error)
        *error = out.errorString();
    return ok;
}

void PagedReportWriter::setPageRange(int first, int last)
{
    m_firstPage = first;
    m_lastPage = last;
}

bool PagedReportWriter::begin()
{
    if (!m_device || !m_painter.begin(m_device))
        return false;
    // At 300 dpi this is about 11.81 px per mm.
    m_scale = m_device->logicalDpiX() / 25.4;
    // The window is truncated to whole pixels: 210 x 297 mm at 11.81 px per mm gives 2480 x 3507.
    if (m_withWindow)
        m_painter.setWindow(0, 0, int(BasePaintHelper::PageWidthMm * m_scale),
                            int(BasePaintHelper::PageHeightMm * m_scale));
    return true;
}

void PagedReportWriter::append(BasePaintHelper &helper)
{
    if (!m_painter.isActive())
        return;
    helper.setScale(float(m_scale));
    helper.setPainter(&m_painter);
    const QRectF page = BasePaintHelper::printPageRect(m_scale);
    for (int i = 0; i < helper.pageCount(); ++i) {
        // Numbering continues across appended reports, so a range of 3..4 can fall inside the
        // second report.
        const int number = ++m_pagesSeen;
        if ((m_firstPage > 0 && number < m_firstPage) || (m_lastPage > 0 && number > m_lastPage))
            continue;
        // Page breaks go only between painted pages, so pages skipped by the range add no blank
        // sheet.
        if (m_pages > 0)
            m_device->newPage();
        helper.paintPage(page, i);
        ++m_pages;
        if (m_pageDone)
            m_pageDone();
    }
    helper.setPainter(nullptr);
}

bool PagedReportWriter::end()
{
    // A writer that was never begun or is already ended counts as success, so the destructor's
    // call after an explicit end() does nothing.
    if (!m_painter.isActive())
        return true;
    return m_painter.end();
}

int PagedReportWriter::paintOne(QPagedPaintDevice *device, BasePaintHelper &helper, bool withWindow)
{
    PagedReportWriter writer(device, withWindow);
    if (!writer.begin())
        return -1;
    writer.append(helper);
    return writer.end() ? writer.pagesWritten() : -1;
}
