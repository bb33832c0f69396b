#include "trends/widgets/TrendChartView.h"

#include "records/CheckHelper.h"
#include "reports/paint/TrendReportContent.h"
#include "trends/TrendReduction.h"
#include "trends/TrendSeries.h"
#include "trends/TrendValueRange.h"
#include "trends/widgets/TrendPointsItem.h"

#include <QLocale>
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
// Diameter of a reading's marker, in pixels; the mouse is over a reading within its marker.
constexpr double MarkerSize = 7.0;

} // namespace

TrendChartView::TrendChartView(QWidget *parent)
    : QChartView(new QChart, parent), m_timeAxis(new QDateTimeAxis), m_valueAxis(new QValueAxis)
{
    chart()->addAxis(m_timeAxis, Qt::AlignBottom);
    chart()->addAxis(m_valueAxis, Qt::AlignLeft);
    setRenderHint(QPainter::Antialiasing, true);
    chart()->legend()->setAlignment(Qt::AlignTop);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    // Axis numbers in the language's own form (81,5 in German and Turkish).
    chart()->setLocalizeNumbers(true);
    chart()->setLocale(QLocale());
    setMinimumHeight(220);
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    setMouseTracking(true);
    connect(chart(), &QChart::plotAreaChanged, this, [this] {
        for (const Shown &shown : qAsConst(m_shown))
            shown.points->plotAreaChanged();
        for (TrendPointsItem *line : qAsConst(m_lines))
            line->plotAreaChanged();
    });
}

void TrendChartView::setCurves(const QString &title, const QString &unit,
                               const QVector<Curve> &curves, const QDateTime &from,
                               const QDateTime &to)
{
    chart()->setTitle(title + QStringLiteral(" (") + unit + QLatin1Char(')'));
    m_unit = unit;
    m_curves = curves;
    m_from = from;
    m_to = to;
    rebuild();
}

int TrendChartView::plotColumns() const
{
    const int plot = int(chart()->plotArea().width());
    if (plot > 10)
        return std::max(200, plot);
    // Before the first layout the plot area is empty: the width the view is going to get
    // (its parent's, less the value axis) is near enough.
    const int room = parentWidget() ? parentWidget()->width() : width();
    return std::max(200, room - 100);
}

// The points of one curve, thinned to the plot's columns: the indices of the readings kept,
// every reading as a point, and the thinned rolling mean.
struct TrendChartView::Prepared
{
    QVector<int> kept;
    QVector<QPointF> points;
    QVector<QPointF> mean;
};

void TrendChartView::rebuild()
{
    clearChart();
    m_columns = plotColumns();
    setUpTimeAxis();

    // The points and the value range first: the axes are set before any series is attached,
    // as every change of an axis moves all markers of the attached series again.
    QVector<Prepared> prepared;
    QVector<double> references;
    TrendValueRange range;
    for (const Curve &curve : m_curves) {
        prepared.append(prepare(curve));
        for (const int i : qAsConst(prepared.last().kept))
            range.add(prepared.last().points.at(i).y());
        references += TrendQuantity::references(curve.quantity);
        range.limitTo(TrendQuantity::maximum(curve.quantity));
    }
    range.add(references);
    setUpValueAxis(range);

    for (int n = 0; n < m_curves.size(); ++n)
        addCurve(m_curves.at(n), prepared.at(n));
    for (const double value : qAsConst(references))
        addReference(value);
}

void TrendChartView::clearChart()
{
    chart()->removeAllSeries();
    for (const Shown &shown : qAsConst(m_shown))
        delete shown.points;
    m_shown.clear();
    qDeleteAll(m_lines);
    m_lines.clear();
    m_hovered = {-1, -1};
}

void TrendChartView::setUpTimeAxis()
{
    // The axes live as long as the view: axes made anew on every rebuild leave stale labels.
    const qint64 days = m_from.daysTo(m_to);
    m_timeAxis->setFormat(days <= 62    ? QStringLiteral("d MMM")
                          : days <= 800 ? QStringLiteral("d MMM yyyy")
                                        : QStringLiteral("MMM yyyy"));
    m_timeAxis->setTickCount(days <= 7 ? int(days) + 2 : 7);
    // The axis ends at the midnight after the last day: ticks spread over whole days fall on
    // midnights and are labelled with their own day (a range ending at 23:59:59.999 put each
    // tick just before midnight, labelled with the day before).
    const QDateTime axisEnd = m_to.addMSecs(1);
    m_timeAxis->setRange(m_from, axisEnd);
    m_xMin = double(m_from.toMSecsSinceEpoch());
    m_xMax = double(axisEnd.toMSecsSinceEpoch());
}

TrendChartView::Prepared TrendChartView::prepare(const Curve &curve) const
{
    Prepared p;
    p.points.reserve(curve.readings.size());
    for (const TrendReading &r : curve.readings)
        p.points.append(QPointF(double(r.msecs), r.value));
    p.kept = TrendReduction::perColumn(p.points, m_xMin, m_xMax, m_columns);
    const QVector<QPointF> &mean = curve.mean;
    for (const int i : TrendReduction::perColumn(mean, m_xMin, m_xMax, m_columns))
        p.mean.append(mean.at(i));
    return p;
}

