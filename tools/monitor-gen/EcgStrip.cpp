/*
 * Draws a rhythm class, has EcgSynth render the strip, then measures the beats the synthesiser
 * placed. Rate comes from all beats, while QRS and QT are averaged over non-premature beats only.
 * One set of checks fills both the verdict bits and the diagnosis code.
 */
#include "EcgStrip.h"

#include "EcgSynth.h"

#include <algorithm>
#include <cmath>

namespace {

// ECG verdict bits (21-byte header): high rate, low rate, wide QRS, high ST, low ST,
// irregular rhythm, premature beat.
enum ResultBit : quint8
{
    HighRate = 0x01,
    LowRate = 0x02,
    WideQrs = 0x04,
    HighSt = 0x08,
    LowSt = 0x10,
    Irregular = 0x20,
    Premature = 0x40,
};

// HeartCheck diagnosis bits (44-byte header).
enum DiagnosisBit : quint32
{
    Tachycardia = 1u << 0,
    Bradycardia = 1u << 1,
    IrregularBeat = 1u << 2,
    PrematureBeat = 1u << 3,
    Fibrillation = 1u << 5,
    WideQrsInterval = 1u << 6,
    LongQtc = 1u << 7,
    StElevation = 1u << 9,
    StDepression = 1u << 10,
};

} // namespace

EcgStrip EcgStrip::make(Rng &rng, int seconds)
{
    EcgRhythm rhythm;
    const double kind = rng.uniform();
    // Rhythm odds: about 60 % normal at 58–92, 12 % fast, 8 % slow, 10 % irregular and 10 % with
    // premature beats.
    if (kind < 0.6)
        rhythm.heartRate = rng.uniform(58.0, 92.0);
    else if (kind < 0.72)
        rhythm.heartRate = rng.uniform(104.0, 135.0);
    else if (kind < 0.8)
        rhythm.heartRate = rng.uniform(42.0, 50.0);
    else if (kind < 0.9) {
        rhythm.heartRate = rng.uniform(70.0, 105.0);
        rhythm.irregular = true;
    } else {
        rhythm.heartRate = rng.uniform(62.0, 88.0);
        rhythm.pvcRate = 0.12;
    }

    EcgSynth synth(SampleRate, rng.fork(7));
    synth.setRhythm(rhythm);
    // ST is normally close to 0. About 8 % of strips get ±12–30 instead, which always passes the
    // ±10 checks below.
    int st = int(std::lround(rng.normal() * 4.0));
    if (rng.chance(0.08))
        st = rng.chance(0.5) ? rng.range(12, 30) : -rng.range(12, 30);
    synth.setStLevel(st / 100.0);
    synth.generate(qint64(seconds) * SampleRate);

    EcgStrip strip;
    strip.samples = synth.samples();
    const auto &beats = synth.beats();
    // This is measured from the beats actually placed, so it can fall outside the drawn rate's
    // band, and it decides the rate bits.
    strip.heartRate = synth.heartRate(0, beats.size());
    double qrs = 0, qt = 0, rr = 0;
    int normal = 0;
    for (const auto &b : beats) {
        if (b.pvc) {
            ++strip.pvcCount;
            continue;
        }
        ++normal;
        qrs += b.qrsMs;
        qt += b.qtMs;
    }
    // With no normal beats, QRS and QT stay 0 and no wide-QRS bit can be set.
    if (normal > 0) {
        strip.qrsMs = int(std::lround(qrs / normal));
        strip.qtMs = int(std::lround(qt / normal));
    }
    // QTc = QT / √RR; for example, at 75/min RR is 0.8 s, so a QT of 380 gives 380 / 0.894 ≈ 425.
    rr = strip.heartRate > 0 ? 60.0 / strip.heartRate : 1.0;
    strip.qtcMs = int(std::lround(strip.qtMs / std::sqrt(rr)));
    strip.st = st;
    strip.irregular = rhythm.irregular;

    quint8 bits = 0;
    quint32 dx = 0;
    if (strip.heartRate > 100) {
        bits |= HighRate;
        dx |= Tachycardia;
    }
    if (strip.heartRate < 50) {
        bits |= LowRate;
        dx |= Bradycardia;
    }
    if (strip.qrsMs > 120) {
        bits |= WideQrs;
        dx |= WideQrsInterval;
    }
    if (st > 10) {
        bits |= HighSt;
        dx |= StElevation;
    }
    if (st < -10) {
        bits |= LowSt;
        dx |= StDepression;
    }
    if (rhythm.irregular) {
        bits |= Irregular;
        dx |= IrregularBeat | Fibrillation;
    }
    if (strip.pvcCount > 0) {
        bits |= Premature;
        dx |= PrematureBeat;
    }
    // Long QTc appears only in the diagnosis code; the verdict bits have no matching bit.
    if (strip.qtcMs > 460)
        dx |= LongQtc;
    strip.resultBits = bits;
    strip.diagnosis = dx;
    return strip;
}
