#pragma once

#include "export/EdfRecording.h"

struct EcgReportData;

// The EDF+ recording of one ECG-bearing record: its wave as one lead at 250 samples per
// second, the start time of the record, the person of its report (name, sex, birth date,
// medical id; an empty person leaves every field empty) and the record's verdict texts as
// annotations at 0 s, one annotation per text: those its report prints (ECG Recorder, Spot
// Check measured with ECG, HeartCheck); for a Daily Check, whose report prints none, those of
// its list item (ECG verdicts, then the blood oxygen verdict).
class EcgEdfBuilder
{
public:
    // equipment: the monitor's model name and serial number.
    static EdfRecording build(const EcgReportData &data, const QString &equipment);
    // The verdict texts of the record (empty without an analysis header).
    static QStringList diagnosisTexts(const EcgReportData &data);
};
