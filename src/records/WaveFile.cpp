/*
 * Splits detail files into a packed header and the signed 16-bit samples that follow it. The
 * header is copied straight from the first bytes. Sample counts come from the bytes left after the
 * start, never from the header's dataLength, and a null output pointer skips that output.
 */
#include "records/WaveFile.h"

#include <cstring>

QVector<qint16> WaveFile::samplesFrom(const QByteArray &data, qint64 start)
{
    // A start at or past the end gives no samples rather than a negative count.
    if (start < 0 || start >= data.size())
        return QVector<qint16>();
    // Only whole samples are counted. For example, 1000 bytes from start 21 leaves 979 bytes,
    // which is 489 samples, and the odd byte is dropped.
    const int count = static_cast<int>((data.size() - start) / 2);
    QVector<qint16> samples(count);
    std::memcpy(samples.data(), data.constData() + start, static_cast<size_t>(count) * 2);
    return samples;
}

bool WaveFile::parseEcg(const QByteArray &data, EcgWaveHeader *header, QVector<qint16> *samples)
{
    if (data.size() < EcgWaveHeader::Size)
        return false;
    EcgWaveHeader h;
    // The bytes are copied into the packed struct as they lie in the file, with no byte-order
    // conversion.
    std::memcpy(static_cast<void *>(&h), data.constData(), sizeof(h));
    if (header)
        *header = h;
    if (samples)
        *samples = samplesFrom(data, qint64(EcgWaveHeader::Size) + h.dataOffset);
    return true;
}

bool WaveFile::parseHeartCheck(const QByteArray &data, HeartCheckWaveHeader *header,
                               QVector<qint16> *samples)
{
    if (data.size() < HeartCheckWaveHeader::Size)
        return false;
    HeartCheckWaveHeader h;
    std::memcpy(static_cast<void *>(&h), data.constData(), sizeof(h));
    if (header)
        *header = h;
    if (samples)
        *samples = samplesFrom(data, qint64(HeartCheckWaveHeader::Size) + h.dataOffset);
    return true;
}

QVector<SlmSample> WaveFile::parseSleep(const QByteArray &data)
{
    // A trailing odd byte is ignored, and empty data gives an empty vector without a copy.
    const int count = data.size() / 2;
    QVector<SlmSample> samples(count);
    if (count > 0)
        std::memcpy(static_cast<void *>(samples.data()), data.constData(),
                    static_cast<size_t>(count) * 2);
    return samples;
}
