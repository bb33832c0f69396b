#pragma once

#include <QPointF>
#include <QVector>

#include <limits>

// The values a trend chart's value axis spans: the lowest and the highest of what it plots
// (readings, reference lines); 0 when it plots nothing. On screen the axis gets some room
// above and below (padded); on paper it ends at round values (rounded).
class TrendValueRange
{
public:
    // Ends and step of a value axis.
    struct Axis
    {
        double low = 0.0;
        double high = 0.0;
        double step = 0.0;
    };

    void add(double value);
    void add(const QVector<double> &values);
    // The y of each point.
    void addPoints(const QVector<QPointF> &points);

    // The axis ends at most here (the quantity's maximum, TrendQuantity::maximum); the lowest
    // of several ceilings holds.
    void limitTo(double ceiling);

    double ceiling() const { return m_ceiling; }

    bool isEmpty() const { return !m_any; }
    double low() const { return m_low; }
    double high() const { return m_high; }

    // low and high moved out by 8 % of the span (at least 1), then to whole numbers; no step.
    Axis padded() const;
    // low and high moved out to multiples of a round step (1, 2 or 5 times a power of ten)
    // that divides the span into about `steps` steps; a single value is widened by 1 either
    // side first.
    Axis rounded(int steps) const;

private:
    double m_low = 0.0;
    double m_high = 0.0;
    bool m_any = false;
    double m_ceiling = std::numeric_limits<double>::infinity();
};
