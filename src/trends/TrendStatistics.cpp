#include "trends/TrendStatistics.h"

#include <cmath>

TrendStatistics TrendStatistics::of(const QVector<TrendReading> &readings,
                                    const std::function<bool(const TrendReading &)> &keep)
{
    TrendStatistics s;
    double sum = 0.0;
    qint64 firstMsecs = 0;
    qint64 lastMsecs = 0;
    for (const TrendReading &r : readings) {
        if (keep && !keep(r))
            continue;
        if (s.count == 0) {
            s.min = s.max = r.value;
            s.first = s.last = r.time;
            firstMsecs = lastMsecs = r.msecs;
        }
        s.min = std::min(s.min, r.value);
        s.max = std::max(s.max, r.value);
        if (r.msecs < firstMsecs) {
            firstMsecs = r.msecs;
            s.first = r.time;
        }
        if (r.msecs > lastMsecs) {
            lastMsecs = r.msecs;
            s.last = r.time;
        }
        sum += r.value;
        ++s.count;
    }
    if (s.count == 0)
        return s;
    s.mean = sum / s.count;
    if (s.count > 1) {
        double squares = 0.0;
        for (const TrendReading &r : readings) {
            if (keep && !keep(r))
                continue;
            squares += (r.value - s.mean) * (r.value - s.mean);
        }
        s.sd = std::sqrt(squares / (s.count - 1));
    }
    return s;
}

bool TrendStatistics::isMorning(const TrendReading &reading)
{
    const int hour = reading.time.time().hour();
    return hour >= 4 && hour <= 11;
}

bool TrendStatistics::isEvening(const TrendReading &reading)
{
    return reading.time.time().hour() >= 18;
}
