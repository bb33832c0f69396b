#pragma once

#include <QPoint>
#include <QPushButton>

// A draggable ruler handle. Dragging with the left button moves it along x (or y when
// vertical) by the pointer's movement, its position kept within [minimum, maximum], and
// emits cursorMove() after every step.
class CursorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CursorButton(bool vertical, QWidget *parent = nullptr);

    bool isVertical() const { return m_vertical; }
    // Bounds of the position along the axis (x, or y when vertical); 0 and 300 at first.
    void setRange(int minimum, int maximum);
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }

signals:
    void cursorMove();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const bool m_vertical;
    bool m_dragging = false;
    QPoint m_lastGlobal;
    int m_minimum = 0;
    int m_maximum = 300;
};
