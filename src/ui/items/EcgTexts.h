#pragma once

#include "records/WaveHeaders.h"

#include <QCoreApplication>
#include <QString>

// Value texts of the ECG measurement header shared by the ECG-bearing items: record of check
// type kind and the header of its wave file (null when not loaded). A value the quantity's
// description does not show (out of range, not loaded, function not used) is "--".
class EcgTexts
{
    Q_DECLARE_TR_FUNCTIONS(EcgTexts)
public:
    static QString hr(int kind, const void *record, const EcgWaveHeader *h);
    static QString qrs(int kind, const void *record, const EcgWaveHeader *h);
    // QT "/" QTc "ms", each part "--" on its own.
    static QString qtQtc(int kind, const void *record, const EcgWaveHeader *h);
    static QString st(int kind, const void *record, const EcgWaveHeader *h);
    // "%1s" whole seconds; "--" when not loaded.
    static QString duration(bool loaded, int seconds);
};
