#pragma once

#include <QSize>

class QWidget;

// Sizes a window for the screen it opens on: its default size and minimum size are the
// given ones where they fit, and at most the screen's available area (less room for the
// window frame and title bar) where they do not.
class ScreenFit
{
public:
    // The available area of the screen window opens on (its parent's, else the primary
    // one), less the frame allowance.
    static QSize available(const QWidget *window);
    // Resizes window to preferred and sets its minimum to minimum, both bounded by
    // available(); an empty minimum leaves the minimum alone but bounds the current one.
    static void apply(QWidget *window, const QSize &preferred, const QSize &minimum = QSize());
};
