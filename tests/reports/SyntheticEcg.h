#pragma once

#include <QVector>
#include <QtGlobal>

#include <cmath>

// A plain P-QRS-T wave for report tests: 250 samples per second, 779.97 units per mV.
inline QVector<qint16> syntheticEcg(double seconds, int heartRate = 72)
{
    const int count = int(seconds * 250 + 0.5);
    const double unitsPerMv = 779.9732209273494;
    const double beat = 60.0 / heartRate;
    struct Wave
    {
        double at, width, mv;
    };
    // Positions as a fraction of the beat, widths in seconds.
    const Wave waves[] = {{0.20, 0.025, 0.15},
                          {0.33, 0.008, -0.12},
                          {0.35, 0.010, 1.30},
                          {0.37, 0.009, -0.30},
                          {0.60, 0.045, 0.35}};
    QVector<qint16> samples(count);
    for (int i = 0; i < count; ++i) {
        const double t = std::fmod(i / 250.0, beat);
        double mv = 0.0;
        for (const Wave &w : waves) {
            const double d = (t - w.at * beat) / w.width;
            mv += w.mv * std::exp(-0.5 * d * d);
        }
        samples[i] = qint16(std::lround(mv * unitsPerMv));
    }
    return samples;
}
