#pragma once

#include "records/RecordTime.h"

#include <QDateTime>
#include <QString>

// One reading of a quantity: when it was taken (the local time as the monitor records it,
// and the same as milliseconds since the epoch, for ordering and drawing), its value in the
// unit shown, and the stored record it comes from (check type and "yyyyMMddHHmmss"; for steps
// the first record of the day).
struct TrendReading
{
    RecordTime local;
    qint64 msecs = 0;
    double value = 0.0;
    int checkType = 0;
    QString checktime;

    // The local date-time (made when asked: each one asks the C library about the zone).
    QDateTime time() const { return local.toDateTime(); }
};
