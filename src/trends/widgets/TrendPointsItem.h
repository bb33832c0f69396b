#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QVector>

namespace QtCharts {
class QChart;
class QValueAxis;
} // namespace QtCharts

// The points of one curve inside a chart's plot area, painted in one go: as round markers
// (the readings) or as a line through them (the rolling mean). A scatter series of Qt Charts
// keeps one graphics item per point and moves every one of them on each layout of the chart,
// and a line series works out the outline of its whole stroke on each layout; with thousands
// of points either made opening a long range slow.
//
// Points are x = milliseconds since the epoch, y = value. They are placed in the plot area at
// paint time (x over the range given with them, y over the value axis's range), the way Qt
// Charts places a series' points, so a new layout of the chart needs nothing but a repaint.
class TrendPointsItem : public QGraphicsItem
{
public:
    // Markers of diameter pixels: a child of chart, above its grid, series and lines.
    TrendPointsItem(QtCharts::QChart *chart, QtCharts::QValueAxis *valueAxis, const QColor &color,
                    qreal diameter);
    // A line drawn with pen: a child of chart, above its grid and below the markers.
    TrendPointsItem(QtCharts::QChart *chart, QtCharts::QValueAxis *valueAxis, const QPen &pen);

    // The points, and the x range that spans the plot area's width.
    void setPoints(const QVector<QPointF> &points, double xMin, double xMax);
    const QVector<QPointF> &points() const { return m_points; }
    // Where point i is drawn, in the chart's coordinates.
    QPointF position(int i) const;
    qreal diameter() const { return m_diameter; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // The plot area changed: the markers move with it.
    void plotAreaChanged();

private:
    struct Mapping
    {
        QRectF plot;
        double xMin = 0.0;
        double xScale = 0.0;
        double yMax = 0.0;
        double yScale = 0.0;
    };
    Mapping mapping() const;
    // The marker drawn at each point, made once per device pixel ratio.
    const QPixmap &marker(qreal devicePixelRatio) const;

    void paintLine(QPainter *painter, const Mapping &m);

    QtCharts::QChart *m_chart;
    QtCharts::QValueAxis *m_valueAxis;
    QColor m_color;
    qreal m_diameter;
    QPen m_pen; // a line's (no pen: markers)
    QVector<QPointF> m_points;
    double m_xMin = 0.0;
    double m_xMax = 1.0;
    QRectF m_bounds;
    mutable QPixmap m_marker;
};
