/*
 * Lays the Holter report out as A4 pages stacked down one widget and paints them through a
 * HolterReportHelper. setRecording and relayout rebuild the page rectangles after the helper has
 * counted its pages. paintEvent lends the widget's painter to the helper only for the pages the
 * update region touches.
 */
#include "holter/widgets/HolterReportWidget.h"

#include "holter/paint/HolterReportHelper.h"

#include <QPaintEvent>
#include <QPainter>

HolterReportWidget::HolterReportWidget(QWidget *parent)
    : QWidget(parent), m_helper(new HolterReportHelper(this))
{}

void HolterReportWidget::setRecording(const HolterReport *report)
{
    HolterReportData data;
    data.report = report;
    m_helper->setRecord(data);
    relayout();
}

int HolterReportWidget::pageCount() const
{
    return m_helper->pageCount();
}

void HolterReportWidget::relayout()
{
    m_helper->setScale(Scale); // reads the rows per page and counts the pages
    // Pages are 297 mm tall but placed 298 mm apart, which leaves a 1 mm gap between them.
    const int step = int(298 * Scale);
    m_pages.clear();
    for (int i = 0; i < m_helper->pageCount(); ++i)
        m_pages.append(QRect(0, i * step, int(210 * Scale), int(297 * Scale)));
    // The height covers a full step for every page, the last page's gap included; with no pages
    // the height is zero.
    setFixedSize(int(210 * Scale + 1), m_helper->pageCount() * step);
    update();
}

void HolterReportWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    m_helper->setPainter(&painter);
    for (int i = 0; i < m_pages.size(); ++i) {
        // Pages outside the exposed rectangle are skipped, so scrolling repaints only the pages
        // that show.
        if (m_pages.at(i).intersects(event->rect()))
            m_helper->paintPage(m_pages.at(i), i);
    }
    m_helper->setPainter(nullptr);
}
