/*
 * Draws the strip view's three layers onto a strip rect: the paper grid, the calibration marks to
 * the left of and below it, and a minute's wave rows. A row is strip.height() / Rows high, and one
 * millivolt is half a row in both the pulse and the wave, so the pulse shows the wave's own scale.
 * Each method saves and restores the painter.
 */
#include "holter/paint/HolterStripPainter.h"

#include "base/LocaleFormats.h"
#include "holter/HolterReport.h"
#include "holter/paint/WaveRowPolyline.h"

#include <QPainter>

HolterStripPainter::HolterStripPainter(double lineWidth)
    : m_fine(QColor(255, 192, 203), lineWidth), m_medium(QColor(255, 122, 122), lineWidth),
      m_major(QColor(255, 0, 0), lineWidth), m_wave(Qt::black, lineWidth * 1.2)
{
    for (QPen *pen : {&m_fine, &m_medium, &m_major, &m_wave}) {
        pen->setCapStyle(Qt::SquareCap);
        pen->setJoinStyle(Qt::BevelJoin);
    }
}

void HolterStripPainter::paintGrid(QPainter &painter, const QRectF &strip) const
{
    painter.save();
    // Fine lines first, so that medium and major lines lie on top of them.
    const int lines = Rows * 20;
    // There are Rows × 20 fine divisions down and 250 across 10 s, so a small division is 0.04 s
    // wide. Every 5th line is medium, and every 20th line down or 25th across is major, which
    // marks rows and seconds.
    const double dy = strip.height() / lines;
    const double dx = strip.width() / 250.0;
    // One pass per pen, each drawing only the lines of its kind, so every line is drawn once in
    // its own colour.
    for (const QPen *pen : {&m_fine, &m_medium, &m_major}) {
        painter.setPen(*pen);
        for (int i = 0; i <= lines; ++i) {
            const QPen &want = i % 20 == 0 ? m_major : i % 5 == 0 ? m_medium : m_fine;
            if (&want != pen)
                continue;
            const double y = strip.top() + i * dy;
            painter.drawLine(QPointF(strip.left(), y), QPointF(strip.right(), y));
        }
        for (int i = 0; i <= 250; ++i) {
            const QPen &want = i % 25 == 0 ? m_major : i % 5 == 0 ? m_medium : m_fine;
            if (&want != pen)
                continue;
            const double x = strip.left() + i * dx;
            painter.drawLine(QPointF(x, strip.top()), QPointF(x, strip.bottom()));
        }
    }
    painter.restore();
}

void HolterStripPainter::paintCalibration(QPainter &painter, const QRectF &strip) const
{
    const double rowHeight = strip.height() / Rows;
    const double mv = rowHeight * 0.5;
    const double second = strip.width() / 10.0;
    const double step = second / 5.0; // 0.2 s
    // The pulse's baseline is the bottom of the first row, the same line the first wave row is
    // drawn on.
    const double base = strip.top() + rowHeight;
    const double right = strip.left() - mv * 0.1;
    const double left = right - step * 2;
    painter.save();
    painter.setPen(m_wave);
    // The pulse is 0.4 s wide and ends a tenth of a millivolt's height left of the strip: 0.1 s
    // flat, 0.2 s raised by 1 mV, then 0.1 s flat again.
    const QPointF pulse[] = {{left, base},
                             {left + step * 0.5, base},
                             {left + step * 0.5, base - mv},
                             {left + step * 1.5, base - mv},
                             {left + step * 1.5, base},
                             {right, base}};
    painter.drawPolyline(pulse, 6);
    // English keeps the strip's own "1mv" and "1s"; German and Turkish write "1 mV", "1 s".
    const LocaleFormats formats;
    const QString mvLabel =
        formats.quantity(1, 0, formats.unit(QStringLiteral("mv"), QStringLiteral("mV")));
    const QString secondLabel = formats.quantity(1, 0, QStringLiteral("s"));
    const QFontMetricsF metrics(painter.font(), painter.device());
    // The mV label is right-aligned in a box ending 0.04 s left of the pulse, level with the
    // pulse's raised part.
    painter.drawText(QRectF(left - step * 3, base - mv, step * 3 - step * 0.2, mv),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, mvLabel);
    // One second under the strip's left end, with end ticks.
    const double y = strip.bottom() + metrics.height() * 0.6;
    // The bar lies 0.6 line heights below the strip, with end ticks reaching 0.3 line heights each
    // way.
    const double tick = metrics.height() * 0.3;
    painter.drawLine(QPointF(strip.left(), y), QPointF(strip.left() + second, y));
    painter.drawLine(QPointF(strip.left(), y - tick), QPointF(strip.left(), y + tick));
    painter.drawLine(QPointF(strip.left() + second, y - tick),
                     QPointF(strip.left() + second, y + tick));
    // The label box is twice the label's advance wide, so the text is not cut.
    painter.drawText(QRectF(strip.left() + second + tick, y - metrics.height() / 2,
                            metrics.horizontalAdvance(secondLabel) * 2, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, secondLabel);
    painter.restore();
}

void HolterStripPainter::paintWave(QPainter &painter, const QRectF &strip,
                                   const HolterReport &report, int minute) const
{
    const QRect area = strip.toRect();
    const double rowHeight = strip.height() / Rows;
    const double scale = rowHeight * 0.5 / HolterReport::UnitsPerMv;
    painter.save();
    painter.setPen(m_wave);
    painter.setBrush(Qt::NoBrush);
    for (int r = 0; r < WaveRows; ++r) {
        // Row r starts r × SamplesPerRow samples into the minute, and its baseline is the bottom
        // of row r, so the first row has one row of room above it.
        const qint64 first =
            qint64(minute) * HolterReport::SamplesPerMinute + qint64(r) * SamplesPerRow;
        const QPolygon line = WaveRowPolyline::build(report.samples(), first, SamplesPerRow, area,
                                                     strip.top() + (r + 1) * rowHeight, scale);
        painter.drawPolyline(line);
    }
    painter.restore();
}
