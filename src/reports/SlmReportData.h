#pragma once

#include "reports/PaintRecord.h"

class CheckUser;
struct SlmRecord;
struct SlmSample;

// What the sleep report of one Sleep Monitor record needs. Nothing here is owned: the
// pointers must stay valid while the report is painted or written.
//   record:  the record's summary (start time, durations, drops, average and lowest SpO2)
//   samples: sampleCount oximetry samples, one every 2 s (SpO2 %, pulse rate; 255 = invalid)
//   user:    the person of the patient block (null: empty fields)
struct SlmReportData : PaintRecord
{
    const SlmRecord *record = nullptr;
    const SlmSample *samples = nullptr;
    int sampleCount = 0;
    const CheckUser *user = nullptr;
};
