/*
 * Keeps, for each x column, the indexes of the lowest and highest point, in index order, so a
 * thinned series still traces every extreme. A column's extremes are written out when the next
 * column begins.
 */
#include "trends/TrendReduction.h"

#include <algorithm>

QVector<int> TrendReduction::perColumn(const QVector<QPointF> &points, double xMin, double xMax,
                                       int columns)
{
    QVector<int> kept;
    if (columns < 1 || points.size() <= 2 * columns || !(xMax > xMin)) {
        kept.reserve(points.size());
        for (int i = 0; i < points.size(); ++i)
            kept.append(i);
        return kept;
    }
    kept.reserve(2 * columns);
    const double width = (xMax - xMin) / columns;
    int column = -1;
    int low = -1;
    int high = -1;
    const auto flush = [&] {
        if (low < 0)
            return;
        kept.append(std::min(low, high));
        if (high != low)
            kept.append(std::max(low, high));
    };
    for (int i = 0; i < points.size(); ++i) {
        // Truncation and clamping push stray points to the edge columns: with xMin 0, xMax 100 and
        // 10 columns, x = 105 gives int(10.5) = 10, clamped to 9, and x = -3 gives int(-0.3) = 0.
        const int c = std::clamp(int((points.at(i).x() - xMin) / width), 0, columns - 1);
        if (c != column) {
            flush();
            column = c;
            low = high = i;
            continue;
        }
        if (points.at(i).y() < points.at(low).y())
            low = i;
        if (points.at(i).y() > points.at(high).y())
            high = i;
    }
    flush();
    return kept;
}
