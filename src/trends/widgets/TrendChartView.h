#pragma once

#include "trends/TrendQuantity.h"
#include "trends/TrendReading.h"

#include <QPointer>
#include <QVector>
#include <QtCharts/QChartView>

namespace QtCharts {
class QAbstractSeries;
class QDateTimeAxis;
class QScatterSeries;
class QValueAxis;
} // namespace QtCharts
class TrendPointsItem;
class TrendValueRange;

// One chart of the Trends window (Qt Charts): the readings of one or two quantities as
// points, their 7-day rolling mean as a line and the chart's reference lines, on a time
// axis from..to shared with the other charts.
//
// Long series are thinned per pixel column of the plot (TrendReduction), keeping each
// column's lowest and highest reading. Hovering a point shows its value, unit and time;
// double-clicking it emits readingActivated with the reading.
class TrendChartView : public QtCharts::QChartView
{
    Q_OBJECT
public:
    struct Curve
    {
        TrendQuantity::Id quantity = TrendQuantity::Systolic;
        QVector<TrendReading> readings; // oldest first
        // The 7-day mean at each reading, of every reading of the 7 days ending at it (also
        // those before the range shown).
        QVector<QPointF> mean;
    };

    explicit TrendChartView(QWidget *parent = nullptr);

    // Shows curves over from..to; unit for the value axis and tool tips.
    void setCurves(const QString &title, const QString &unit, const QVector<Curve> &curves,
                   const QDateTime &from, const QDateTime &to);

    // The points handed to the chart for curve i (after thinning), oldest first.
    QVector<TrendReading> shownReadings(int curve) const;
    // The points of curve i's 7-day mean line (after thinning).
    QVector<QPointF> shownMean(int curve) const;
    int curveCount() const { return m_curves.size(); }
    // Where a shown reading is in the view's viewport coordinates.
    QPoint viewportPosition(int curve, int index) const;
    // Text of the tool tip of a reading: value, unit and time.
    QString toolTipText(const TrendReading &reading, TrendQuantity::Id quantity) const;

signals:
    void readingActivated(const TrendReading &reading);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Prepared;

    // Builds the chart anew from m_curves, in steps.
    void rebuild();
    void clearChart();
    // m_from..m_to (m_xMin..m_xMax) on the time axis.
    void setUpTimeAxis();
    Prepared prepare(const Curve &curve) const;
    void setUpValueAxis(const TrendValueRange &range);
    void attach(QtCharts::QAbstractSeries *series);
    void addCurve(const Curve &curve, const Prepared &p);
    void addReference(double value);
    int plotColumns() const;
    // The shown reading nearest to pos (viewport coordinates) within distance pixels:
    // {curve, index}, or {-1, -1}.
    QPair<int, int> readingAt(const QPoint &pos, double distance) const;

    struct Shown
    {
        TrendQuantity::Id quantity;
        QVector<TrendReading> readings;
        TrendPointsItem *points = nullptr;
    };
    QString m_unit;
    QVector<Curve> m_curves;
    QVector<Shown> m_shown;
    QDateTime m_from;
    QDateTime m_to;
    double m_xMin = 0.0; // m_from and the end of the time axis, in ms since the epoch
    double m_xMax = 0.0;
    int m_columns = 0;
    QPair<int, int> m_hovered{-1, -1};
    QVector<TrendPointsItem *> m_lines; // the rolling means
    QtCharts::QDateTimeAxis *m_timeAxis;
    QtCharts::QValueAxis *m_valueAxis;
};
