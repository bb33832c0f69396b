#pragma once

#include "records/PackedLayout.h"
#include "records/RecordTime.h"

#include <type_traits>

// The check records as the monitor stores them in its list files: packed, little-endian,
// one fixed-size record after another with no header. The in-memory record of each check
// type is the file record itself. Field names follow the monitor's files.
//
// Multi-byte fields are unaligned: copy a field into a local before binding it to a
// reference (std::max, qBound, QString::arg on a const ref...).

#pragma pack(push, 1)

// ecg.dat, 10 bytes
struct EcgRecord
{
    RecordTime recordTime;
    qint8 way = 0; // lead code 1-5
    qint8 face = 0;
    qint8 voice = 0;
};

// oxi.dat, 12 bytes
struct OxiRecord
{
    RecordTime recordTime;
    quint8 way = 0;
    qint8 spo2 = 0; // percent
    quint8 PR = 0;  // pulse rate, /min
    quint8 PI = 0;  // perfusion index
    qint8 face = 0;
};

// tmp.dat, 11 bytes
struct TempRecord
{
    RecordTime recordTime;
    qint8 target = 0;
    qint16 temp = 0;
    qint8 tempFace = 0;
};

// n + "ped.dat", 29 bytes
struct PedoRecord
{
    RecordTime recordTime;
    qint32 Steps = 0;
    qint32 Distance = 0;
    qint32 AvgSpeed = 0;
    qint32 TotalCal = 0;
    qint16 Fat = 0;
    qint32 time = 0;
};

// n + "dlc.dat", 17 bytes
struct DailyRecord
{
    RecordTime recordTime;
    quint16 HR = 0;
    qint8 ECGFace = 0;
    qint8 SpO2 = 0;
    quint8 PI = 0; // tenths of a percent, up to 200: unsigned
    qint8 SpO2Face = 0;
    quint8 BPFlag = 0;
    quint8 BP = 0;
    qint8 BPIFace = 0;
    qint8 voice = 0;
};

// "1dlc.dat" of the Tactis family (check type 256, "HeartCheck"), 17 bytes
struct DailyTactisRecord
{
    RecordTime recordTime;
    quint16 HR = 0;
    qint8 ECGFace = 0;
    qint8 SpO2 = 0;
    quint8 PI = 0; // tenths of a percent, up to 200: unsigned
    qint8 SpO2Face = 0;
    quint8 PR = 0;
    qint8 BP = 0;
    qint8 unusual = 0;
    qint8 voice = 0;
};

// n + "spc.dat", 28 bytes
struct SpotRecord
{
    RecordTime recordTime;
    quint16 checkFunc = 0;
    quint16 HR = 0;
    quint16 QRS = 0;
    qint16 ST = 0;
    quint8 ECGResult = 0;
    quint8 ECGFace = 0;
    quint8 Oxi = 0;
    quint8 PI = 0;
    quint8 OxiFace = 0;
    quint16 temp = 0;
    quint8 tempFace = 0;
    quint8 voice = 0;
    quint16 QT = 0;
    quint16 QTc = 0;
};

// slm.dat, 18 bytes
struct SlmRecord
{
    RecordTime recordTime;
    quint32 totalTime = 0;
    quint16 lowOxiTime = 0;
    quint16 lowOxiCount = 0;
    quint8 lowestOxi = 0;
    quint8 averageOxi = 0;
    quint8 smile = 0;
};

// n + "nibp.dat", 11 bytes. The year may be stored as years since 2000: normalizeYear()
// (applied by the list-file reader) makes it a four-digit year.
struct NibpRecord
{
    RecordTime recordTime;
    qint16 sys = 0;
    // A pressure or pulse is never negative and may exceed 127: both bytes are unsigned.
    quint8 dia = 0;
    quint8 pr = 0;

    // A year below 2000 is taken as years since 2000 and corrected in place.
    void normalizeYear()
    {
        if (recordTime.year < 2000)
            recordTime.year = static_cast<qint16>(recordTime.year + 2000);
    }
};

#pragma pack(pop)

static_assert(sizeof(EcgRecord) == 10, "EcgRecord is 10 bytes");
VEXA_FIELD_AT(EcgRecord, way, 7);
VEXA_FIELD_AT(EcgRecord, face, 8);
VEXA_FIELD_AT(EcgRecord, voice, 9);

static_assert(sizeof(OxiRecord) == 12, "OxiRecord is 12 bytes");
VEXA_FIELD_AT(OxiRecord, way, 7);
VEXA_FIELD_AT(OxiRecord, spo2, 8);
VEXA_FIELD_AT(OxiRecord, PR, 9);
VEXA_FIELD_AT(OxiRecord, PI, 10);
VEXA_FIELD_AT(OxiRecord, face, 11);

