/*
 * Keeps one quantity's readings, sorts them by msecs and answers range and rolling-mean questions
 * with binary searches. Those searches and the sliding window assume sort() has run after the last
 * append. The range form of rollingMean reaches back a full window before from, so the first
 * points shown still average over earlier readings.
 */
#include "trends/TrendSeries.h"

#include <algorithm>

void TrendSeries::sort()
{
    std::stable_sort(
        m_readings.begin(), m_readings.end(),
        [](const TrendReading &a, const TrendReading &b) { return a.msecs < b.msecs; });
}

QVector<TrendReading> TrendSeries::between(const QDateTime &from, const QDateTime &to) const
{
    auto first = m_readings.cbegin();
    auto last = m_readings.cend();
    if (from.isValid()) {
        // lower_bound and upper_bound are only correct on msecs-sorted readings; the upper search
        // starts at first, so a reversed range comes out empty.
        first = std::lower_bound(m_readings.cbegin(), m_readings.cend(), from.toMSecsSinceEpoch(),
                                 [](const TrendReading &r, qint64 t) { return r.msecs < t; });
    }
    if (to.isValid()) {
        last = std::upper_bound(first, m_readings.cend(), to.toMSecsSinceEpoch(),
                                [](qint64 t, const TrendReading &r) { return t < r.msecs; });
    }
    QVector<TrendReading> result;
    result.reserve(int(last - first));
    std::copy(first, last, std::back_inserter(result));
    return result;
}

QVector<QPointF> TrendSeries::rollingMean(const QDateTime &from, const QDateTime &to,
                                          int days) const
{
    if (!from.isValid())
        return rollingMean(between(from, to), days);
    // Reading back by days before from fills the first windows, and the erase then removes the
    // points that fall before from, so the extra readings only feed the means.
    QVector<QPointF> points = rollingMean(between(from.addDays(-days), to), days);
    const double first = double(from.toMSecsSinceEpoch());
    points.erase(points.begin(),
                 std::lower_bound(points.begin(), points.end(), first,
                                  [](const QPointF &p, double x) { return p.x() < x; }));
    return points;
}

QVector<QPointF> TrendSeries::rollingMean(const QVector<TrendReading> &readings, int days)
{
    QVector<QPointF> points;
    points.reserve(readings.size());
    const qint64 window = qint64(days) * 24 * 3600 * 1000;
    double sum = 0.0;
    int start = 0;
    for (int i = 0; i < readings.size(); ++i) {
        const qint64 t = readings.at(i).msecs;
        sum += readings.at(i).value;
        // A reading exactly days before t is dropped, which gives the (t - days, t] window; start
        // < i keeps the current reading, so a days value of 0 or less yields each reading's own
        // value.
        while (start < i && readings.at(start).msecs <= t - window) {
            sum -= readings.at(start).value;
            ++start;
        }
        points.append(QPointF(double(t), sum / (i - start + 1)));
    }
    return points;
}
