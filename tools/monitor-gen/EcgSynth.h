#pragma once

#include "Rng.h"

#include <functional>
#include <vector>

// One generated heart beat: where its R peak lies and what a monitor's analysis would
// measure for it.
struct EcgBeat
{
    qint64 rSample = 0; // index of the R peak in the generated wave
    int rrMs = 0;       // interval from the previous beat's R peak
    int qrsMs = 0;
    int qtMs = 0;
    bool pvc = false;       // premature ventricular beat (wide, no P wave)
    bool irregular = false; // beat of an irregular (fibrillation-like) rhythm: no P wave
};

// The rhythm asked for at a moment of the recording.
struct EcgRhythm
{
    double heartRate = 72.0;
    bool irregular = false;
    double pvcRate = 0.0; // probability that a beat is followed by a premature one
};

// Synthesises a single-lead ECG: every beat is a sum of Gaussian P, Q, R, S and T waves,
// with respiratory variation of rate and amplitude, slow R-R drift, baseline wander and a
// little noise. Values are sample units (779.97... per millivolt).
class EcgSynth
{
public:
    static constexpr double UnitsPerMillivolt = 779.9732209273494;

    EcgSynth(int sampleRate, const Rng &rng);

    using RhythmAt = std::function<EcgRhythm(double seconds)>;
    void setRhythm(RhythmAt rhythm) { m_rhythm = std::move(rhythm); }
    void setRhythm(const EcgRhythm &constant);
    // A sinus pause: the first beat due at or after atSeconds comes lengthSeconds late.
    void addPause(double atSeconds, double lengthSeconds);
    // Shift of the ST segment of normal beats, millivolts (0: none).
    void setStLevel(double millivolts) { m_stLevel = millivolts; }

    // Plans and renders sampleCount samples, replacing any earlier result.
    void generate(qint64 sampleCount);

    int sampleRate() const { return m_sampleRate; }
    const std::vector<qint16> &samples() const { return m_samples; }
    const std::vector<EcgBeat> &beats() const { return m_beats; }

    // Mean heart rate over beats [first, last) from their R-R intervals; 0 if none.
    int heartRate(size_t first, size_t last) const;
    int qrsMs() const { return m_qrsMs; }
    int qtcMs() const { return m_qtcMs; }

private:
    void planBeats(double seconds);
    void renderBeat(std::vector<float> &wave, const EcgBeat &beat);
    void addWave(std::vector<float> &wave, double centre, double amplitude, double sigma);

    int m_sampleRate;
    Rng m_rng;
    RhythmAt m_rhythm;
    std::vector<std::pair<double, double>> m_pauses;
    std::vector<EcgBeat> m_beats;
    std::vector<qint16> m_samples;
    // Traits of the simulated person, drawn once.
    int m_qrsMs;
    int m_qtcMs;
    double m_rAmplitude;
    double m_tAmplitude;
    double m_prSeconds;
    double m_stLevel = 0.0;
};
