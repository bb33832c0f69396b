#pragma once

#include "records/PackedLayout.h"

#pragma pack(push, 1)

// Header of the ECG wave file (detail file of check types 1, 16 and 32), 21 bytes.
// Samples (signed 16-bit, 250 per second) start at 21 + dataOffset and run to the end.
struct EcgWaveHeader
{
    quint16 dataOffset = 0; // bytes between the end of the header and the first sample
    quint32 dataLength = 0; // length of the sample data as the monitor wrote it
    quint16 hr = 0;         // /min, valid 28..255
    qint16 st = 0;          // hundredths of a millivolt, valid -90..90
    quint16 qrs = 0;        // ms, valid 25..205
    quint16 reserved12 = 0;
    quint16 qtc = 0;   // ms, valid 241..600
    quint8 result = 0; // ECG verdict bits
    quint8 reserved17 = 0;
    quint8 filterMode = 0; // bit 0 set: wide bandwidth
    quint16 qt = 0;        // ms, valid 181..900

    static constexpr int Size = 21;
};

// Header of the HeartCheck wave file (detail file of check type 256), 44 bytes.
// Samples start at 44 + dataOffset and run to the end of the file.
struct HeartCheckWaveHeader
{
    quint16 dataOffset = 0;
    quint32 dataLength = 0;
    quint8 reserved6[10] = {};
    quint32 diagnosis = 0; // 0 regular, 0xFFFFFFFF not analysable, else one bit per finding
    quint8 mode = 0;       // measuring mode
    quint8 reserved21[23] = {};

    static constexpr int Size = 44;
};

// One sample of the sleep oximetry file (detail file of check type 64), one every 2 s.
struct SlmSample
{
    quint8 spo2 = 0; // percent; 255 = invalid
    quint8 pr = 0;   // /min; 255 = invalid

    static constexpr quint8 Invalid = 255;
};

#pragma pack(pop)

static_assert(sizeof(EcgWaveHeader) == EcgWaveHeader::Size, "EcgWaveHeader is 21 bytes");
VEXA_FIELD_AT(EcgWaveHeader, dataLength, 2);
VEXA_FIELD_AT(EcgWaveHeader, hr, 6);
VEXA_FIELD_AT(EcgWaveHeader, st, 8);
VEXA_FIELD_AT(EcgWaveHeader, qrs, 10);
VEXA_FIELD_AT(EcgWaveHeader, qtc, 14);
VEXA_FIELD_AT(EcgWaveHeader, result, 16);
VEXA_FIELD_AT(EcgWaveHeader, filterMode, 18);
VEXA_FIELD_AT(EcgWaveHeader, qt, 19);

static_assert(sizeof(HeartCheckWaveHeader) == HeartCheckWaveHeader::Size,
              "HeartCheckWaveHeader is 44 bytes");
VEXA_FIELD_AT(HeartCheckWaveHeader, dataLength, 2);
VEXA_FIELD_AT(HeartCheckWaveHeader, diagnosis, 16);
VEXA_FIELD_AT(HeartCheckWaveHeader, mode, 20);

static_assert(sizeof(SlmSample) == 2, "SlmSample is 2 bytes");
