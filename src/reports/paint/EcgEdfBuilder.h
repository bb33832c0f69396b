#pragma once

#include "export/EdfRecording.h"

struct EcgReportData;

// The EDF+ recording of one ECG-bearing record: its wave as one lead at 250 samples per
// second, the start time of the record, the person of its report (name, sex, birth date,
// medical id; an empty person leaves every field empty) and the diagnosis texts the report
// prints, as annotations at 0 s.
class EcgEdfBuilder
{
public:
    // equipment: the monitor's model name and serial number.
    static EdfRecording build(const EcgReportData &data, const QString &equipment);
    // The diagnosis texts of the record (empty without an analysis header).
    static QStringList diagnosisTexts(const EcgReportData &data);
};
