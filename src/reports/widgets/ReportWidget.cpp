/*
 * Paints a multi-page ECG report. setScale derives the page rectangles and the fixed size from the
 * page count, and paintEvent paints only the pages that meet the exposed area.
 */
#include "reports/widgets/ReportWidget.h"

#include <QPaintEvent>
#include <QPainter>

ReportWidget::ReportWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("reportWidget"));
    setScale(m_scale);
}

void ReportWidget::setRecord(const EcgReportData &data)
{
    // The new record may have a different page count, so the rectangles and size are rebuilt.
    m_helper.setRecord(data);
    setScale(m_scale);
}

void ReportWidget::setScale(double scale)
{
    m_scale = scale;
    m_helper.setScale(float(scale));
    m_pageRects.clear();
    // At scale 5, page 1 starts at y = 1500 while page 0 ends at 1490, leaving a 2 mm gap.
    for (int i = 0; i < m_helper.pageCount(); ++i)
        m_pageRects.append(QRectF(0, i * 299 * scale + scale, 210 * scale, 297 * scale));
    setFixedSize(qRound(210 * scale + 1), qRound(m_helper.pageCount() * 299 * scale));
    update();
}

void ReportWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor(238, 243, 250));
    m_helper.setPainter(&painter);
    for (int i = 0; i < m_pageRects.size(); ++i) {
        if (m_pageRects.at(i).toRect().intersects(event->rect()))
            m_helper.paintPage(m_pageRects.at(i), i);
    }
    m_helper.setPainter(nullptr);
}
