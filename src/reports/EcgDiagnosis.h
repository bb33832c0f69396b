#pragma once

#include <QString>
#include <QtGlobal>

// The verdict text of a HeartCheck analysis result: "Regular electrocardiogram(ECG)" for 0,
// "Unable to Analyze" for 0xFFFFFFFF, else the text of each set bit (0..10) joined by "; ".
// Translated in the context of the ECG report, which prints it.
class EcgDiagnosis
{
public:
    static QString text(quint32 resultCode);
};
