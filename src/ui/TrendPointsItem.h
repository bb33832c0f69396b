#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QPixmap>
#include <QPointF>
#include <QVector>

namespace QtCharts {
class QChart;
class QValueAxis;
} // namespace QtCharts

// The readings of one curve as round markers inside a chart's plot area, painted in one go.
// (A scatter series of Qt Charts keeps one graphics item per point and moves every one of
// them on each layout of the chart; thousands of points made opening a long range slow.)
//
// Points are x = milliseconds since the epoch, y = value. They are placed in the plot area at
// paint time (x over the range given with them, y over the value axis's range), the way Qt
// Charts places a series' points, so a new layout of the chart needs nothing but a repaint.
class TrendPointsItem : public QGraphicsItem
{
public:
    // A child of chart, above its grid and line series.
    TrendPointsItem(QtCharts::QChart *chart, QtCharts::QValueAxis *valueAxis, const QColor &color,
                    qreal diameter);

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

    QtCharts::QChart *m_chart;
    QtCharts::QValueAxis *m_valueAxis;
    QColor m_color;
    qreal m_diameter;
    QVector<QPointF> m_points;
    double m_xMin = 0.0;
    double m_xMax = 1.0;
    QRectF m_bounds;
    mutable QPixmap m_marker;
};
