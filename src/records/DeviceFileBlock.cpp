/*
 * Converts the 30-byte block to and from bytes by copying raw memory over the packed struct. Field
 * offsets are therefore those checked in the header, and multi-byte fields take the host's byte
 * order.
 */
#include "records/DeviceFileBlock.h"

#include "records/FixedText.h"

#include <QFile>
#include <cstring>

QString DeviceFileBlock::serialNumber() const
{
    return QString::fromLatin1(FixedText::read(sn, sizeof(sn)));
}

void DeviceFileBlock::setSerialNumber(const QByteArray &serial)
{
    FixedText::write(sn, sizeof(sn), serial);
}

int DeviceFileBlock::fromBytes(const QByteArray &data)
{
    *this = DeviceFileBlock();
    const int n = qMin(data.size(), Size);
    if (n > 0)
        std::memcpy(static_cast<void *>(this), data.constData(), static_cast<size_t>(n));
    return n;
}

QByteArray DeviceFileBlock::toBytes() const
{
    return QByteArray(reinterpret_cast<const char *>(this), Size);
}

int DeviceFileBlock::readFile(const QString &path)
{
    *this = DeviceFileBlock();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return fromBytes(file.read(Size));
}

QString DeviceFileBlock::versionText(quint32 appVer)
{
    // For example, appVer 0x00010200 gives "V1.2"; the lowest and highest bytes are ignored.
    return QStringLiteral("V%1.%2").arg((appVer >> 16) & 0xFF).arg((appVer >> 8) & 0xFF);
}
