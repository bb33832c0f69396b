/*
 * Describes each record quantity in one table and reads values through it. Each Info row gives the
 * field's place and width, its valid range, absent markers, Spot Check function bit, divisor and
 * UCUM unit. stored() finds the field in the record or in the ECG wave header and reads it with
 * fieldValue(). It rejects absent markers, out-of-range values and unused Spot Check functions.
 * value() divides the result into the unit. Two quantities depend on others: the time below 90%
 * and the heart-check pulse.
 */
#include "records/Quantity.h"

#include "base/LocaleFormats.h"

#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "records/WaveHeaders.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

// These range bounds exclude nothing, for fields where any stored value is valid; Z and F shorten
// the Absent bits in the table.
constexpr qint64 Lowest = std::numeric_limits<qint64>::min();
constexpr qint64 Highest = std::numeric_limits<qint64>::max();
constexpr unsigned Z = Quantity::Zero;
constexpr unsigned F = Quantity::AllBits;

// Fills the offset, width and signedness columns of an Info row from the struct itself, so the
// table follows the record layout.
#define VEXA_AT(T, f) int(offsetof(T, f)), int(sizeof(T::f)), std::is_signed<decltype(T::f)>::value

using Q = Quantity;
// clang-format off
const Quantity::Info Table[] = {
    // id                 kind                    wave   field        layout                                   min     max      absent fn  div  unit
    {Q::NibpSystolic,     CheckType::Nibp,        false, "sys",       VEXA_AT(NibpRecord, sys),                1,      Highest, Z | F, -1, 1,   "mm[Hg]"},
    {Q::NibpDiastolic,    CheckType::Nibp,        false, "dia",       VEXA_AT(NibpRecord, dia),                1,      Highest, Z | F, -1, 1,   "mm[Hg]"},
    {Q::NibpPulse,        CheckType::Nibp,        false, "pr",        VEXA_AT(NibpRecord, pr),                 1,      Highest, Z | F, -1, 1,   "/min"},
    {Q::OxiSpo2,          CheckType::Oxi,         false, "spo2",      VEXA_AT(OxiRecord, spo2),                58,     100,     0,     -1, 1,   "%"},
    {Q::OxiPulse,         CheckType::Oxi,         false, "PR",        VEXA_AT(OxiRecord, PR),                  25,     250,     0,     -1, 1,   "/min"},
    {Q::OxiPi,            CheckType::Oxi,         false, "PI",        VEXA_AT(OxiRecord, PI),                  1,      200,     0,     -1, 10,  "%"},
    {Q::ThermoTemperature, CheckType::Temperature, false, "temp",     VEXA_AT(TempRecord, temp),               Lowest, Highest, F,     -1, 10,  "Cel"},
    {Q::PedoSteps,        CheckType::Pedo,        false, "Steps",     VEXA_AT(PedoRecord, Steps),              0,      Highest, F,     -1, 1,   "{steps}"},
    {Q::PedoDistance,     CheckType::Pedo,        false, "Distance",  VEXA_AT(PedoRecord, Distance),           0,      Highest, F,     -1, 100, "km"},
    {Q::PedoSpeed,        CheckType::Pedo,        false, "AvgSpeed",  VEXA_AT(PedoRecord, AvgSpeed),           0,      Highest, F,     -1, 10,  "km/h"},
    {Q::PedoCalories,     CheckType::Pedo,        false, "TotalCal",  VEXA_AT(PedoRecord, TotalCal),           0,      Highest, F,     -1, 100, "kcal"},
    {Q::PedoFat,          CheckType::Pedo,        false, "Fat",       VEXA_AT(PedoRecord, Fat),                Lowest, Highest, F,     -1, 100, "g"},
    {Q::PedoTime,         CheckType::Pedo,        false, "time",      VEXA_AT(PedoRecord, time),               0,      Highest, F,     -1, 1,   "s"},
    {Q::DailySpo2,        CheckType::Daily,       false, "SpO2",      VEXA_AT(DailyRecord, SpO2),              58,     100,     0,     -1, 1,   "%"},
    {Q::DailyPi,          CheckType::Daily,       false, "PI",        VEXA_AT(DailyRecord, PI),                1,      200,     0,     -1, 10,  "%"},
    {Q::SpotSpo2,         CheckType::Spot,        false, "Oxi",       VEXA_AT(SpotRecord, Oxi),                58,     100,     0,     1,  1,   "%"},
    {Q::SpotPi,           CheckType::Spot,        false, "PI",        VEXA_AT(SpotRecord, PI),                 1,      200,     0,     1,  10,  "%"},
    // Stored unsigned, read as the signed tenths of a degree the thermometer writes.
    {Q::SpotTemperature,  CheckType::Spot,        false, "temp",      int(offsetof(SpotRecord, temp)), 2, true, Lowest, Highest, Z | F, 2, 10, "Cel"},
    {Q::SlmDuration,      CheckType::Slm,         false, "totalTime", VEXA_AT(SlmRecord, totalTime),           0,      Highest, F,     -1, 1,   "s"},
    {Q::SlmDrops,         CheckType::Slm,         false, "lowOxiCount", VEXA_AT(SlmRecord, lowOxiCount),       0,      Highest, F,     -1, 1,   "1"},
    {Q::SlmBelow90,       CheckType::Slm,         false, "lowOxiTime", VEXA_AT(SlmRecord, lowOxiTime),         0,      Highest, F,     -1, 1,   "s"},
    {Q::SlmAverageSpo2,   CheckType::Slm,         false, "averageOxi", VEXA_AT(SlmRecord, averageOxi),         67,     100,     0,     -1, 1,   "%"},
    {Q::SlmLowestSpo2,    CheckType::Slm,         false, "lowestOxi", VEXA_AT(SlmRecord, lowestOxi),           67,     100,     0,     -1, 1,   "%"},
    {Q::HeartCheckHr,     CheckType::DailyTactis, false, "HR",        VEXA_AT(DailyTactisRecord, HR),          29,     254,     0,     -1, 1,   "/min"},
    {Q::HeartCheckPr,     CheckType::DailyTactis, false, "PR",        VEXA_AT(DailyTactisRecord, PR),          28,     255,     0,     -1, 1,   "/min"},
    {Q::WaveHr,           0,                      true,  "hr",        VEXA_AT(EcgWaveHeader, hr),              28,     255,     0,     0,  1,   "/min"},
    {Q::WaveQrs,          0,                      true,  "qrs",       VEXA_AT(EcgWaveHeader, qrs),             25,     205,     0,     0,  1,   "ms"},
    {Q::WaveQt,           0,                      true,  "qt",        VEXA_AT(EcgWaveHeader, qt),              181,    900,     0,     0,  1,   "ms"},
    {Q::WaveQtc,          0,                      true,  "qtc",       VEXA_AT(EcgWaveHeader, qtc),             241,    600,     0,     0,  1,   "ms"},
    {Q::WaveSt,           0,                      true,  "st",        VEXA_AT(EcgWaveHeader, st),              -90,    90,      0,     0,  100, "mV"},
};
// clang-format on
#undef VEXA_AT

