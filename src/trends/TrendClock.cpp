#include "trends/TrendClock.h"

#include <QDateTime>

#include <climits>
#include <ctime>

namespace {

constexpr qint64 MsecsPerDay = 24 * 3600 * 1000;
constexpr qint64 EpochJulianDay = 2440588; // 1970-01-01

int digits(const QChar *text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return value;
}

// Offset from UTC (s) of the local time at instant t (seconds since the epoch). localtime_r,
// unlike mktime, does not look at the zone file again on every call.
long offsetAt(qint64 t)
{
    const time_t instant = time_t(t);
    tm local{};
    if (!localtime_r(&instant, &local))
        return LONG_MIN;
    return local.tm_gmtoff;
}

} // namespace

TrendClock::TrendClock()
{
    // The zone as QDateTime would see it now.
    tzset();
}

bool TrendClock::parse(const QString &text, RecordTime *time)
{
    if (text.size() != 14)
        return false;
    const QChar *c = text.constData();
    for (int i = 0; i < 14; ++i) {
        if (c[i].unicode() < '0' || c[i].unicode() > '9')
            return false;
    }
    RecordTime t;
    t.year = static_cast<qint16>(digits(c, 4));
    t.month = static_cast<qint8>(digits(c + 4, 2));
    t.day = static_cast<qint8>(digits(c + 6, 2));
    t.hour = static_cast<qint8>(digits(c + 8, 2));
    t.minute = static_cast<qint8>(digits(c + 10, 2));
    t.second = static_cast<qint8>(digits(c + 12, 2));
    if (!t.isValid())
        return false;
    *time = t;
    return true;
}

bool TrendClock::msecs(const RecordTime &t, qint64 *result)
{
    const QDate date(t.year, t.month, t.day);
    if (!date.isValid() || !QTime::isValid(t.hour, t.minute, t.second))
        return false;
    const qint64 day = date.toJulianDay();
    int offset = m_lastOffset;
    if (day != m_lastDay) {
        auto known = m_dayOffsets.constFind(day);
        if (known == m_dayOffsets.constEnd()) {
            // The offset of the day's first second; the day has it throughout when its last
            // second has it too.
            const qint64 midnight = (day - EpochJulianDay) * 24 * 3600;
            const long offset = offsetAt(midnight - offsetAt(midnight));
            const bool fixed = offset != LONG_MIN && offsetAt(midnight - offset) == offset &&
                               offsetAt(midnight + 24 * 3600 - 1 - offset) == offset;
            known = m_dayOffsets.insert(day, fixed ? int(offset) : NoFixedOffset);
        }
        offset = known.value();
        m_lastDay = day;
        m_lastOffset = offset;
    }
    if (offset == NoFixedOffset) {
        const QDateTime slow = t.toDateTime();
        if (!slow.isValid())
            return false;
        *result = slow.toMSecsSinceEpoch();
        return true;
    }
    *result = (day - EpochJulianDay) * MsecsPerDay +
              ((t.hour * 60 + t.minute) * 60 + t.second) * qint64(1000) - qint64(offset) * 1000;
    return true;
}
