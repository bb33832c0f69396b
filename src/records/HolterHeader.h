#pragma once

#include "records/PackedLayout.h"
#include "records/RecordTime.h"

#include <QByteArray>
#include <QString>

#pragma pack(push, 1)

// The first 62 bytes of a Holter recording file (the download leaves it as "waveFile").
// The minute summaries (20 bytes each) follow at byte 62, the wave at waveOffset.
struct HolterHeader
{
    quint32 waveLength = 0; // bytes of wave data
    quint32 waveOffset = 0; // file offset of the wave data
    RecordTime start;       // local start time (bytes 8-14)
    quint32 duration = 0;   // seconds; stored in tb_holter as is
    qint8 userIndex = 0;    // matched against byte 0 of the usr.dat records
    qint8 lead = 0;         // 0 LEAD II, 1 CC5, 2 CM5, 3 user-defined
    quint16 encoding = 0;   // 192 = packed 10-bit, anything else plain 16-bit samples
    quint8 reserved23 = 0;
    quint16 maxHr = 0; // 65535 = none
    quint16 minHr = 0; // 65535 = none
    quint32 reserved28 = 0;
    quint32 reserved32 = 0;
    quint16 avgHr = 0; // 65535 = none
    quint16 reserved38 = 0;
    quint32 sdnn = 0;     // ms; 0xFFFFFFFF = none
    quint32 rmssd = 0;    // ms; 0xFFFFFFFF = none
    quint32 mean = 0;     // mean R-R interval, ms; 0xFFFFFFFF = none
    quint32 pnn50 = 0;    // percent; 0xFFFFFFFF = none
    quint16 qrsCount = 0; // 65535 = none
    quint16 reserved58 = 0;
    quint16 pvcCount = 0; // 65535 = none

    static constexpr int Size = 62;
    static constexpr quint16 PackedEncoding = 192;

    // False (and the header left unchanged) when data holds fewer than 62 bytes.
    bool fromBytes(const QByteArray &data);
    QByteArray toBytes() const;
    // Reads the first 62 bytes of the file; false when it cannot be opened or is shorter.
    bool readFile(const QString &path);

    // The start time as "%04d%02d%02d%02d%02d%02d" (the recording's checktime). Formatted
    // from the fields as they are, so it is never empty.
    QString checktime() const;
};

#pragma pack(pop)

static_assert(sizeof(HolterHeader) == HolterHeader::Size, "HolterHeader is 62 bytes");
VEXA_FIELD_AT(HolterHeader, waveOffset, 4);
VEXA_FIELD_AT(HolterHeader, start, 8);
VEXA_FIELD_AT(HolterHeader, duration, 15);
VEXA_FIELD_AT(HolterHeader, userIndex, 19);
VEXA_FIELD_AT(HolterHeader, lead, 20);
VEXA_FIELD_AT(HolterHeader, encoding, 21);
VEXA_FIELD_AT(HolterHeader, maxHr, 24);
VEXA_FIELD_AT(HolterHeader, minHr, 26);
VEXA_FIELD_AT(HolterHeader, avgHr, 36);
VEXA_FIELD_AT(HolterHeader, sdnn, 40);
VEXA_FIELD_AT(HolterHeader, rmssd, 44);
VEXA_FIELD_AT(HolterHeader, mean, 48);
VEXA_FIELD_AT(HolterHeader, pnn50, 52);
VEXA_FIELD_AT(HolterHeader, qrsCount, 56);
VEXA_FIELD_AT(HolterHeader, pvcCount, 60);
