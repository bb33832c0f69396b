#pragma once

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/paint/SlmReportData.h"

#include <QString>
#include <QVector>

// Everything the sleep report of one stored Sleep Monitor record needs, loaded from the
// store and the data directory by the record's key (flowid = checktime + serial number):
// the record, its oximetry file (serial number folder, file named after the checktime) and
// its person (the report user edited in a viewer, when one is stored).
class SleepReportSource
{
public:
    // False with *error set (one line) when the key is malformed, the record is not a
    // Sleep Monitor record of the store, or its oximetry file is missing.
    bool load(const QString &flowid, QString *error);

    // Valid after a successful load() while this object lives.
    SlmReportData data() const;

private:
    SlmRecord m_record;
    QVector<SlmSample> m_samples;
    CheckUser m_user;
};
