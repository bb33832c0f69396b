/*
 * Paints the strip report on screen. The widget lends its painter to a DetailReportHelper set to
 * Scale, paints the single page 0, and takes the painter back.
 */
#include "holter/widgets/DetailReportWidget.h"

#include "holter/paint/DetailReportHelper.h"

#include <QPainter>

DetailReportWidget::DetailReportWidget(QWidget *parent)
    : QWidget(parent), m_helper(new DetailReportHelper(this))
{
    m_helper->setScale(Scale);
    // One pixel larger than the page: 210 x 297 mm at 5 px/mm gives a 1051 x 1486 widget around a
    // 1050 x 1485 page rect.
    setFixedSize(int(210 * Scale + 1), int(297 * Scale + 1));
}

void DetailReportWidget::setRecording(const HolterReport *report, int minute)
{
    HolterReportData data;
    data.report = report;
    data.minute = minute;
    m_helper->setRecord(data);
    update();
}

QRect DetailReportWidget::pageRect() const
{
    return QRect(0, 0, int(210 * Scale), int(297 * Scale));
}

void DetailReportWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_helper->setPainter(&painter);
    m_helper->paintPage(pageRect(), 0);
    // Cleared so that the helper keeps no pointer to a painter that ends with this call.
    m_helper->setPainter(nullptr);
}
