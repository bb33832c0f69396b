/*
 * Fits window sizes to the screen. available() takes the screen of the window's parent, else of
 * the window, else the primary screen, subtracts a frame allowance and keeps at least 320x240.
 * apply() bounds both the minimum and the preferred size by that area.
 */
#include "ui/common/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// Room a window manager takes for a frame and a title bar.
constexpr QSize FrameAllowance(16, 48);
} // namespace

QSize ScreenFit::available(const QWidget *window)
{
    const QWidget *anchor = window && window->parentWidget() ? window->parentWidget() : window;
    QScreen *screen = anchor ? anchor->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all nothing is bounded.
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // E.g. an available area of 1920x1040 gives 1904x992; 300x200 gives 284x152, raised to
    // 320x240.
    return (screen->availableGeometry().size() - FrameAllowance).expandedTo(QSize(320, 240));
}

void ScreenFit::apply(QWidget *window, const QSize &preferred, const QSize &minimum)
{
    const QSize room = available(window);
    const QSize least = minimum.isValid() ? minimum : window->minimumSize();
    window->setMinimumSize(least.boundedTo(room));
    // Raised to the minimum just set; e.g. preferred 2000x1200 with room 1904x992 gives 1904x992.
    window->resize(preferred.boundedTo(room).expandedTo(window->minimumSize()));
}
