/*
 * Paints the points of one curve inside a Qt Charts plot area as a single graphics item, either as
 * one cached round marker pixmap stamped at each point or as an antialiased line built from
 * separate segments and clipped to the plot. Points stay in data units (x in ms since the epoch, y
 * in value) and are mapped to chart coordinates each time they are needed through mapping(), which
 * reads the plot area from the chart and the y range from the value axis. plotAreaChanged must be
 * called after each change of the plot area, because the bounding rect is a copy of it taken then,
 * while paint and position recompute the mapping themselves.
 */
#include "trends/widgets/TrendPointsItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace {

// Above the chart's grid, axes and line series (Qt Charts stacks those below 8), as a
// scatter series would be.
constexpr qreal PointsZValue = 8.0;
// Below the markers at 8, so a mean line never covers a reading drawn by a sibling item.
constexpr qreal LineZValue = 7.0;

} // namespace

TrendPointsItem::TrendPointsItem(QChart *chart, QValueAxis *valueAxis, const QColor &color,
                                 qreal diameter)
    : QGraphicsItem(chart), m_chart(chart), m_valueAxis(valueAxis), m_color(color),
      m_diameter(diameter), m_pen(Qt::NoPen)
{
    setZValue(PointsZValue);
    // The item takes no mouse buttons and no hover events, so those pass on to whatever lies
    // beneath it.
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    // Gives the item its first bounding rect; until then m_bounds is an empty rect.
    plotAreaChanged();
}

TrendPointsItem::TrendPointsItem(QChart *chart, QValueAxis *valueAxis, const QPen &pen)
    : QGraphicsItem(chart), m_chart(chart), m_valueAxis(valueAxis), m_color(pen.color()),
      m_diameter(pen.widthF()), m_pen(pen)
{
    // In this constructor the pen's width serves as the diameter, so the bounding margin covers
    // half the stroke plus 2 px.
    setZValue(LineZValue);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    plotAreaChanged();
}

void TrendPointsItem::setPoints(const QVector<QPointF> &points, double xMin, double xMax)
{
    // No prepareGeometryChange here: the bounds follow only the plot area, never the points, so a
    // repaint is enough.
    m_points = points;
    m_xMin = xMin;
    m_xMax = xMax;
    update();
}

void TrendPointsItem::plotAreaChanged()
{
    // Half a marker plus 2 px beyond the plot on each side keeps a marker centred on the edge
    // inside the bounds; a diameter of 8 gives 6 px. prepareGeometryChange has to come before
    // m_bounds changes, so the scene drops the old rect from its index.
    const qreal margin = m_diameter / 2.0 + 2.0;
    prepareGeometryChange();
    m_bounds = m_chart->plotArea().adjusted(-margin, -margin, margin, margin);
    update();
}

QRectF TrendPointsItem::boundingRect() const
{
    return m_bounds;
}

TrendPointsItem::Mapping TrendPointsItem::mapping() const
{
    Mapping m;
    m.plot = m_chart->plotArea();
    const double yMin = m_valueAxis->min();
    m.yMax = m_valueAxis->max();
    m.xMin = m_xMin;
    // An empty or inverted range gives a zero scale instead of a division by zero, and every point
    // then falls on the plot's left or top edge. Example: axis 60..180 over a plot 240 px high
    // gives yScale 2, and the value 120 lands 120 px below the top.
    m.xScale = m_xMax > m_xMin ? m.plot.width() / (m_xMax - m_xMin) : 0.0;
    m.yScale = m.yMax > yMin ? m.plot.height() / (m.yMax - yMin) : 0.0;
    return m;
}

QPointF TrendPointsItem::position(int i) const
{
    const Mapping m = mapping();
    const QPointF &p = m_points.at(i);
    // The same formula as in paint and paintLine; all three must stay in step, or positions no
    // longer match what is drawn.
    return QPointF(m.plot.left() + (p.x() - m.xMin) * m.xScale,
                   m.plot.top() + (m.yMax - p.y()) * m.yScale);
}

const QPixmap &TrendPointsItem::marker(qreal devicePixelRatio) const
{
    // The pixmap is rebuilt only when none exists yet or the ratio changed; colour and diameter
    // are fixed at construction. The extra 2 px leave room for the 1 px outline: a diameter of 7
    // at ratio 2 gives side 9, an 18x18 device-pixel pixmap, with the circle centred at 4.5.
    if (m_marker.isNull() || m_marker.devicePixelRatio() != devicePixelRatio) {
        const int side = int(std::ceil(m_diameter + 2.0));
        m_marker = QPixmap(int(std::ceil(side * devicePixelRatio)),
                           int(std::ceil(side * devicePixelRatio)));
        m_marker.setDevicePixelRatio(devicePixelRatio);
        m_marker.fill(Qt::transparent);
        QPainter p(&m_marker);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(m_color.darker(120), 1.0));
        p.setBrush(m_color);
        p.drawEllipse(QPointF(side / 2.0, side / 2.0), m_diameter / 2.0, m_diameter / 2.0);
    }
    return m_marker;
}

void TrendPointsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    if (m_points.isEmpty())
        return;
    const Mapping m = mapping();
    if (m.plot.isEmpty())
        return;
    if (m_pen.style() != Qt::NoPen) {
        paintLine(painter, m);
        return;
    }
    // Without a paint device the marker is made at ratio 1.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QPixmap &sprite = marker(ratio);
    // Half the pixmap's logical side, so the sprite is centred on the point; its top-left corner
    // is rounded to whole pixels.
    const qreal half = std::ceil(m_diameter + 2.0) / 2.0;
    // A point on the edge of the plot area is still drawn; rounding errors aside, nothing
    // outside it.
    const QRectF inside = m.plot.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QPointF &p : m_points) {
        const QPointF at(m.plot.left() + (p.x() - m.xMin) * m.xScale,
                         m.plot.top() + (m.yMax - p.y()) * m.yScale);
        // Markers are not clipped the way the line is, so points outside the plot are skipped one
        // by one.
        if (!inside.contains(at))
            continue;
        painter->drawPixmap(QPointF(std::round(at.x() - half), std::round(at.y() - half)), sprite);
    }
}

void TrendPointsItem::paintLine(QPainter *painter, const Mapping &m)
{
    // Segment by segment: one polyline of thousands of points is stroked as a whole outline,
    // many times slower.
    QVector<QLineF> segments;
    // n points give n - 1 segments.
    segments.reserve(m_points.size());
    QPointF previous;
    for (int i = 0; i < m_points.size(); ++i) {
        const QPointF &p = m_points.at(i);
        const QPointF at(m.plot.left() + (p.x() - m.xMin) * m.xScale,
                         m.plot.top() + (m.yMax - p.y()) * m.yScale);
        if (i > 0)
            segments.append(QLineF(previous, at));
        previous = at;
    }
    painter->save();
    // Segments that lead to points outside the x range still run up to the edge of the plot and
    // are cut there. save and restore keep the clip, hint and pen from leaking into items painted
    // after this one.
    painter->setClipRect(m.plot);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(m_pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawLines(segments);
    painter->restore();
}
