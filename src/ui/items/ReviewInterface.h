#pragma once

#include <QtGlobal>

// What an ECG-bearing item hands to the report renderer and viewer: the measurement header
// of its wave file (EcgWaveHeader for types 1, 16 and 32, HeartCheckWaveHeader for 256) and
// its samples. Pointers stay valid while the item lives; null / 0 when not loaded.
class ReviewInterface
{
public:
    virtual ~ReviewInterface() = default;
    virtual const void *analysisHeader() const = 0;
    virtual const qint16 *samples() const = 0;
    virtual int sampleCount() const = 0;
};
