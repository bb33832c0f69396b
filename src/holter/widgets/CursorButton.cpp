/*
 * Makes a push button work as a drag handle. A left press records the pointer's global position.
 * While dragging, each move shifts the button along its one axis by the pointer's change since the
 * last event, clamped to the range, and emits cursorMove(). A left release ends the drag. Press
 * and release still reach QPushButton; moves during a drag do not.
 */
#include "holter/widgets/CursorButton.h"

#include <QMouseEvent>

CursorButton::CursorButton(bool vertical, QWidget *parent)
    : QPushButton(parent), m_vertical(vertical)
{
    setCursor(vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    setFocusPolicy(Qt::NoFocus);
}

void CursorButton::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it, so qBound never gets reversed bounds;
    // setRange(50, 20) gives [50, 50].
    m_maximum = qMax(minimum, maximum);
}

void CursorButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Global coordinates, because the button moves under the pointer and local positions would
        // shift with it.
        m_lastGlobal = event->globalPos();
    }
    QPushButton::mousePressEvent(event);
}

void CursorButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QPushButton::mouseMoveEvent(event);
        return;
    }
    const QPoint delta = event->globalPos() - m_lastGlobal;
    // Each event becomes the new reference, so the deltas add up. A move the clamp swallows is
    // lost, and the handle then trails the pointer instead of jumping.
    m_lastGlobal = event->globalPos();
    if (m_vertical)
        move(x(), qBound(m_minimum, y() + delta.y(), m_maximum));
    else
        move(qBound(m_minimum, x() + delta.x(), m_maximum), y());
    emit cursorMove();
}

void CursorButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QPushButton::mouseReleaseEvent(event);
}