static_assert(sizeof(TempRecord) == 11, "TempRecord is 11 bytes");
VEXA_FIELD_AT(TempRecord, target, 7);
VEXA_FIELD_AT(TempRecord, temp, 8);
VEXA_FIELD_AT(TempRecord, tempFace, 10);

static_assert(sizeof(PedoRecord) == 29, "PedoRecord is 29 bytes");
VEXA_FIELD_AT(PedoRecord, Steps, 7);
VEXA_FIELD_AT(PedoRecord, Distance, 11);
VEXA_FIELD_AT(PedoRecord, AvgSpeed, 15);
VEXA_FIELD_AT(PedoRecord, TotalCal, 19);
VEXA_FIELD_AT(PedoRecord, Fat, 23);
VEXA_FIELD_AT(PedoRecord, time, 25);

static_assert(sizeof(DailyRecord) == 17, "DailyRecord is 17 bytes");
VEXA_FIELD_AT(DailyRecord, HR, 7);
VEXA_FIELD_AT(DailyRecord, ECGFace, 9);
VEXA_FIELD_AT(DailyRecord, SpO2, 10);
VEXA_FIELD_AT(DailyRecord, PI, 11);
VEXA_FIELD_AT(DailyRecord, SpO2Face, 12);
VEXA_FIELD_AT(DailyRecord, BPFlag, 13);
VEXA_FIELD_AT(DailyRecord, BP, 14);
VEXA_FIELD_AT(DailyRecord, BPIFace, 15);
VEXA_FIELD_AT(DailyRecord, voice, 16);

static_assert(sizeof(DailyTactisRecord) == 17, "DailyTactisRecord is 17 bytes");
VEXA_FIELD_AT(DailyTactisRecord, HR, 7);
VEXA_FIELD_AT(DailyTactisRecord, ECGFace, 9);
VEXA_FIELD_AT(DailyTactisRecord, SpO2, 10);
VEXA_FIELD_AT(DailyTactisRecord, PI, 11);
VEXA_FIELD_AT(DailyTactisRecord, SpO2Face, 12);
VEXA_FIELD_AT(DailyTactisRecord, PR, 13);
VEXA_FIELD_AT(DailyTactisRecord, BP, 14);
VEXA_FIELD_AT(DailyTactisRecord, unusual, 15);
VEXA_FIELD_AT(DailyTactisRecord, voice, 16);

static_assert(sizeof(SpotRecord) == 28, "SpotRecord is 28 bytes");
VEXA_FIELD_AT(SpotRecord, checkFunc, 7);
VEXA_FIELD_AT(SpotRecord, HR, 9);
VEXA_FIELD_AT(SpotRecord, QRS, 11);
VEXA_FIELD_AT(SpotRecord, ST, 13);
VEXA_FIELD_AT(SpotRecord, ECGResult, 15);
VEXA_FIELD_AT(SpotRecord, ECGFace, 16);
VEXA_FIELD_AT(SpotRecord, Oxi, 17);
VEXA_FIELD_AT(SpotRecord, PI, 18);
VEXA_FIELD_AT(SpotRecord, OxiFace, 19);
VEXA_FIELD_AT(SpotRecord, temp, 20);
VEXA_FIELD_AT(SpotRecord, tempFace, 22);
VEXA_FIELD_AT(SpotRecord, voice, 23);
VEXA_FIELD_AT(SpotRecord, QT, 24);
VEXA_FIELD_AT(SpotRecord, QTc, 26);

static_assert(sizeof(SlmRecord) == 18, "SlmRecord is 18 bytes");
VEXA_FIELD_AT(SlmRecord, totalTime, 7);
VEXA_FIELD_AT(SlmRecord, lowOxiTime, 11);
VEXA_FIELD_AT(SlmRecord, lowOxiCount, 13);
VEXA_FIELD_AT(SlmRecord, lowestOxi, 15);
VEXA_FIELD_AT(SlmRecord, averageOxi, 16);
VEXA_FIELD_AT(SlmRecord, smile, 17);

static_assert(sizeof(NibpRecord) == 11, "NibpRecord is 11 bytes");
VEXA_FIELD_AT(NibpRecord, sys, 7);
VEXA_FIELD_AT(NibpRecord, dia, 9);
VEXA_FIELD_AT(NibpRecord, pr, 10);

static_assert(std::is_trivially_copyable<EcgRecord>::value &&
                  std::is_trivially_copyable<PedoRecord>::value &&
                  std::is_trivially_copyable<SpotRecord>::value &&
                  std::is_trivially_copyable<NibpRecord>::value,
              "records are copied byte for byte");
