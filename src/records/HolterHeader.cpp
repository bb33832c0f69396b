/*
 * Copies the 62-byte packed Holter header in and out of raw bytes and formats its start time;
 * readFile() reads only the first 62 bytes.
 */
#include "records/HolterHeader.h"

#include <QFile>
#include <cstring>

bool HolterHeader::fromBytes(const QByteArray &data)
{
    if (data.size() < Size)
        return false;
    // Bytes beyond the first 62 are ignored.
    std::memcpy(static_cast<void *>(this), data.constData(), Size);
    return true;
}

QByteArray HolterHeader::toBytes() const
{
    return QByteArray(reinterpret_cast<const char *>(this), Size);
}

bool HolterHeader::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return fromBytes(file.read(Size));
}

QString HolterHeader::checktime() const
{
    return QString::asprintf("%04d%02d%02d%02d%02d%02d", int(start.year), int(start.month),
                             int(start.day), int(start.hour), int(start.minute), int(start.second));
}
