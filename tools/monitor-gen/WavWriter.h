#pragma once

#include "Rng.h"

#include <QByteArray>
#include <vector>

// Voice notes: RIFF/WAVE files, 16-bit PCM mono. voiceNote() synthesises a short
// speech-like utterance (a voiced buzz through vowel formants, syllable by syllable).
class WavWriter
{
public:
    static constexpr int SampleRate = 8000;

    static QByteArray wav(const std::vector<qint16> &samples, int sampleRate = SampleRate);
    static std::vector<qint16> voiceNote(Rng &rng);
};
