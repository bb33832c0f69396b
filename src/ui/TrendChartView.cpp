/*
 * Draws trend curves of readings over a time range in a Qt Charts view: each curve shows its
 * thinned readings as scatter points, a rolling-mean line, and dashed horizontal lines for its
 * quantity's reference values. setCurves stores the curves and the range and calls rebuild.
 * rebuild drops every series, thins the points by plot column, sets both long-lived axes from the
 * kept values and references, and only then attaches the new series. m_shown holds, per curve, the
 * readings actually drawn, and hover tooltips, double-click picking and shownReadings all read it
 * by curve index. A resize that changes the column count by more than a fifth rebuilds again.
 */
#include "ui/TrendChartView.h"

#include "reports/paint/CheckHelper.h"
#include "reports/paint/TrendReportContent.h"
#include "trends/TrendReduction.h"
#include "trends/TrendSeries.h"

#include <QMouseEvent>
#include <QPen>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>

using namespace QtCharts;

namespace {

// Readings nearer than this (in pixels) to a double click are the one clicked.
constexpr double PickDistance = 8.0;

} // namespace

// Both axes are made once here and added to the chart; rebuild only changes their format, tick
// count and range.
TrendChartView::TrendChartView(QWidget *parent)
    : QChartView(new QChart, parent), m_timeAxis(new QDateTimeAxis), m_valueAxis(new QValueAxis)
{
    chart()->addAxis(m_timeAxis, Qt::AlignBottom);
    chart()->addAxis(m_valueAxis, Qt::AlignLeft);
    setRenderHint(QPainter::Antialiasing, true);
    chart()->legend()->setAlignment(Qt::AlignTop);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setMinimumHeight(220);
    // Thousands of point markers are moved on every layout of the chart: a spatial index
    // of them costs more to keep up than it saves on the few lookups of hovering.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
}

void TrendChartView::setCurves(const QString &title, const QString &unit,
                               const QVector<Curve> &curves, const QDateTime &from,
                               const QDateTime &to)
{
    // The unit goes in parentheses after the title and is kept for the tooltips.
    chart()->setTitle(title + QStringLiteral(" (") + unit + QLatin1Char(')'));
    m_unit = unit;
    m_curves = curves;
    m_from = from;
    m_to = to;
    rebuild();
}

// The number of columns the x range is thinned to is the plot area's width in pixels, never below
// 200. For example, a 150 px plot gives 200 and a 900 px plot gives 900.
int TrendChartView::plotColumns() const
{
    const int plot = int(chart()->plotArea().width());
    if (plot > 10)
        return std::max(200, plot);
    // Before the first layout the plot area is empty: the width the view is going to get
    // (its parent's, less the value axis) is near enough.
    const int room = parentWidget() ? parentWidget()->width() : width();
    // For example, a parent 800 px wide gives 700, and any parent under 300 px wide gives 200.
    return std::max(200, room - 100);
}

