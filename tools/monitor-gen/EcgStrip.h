#pragma once

#include "Rng.h"

#include <vector>

// A short ECG recording as a monitor takes it for an ECG, daily, spot or HeartCheck
// record: the wave at 250 samples/s and the analysis the monitor stores in its header.
struct EcgStrip
{
    static constexpr int SampleRate = 250;

    std::vector<qint16> samples;
    int heartRate = 0; // /min, from the R-R intervals
    int qrsMs = 0;
    int qtMs = 0;
    int qtcMs = 0;
    int st = 0;            // hundredths of a millivolt
    quint8 resultBits = 0; // ECG verdict bits of the 21-byte header
    quint32 diagnosis = 0; // result code of the 44-byte HeartCheck header
    bool irregular = false;
    int pvcCount = 0;

    // seconds of ECG of a person drawn from rng: mostly sinus rhythm at rest, sometimes
    // fast, slow, irregular, with premature beats or a shifted ST segment.
    static EcgStrip make(Rng &rng, int seconds);
};
