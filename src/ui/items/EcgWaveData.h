#pragma once

#include "records/WaveHeaders.h"

#include <QString>
#include <QVector>

// The wave file of an ECG-bearing record as an item shows and reviews it: the measurement
// header (21 bytes for types 1, 16 and 32, 44 bytes for HeartCheck) and the samples.
// Loaded only when the file opens and its header is whole.
class EcgWaveData
{
public:
    enum Layout
    {
        Ecg,       // EcgWaveHeader
        HeartCheck // HeartCheckWaveHeader
    };

    explicit EcgWaveData(Layout layout) : m_layout(layout) {}

    bool load(const QString &path);
    void clear();

    bool isLoaded() const { return m_loaded; }
    const void *header() const;
    const EcgWaveHeader &ecgHeader() const { return m_ecg; }
    const HeartCheckWaveHeader &heartCheckHeader() const { return m_heartCheck; }
    const qint16 *samples() const { return m_loaded ? m_samples.constData() : nullptr; }
    int sampleCount() const { return m_loaded ? m_samples.size() : 0; }
    // Whole seconds of the sample data the header announces (250 samples per second).
    int durationSeconds() const;

    // Whether a file at path could be loaded, without reading its samples.
    static bool isReviewable(const QString &path, Layout layout);

private:
    Layout m_layout;
    bool m_loaded = false;
    EcgWaveHeader m_ecg;
    HeartCheckWaveHeader m_heartCheck;
    QVector<qint16> m_samples;
};