void TrendChartView::rebuild()
{
    QChart *c = chart();
    // The old series are deleted here, and their hover connections go with them. m_shown is
    // cleared so that its indices match the series made below.
    c->removeAllSeries();
    m_shown.clear();
    // Kept so that resizeEvent can tell how far the width has moved since this build.
    m_columns = plotColumns();

    // The axes live as long as the view: axes made anew on every rebuild leave stale labels.
    QDateTimeAxis *timeAxis = m_timeAxis;
    QValueAxis *valueAxis = m_valueAxis;
    const qint64 days = m_from.daysTo(m_to);
    // The label format depends on the span: up to 62 days shows "d MMM", up to 800 days adds the
    // year, and anything longer shows month and year only.
    timeAxis->setFormat(days <= 62    ? QStringLiteral("d MMM")
                        : days <= 800 ? QStringLiteral("d MMM yyyy")
                                      : QStringLiteral("MMM yyyy"));
    // Up to a week there is one tick per day plus both ends, so a 3-day range gets 5 ticks and a
    // 5-day range gets 7. Longer ranges always get 7.
    timeAxis->setTickCount(days <= 7 ? int(days) + 2 : 7);
    timeAxis->setRange(m_from, m_to);

    // The x range is in epoch milliseconds, the same unit as the points, so thinning and the
    // reference lines span exactly the time axis.
    const double xMin = double(m_from.toMSecsSinceEpoch());
    const double xMax = double(m_to.toMSecsSinceEpoch());
    double low = 0.0;
    double high = 0.0;
    bool any = false;
    // take widens [low, high] to include v; the first value taken sets both ends.
    const auto take = [&](double v) {
        low = any ? std::min(low, v) : v;
        high = any ? std::max(high, v) : v;
        any = true;
    };
    // Adds a series to the chart and binds it to the shared time and value axes.
    const auto attach = [&](QAbstractSeries *series) {
        c->addSeries(series);
        series->attachAxis(timeAxis);
        series->attachAxis(valueAxis);
    };

    // The points and the value range first: the axes are set before any series is attached,
    // as every change of an axis moves all markers of the attached series again.
    struct Points
    {
        // Indices of the readings kept after thinning. They index both points and the curve's
        // readings, which are built in the same order.
        QVector<int> kept;
        QVector<QPointF> points;
        // Rolling-mean points, thinned with the same column count.
        QVector<QPointF> mean;
    };
    QVector<Points> prepared;
    QVector<double> references;
    for (const Curve &curve : m_curves) {
        Points p;
        p.points.reserve(curve.readings.size());
        for (const TrendReading &r : curve.readings)
            p.points.append(QPointF(double(r.msecs), r.value));
        // perColumn picks, by index, the points kept for m_columns columns across [xMin, xMax].
        // Only these kept points widen the value range.
        p.kept = TrendReduction::perColumn(p.points, xMin, xMax, m_columns);
        for (const int i : qAsConst(p.kept))
            take(p.points.at(i).y());
        // The mean is taken over all readings with a window argument of 7, and only afterwards
        // thinned.
        const QVector<QPointF> mean = TrendSeries::rollingMean(curve.readings, 7);
        for (const int i : TrendReduction::perColumn(mean, xMin, xMax, m_columns))
            p.mean.append(mean.at(i));
        prepared.append(p);
        // The reference values of every curve's quantity are gathered, duplicates included, and
        // each one becomes its own line below.
        references += TrendQuantity::references(curve.quantity);
    }
    for (const double value : qAsConst(references))
        take(value);
    // With no points and no references, the range is built around 0.
    if (!any)
        take(0.0);
    // The padding is 8% of the span but at least 1 unit. For example, values 10 to 20 give a pad
    // of 1 and a range of 9 to 21 before nice numbers are applied. With nothing taken, the range
    // is -1 to 1.
    const double pad = std::max((high - low) * 0.08, 1.0);
    valueAxis->setRange(std::floor(low - pad), std::ceil(high + pad));
    valueAxis->applyNiceNumbers();
    valueAxis->setLabelFormat(QStringLiteral("%.0f"));
    // One decimal is shown only when a single curve is drawn and its quantity has decimals;
    // several curves always keep whole-number labels.
    if (m_curves.size() == 1 && TrendQuantity::decimals(m_curves.first().quantity) > 0)
        valueAxis->setLabelFormat(QStringLiteral("%.1f"));

    for (int n = 0; n < m_curves.size(); ++n) {
        const Curve &curve = m_curves.at(n);
        const Points &p = prepared.at(n);
        const QColor color = TrendReportContent::color(curve.quantity);
        // shown.readings and kept are filled in the same order, so point k of the series is
        // reading k. The hover lookup and viewportPosition rely on this.
        Shown shown{curve.quantity, {}, new QScatterSeries};
        QVector<QPointF> kept;
        kept.reserve(p.kept.size());
        shown.readings.reserve(p.kept.size());
        for (const int i : p.kept) {
            shown.readings.append(curve.readings.at(i));
            kept.append(p.points.at(i));
        }
        shown.series->setName(TrendQuantity::name(curve.quantity));
        shown.series->setMarkerSize(7.0);
        shown.series->setColor(color);
        shown.series->setBorderColor(color.darker(120));
        shown.series->replace(kept);
        attach(shown.series);
        // The index is captured by value and equals the position at which this entry is appended
        // to m_shown below.
        const TrendQuantity::Id quantity = curve.quantity;
        const int index = m_shown.size();
        connect(shown.series, &QScatterSeries::hovered, this,
                [this, index, quantity](const QPointF &point, bool state) {
                    if (!state) {
                        QToolTip::hideText();
                        return;
                    }
                    const QVector<TrendReading> &readings = m_shown.at(index).readings;
                    // The hovered point is matched back to its reading by exact x and y. If two
                    // readings share a time and a value, the first one found supplies the tooltip.
                    const auto it =
                        std::find_if(readings.begin(), readings.end(), [&](const TrendReading &r) {
                            return double(r.msecs) == point.x() && r.value == point.y();
                        });
                    if (it != readings.end())
                        QToolTip::showText(QCursor::pos(), toolTipText(*it, quantity), this);
                });
        m_shown.append(shown);

        // The rolling-mean line is drawn in a darker shade of the curve's colour and gets its own
        // legend entry.
        auto *line = new QLineSeries;
        line->setName(tr("%1, 7-day mean").arg(TrendQuantity::name(curve.quantity)));
        QPen pen(color.darker(130));
        pen.setWidthF(2.0);
        line->setPen(pen);
        line->replace(p.mean);
        attach(line);
    }
    // One dashed grey line is drawn per reference value, across the whole x range.
    for (const double value : references) {
        auto *line = new QLineSeries;
        line->setName(tr("Reference %1").arg(value));
        QPen pen(QColor(120, 120, 120));
        pen.setStyle(Qt::DashLine);
        pen.setWidthF(1.2);
        line->setPen(pen);
        line->append(xMin, value);
        line->append(xMax, value);
        attach(line);
        // Reference lines need no legend entry of their own.
        for (QLegendMarker *marker : c->legend()->markers(line))
            marker->setVisible(false);
    }
}

