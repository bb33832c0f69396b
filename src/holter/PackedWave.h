#pragma once

#include <QtGlobal>

// The packed 10-bit wave encoding of Holter files: every 5 bytes hold 4 samples. For sample
// k (0-3) of a group the low 8 bits are byte k and the high 2 bits are bits 2k..2k+1 of
// byte 4; the 10-bit value is sign-extended and scaled by 8.42, truncated toward zero.
class PackedWave
{
public:
    static constexpr int GroupBytes = 5;
    static constexpr int GroupSamples = 4;
    // Samples held by bytes bytes of packed data: only whole groups carry samples.
    static qint64 sampleCount(qint64 bytes) { return bytes / GroupBytes * GroupSamples; }
    // Decodes sampleCount(bytes) samples into out.
    static void decode(const char *packed, qint64 bytes, qint16 *out);
};
