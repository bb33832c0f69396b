#pragma once

#include "reports/SlmReportData.h"

#include <QString>
#include <memory>

class SlmReportContent;

// Everything the sleep report of one stored Sleep Monitor record needs, loaded from the
// store and the data directory by the record's key (flowid = checktime + serial number):
// the record, its oximetry file (serial number folder, file named after the checktime) and
// its person (the report user edited in a viewer, when one is stored).
class SleepReportSource
{
public:
    SleepReportSource();
    ~SleepReportSource();

    // False with *error set (one line) when the key is malformed, the record is not a
    // Sleep Monitor record of the store, or its oximetry file is missing, cannot be read
    // or is larger than any monitor file.
    bool load(const QString &flowid, QString *error);

    // Valid after a successful load() while this object lives.
    SlmReportData data() const;

private:
    std::unique_ptr<SlmReportContent> m_content;
};