// Returns the readings drawn for a curve, or an empty list for an index out of range.
QVector<TrendReading> TrendChartView::shownReadings(int curve) const
{
    return curve >= 0 && curve < m_shown.size() ? m_shown.at(curve).readings
                                                : QVector<TrendReading>();
}

// The chart maps the reading to a scene position through the series' axes, and that position is
// then mapped to the viewport. There is no bounds check, so both indices must be valid.
QPoint TrendChartView::viewportPosition(int curve, int index) const
{
    const Shown &shown = m_shown.at(curve);
    const TrendReading &r = shown.readings.at(index);
    const QPointF scene =
        chart()->mapToPosition(QPointF(double(r.time.toMSecsSinceEpoch()), r.value), shown.series);
    return mapFromScene(chart()->mapToScene(scene));
}

QString TrendChartView::toolTipText(const TrendReading &reading, TrendQuantity::Id quantity) const
{
    return TrendQuantity::valueText(quantity, reading.value) + QLatin1Char(' ') + m_unit +
           QLatin1Char('\n') + CheckHelper::dateTimeText(reading.time, false);
}

// Scans every drawn reading of every curve for the one nearest the click within PickDistance
// pixels. Because the test is <=, a later reading at an equal distance wins. Without a hit, the
// click goes on to QChartView.
void TrendChartView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const TrendReading *nearest = nullptr;
    double best = PickDistance;
    for (int curve = 0; curve < m_shown.size(); ++curve) {
        for (int i = 0; i < m_shown.at(curve).readings.size(); ++i) {
            const QPoint at = viewportPosition(curve, i);
            const double d =
                std::hypot(double(at.x() - event->pos().x()), double(at.y() - event->pos().y()));
            if (d <= best) {
                best = d;
                nearest = &m_shown.at(curve).readings.at(i);
            }
        }
    }
    if (nearest) {
        emit readingActivated(*nearest);
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

// For example, with m_columns at 500, a rebuild happens once plotColumns differs by more than 100.
// Nothing is rebuilt before any curve has been set.
void TrendChartView::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // A much wider plot shows more columns: thin the series again.
    if (!m_curves.isEmpty() && std::abs(plotColumns() - m_columns) > m_columns / 5)
        rebuild();
}