// info() indexes Table by Id, so the rows must stay in the enum's order; this check catches only a
// missing or an extra row.
static_assert(sizeof(Table) / sizeof(Table[0]) == Quantity::Count, "one row per quantity");

// Reads the field's width bytes into the low end of a 64-bit value and sign-extends signed fields.
// A signed 2-byte field holding bytes FE FF gives raw 0xFFFE; its top bit is set, so the high bits
// are filled and the result is -2.
qint64 fieldValue(const Quantity::Info &q, const void *source)
{
    const auto *bytes = static_cast<const unsigned char *>(source) + q.offset;
    quint64 raw = 0;
    std::memcpy(&raw, bytes, size_t(q.width)); // little-endian, as the monitors write
    // Width 8 needs no extension, and the shift would be by 64 bits.
    if (q.isSigned && q.width < 8 && (raw >> (8 * q.width - 1)) & 1)
        return qint64(raw | (~quint64(0) << (8 * q.width)));
    return qint64(raw);
}

// Compares only the field's own bytes, so a signed byte read as -1 still counts as all bits set:
// masking it with 0xFF gives 0xFF.
bool allBitsSet(const Quantity::Info &q, qint64 value)
{
    const quint64 mask = q.width >= 8 ? ~quint64(0) : (quint64(1) << (8 * q.width)) - 1;
    return (quint64(value) & mask) == mask;
}

} // namespace

