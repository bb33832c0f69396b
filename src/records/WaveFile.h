#pragma once

#include "records/WaveHeaders.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// Readers of the per-record detail files: ECG and HeartCheck wave files and the sleep
// oximetry samples. Every length comes from the bytes really there; the header's own
// length field is not trusted for the sample count.
class WaveFile
{
public:
    // ECG wave file: false when data is shorter than the 21-byte header. Samples run from
    // 21 + dataOffset to the end of the data (a trailing odd byte is ignored); none when
    // that offset lies beyond the end.
    static bool parseEcg(const QByteArray &data, EcgWaveHeader *header, QVector<qint16> *samples);
    // HeartCheck wave file: the same with the 44-byte header.
    static bool parseHeartCheck(const QByteArray &data, HeartCheckWaveHeader *header,
                                QVector<qint16> *samples);
    // Sleep oximetry file: data.size() / 2 samples.
    static QVector<SlmSample> parseSleep(const QByteArray &data);

    // Samples of a wave that starts at byte start of data (none when start is outside).
    static QVector<qint16> samplesFrom(const QByteArray &data, qint64 start);
};