void TrendChartView::setUpValueAxis(const TrendValueRange &range)
{
    const TrendValueRange::Axis axis = range.padded();
    m_valueAxis->setRange(axis.low, axis.high);
    // Ticks some 30 px apart at least: a low plot crowded with ticks elides every label.
    const qreal plotHeight = chart()->plotArea().height() > 0 ? chart()->plotArea().height() : 90.0;
    m_valueAxis->setTickCount(std::clamp(int(plotHeight / 30.0) + 1, 3, 5));
    m_valueAxis->applyNiceNumbers();
    // Nice numbers must not carry SpO2 past 100 %.
    if (m_valueAxis->max() > range.ceiling())
        m_valueAxis->setMax(range.ceiling());
    // As many decimals as the ticks need to differ (one reading spans 2 in steps of 0.5), and
    // the quantity's own.
    const double step =
        (m_valueAxis->max() - m_valueAxis->min()) / std::max(1, m_valueAxis->tickCount() - 1);
    int decimals = step >= 1.0 ? 0 : step >= 0.1 ? 1 : 2;
    if (m_curves.size() == 1)
        decimals = std::max(decimals, TrendQuantity::decimals(m_curves.first().quantity));
    m_valueAxis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void TrendChartView::attach(QAbstractSeries *series)
{
    chart()->addSeries(series);
    series->attachAxis(m_timeAxis);
    series->attachAxis(m_valueAxis);
}

void TrendChartView::addCurve(const Curve &curve, const Prepared &p)
{
    const QColor color = TrendReportContent::color(curve.quantity);
    Shown shown{curve.quantity, {}, nullptr};
    QVector<QPointF> kept;
    kept.reserve(p.kept.size());
    shown.readings.reserve(p.kept.size());
    for (const int i : p.kept) {
        shown.readings.append(curve.readings.at(i));
        kept.append(p.points.at(i));
    }
    // The points are drawn by one item; the series without points gives them their
    // legend entry.
    auto *legend = new QScatterSeries;
    legend->setName(TrendQuantity::name(curve.quantity));
    legend->setMarkerSize(MarkerSize);
    legend->setColor(color);
    legend->setBorderColor(color.darker(120));
    attach(legend);
    shown.points = new TrendPointsItem(chart(), m_valueAxis, color, MarkerSize);
    shown.points->setPoints(kept, m_xMin, m_xMax);
    m_shown.append(shown);

    // Drawn by an item as well; the series without points is its legend entry.
    auto *line = new QLineSeries;
    line->setName(tr("%1, 7-day mean").arg(TrendQuantity::name(curve.quantity)));
    QPen pen(color.darker(130));
    pen.setWidthF(2.0);
    line->setPen(pen);
    attach(line);
    auto *mean = new TrendPointsItem(chart(), m_valueAxis, pen);
    mean->setPoints(p.mean, m_xMin, m_xMax);
    m_lines.append(mean);
}

void TrendChartView::addReference(double value)
{
    auto *line = new QLineSeries;
    line->setName(tr("Reference %1").arg(value));
    QPen pen(QColor(120, 120, 120));
    pen.setStyle(Qt::DashLine);
    pen.setWidthF(1.2);
    line->setPen(pen);
    line->append(m_xMin, value);
    line->append(m_xMax, value);
    attach(line);
    // Reference lines need no legend entry of their own.
    for (QLegendMarker *marker : chart()->legend()->markers(line))
        marker->setVisible(false);
}

QVector<TrendReading> TrendChartView::shownReadings(int curve) const
{
    return curve >= 0 && curve < m_shown.size() ? m_shown.at(curve).readings
                                                : QVector<TrendReading>();
}

QVector<QPointF> TrendChartView::shownMean(int curve) const
{
    return curve >= 0 && curve < m_lines.size() ? m_lines.at(curve)->points() : QVector<QPointF>();
}

QPoint TrendChartView::viewportPosition(int curve, int index) const
{
    const QPointF at = m_shown.at(curve).points->position(index);
    return mapFromScene(chart()->mapToScene(at));
}

QPair<int, int> TrendChartView::readingAt(const QPoint &pos, double distance) const
{
    QPair<int, int> found{-1, -1};
    double best = distance;
    for (int curve = 0; curve < m_shown.size(); ++curve) {
        const TrendPointsItem *points = m_shown.at(curve).points;
        const QPointF scenePos = chart()->mapFromScene(mapToScene(pos));
        for (int i = 0; i < points->points().size(); ++i) {
            const QPointF at = points->position(i);
            const double d = std::hypot(at.x() - scenePos.x(), at.y() - scenePos.y());
            if (d <= best) {
                best = d;
                found = {curve, i};
            }
        }
    }
    return found;
}

QString TrendChartView::toolTipText(const TrendReading &reading, TrendQuantity::Id quantity) const
{
    return QLocale().toString(reading.value, 'f', TrendQuantity::decimals(quantity)) +
           QLatin1Char(' ') + m_unit + QLatin1Char('\n') +
           CheckHelper::dateTimeText(reading.time(), false);
}

void TrendChartView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPair<int, int> at = readingAt(event->pos(), PickDistance);
    if (at.first >= 0) {
        emit readingActivated(m_shown.at(at.first).readings.at(at.second));
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

void TrendChartView::mouseMoveEvent(QMouseEvent *event)
{
    QChartView::mouseMoveEvent(event);
    const QPair<int, int> at = readingAt(event->pos(), MarkerSize / 2.0 + 1.0);
    if (at == m_hovered)
        return;
    m_hovered = at;
    if (at.first < 0) {
        QToolTip::hideText();
        return;
    }
    const Shown &shown = m_shown.at(at.first);
    QToolTip::showText(event->globalPos(),
                       toolTipText(shown.readings.at(at.second), shown.quantity), this);
}

void TrendChartView::resizeEvent(QResizeEvent *event)
{
    QChartView::resizeEvent(event);
    // A much wider plot shows more columns: thin the series again.
    if (!m_curves.isEmpty() && std::abs(plotColumns() - m_columns) > m_columns / 5)
        rebuild();
}
