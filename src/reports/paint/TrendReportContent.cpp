/*
 * Builds a TrendReportData from a TrendSource. It holds the header texts, one chart per quantity
 * group that has readings, and the statistics table as locale-formatted texts with the
 * blood-pressure line. In each chart, every curve's points and its rolling mean are thinned by
 * TrendReduction to a fixed number of columns over a time axis that all charts share. build fixes
 * that axis first, since every chart is thinned over the same xMin..xMax. The other static
 * functions are public and also serve on their own for the shared texts and colours.
 */
#include "reports/paint/TrendReportContent.h"

#include "trends/TrendReduction.h"
#include "trends/TrendSource.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// Readings as points (x in ms since the epoch).
QVector<QPointF> pointsOf(const QVector<TrendReading> &readings)
{
    QVector<QPointF> points;
    points.reserve(readings.size());
    for (const TrendReading &r : readings)
        points.append(QPointF(double(r.msecs), r.value));
    return points;
}

// Keeps only the points at the indices that TrendReduction::perColumn picks for `columns` slices
// of xMin..xMax, in the order it returns them.
QVector<QPointF> thinned(const QVector<QPointF> &points, double xMin, double xMax, int columns)
{
    QVector<QPointF> result;
    const QVector<int> kept = TrendReduction::perColumn(points, xMin, xMax, columns);
    result.reserve(kept.size());
    for (const int i : kept)
        result.append(points.at(i));
    return result;
}

} // namespace

TrendReportData TrendReportContent::build(const TrendSource &source, const QDateTime &from,
                                          const QDateTime &to, const QString &person,
                                          const QString &device, const QDate &reportDate)
{
    TrendReportData data;
    data.person = person;
    data.device = device;
    data.sn = source.sn();
    // An invalid from or to falls back to the source's oldest or newest reading, but only for the
    // range text and the axis. The series and the table below still receive from and to exactly as
    // given.
    const QDateTime start = from.isValid() ? from : source.oldest();
    const QDateTime end = to.isValid() ? to : source.newest();
    data.range = rangeText(start.date(), end.date());
    data.reportDate = reportDate.toString(Qt::ISODate);
    data.xMin = double(start.toMSecsSinceEpoch());
    data.xMax = double(end.toMSecsSinceEpoch());
    // A range within one instant would give a zero-width axis, so it is widened by 12 hours on
    // each side. For example, start and end both at noon give an axis from midnight to the next
    // midnight.
    if (data.xMax <= data.xMin) {
        data.xMin -= 12 * 3600 * 1000.0;
        data.xMax += 12 * 3600 * 1000.0;
    }
    // Groups with no readings in the range are dropped. So there can be fewer charts than groups,
    // and TrendReportHelper::pagesFor counts pages from the charts kept.
    for (const QVector<TrendQuantity::Id> &group : TrendQuantity::chartGroups()) {
        TrendChartData c = chart(source, group, from, to, data.xMin, data.xMax, ReportColumns);
        if (!c.lines.isEmpty())
            data.charts.append(c);
    }
    const TrendTable table(source, from, to);
    data.tableHeader = tableHeader();
    for (const TrendTable::Row &row : table.rows())
        data.tableRows.append(tableCells(row, table.celsius()));
    data.pressureLine = pressureLine(table);
    return data;
}

TrendChartData TrendReportContent::chart(const TrendSource &source,
                                         const QVector<TrendQuantity::Id> &group,
                                         const QDateTime &from, const QDateTime &to, double xMin,
                                         double xMax, int columns)
{
    TrendChartData c;
    c.title = TrendQuantity::chartTitle(group);
    // The chart's unit is that of the group's first quantity only; an empty group gets no unit.
    c.unit = group.isEmpty() ? QString() : TrendQuantity::unit(group.first(), source.celsius());
    for (const TrendQuantity::Id id : group) {
        const QVector<TrendReading> readings = source.series(id).between(from, to);
        if (readings.isEmpty())
            continue;
        TrendChartLine line;
        line.name = TrendQuantity::name(id);
        line.color = color(id);
        line.points = thinned(pointsOf(readings), xMin, xMax, columns);
        // The mean line is the series' rolling mean over from..to with 7 as its window argument.
        // It is thinned like the points so both cover the same columns.
        line.mean = thinned(source.series(id).rollingMean(from, to, 7), xMin, xMax, columns);
        c.lines.append(line);
        c.references += TrendQuantity::references(id);
        // The ceiling starts at infinity and ends as the smallest TrendQuantity::maximum among the
        // quantities that have readings. Quantities skipped for having none do not lower it.
        c.ceiling = std::min(c.ceiling, TrendQuantity::maximum(id));
    }
    // A chart returned with no curves carries no reference lines either.
    if (c.lines.isEmpty())
        c.references.clear();
    return c;
}

