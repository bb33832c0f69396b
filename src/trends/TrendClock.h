#pragma once

#include "records/RecordTime.h"

#include <QHash>
#include <QString>

// Record times of the store ("yyyyMMddHHmmss", the monitor's local time) as fields and as
// milliseconds since the epoch, with the results of QDateTime in local time but without
// asking the C library about every one: each QDateTime in local time makes it look at the
// zone file again, which took most of the time of reading years of readings.
//
// The offset from UTC is worked out once per calendar day (with localtime_r, which reads the
// zone once): a day whose first and last second have the same offset has it all day; the days
// of a clock change (and times that do not exist or exist twice there) go through
// RecordTime::toDateTime() one time at a time.
class TrendClock
{
public:
    TrendClock();

    // The fields of a text of 14 digits forming a valid date and time; false otherwise.
    static bool parse(const QString &text, RecordTime *time);

    // Milliseconds since the epoch of recorded time t, as t.toDateTime().toMSecsSinceEpoch()
    // (a time in a skipped or repeated hour included); false only for invalid fields.
    bool msecs(const RecordTime &t, qint64 *result);

private:
    static constexpr int NoFixedOffset = 1 << 30;
    // UTC offset (s) of each day seen (by Julian day), or NoFixedOffset.
    QHash<qint64, int> m_dayOffsets;
    qint64 m_lastDay = -1; // the day looked up last, and its offset
    int m_lastOffset = NoFixedOffset;
};
