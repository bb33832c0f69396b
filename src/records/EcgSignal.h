#pragma once

// The ECG signal every monitor writes: signed 16-bit samples at 250 per second, 779.97
// sample units to the millivolt. A sample beyond +-30000 is one the monitor marks invalid
// (it writes 32767); readers leave it out of pictures, exports and measurements.
namespace EcgSignal {
constexpr int SamplesPerSecond = 250;
constexpr double UnitsPerMv = 779.9732209273494;
constexpr int InvalidSampleLimit = 30000;

constexpr bool isValidSample(int sample)
{
    return sample >= -InvalidSampleLimit && sample <= InvalidSampleLimit;
}
} // namespace EcgSignal
