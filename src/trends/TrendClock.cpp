#include "trends/TrendClock.h"

#include <QDateTime>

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

} // namespace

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
            const int start = QDateTime(date, QTime(0, 0)).offsetFromUtc();
            const int end = QDateTime(date, QTime(23, 59, 59)).offsetFromUtc();
            known = m_dayOffsets.insert(day, start == end ? start : NoFixedOffset);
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
