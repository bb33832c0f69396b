/*
 * Synthesises an ECG in two passes. planBeats lays out R-peak times from the rhythm, with
 * breathing modulation, slow drift, premature beats and pauses. renderBeat then adds Gaussian
 * bumps for each beat's waves to a float buffer. generate adds baseline wander and noise, then
 * rounds the result to clamped 16-bit samples. The constructor fixes the person's QRS, QTc,
 * amplitudes and PR interval once. Every later draw comes from m_rng, so the rhythm, ST level and
 * pauses must be set before generate, and heartRate reads the beats of the last generate.
 */
#include "EcgSynth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double TwoPi = 2.0 * M_PI;
constexpr double BreathSeconds = 4.5;

} // namespace

EcgSynth::EcgSynth(int sampleRate, const Rng &rng)
    : m_sampleRate(sampleRate), m_rng(rng), m_rhythm([](double) { return EcgRhythm(); })
{
    m_qrsMs = m_rng.range(78, 102);
    m_qtcMs = m_rng.range(385, 435);
    m_rAmplitude = m_rng.uniform(1.0, 1.35);
    m_tAmplitude = m_rng.uniform(0.22, 0.38);
    m_prSeconds = m_rng.uniform(0.15, 0.19);
}

void EcgSynth::setRhythm(const EcgRhythm &constant)
{
    m_rhythm = [constant](double) { return constant; };
}

void EcgSynth::addPause(double atSeconds, double lengthSeconds)
{
    m_pauses.emplace_back(atSeconds, lengthSeconds);
    // Pauses are kept sorted by start time so that planBeats can take them in order with one
    // index.
    std::sort(m_pauses.begin(), m_pauses.end());
}

void EcgSynth::planBeats(double seconds)
{
    m_beats.clear();
    size_t nextPause = 0;
    double drift = 0.0;
    double t = m_rng.uniform(0.25, 0.8);
    // previous is set one steady interval back, so the first beat's rrMs equals that interval; for
    // example, at 75/min it is 800 ms.
    double qtRr = 60.0 / m_rhythm(t).heartRate; // R-R the QT has adapted to
    double previous = t - qtRr;
    auto push = [&](double at, bool pvc, bool irregular) {
        EcgBeat beat;
        beat.rSample = qint64(std::llround(at * m_sampleRate));
        beat.rrMs = int(std::lround((at - previous) * 1000.0));
        beat.pvc = pvc;
        beat.irregular = irregular;
        if (pvc) {
            beat.qrsMs = m_rng.range(138, 168);
            // QT scales with the square root of the adapted R-R; for example, QTc 410 with qtRr
            // 0.8 gives 367. Premature beats add 25–45 on top.
            beat.qtMs = int(std::lround(m_qtcMs * std::sqrt(qtRr))) + m_rng.range(25, 45);
        } else {
            beat.qrsMs = m_qrsMs + m_rng.range(-3, 3);
            beat.qtMs = int(std::lround(m_qtcMs * std::sqrt(qtRr))) + m_rng.range(-4, 4);
        }
        previous = at;
        m_beats.push_back(beat);
    };
    push(t, false, m_rhythm(t).irregular);
    while (true) {
        const EcgRhythm rhythm = m_rhythm(t);
        // The rate is floored at 20/min, so a base interval never exceeds 3 s.
        const double base = 60.0 / std::max(20.0, rhythm.heartRate);
        double rr;
        if (rhythm.irregular) {
            rr = base * m_rng.uniform(0.6, 1.45);
        } else {
            // For regular rhythms, drift decays by 3 % per beat, and breathing moves the interval
            // by up to ±3.5 %.
            drift = 0.97 * drift + 0.006 * m_rng.normal();
            rr = base * (1.0 + 0.035 * std::sin(TwoPi * t / BreathSeconds) + drift +
                         0.012 * m_rng.normal());
        }
        rr = std::max(rr, 0.3);
        // A pause replaces the interval that would reach its start, so that interval becomes the
        // pause length.
        if (nextPause < m_pauses.size() && m_pauses[nextPause].first <= t + rr) {
            rr = m_pauses[nextPause].second;
            ++nextPause;
        }
        // qtRr follows the intervals slowly and caps each one at 2 s, so a long pause stretches
        // the QT only a little.
        qtRr = 0.9 * qtRr + 0.1 * std::min(rr, 2.0);
        if (rr < 2.0 && m_rng.chance(rhythm.pvcRate)) {
            // Premature beat at about 60 % of the interval, then a compensatory pause.
            const double early = t + rr * m_rng.uniform(0.56, 0.66);
            if (early >= seconds)
                break;
            push(early, true, rhythm.irregular);
            // The next normal beat lands two intervals after the last one, keeping the underlying
            // rhythm on schedule.
            t += 2.0 * rr;
        } else {
            t += rr;
        }
        // Beats at or past the end of the strip are not placed.
        if (t >= seconds)
            break;
        push(t, false, rhythm.irregular);
    }
}

