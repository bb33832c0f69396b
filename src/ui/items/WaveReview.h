#pragma once

#include "ui/items/EcgWaveData.h"
#include "ui/items/ReviewInterface.h"

// ReviewInterface of an item that loads its record's wave file into m_wave.
class WaveReview : public ReviewInterface
{
public:
    explicit WaveReview(EcgWaveData::Layout layout) : m_wave(layout) {}

    const void *analysisHeader() const override { return m_wave.header(); }
    const qint16 *samples() const override { return m_wave.samples(); }
    int sampleCount() const override { return m_wave.sampleCount(); }

protected:
    EcgWaveData m_wave;
};
