#include "records/RecordTime.h"

#include <climits>
#include <ctime>

namespace {

// Offset from UTC (s) of the local time at instant t (seconds since the epoch).
long offsetAt(qint64 t)
{
    const time_t instant = time_t(t);
    tm local{};
    if (!localtime_r(&instant, &local))
        return 0;
    return local.tm_gmtoff;
}

// The UTC offset of a wall-clock time given as seconds since the epoch read as UTC: the
// offset in force twelve hours before when the time exists with it (also the first of a
// repeated hour), else the one twelve hours after; a time in a skipped hour keeps the offset
// in force before the change.
int offsetOfWallClock(qint64 wall)
{
    constexpr qint64 HalfDay = 12 * 3600;
    const long before = offsetAt(wall - HalfDay);
    if (offsetAt(wall - before) == before)
        return int(before);
    const long after = offsetAt(wall + HalfDay);
    if (offsetAt(wall - after) == after)
        return int(after);
    return int(before);
}

QDateTime atRecordedOffset(const QDate &date, const QTime &time)
{
    const qint64 wall = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetOfWallClock(wall));
}

} // namespace

// The text is built from the fields themselves (no time-zone conversion), so a local time
// inside a daylight-saving gap keeps its own key.
bool RecordTime::isValid() const
{
    return QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second, 0);
}

QString RecordTime::toText() const
{
    if (!isValid())
        return QString();
    if (year < 0 || year > 9999)
        return QStringLiteral("%1").arg(int(year), 4, 10, QLatin1Char('0')) +
               toDateTime().toString(QStringLiteral("MMddHHmmss"));
    // Called for every record of an import: digits written directly.
    char text[14];
    const auto put = [&text](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = static_cast<char>('0' + value % 10);
    };
    put(0, year, 4);
    put(4, month, 2);
    put(6, day, 2);
    put(8, hour, 2);
    put(10, minute, 2);
    put(12, second, 2);
    return QString::fromLatin1(text, sizeof(text));
}

QDateTime RecordTime::toDateTime() const
{
    if (!isValid())
        return QDateTime();
    return atRecordedOffset(QDate(year, month, day), QTime(hour, minute, second));
}

int RecordTime::utcOffset() const
{
    return isValid() ? toDateTime().offsetFromUtc() : 0;
}

QDateTime RecordTime::startOfDay(const QDate &day)
{
    return day.isValid() ? atRecordedOffset(day, QTime(0, 0)) : QDateTime();
}

QDateTime RecordTime::endOfDay(const QDate &day)
{
    return day.isValid() ? atRecordedOffset(day, QTime(23, 59, 59, 999)) : QDateTime();
}

RecordTime RecordTime::fromDateTime(const QDateTime &dateTime)
{
    RecordTime t;
    if (!dateTime.isValid())
        return t;
    const QDate d = dateTime.date();
    const QTime tm = dateTime.time();
    t.year = static_cast<qint16>(d.year());
    t.month = static_cast<qint8>(d.month());
    t.day = static_cast<qint8>(d.day());
    t.hour = static_cast<qint8>(tm.hour());
    t.minute = static_cast<qint8>(tm.minute());
    t.second = static_cast<qint8>(tm.second());
    return t;
}

RecordTime RecordTime::fromText(const QString &text)
{
    RecordTime t;
    if (text.size() != 14)
        return t;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return t;
    }
    t.year = static_cast<qint16>(text.midRef(0, 4).toInt());
    t.month = static_cast<qint8>(text.midRef(4, 2).toInt());
    t.day = static_cast<qint8>(text.midRef(6, 2).toInt());
    t.hour = static_cast<qint8>(text.midRef(8, 2).toInt());
    t.minute = static_cast<qint8>(text.midRef(10, 2).toInt());
    t.second = static_cast<qint8>(text.midRef(12, 2).toInt());
    return t;
}
