#pragma once

#include <QVector>

#include <optional>

struct EcgWaveHeader;

// The one description of each quantity a record holds: where it is stored (the record's
// field or the header of its ECG wave file), its valid range, the values that mean "not
// measured" and its unit. The record list shows a value as "--" exactly when stored() gives
// nothing, and every other reader (CSV, trends, FHIR, reports) leaves such a value out.
class Quantity
{
public:
    enum Id
    {
        NibpSystolic,
        NibpDiastolic,
        NibpPulse,
        OxiSpo2,
        OxiPulse,
        OxiPi,
        ThermoTemperature,
        PedoSteps,
        PedoDistance,
        PedoSpeed,
        PedoCalories,
        PedoFat,
        PedoTime,
        DailySpo2,
        DailyPi,
        SpotSpo2,
        SpotPi,
        SpotTemperature,
        SlmDuration,
        SlmDrops,
        SlmBelow90,
        SlmAverageSpo2,
        SlmLowestSpo2,
        HeartCheckHr,
        HeartCheckPr,
        // The analysis in the header of a record's ECG wave file (ECG Recorder, Daily Check,
        // Spot Check).
        WaveHr,
        WaveQrs,
        WaveQt,
        WaveQtc,
        WaveSt, // shown for the ECG Recorder's leads with ST only
        Count
    };

    // Values that mean "not measured" besides those out of range.
    enum Absent : unsigned
    {
        Zero = 1,    // 0
        AllBits = 2, // every bit of the field set (0xFF, 0xFFFF, 0xFFFFFFFF)
    };

    struct Info
    {
        Id id;
        int kind;          // check-type code; 0 for the wave quantities of every ECG kind
        bool inWaveHeader; // the field is the ECG wave header's, else the record's
        const char *field; // the field's (and store column's) name
        int offset;        // of the field in its struct
        int width;         // bytes
        bool isSigned;
        qint64 min, max; // valid range of the stored value, bounds inclusive
        unsigned absent; // Absent bits
        // Bit of the Spot Check's checkFunc that says the function was used; -1 for none.
        int functionBit;
        int divisor;      // stored units per unit
        const char *unit; // UCUM unit of stored / divisor
    };

    static const Info &info(Id id);
    // The quantities of a kind's records (a wave-bearing kind's own, then the wave's).
    static QVector<Id> ofKind(int kind);

    // The value as stored when the record list shows it; nothing when it shows "--". record
    // is the kind's record, wave the header of its wave file (null when there is none: every
    // wave quantity is then absent).
    static std::optional<qint64> stored(Id id, int kind, const void *record,
                                        const EcgWaveHeader *wave = nullptr);
    // The same in the quantity's unit (stored / divisor).
    static std::optional<double> value(Id id, int kind, const void *record,
                                       const EcgWaveHeader *wave = nullptr);

    // Whether the Spot Check's function that measures id was used (always true elsewhere).
    static bool functionUsed(Id id, int kind, const void *record);

    // Tenths of a degree Celsius as tenths of a degree Fahrenheit, truncated toward zero as
    // the monitors show them.
    static int fahrenheitTenths(int tenthsCelsius);
    // Tenths of a degree Celsius in degrees of the unit shown.
    static double temperature(int tenthsCelsius, bool celsius);
};
