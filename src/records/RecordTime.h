#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#pragma pack(push, 1)

// The 7-byte local time that starts every check record (little-endian, packed).
struct RecordTime
{
    qint16 year = 0; // four digits (blood-pressure records may hold years since 2000)
    qint8 month = 0; // 1-12
    qint8 day = 0;   // 1-31
    qint8 hour = 0;  // 0-23
    qint8 minute = 0;
    qint8 second = 0;

    // Text form "yyyyMMddHHmmss" used as checktime and as the start of the record key;
    // the empty text when the fields do not form a valid date and time.
    QString toText() const;
    bool isValid() const;
    // The recorded date and time at the UTC offset in force then (Qt::OffsetFromUTC), valid for
    // every valid set of fields. Monitors keep wall-clock time without daylight saving, so a
    // time may fall in the hour the clocks skip (it takes the offset in force before the
    // change) or in the hour they repeat (it takes the first, summer offset). Invalid when
    // the fields are.
    QDateTime toDateTime() const;
    // That offset in seconds east of UTC (0 for invalid fields).
    int utcOffset() const;

    // The first and the last millisecond of a recorded day as instants (by the same rule), so
    // that a day means every reading recorded on it whatever the zone does at its midnight.
    static QDateTime startOfDay(const QDate &day);
    static QDateTime endOfDay(const QDate &day);

    // Parses "yyyyMMddHHmmss"; an unparsable text gives all-zero fields.
    static RecordTime fromText(const QString &text);
    static RecordTime fromDateTime(const QDateTime &dateTime);
};

#pragma pack(pop)

static_assert(sizeof(RecordTime) == 7, "RecordTime is 7 bytes");

inline bool operator==(const RecordTime &a, const RecordTime &b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second;
}
inline bool operator!=(const RecordTime &a, const RecordTime &b)
{
    return !(a == b);
}
