/*
 * Writes 16-bit mono PCM as a RIFF/WAVE byte array and synthesises speech-like voice notes to fill
 * it. voiceNote() feeds a pulse train plus noise through three resonators tuned to a random vowel
 * per syllable, joins syllables with silences, then scales the whole signal to 16-bit samples that
 * wav() wraps.
 */
#include "WavWriter.h"

#include "ByteWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// Two-pole resonator (one formant) in direct form.
struct Resonator
{
    double a1 = 0, a2 = 0, gain = 0, y1 = 0, y2 = 0;

    void tune(double frequency, double bandwidth, double rate)
    {
        // Pole radius from bandwidth, e.g. 80 Hz at 8000 Hz gives r ≈ 0.969; gain 1 − r scales the
        // input.
        const double r = std::exp(-M_PI * bandwidth / rate);
        a1 = 2.0 * r * std::cos(2.0 * M_PI * frequency / rate);
        a2 = -r * r;
        gain = 1.0 - r;
    }
    double step(double x)
    {
        // y1 and y2 persist across tune(), so a resonator keeps ringing into the next syllable.
        const double y = gain * x + a1 * y1 + a2 * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

struct Vowel
{
    double f1, f2, f3;
};

const Vowel vowels[] = {
    {730, 1090, 2440}, // a
    {530, 1840, 2480}, // e
    {270, 2290, 3010}, // i
    {570, 840, 2410},  // o
    {300, 870, 2240},  // u
};

} // namespace

QByteArray WavWriter::wav(const std::vector<qint16> &samples, int sampleRate)
{
    // Two bytes per sample; the RIFF size 36 + data is the file length minus its first 8 bytes,
    // with a 44-byte header.
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    ByteWriter w(&out);
    w.ascii("RIFF");
    w.u32(36 + dataBytes);
    w.ascii("WAVE");
    w.ascii("fmt ");
    w.u32(16);
    w.u16(1); // PCM
    w.u16(1); // mono
    w.u32(quint32(sampleRate));
    // Byte rate: two bytes per mono sample.
    w.u32(quint32(sampleRate) * 2);
    w.u16(2);  // block align
    w.u16(16); // bits per sample
    w.ascii("data");
    w.u32(dataBytes);
    for (qint16 s : samples)
        w.i16(s);
    return out;
}

std::vector<qint16> WavWriter::voiceNote(Rng &rng)
{
    const double rate = SampleRate;
    std::vector<double> signal;
    signal.reserve(SampleRate * 4);
    // 1200–2400 samples, 0.15–0.3 s at 8000 Hz.
    signal.insert(signal.end(), size_t(rng.range(1200, 2400)), 0.0); // lead-in silence

    const double basePitch = rng.uniform(95.0, 210.0);
    const int syllables = rng.range(4, 9);
    Resonator formants[3];
    double phase = 0.0;
    for (int s = 0; s < syllables; ++s) {
        const Vowel &v = vowels[rng.range(0, 4)];
        const double jitter = rng.uniform(0.97, 1.03);
        formants[0].tune(v.f1 * jitter, 80, rate);
        formants[1].tune(v.f2 * jitter, 110, rate);
        formants[2].tune(v.f3 * jitter, 160, rate);
        const int length = rng.range(1300, 2600); // 0.16 .. 0.33 s
        // Pitch falls a little over the syllable and over the whole phrase.
        const double startPitch = basePitch * (1.1 - 0.2 * s / syllables) * rng.uniform(0.95, 1.1);
        for (int i = 0; i < length; ++i) {
            const double x = double(i) / length;
            const double pitch = startPitch * (1.0 - 0.12 * x);
            // One pulse per period, e.g. about every 53 samples at 150 Hz; the phase carries over
            // between syllables.
            phase += pitch / rate;
            double excitation = 0.0;
            if (phase >= 1.0) {
                phase -= 1.0;
                excitation = 1.0; // glottal pulse
            }
            excitation += 0.02 * rng.normal(); // breath
            // A half-sine over the syllable, with a linear ramp over its first tenth.
            const double envelope = std::sin(M_PI * x) * (x < 0.1 ? x / 0.1 : 1.0);
            double y = 0.0;
            for (int f = 0; f < 3; ++f)
                y += formants[f].step(excitation) * (f == 0 ? 1.0 : 0.6 / f);
            signal.push_back(y * envelope);
        }
        signal.insert(signal.end(), size_t(rng.range(300, 1600)), 0.0); // gap between syllables
    }
    signal.insert(signal.end(), size_t(rng.range(1200, 2400)), 0.0);

    // Starting above zero avoids dividing by zero on an all-silent signal.
    double peak = 1e-9;
    for (double v : signal)
        peak = std::max(peak, std::abs(v));
    // The loudest sample becomes 70 % of full scale (about 22937), so nothing clips.
    const double scale = 0.7 * 32767.0 / peak;
    std::vector<qint16> samples(signal.size());
    for (size_t i = 0; i < signal.size(); ++i)
        samples[i] = qint16(std::lround(signal[i] * scale));
    return samples;
}
