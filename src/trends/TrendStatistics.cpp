/*
 * Computes count, mean, sample standard deviation, extremes and the earliest and latest reading
 * time of a set of readings in two passes: the first gathers the sum, extremes and first and last
 * reading, the second sums squared deviations from that mean. isMorning and isEvening are the
 * filters TrendTable passes to of().
 */
#include "trends/TrendStatistics.h"

#include <cmath>

TrendStatistics TrendStatistics::of(const QVector<TrendReading> &readings,
                                    const std::function<bool(const TrendReading &)> &keep)
{
    TrendStatistics s;
    double sum = 0.0;
    const TrendReading *first = nullptr;
    const TrendReading *last = nullptr;
    for (const TrendReading &r : readings) {
        if (keep && !keep(r))
            continue;
        // The first kept reading seeds min, max, first and last, so the zero defaults never win a
        // comparison (all values 120..140 would otherwise give min 0).
        if (s.count == 0) {
            s.min = s.max = r.value;
            first = last = &r;
        }
        s.min = std::min(s.min, r.value);
        s.max = std::max(s.max, r.value);
        // First and last go by msecs, not by position, so the readings need not be sorted; on
        // equal times the earlier one in the vector stays.
        if (r.msecs < first->msecs)
            first = &r;
        if (r.msecs > last->msecs)
            last = &r;
        sum += r.value;
        ++s.count;
    }
    if (s.count == 0)
        return s;
    s.first = first->time();
    s.last = last->time();
    s.mean = sum / s.count;
    if (s.count > 1) {
        double squares = 0.0;
        for (const TrendReading &r : readings) {
            if (keep && !keep(r))
                continue;
            squares += (r.value - s.mean) * (r.value - s.mean);
        }
        // With values 120, 130, 140: mean 130, squares 200, sd = sqrt(200 / 2) = 10.
        s.sd = std::sqrt(squares / (s.count - 1));
    }
    return s;
}

bool TrendStatistics::isMorning(const TrendReading &reading)
{
    // Hours 0-3 and 12-17 fall in neither part.
    return reading.local.hour >= 4 && reading.local.hour <= 11;
}

bool TrendStatistics::isEvening(const TrendReading &reading)
{
    return reading.local.hour >= 18;
}
