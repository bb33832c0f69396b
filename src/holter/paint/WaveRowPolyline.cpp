#include "holter/paint/WaveRowPolyline.h"

#include <QtGlobal>
#include <cmath>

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
        const long y = std::lround(baseline - v * pixelsPerUnit);
        return int(qBound(long(top), y, long(bottom)));
    };

    for (int c = 0; c < columns; ++c) {
        const qint64 begin = first + qint64(c) * count / columns;
        const qint64 end = qMin(size, qMax(begin + 1, first + qint64(c + 1) * count / columns));
        if (begin >= size)
            break;
        int lo = 0, hi = 0;
        qint64 loAt = -1, hiAt = -1;
        for (qint64 i = begin; i < end; ++i) {
            const int v = samples[size_t(i)];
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
