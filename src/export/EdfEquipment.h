#pragma once

#include <QString>

// The recording field of an EDF+ export: the monitor's model name, as the store knows the
// monitor, and its serial number ("Vexa Pro 1234").
class EdfEquipment
{
public:
    static QString of(const QString &sn);
};
