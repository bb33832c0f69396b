#pragma once

#include "records/PackedLayout.h"

#include <QString>
#include <QtGlobal>

#pragma pack(push, 1)

// One minute summary of a Holter recording file: 20 bytes, one per whole minute from the
// start, following the 62-byte header. Values of 9999 or 65535 are absent.
struct HolterMinute
{
    quint32 flags = 0;     // 0xFFFFFFFF = no data; 0x800 irregular R-R, 0x4000 pause over 3 s
    quint16 heartRate = 0; // /min
    quint16 reserved6 = 0;
    quint16 qrs = 0; // QRS width, ms
    quint16 pvc = 0; // PVC count
    quint16 qt = 0;  // ms
    quint16 qtc = 0; // ms
    quint32 reserved16 = 0;

    static constexpr int Size = 20;
    static constexpr quint32 NoData = 0xFFFFFFFF;
    static constexpr quint32 IrregularFlag = 0x800;
    static constexpr quint32 PauseFlag = 0x4000;

    // A minute of which nothing is known: every value absent.
    static HolterMinute absent() { return {NoData, 65535, 0, 65535, 65535, 65535, 65535, 0}; }
    static bool hasValue(quint16 value) { return value != 9999 && value != 65535; }
    // The number, or "--" when absent.
    static QString valueText(quint16 value);

    bool hasFlags() const { return flags != NoData && flags != 9999; }
    bool irregular() const { return hasFlags() && (flags & IrregularFlag); }
    bool pause() const { return hasFlags() && (flags & PauseFlag); }
};

#pragma pack(pop)

static_assert(sizeof(HolterMinute) == HolterMinute::Size, "HolterMinute is 20 bytes");
VEXA_FIELD_AT(HolterMinute, heartRate, 4);
VEXA_FIELD_AT(HolterMinute, qrs, 8);
VEXA_FIELD_AT(HolterMinute, pvc, 10);
VEXA_FIELD_AT(HolterMinute, qt, 12);
VEXA_FIELD_AT(HolterMinute, qtc, 14);
