#pragma once

#include <QPointF>
#include <QVector>

// Thins a long series for drawing: the x range is cut into `columns` equal columns (one per
// pixel of the chart) and only the points with the smallest and the largest value of each
// column are kept, so no peak or dip disappears. A series of at most 2 x columns points is
// kept whole.
class TrendReduction
{
public:
    // Indexes of the points kept, ascending. points are ordered by x; points outside
    // [xMin, xMax] go to the first or last column.
    static QVector<int> perColumn(const QVector<QPointF> &points, double xMin, double xMax,
                                  int columns);
};
