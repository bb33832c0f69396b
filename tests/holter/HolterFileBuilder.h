#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QVector>

// Writes Holter recording files byte by byte (little-endian, as the monitor does), so that
// the tests do not build their inputs with the reader's own structures.
struct HolterFileBuilder
{
    struct Minute
    {
        quint32 flags = 0;
        quint16 heartRate = 70;
        quint16 qrs = 90;
        quint16 pvc = 0;
        quint16 qt = 380;
        quint16 qtc = 400;
    };

    qint16 year = 2016;
    qint8 month = 6, day = 3, hour = 10, minute = 0, second = 0;
    quint32 duration = 0;
    qint8 lead = 0;
    quint16 encoding = 0;
    quint16 maxHr = 65535, minHr = 65535, avgHr = 65535, qrsCount = 65535, pvcCount = 65535;
    quint32 sdnn = 0xFFFFFFFF, rmssd = 0xFFFFFFFF, mean = 0xFFFFFFFF, pnn50 = 0xFFFFFFFF;
    QVector<Minute> minutes;
    QByteArray wave;
    // When set, written instead of the real wave offset and length.
    qint64 waveOffsetOverride = -1;
    qint64 waveLengthOverride = -1;

    QByteArray bytes() const
    {
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        const quint32 offset = quint32(62 + 20 * minutes.size());
        s << quint32(waveLengthOverride >= 0 ? quint32(waveLengthOverride) : quint32(wave.size()))
          << quint32(waveOffsetOverride >= 0 ? quint32(waveOffsetOverride) : offset);
        s << year << month << day << hour << minute << second << duration << qint8(0) << lead
          << encoding << quint8(0) << maxHr << minHr << quint32(0) << quint32(0) << avgHr
          << quint16(0) << sdnn << rmssd << mean << pnn50 << qrsCount << quint16(0) << pvcCount;
        for (const Minute &m : minutes)
            s << m.flags << m.heartRate << quint16(0) << m.qrs << m.pvc << m.qt << m.qtc
              << quint32(0);
        out.append(wave);
        return out;
    }

    // n ordinary minutes, duration n minutes, and a plain wave of n minutes of a ramp
    // (sample i = i mod 2000 - 1000).
    static HolterFileBuilder plainMinutes(int n, int extraSeconds = 0)
    {
        HolterFileBuilder b;
        b.duration = quint32(n * 60 + extraSeconds);
        b.minutes.resize(n);
        const int samples = (n * 60 + extraSeconds) * 125;
        b.wave.resize(samples * 2);
        for (int i = 0; i < samples; ++i) {
            const qint16 v = qint16(i % 2000 - 1000);
            b.wave[2 * i] = char(v & 0xFF);
            b.wave[2 * i + 1] = char((v >> 8) & 0xFF);
        }
        return b;
    }
};
