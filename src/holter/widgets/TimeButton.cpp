/*
 * Draws the button's text itself, centred, in a report font sized from the button's height, and
 * blue while the pointer is over it.
 */
#include "holter/widgets/TimeButton.h"

#include "reports/paint/ReportFont.h"

#include <QPainter>

TimeButton::TimeButton(int minute, const QString &text, QWidget *parent)
    : QPushButton(text, parent), m_minute(minute)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
}

void TimeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The font size follows the height: 30 px gives 13, 12 px gives 10, and 6 px gives the floor
    // of 8.
    painter.setFont(ReportFont::font(qMax(8, qMin(height() - 2, 13))));
    painter.setPen(QPen(underMouse() ? QColor(0, 90, 200) : QColor(Qt::black), 1));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
