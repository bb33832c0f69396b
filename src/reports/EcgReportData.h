#pragma once

#include "reports/PaintRecord.h"

#include <QtGlobal>

class CheckUser;

// What the ECG report of one record needs. Nothing here is owned: the pointers must stay
// valid while the report is painted.
//   record:   the check record of checkType: EcgRecord (1), DailyRecord (16),
//             SpotRecord (32) or DailyTactisRecord (256)
//   analysis: the header of the record's wave file: EcgWaveHeader for 1, 16 and 32,
//             HeartCheckWaveHeader for 256 (null: every analysis value shows "--")
//   samples:  sampleCount signed 16-bit samples at 250 per second
struct EcgReportData : PaintRecord
{
    int checkType = -1;
    const void *record = nullptr;
    const void *analysis = nullptr;
    const qint16 *samples = nullptr;
    int sampleCount = 0;
    const CheckUser *user = nullptr;
    bool celsius = true; // temperature unit of the Spot Check header
};
