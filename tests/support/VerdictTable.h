#pragma once

// The verdict texts of the records and the codes that give them, written from the monitors'
// result tables (English texts). One table for the tests of the texts themselves and for
// the tests of the list items that show them, so that both check the same values.
namespace verdicts {

struct Code
{
    const char *name;
    int code;
    const char *text;
};

struct Pressure
{
    const char *name;
    int sys;
    int dia;
    const char *text;
};

// The ECG result byte: 0 and 255 have their own text; otherwise one text per set bit, bit 0
// first, bit 7 has none; at most two texts, joined by "," without a space.
inline const Code ecg[] = {
    {"0", 0, "Regular ECG Rhythm"},
    {"255", 255, "Unable to Analyze"},
    {"bit 0", 0x01, "High Heart Rate"},
    {"bit 1", 0x02, "Low Heart Rate"},
    {"bit 2", 0x04, "High QRS Value"},
    {"bit 3", 0x08, "High ST Value"},
    {"bit 4", 0x10, "Low ST Value"},
    {"bit 5", 0x20, "Irregular ECG Rhythm"},
    {"bit 6", 0x40, "Suspected Premature Beat"},
    {"bit 7 alone", 0x80, ""},
    {"bits 0 and 6", 0x41, "High Heart Rate,Suspected Premature Beat"},
    {"bits 0 to 2: two texts at most", 0x07, "High Heart Rate,Low Heart Rate"},
    {"bits 3 and 4", 0x18, "High ST Value,Low ST Value"},
    {"bits 6 and 7", 0xC0, "Suspected Premature Beat"},
};

// The oximetry result byte.
inline const Code oxi[] = {
    {"0", 0, "Normal Blood Oxygen"},
    {"1", 1, "Low Blood Oxygen"},
    {"2", 2, "Unable to Analyze"},
    {"255", 255, "Unable to Analyze"},
};

// The sleep result byte.
inline const Code sleep[] = {
    {"0", 0, "No abnormalities detected"},
    {"1", 1, "Blood Oxygen drops detected"},
    {"2", 2, "Unable to Analyze"},
};

// Systolic / diastolic pressure in mmHg: high from 140 systolic or 90 diastolic on, normal
// when both are at least 1 below that.
inline const Pressure bloodPressure[] = {
    {"139/89", 139, 89, "Normal range blood pressure"},
    {"1/1", 1, 1, "Normal range blood pressure"},
    {"140/60", 140, 60, "High range blood pressure"},
    {"120/90", 120, 90, "High range blood pressure"},
    {"140/0", 140, 0, "High range blood pressure"},
    {"0/90", 0, 90, "High range blood pressure"},
    {"139/0", 139, 0, "Unable to Analyze"},
    {"0/0", 0, 0, "Unable to Analyze"},
};

} // namespace verdicts