QStringList TrendReportContent::tableHeader()
{
    return {tr("Quantity"), tr("Unit"), tr("Readings"), tr("Mean"), tr("SD"),
            tr("Min"),      tr("Max"),  tr("First"),    tr("Last")};
}

QStringList TrendReportContent::tableCells(const TrendTable::Row &row, bool celsius)
{
    const auto time = [](const QDateTime &t) {
        return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
    };
    // Numbers in the language's own form; the CSV of the same table keeps the C form.
    const QLocale locale;
    // A row without readings shows a count of 0 and leaves mean, min and max blank. SD is shown
    // only when row.stats.hasSd() holds, which is tested separately from the count.
    const bool any = row.stats.count > 0;
    // Mean and SD always get one decimal, while min and max get the quantity's own number of
    // decimals.
    const int decimals = TrendQuantity::decimals(row.quantity);
    return {TrendTable::name(row),
            TrendQuantity::unit(row.quantity, celsius),
            locale.toString(row.stats.count),
            any ? locale.toString(row.stats.mean, 'f', 1) : QString(),
            row.stats.hasSd() ? locale.toString(row.stats.sd, 'f', 1) : QString(),
            any ? locale.toString(row.stats.min, 'f', decimals) : QString(),
            any ? locale.toString(row.stats.max, 'f', decimals) : QString(),
            time(row.stats.first),
            time(row.stats.last)};
}

QString TrendReportContent::pressureLine(const TrendTable &table)
{
    // With no blood-pressure readings the line is empty, and this test also keeps the percentage
    // below from dividing by zero.
    const int all = table.pressureReadings();
    if (all == 0)
        return QString();
    const int high = table.pressureAtOrAbove();
    const QLocale locale;
    // The share is rounded to the nearest whole percent. For example, 3 of 12 readings give 25 and
    // 1 of 3 gives 33.
    return tr("Blood pressure at or above %1/%2 mmHg: %3 of %4 readings (%5%)")
        .arg(TrendTable::HomeSystolicLimit)
        .arg(TrendTable::HomeDiastolicLimit)
        .arg(locale.toString(high), locale.toString(all),
             locale.toString(qlonglong(std::lround(100.0 * high / all))));
}

QString TrendReportContent::rangeText(const QDate &from, const QDate &to)
{
    return from.toString(Qt::ISODate) + QStringLiteral(" \u2013 ") + to.toString(Qt::ISODate);
}

QColor TrendReportContent::color(TrendQuantity::Id id)
{
    // Spo2 and NightAverageSpo2 share one colour, and NightLowestSpo2 gets a darker one. Any
    // quantity not listed here is drawn in grey.
    switch (id) {
    case TrendQuantity::Systolic:
        return QColor(200, 40, 40);
    case TrendQuantity::Diastolic:
        return QColor(40, 80, 200);
    case TrendQuantity::PulseRate:
        return QColor(220, 120, 0);
    case TrendQuantity::HeartRate:
        return QColor(180, 0, 120);
    case TrendQuantity::Spo2:
    case TrendQuantity::NightAverageSpo2:
        return QColor(0, 110, 200);
    case TrendQuantity::NightLowestSpo2:
        return QColor(0, 60, 140);
    case TrendQuantity::Temperature:
        return QColor(200, 90, 40);
    case TrendQuantity::Steps:
        return QColor(40, 150, 60);
    default:
        return QColor(90, 90, 90);
    }
}
