#pragma once

#include <QString>
#include <QVector>

// Check-type codes: one bit each, so a set of types (what a model supports) is a bit mask.
// The names of the codes; everything else about a kind is its CheckKind description.
class CheckType
{
public:
    enum Code : int
    {
        None = 0,
        Ecg = 0x001,         // "ECG Recorder", ecg.dat, device-bound
        Oxi = 0x002,         // "Pulse Oximeter", oxi.dat, device-bound
        Temperature = 0x004, // "Thermometer", tmp.dat, device-bound
        Pedo = 0x008,        // "Pedometer", n + ped.dat, user (usr.dat)
        Daily = 0x010,       // "Daily Check", n + dlc.dat, user (usr.dat)
        Spot = 0x020,        // "Spot Check", n + spc.dat, extended user (xusr.dat)
        Slm = 0x040,         // "Sleep Monitor", slm.dat, device-bound
        Nibp = 0x080,        // "NIBP", n + nibp.dat, user (usr.dat)
        DailyTactis = 0x100, // "HeartCheck", 1dlc.dat, device-bound
        Holter = 0x200,      // "ECG Holter", recording file "waveFile", user (by index)
    };

    // Every code, in ascending order.
    static QVector<int> all();
    static bool isKnown(int code);

    // Base list-file name used by the download and sync code: 256 gives "dlc.dat";
    // the empty text for 512 and unknown codes.
    static QString baseFileName(int code);
    // The list file as it is named on the monitor: the base name for device-bound types,
    // "1dlc.dat" for 256, the user index in decimal + base name for user-bound types,
    // "waveFile" for 512; the empty text for unknown codes.
    static QString listFileName(int code, int userIndex = 0);
    // Store table of the type ("tb_ecg", ...); the empty text for unknown codes.
    static QString tableName(int code);
    // Types whose records belong to a person (8, 16, 32, 128, 512).
    static bool isUserBound(int code);
};
