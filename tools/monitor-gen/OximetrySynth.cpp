/*
 * Synthesises an overnight SpO2 and pulse-rate recording and computes the summary a monitor would
 * show for it. generate() builds two smooth per-sample tracks, subtracts desaturation events from
 * the SpO2 track, then rounds both into interleaved byte pairs and overwrites the probe-settling
 * stretch and an optional dropout with Invalid. summarise() reads only the SpO2 byte of each pair,
 * skipping Invalid ones.
 */
#include "OximetrySynth.h"

#include <algorithm>
#include <cmath>

QByteArray OximetrySynth::generate(Rng &rng, int durationSeconds, double eventsPerHour)
{
    // Negative durations give zero samples; e.g. 8 h = 28800 s gives 14400 samples.
    const int count = std::max(0, durationSeconds / SecondsPerSample);
    std::vector<double> spo2(size_t(count), 0.0);
    std::vector<double> pulse(size_t(count), 0.0);

    // Baseline: saturation drifts slowly around the person's level, the pulse falls through
    // the night and rises towards the morning.
    const double level = rng.uniform(94.5, 97.5);
    const double restPulse = rng.uniform(52.0, 68.0);
    double drift = 0.0;
    double pulseDrift = 0.0;
    for (int i = 0; i < count; ++i) {
        // Each drift is a decaying random walk, so it wanders slowly but stays bounded near zero.
        drift = 0.995 * drift + 0.05 * rng.normal();
        pulseDrift = 0.99 * pulseDrift + 0.3 * rng.normal();
        // x runs from 0 to 1 over the night; max(1, …) avoids dividing by zero when count is 1.
        const double x = double(i) / std::max(1, count - 1);
        spo2[size_t(i)] = level + 0.6 * drift;
        // The parabola is lowest at x = 0.45: it adds 6·0.2025·4 ≈ 4.9 bpm at the start and
        // 6·0.3025·4 ≈ 7.3 bpm at the end.
        pulse[size_t(i)] = restPulse + 6.0 * (x - 0.45) * (x - 0.45) * 4.0 + pulseDrift;
    }

    // Desaturation events, placed by a Poisson process.
    const double meanGap = 3600.0 / std::max(0.1, eventsPerHour) / SecondsPerSample;
    // The first event starts at least 150 samples (300 s) in.
    double at = rng.uniform(0.3, 1.0) * meanGap + 300 / SecondsPerSample;
    while (at < count) {
        const int fall = rng.range(8, 20); // samples
        const int nadir = rng.range(2, 6);
        const int rise = rng.range(5, 12);
        const double depth = rng.uniform(3.0, 11.0);
        const int start = int(at);
        // Shape ramps 0→1 over fall, holds at 1 for the nadir, then ramps back over rise; an event
        // running past the end is cut off.
        for (int k = 0; k < fall + nadir + rise; ++k) {
            const int i = start + k;
            if (i >= count)
                break;
            double shape;
            if (k < fall)
                shape = double(k) / fall;
            else if (k < fall + nadir)
                shape = 1.0;
            else
                shape = 1.0 - double(k - fall - nadir) / rise;
            spo2[size_t(i)] -= depth * shape;
            // Pulse reacts only from the nadir on, with an extra 3 bpm through the nadir and the
            // first half of the recovery.
            if (k >= fall)
                pulse[size_t(i)] += depth * 0.9 * shape + 3.0 * (k < fall + nadir + rise / 2);
        }
        // The next event starts after this one plus an exponential gap; 1 − uniform() lies in (0,
        // 1], so the log is finite.
        at += fall + nadir + rise + (-std::log(1.0 - rng.uniform()) * meanGap);
    }

    QByteArray out;
    // Byte 2i holds SpO2, byte 2i+1 the pulse.
    out.resize(count * 2);
    for (int i = 0; i < count; ++i) {
        // Clamping keeps both values well below Invalid (255), so real readings never look like
        // the marker.
        const int s =
            int(std::lround(std::clamp(spo2[size_t(i)] + 0.3 * rng.normal(), 70.0, 100.0)));
        const int p = int(std::lround(std::clamp(pulse[size_t(i)], 35.0, 180.0)));
        out[2 * i] = char(s);
        out[2 * i + 1] = char(p);
    }

    // The probe takes 10-40 s to give values; it may slip off once during the night.
    const int settle = rng.range(5, 20);
    for (int i = 0; i < std::min(settle, count); ++i)
        out[2 * i] = out[2 * i + 1] = char(Invalid);
    // A dropout is only possible on recordings longer than 20 min; it starts in the middle half
    // and lasts 30–120 s, cut at the end.
    if (count > 600 && rng.chance(0.5)) {
        const int off = rng.range(count / 4, count * 3 / 4);
        const int length = rng.range(15, 60);
        for (int i = off; i < std::min(count, off + length); ++i)
            out[2 * i] = out[2 * i + 1] = char(Invalid);
    }
    return out;
}

OximetrySynth::Summary OximetrySynth::summarise(const QByteArray &samples)
{
    Summary s;
    // A trailing odd byte is ignored.
    const int count = samples.size() / 2;
    // Counts Invalid samples too.
    s.totalTime = quint32(count * SecondsPerSample);
    int lowSamples = 0;
    int valid = 0;
    qint64 sum = 0;
    int lowest = 255;
    // Invalid samples are skipped without resetting this, so a dropout inside a drop does not
    // split it. E.g. 92, 88, 87, 91, 89 gives two drops and 3 low samples (6 s).
    bool below = false;
    for (int i = 0; i < count; ++i) {
        const int v = quint8(samples.at(2 * i));
        if (v == Invalid)
            continue;
        ++valid;
        sum += v;
        lowest = std::min(lowest, v);
        if (v < 90) {
            ++lowSamples;
            if (!below)
                ++s.lowOxiCount;
            below = true;
        } else {
            below = false;
        }
    }
    // Capped to fit 16 bits.
    s.lowOxiTime = quint16(std::min(65535, lowSamples * SecondsPerSample));
    // With no valid sample, lowest and average are both 0.
    s.lowestOxi = valid ? quint8(lowest) : quint8(0);
    s.averageOxi = valid ? quint8(std::lround(double(sum) / valid)) : quint8(0);
    s.smile = s.lowOxiCount > 0 ? 1 : 0;
    return s;
}
