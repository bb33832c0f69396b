#include "holter/paint/WaveRowPolyline.h"

#include <QtGlobal>
#include <cmath>

namespace {
// Rounds half away from zero, as std::lround, without its library call (two per column).
inline long roundHalfAway(double y)
{
    return y >= 0 ? long(y + 0.5) : -long(-y + 0.5);
}
} // namespace

QPolygon WaveRowPolyline::build(const std::vector<qint16> &samples, qint64 first, qint64 count,
                                const QRect &area, double baseline, double pixelsPerUnit)
{
    QPolygon line;
    const int columns = area.width();
    const qint64 size = qint64(samples.size());
    if (columns <= 0 || count <= 0 || first < 0 || first >= size)
        return line;
    line.reserve(2 * columns);
    const int top = area.top();
    const int bottom = area.bottom();
    auto yOf = [&](int v) {
        const long y = roundHalfAway(baseline - v * pixelsPerUnit);
        return int(qBound(long(top), y, long(bottom)));
    };

    // Column c covers [first + c * count / columns, first + (c + 1) * count / columns),
    // stepped here without a division per column: `whole` and `part` are the quotient and
    // remainder of c * count / columns.
    const qint64 step = count / columns;
    const qint64 stepPart = count % columns;
    qint64 whole = 0;
    qint64 part = 0;
    const qint16 *data = samples.data();
    for (int c = 0; c < columns; ++c) {
        const qint64 begin = first + whole;
        whole += step;
        part += stepPart;
        if (part >= columns) {
            part -= columns;
            ++whole;
        }
        if (begin >= size)
            break;
        const qint64 end = qMin(size, qMax(begin + 1, first + whole));
        int lo = 0, hi = 0;
        qint64 loAt = -1, hiAt = -1;
        for (qint64 i = begin; i < end; ++i) {
            const int v = data[i];
            if (v > Limit || v < -Limit)
                continue;
            if (loAt < 0 || v < lo) {
                lo = v;
                loAt = i;
            }
            if (hiAt < 0 || v > hi) {
                hi = v;
                hiAt = i;
            }
        }
        if (loAt < 0)
            continue;
        const int x = area.left() + c;
        const int yFirst = yOf(loAt <= hiAt ? lo : hi);
        const int ySecond = yOf(loAt <= hiAt ? hi : lo);
        line << QPoint(x, yFirst);
        if (ySecond != yFirst)
            line << QPoint(x, ySecond);
    }
    return line;
}
