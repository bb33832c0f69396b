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
    // Local date-time of the fields; invalid when the fields are.
    QDateTime toDateTime() const;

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
