#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// Small monitor images for tests: a directory holding "dev.dat" (30 bytes, model code at
// byte 0, serial number at byte 5) and device files with deterministic contents.
namespace MonitorImageFixture {

inline QByteArray deviceInfo(quint8 modelCode, const QByteArray &serial)
{
    QByteArray info(30, '\0');
    info[0] = char(modelCode);
    info.replace(5, qMin(12, int(serial.size())), serial.left(12));
    info[21] = 2; // firmware version 3.2
    info[22] = 3;
    return info;
}

// Bytes that differ from piece to piece, so a lost, repeated or shifted piece shows.
inline QByteArray pattern(int size, int seed = 0)
{
    QByteArray data(size, '\0');
    quint32 x = 2463534242u + quint32(seed);
    for (int i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = char(x & 0xFF);
    }
    return data;
}

inline bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes dev.dat into dir (created when missing).
inline bool writeImage(const QString &dir, quint8 modelCode, const QByteArray &serial)
{
    return QDir().mkpath(dir) && writeFile(dir + "/dev.dat", deviceInfo(modelCode, serial));
}

} // namespace MonitorImageFixture
