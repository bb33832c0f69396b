#pragma once

#include "Rng.h"

#include <QByteArray>
#include <vector>

// Overnight oximetry: one SpO2 / pulse-rate pair every 2 seconds, with desaturation events
// (a fall over 15-40 s, a short nadir, a faster recovery with a pulse-rate rise), a probe
// that needs a little while to give values and, sometimes, slips off for a minute or two.
class OximetrySynth
{
public:
    static constexpr int SecondsPerSample = 2;
    static constexpr quint8 Invalid = 255;

    struct Summary
    {
        quint32 totalTime = 0;   // seconds
        quint16 lowOxiTime = 0;  // seconds with SpO2 below 90 %
        quint16 lowOxiCount = 0; // drops below 90 %
        quint8 lowestOxi = 0;
        quint8 averageOxi = 0;
        quint8 smile = 0; // 0 no drops, 1 drops detected
    };

    // durationSeconds of data; eventsPerHour sets how often the oxygen falls.
    static QByteArray generate(Rng &rng, int durationSeconds, double eventsPerHour);
    // The summary a monitor shows for the samples (pairs of SpO2, pulse-rate bytes).
    static Summary summarise(const QByteArray &samples);
};
