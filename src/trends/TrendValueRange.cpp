/*
 * Collects the lowest and highest value to plot and the lowest ceiling. Axis ends are derived from
 * them: padded() widens by a share of the span, rounded() snaps to multiples of a 1-2-5 step. With
 * nothing added both ends stay 0.
 */
#include "trends/TrendValueRange.h"

#include <algorithm>
#include <cmath>

namespace {

// A round step (1, 2 or 5 times a power of ten) giving about `steps` steps over span.
double roundStep(double span, int steps)
{
    // A step count below 1 counts as 1. Span 12 over 5 steps: raw 2.4, power 1, step 5.
    const double raw = span / std::max(1, steps);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= raw)
            return m * power;
    }
    return 10.0 * power;
}

} // namespace

void TrendValueRange::add(double value)
{
    // The first value sets both ends, so the 0 defaults are never part of the range.
    m_low = m_any ? std::min(m_low, value) : value;
    m_high = m_any ? std::max(m_high, value) : value;
    m_any = true;
}

void TrendValueRange::add(const QVector<double> &values)
{
    for (const double value : values)
        add(value);
}

void TrendValueRange::addPoints(const QVector<QPointF> &points)
{
    for (const QPointF &point : points)
        add(point.y());
}

void TrendValueRange::limitTo(double ceiling)
{
    m_ceiling = std::min(m_ceiling, ceiling);
}

TrendValueRange::Axis TrendValueRange::padded() const
{
    // From 60..160: pad 8, axis 52..168; spans under 12.5 get the minimum pad of 1.
    const double pad = std::max((m_high - m_low) * 0.08, 1.0);
    return {std::floor(m_low - pad), std::min(std::ceil(m_high + pad), m_ceiling), 0.0};
}

TrendValueRange::Axis TrendValueRange::rounded(int steps) const
{
    double low = m_low;
    double high = m_high;
    // Equal ends would make the raw step 0, and log10 of 0 gives no usable power.
    if (high - low < 1e-9) {
        low -= 1.0;
        high += 1.0;
    }
    const double step = roundStep(high - low, steps);
    // From 88..99 in 4 steps with ceiling 100: step 5, axis 85..100.
    return {std::floor(low / step) * step, std::min(std::ceil(high / step) * step, m_ceiling),
            step};
}
