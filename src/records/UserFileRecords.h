#pragma once

#include "records/PackedLayout.h"

#include <QByteArray>

#pragma pack(push, 1)

// usr.dat: one 27-byte record per plain user.
struct UserFileRecord
{
    quint8 index = 0;   // user index n: names the user's list files ("1dlc.dat"...)
    char name[17] = {}; // zero-terminated
    quint8 sex = 0;     // as stored by the device
    quint16 birthYear = 0;
    quint8 birthMonth = 0;
    quint8 birthDay = 0;
    quint16 weight = 0;
    quint16 height = 0;

    QByteArray nameBytes() const;
};

// xusr.dat: one 72-byte record per extended (spot-check) user.
struct ExtUserFileRecord
{
    quint8 index = 0;        // user index n: names the user's spc.dat
    char medicalId[32] = {}; // zero-terminated
    char name[32] = {};      // zero-terminated
    quint8 sex = 0;          // 1 male, 2 female, anything else unknown
    quint8 reserved = 0;     // not read
    quint16 height = 0;
    quint16 weight = 0;
    quint8 age = 0;

    QByteArray medicalIdBytes() const;
    QByteArray nameBytes() const;
};

#pragma pack(pop)

static_assert(sizeof(UserFileRecord) == 27, "UserFileRecord is 27 bytes");
VEXA_FIELD_AT(UserFileRecord, name, 1);
VEXA_FIELD_AT(UserFileRecord, sex, 18);
VEXA_FIELD_AT(UserFileRecord, birthYear, 19);
VEXA_FIELD_AT(UserFileRecord, birthMonth, 21);
VEXA_FIELD_AT(UserFileRecord, birthDay, 22);
VEXA_FIELD_AT(UserFileRecord, weight, 23);
VEXA_FIELD_AT(UserFileRecord, height, 25);

static_assert(sizeof(ExtUserFileRecord) == 72, "ExtUserFileRecord is 72 bytes");
VEXA_FIELD_AT(ExtUserFileRecord, medicalId, 1);
VEXA_FIELD_AT(ExtUserFileRecord, name, 33);
VEXA_FIELD_AT(ExtUserFileRecord, sex, 65);
VEXA_FIELD_AT(ExtUserFileRecord, height, 67);
VEXA_FIELD_AT(ExtUserFileRecord, weight, 69);
VEXA_FIELD_AT(ExtUserFileRecord, age, 71);
