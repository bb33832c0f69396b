#pragma once

#include "EcgSynth.h"
#include "Rng.h"

#include <QByteArray>
#include <QDateTime>
#include <vector>

// Writes a Holter recording file ("waveFile"): a 62-byte header with the whole-recording
// statistics, one 20-byte summary per minute, then the wave at 125 samples/s in the packed
// 10-bit encoding (4 samples in 5 bytes: low bytes first, then the four high bit pairs;
// value = sign-extended 10 bits x 8.42). Every statistic is computed from the generated
// beats, so the summaries agree with the wave.
class HolterWriter
{
public:
    static constexpr int SampleRate = 125;
    static constexpr int SamplesPerMinute = 60 * SampleRate;
    static constexpr double PackedStep = 8.42;
    static constexpr int MinuteSize = 20;
    static constexpr quint32 FlagIrregular = 0x800;
    static constexpr quint32 FlagPause = 0x4000;

    explicit HolterWriter(const Rng &rng) : m_rng(rng) {}

    // The whole file of a recording of minutes minutes starting at start.
    QByteArray write(const QDateTime &start, int minutes, int leadCode, int userIndex);

    // Packs samples (count a multiple of 4) into the 10-bit encoding.
    static QByteArray pack(const std::vector<qint16> &samples);

private:
    struct Minute
    {
        quint32 flags = 0;
        quint16 heartRate = 65535;
        quint16 qrs = 65535;
        quint16 pvc = 0;
        quint16 qt = 65535;
        quint16 qtc = 65535;
    };

    void planRhythm(EcgSynth &synth, const QDateTime &start, int minutes);
    std::vector<Minute> summarise(const std::vector<EcgBeat> &beats, int minutes) const;

    Rng m_rng;
};
