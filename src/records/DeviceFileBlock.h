#pragma once

#include "records/PackedLayout.h"

#include <QByteArray>
#include <QString>

#pragma pack(push, 1)

// dev.dat: the monitor's 30-byte information block, as the worker receives it from the link
// and saves it. The same layout is the device information record of the worker.
struct DeviceFileBlock
{
    quint8 hwMajor = 0; // model code: chooses the device family
    quint8 hwMinor = 0;
    quint16 bootloaderVer = 0;
    quint8 lockBit = 0;
    char sn[13] = {}; // zero-terminated serial number (also the display name)
    qint16 hardwareVer = 0;
    quint32 appVer = 0; // bytes 21 and 22 form the version text
    quint32 languageVer = 0;
    quint16 agreementVer = 0;

    static constexpr int Size = 30;

    // The serial number up to its terminating zero (at most 13 bytes), as Latin-1 text.
    QString serialNumber() const;
    void setSerialNumber(const QByteArray &sn);

    // Fills the block from the first bytes of data; bytes beyond data stay zero.
    // Returns how many bytes were taken (0..30).
    int fromBytes(const QByteArray &data);
    QByteArray toBytes() const;

    // Reads up to 30 bytes of the file at path. Returns the number of bytes read, 0 for an
    // empty file, -1 when the file cannot be opened; bytes not in the file stay zero.
    int readFile(const QString &path);

    // "V<byte 22>.<byte 21>" of appVer: the firmware version as the program shows it.
    static QString versionText(quint32 appVer);
};

#pragma pack(pop)

static_assert(sizeof(DeviceFileBlock) == DeviceFileBlock::Size, "DeviceFileBlock is 30 bytes");
VEXA_FIELD_AT(DeviceFileBlock, hwMinor, 1);
VEXA_FIELD_AT(DeviceFileBlock, bootloaderVer, 2);
VEXA_FIELD_AT(DeviceFileBlock, lockBit, 4);
VEXA_FIELD_AT(DeviceFileBlock, sn, 5);
VEXA_FIELD_AT(DeviceFileBlock, hardwareVer, 18);
VEXA_FIELD_AT(DeviceFileBlock, appVer, 20);
VEXA_FIELD_AT(DeviceFileBlock, languageVer, 24);
VEXA_FIELD_AT(DeviceFileBlock, agreementVer, 28);
