/*
 * Draws one page of a recording from rows that HolterPageRows lays out. The layout uses the
 * report, the page number, RowsPerPage and the widget's rectangle inset by 2 px. A new report,
 * page or size goes through invalidate(), which drops the cached rows, schedules a repaint and
 * emits rowsChanged. The next call to rows() then lays them out again.
 */
#include "holter/widgets/RecordingPageWidget.h"

#include "holter/HolterReport.h"

#include <QPainter>

RecordingPageWidget::RecordingPageWidget(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills every pixel white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RecordingPageWidget::setRecording(const HolterReport *report)
{
    m_report = report;
    invalidate();
}

void RecordingPageWidget::setPage(int page)
{
    m_page = page;
    invalidate();
}

void RecordingPageWidget::invalidate()
{
    m_valid = false;
    m_rows.clear();
    update();
    emit rowsChanged();
}

const QVector<HolterPageRows::Row> &RecordingPageWidget::rows()
{
    // Without a report the cache stays empty and invalid, so painting shows a blank white page.
    if (!m_valid && m_report) {
        m_rows =
            HolterPageRows::rows(*m_report, m_page, RowsPerPage, rect().adjusted(2, 2, -2, -2));
        m_valid = true;
    }
    return m_rows;
}

void RecordingPageWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    for (const HolterPageRows::Row &row : rows())
        painter.drawPolyline(row.line);
}

void RecordingPageWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    invalidate();
}