const Quantity::Info &Quantity::info(Id id)
{
    return Table[id];
}

// Collects the table rows of the kind. Wave rows carry kind 0, so they are added here only for the
// ECG Recorder (HR, QRS, QT, QTc and ST) and for Daily and Spot Check (the same without ST).
QVector<Quantity::Id> Quantity::ofKind(int kind)
{
    QVector<Id> ids;
    for (const Info &q : Table) {
        if (q.kind == kind)
            ids.append(q.id);
    }
    if (kind == CheckType::Ecg || kind == CheckType::Daily || kind == CheckType::Spot) {
        ids << WaveHr << WaveQrs << WaveQt << WaveQtc;
        if (kind == CheckType::Ecg)
            ids << WaveSt;
    }
    return ids;
}

// Only Spot Check rows with a function bit are tested: with bit 2, checkFunc 0x0004 means used and
// 0x0003 means not, giving nothing for that value.
bool Quantity::functionUsed(Id id, int kind, const void *record)
{
    const Info &q = info(id);
    if (kind != CheckType::Spot || q.functionBit < 0 || !record)
        return true;
    const quint16 functions = static_cast<const SpotRecord *>(record)->checkFunc;
    return (functions >> q.functionBit) & 1;
}

std::optional<qint64> Quantity::stored(Id id, int kind, const void *record,
                                       const EcgWaveHeader *wave)
{
    const Info &q = info(id);
    // Wave quantities read the wave header, but the record is still required because the function
    // test and the ST lead test read it.
    const void *source = q.inWaveHeader ? static_cast<const void *>(wave) : record;
    if (!source || !record || !functionUsed(id, kind, record))
        return std::nullopt;
    if (id == WaveSt) {
        // ST only where the lead shows it.
        if (kind != CheckType::Ecg ||
            !CheckHelper::leadInfo(static_cast<const EcgRecord *>(record)->way).showSt)
            return std::nullopt;
    }
    const qint64 v = fieldValue(q, source);
    // Absent markers are tested before the range: a systolic value of 0 or all bits set is absent,
    // and a SlmAverageSpo2 of 66 falls below its minimum of 67.
    if (((q.absent & Zero) && v == 0) || ((q.absent & AllBits) && allBitsSet(q, v)) || v < q.min ||
        v > q.max)
        return std::nullopt;
    // The recursive call applies the drop count's own absent and range tests.
    if (id == SlmBelow90 && !stored(SlmDrops, kind, record))
        return std::nullopt; // the time below 90% counts for the drops it belongs to
    // With HR 72, a PR of 74 gives 72 through stored(HeartCheckHr), so HR's own checks apply; a PR
    // of 75 stays 75.
    if (id == HeartCheckPr) {
        // A pulse rate within 2/min of the heart rate is shown as the heart rate.
        const qint64 hr = fieldValue(info(HeartCheckHr), record);
        if (qAbs(v - hr) <= 2)
            return stored(HeartCheckHr, kind, record);
    }
    return v;
}

std::optional<double> Quantity::value(Id id, int kind, const void *record,
                                      const EcgWaveHeader *wave)
{
    const std::optional<qint64> v = stored(id, kind, record, wave);
    if (!v)
        return std::nullopt;
    // OxiPi stored as 25 with divisor 10 gives 2.5 %; WaveSt stored as -45 gives -0.45 mV.
    return double(*v) / info(id).divisor;
}

int Quantity::fahrenheitTenths(int tenthsCelsius)
{
    return LocaleFormats::fahrenheitTenths(tenthsCelsius);
}

double Quantity::temperature(int tenthsCelsius, bool celsius)
{
    // The Fahrenheit branch converts first, and then both divide by 10: 365 tenths shown in
    // Celsius gives 36.5.
    return (celsius ? tenthsCelsius : fahrenheitTenths(tenthsCelsius)) / 10.0;
}
