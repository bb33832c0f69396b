/*
 * Shows a one-page sleep report. setScale sizes the page rectangle and the widget, and paintEvent
 * fills the background and paints page 0 into that rectangle.
 */
#include "reports/widgets/SlmReportWidget.h"

#include <QPaintEvent>
#include <QPainter>

SlmReportWidget::SlmReportWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("slmReportWidget"));
    setScale(m_scale);
}

void SlmReportWidget::setRecord(const SlmReportData &data)
{
    m_helper.setRecord(data);
    // Only page 0 is shown, so a new record changes no size and needs only a repaint.
    update();
}

void SlmReportWidget::setScale(double scale)
{
    m_scale = scale;
    m_helper.setScale(float(scale));
    m_pageRect = QRectF(0, scale, 210 * scale, 297 * scale);
    // At scale 5 the widget is 1050 x 1495 pixels.
    setFixedSize(qRound(m_pageRect.width()), qRound(m_pageRect.height() + 2 * scale));
    update();
}

void SlmReportWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(238, 243, 250));
    m_helper.setPainter(&painter);
    m_helper.paintPage(m_pageRect, 0);
    m_helper.setPainter(nullptr);
}
