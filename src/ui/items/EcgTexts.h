#pragma once

#include "records/WaveHeaders.h"

#include <QCoreApplication>
#include <QString>

// Value texts of the ECG measurement header shared by the ECG-bearing items. A value
// outside its plausibility range, or any value of a wave that was not loaded, is "--".
class EcgTexts
{
    Q_DECLARE_TR_FUNCTIONS(EcgTexts)
public:
    static QString hr(const EcgWaveHeader *h);
    static QString qrs(const EcgWaveHeader *h);
    // QT "/" QTc "ms", each part "--" on its own.
    static QString qtQtc(const EcgWaveHeader *h);
    static QString st(const EcgWaveHeader *h);
    // "%1s" whole seconds; "--" when not loaded.
    static QString duration(bool loaded, int seconds);
};