void EcgSynth::addWave(std::vector<float> &wave, double centre, double amplitude, double sigma)
{
    const double rate = m_sampleRate;
    // Each bump is evaluated only within ±4 sigma of its centre, with indices clipped to the
    // buffer.
    const qint64 first = std::max<qint64>(0, qint64(std::floor((centre - 4.0 * sigma) * rate)));
    const qint64 last =
        std::min<qint64>(qint64(wave.size()) - 1, qint64(std::ceil((centre + 4.0 * sigma) * rate)));
    const double scale = amplitude * UnitsPerMillivolt;
    const double k = -0.5 / (sigma * sigma);
    for (qint64 i = first; i <= last; ++i) {
        const double d = double(i) / rate - centre;
        wave[size_t(i)] += float(scale * std::exp(k * d * d));
    }
}

void EcgSynth::renderBeat(std::vector<float> &wave, const EcgBeat &beat)
{
    const double r = double(beat.rSample) / m_sampleRate;
    const double gain = 1.0 + 0.06 * std::sin(TwoPi * r / BreathSeconds) + 0.02 * m_rng.normal();
    const double qrs = beat.qrsMs / 1000.0;
    const double qt = beat.qtMs / 1000.0;
    if (beat.pvc) {
        addWave(wave, r, 1.55 * gain, 0.16 * qrs);
        addWave(wave, r + 0.40 * qrs, -0.85 * gain, 0.14 * qrs);
        const double tSigma = 0.065;
        // The T wave is centred 2.5 sigma before the QT end, counted from QRS onset at r − qrs/2;
        // premature beats get an inverted T and no P wave.
        addWave(wave, r - qrs / 2 + qt - 2.5 * tSigma, -0.40 * gain, tSigma);
        return;
    }
    // Irregular beats get no P wave.
    if (!beat.irregular)
        addWave(wave, r - m_prSeconds, 0.12 * gain, 0.022);
    addWave(wave, r - 0.32 * qrs, -0.10 * gain, 0.09 * qrs);
    addWave(wave, r, m_rAmplitude * gain, 0.10 * qrs);
    addWave(wave, r + 0.30 * qrs, -0.28 * gain, 0.10 * qrs);
    const double tSigma = 0.05;
    addWave(wave, r - qrs / 2 + qt - 2.5 * tSigma, m_tAmplitude * gain, tSigma);
    // The ST shift is drawn as a bump just after the QRS end, at the level set in millivolts.
    if (m_stLevel != 0.0)
        addWave(wave, r + qrs / 2 + 0.07, m_stLevel, 0.045);
}

void EcgSynth::generate(qint64 sampleCount)
{
    planBeats(double(sampleCount) / m_sampleRate);
    // A negative sample count gives an empty buffer instead of a huge allocation.
    std::vector<float> wave(size_t(std::max<qint64>(0, sampleCount)), 0.0f);
    for (const EcgBeat &beat : m_beats)
        renderBeat(wave, beat);

    // Baseline wander (breathing and a slower drift) and a little noise.
    const double phase1 = m_rng.uniform(0.0, TwoPi);
    const double phase2 = m_rng.uniform(0.0, TwoPi);
    // Both frequencies are in radians per sample: one follows the breathing period and the other a
    // 0.037 Hz drift.
    const double w1 = TwoPi / BreathSeconds / m_sampleRate;
    const double w2 = TwoPi * 0.037 / m_sampleRate;
    const double a1 = 0.06 * UnitsPerMillivolt;
    const double a2 = 0.05 * UnitsPerMillivolt;
    const double noise = 0.012 * UnitsPerMillivolt;
    m_samples.resize(wave.size());
    for (size_t i = 0; i < wave.size(); ++i) {
        const double v = wave[i] + a1 * std::sin(w1 * double(i) + phase1) +
                         a2 * std::sin(w2 * double(i) + phase2) + noise * m_rng.normal();
        // Values are clamped to ±32000 before narrowing, so large peaks cannot wrap around.
        m_samples[i] = qint16(std::clamp(std::lround(v), -32000L, 32000L));
    }
}

int EcgSynth::heartRate(size_t first, size_t last) const
{
    // The rate comes from the mean R-R over the span; for example, 26 beats spanning 7200 samples
    // give 288 samples, or 1.152 s, per interval, which is 52/min. Fewer than two beats give 0.
    last = std::min(last, m_beats.size());
    if (last <= first + 1)
        return 0;
    const qint64 span = m_beats[last - 1].rSample - m_beats[first].rSample;
    if (span <= 0)
        return 0;
    const double meanRr = double(span) / double(last - 1 - first) / m_sampleRate;
    return int(std::lround(60.0 / meanRr));
}
