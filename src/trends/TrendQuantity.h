#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

// The quantities a person's readings are followed by over time, with their names, units and
// how their values are written.
class TrendQuantity
{
    Q_DECLARE_TR_FUNCTIONS(TrendQuantity)
public:
    enum Id
    {
        Systolic,
        Diastolic,
        PulseRate,
        HeartRate,
        Spo2,
        Temperature,
        Steps,
        NightAverageSpo2,
        NightLowestSpo2,
        NightBelow90,
        Count
    };

    // Every quantity in the order of charts and tables.
    static QVector<Id> all();
    // The name in English, whatever the language ("Systolic pressure"); tables for other
    // programs use it.
    static QString englishName(Id id);
    // The name in the installed language.
    static QString name(Id id);
    // The unit ("mmHg", "/min", "%", "°C" or "°F", "/day", "min").
    static QString unit(Id id, bool celsius);
    // Decimals a value is written with (temperature and minutes 1, others 0).
    static int decimals(Id id);
    // A value as the record list shows it: "36.5", "128"; "." as decimal separator.
    static QString valueText(Id id, double value);

    // The charts: systolic and diastolic pressure share one, every other quantity has its own.
    static QVector<QVector<Id>> chartGroups();
    // Title of a chart: "Blood pressure" for the pressures, else the quantity's name.
    static QString chartTitle(const QVector<Id> &group);
    // Reference lines drawn across a quantity's chart: 135 and 85 mmHg (home blood
    // pressure), 90% for SpO2.
    static QVector<double> references(Id id);
    // The highest value the quantity can have (100 for the SpO2 percentages), where a value
    // axis ends even when rounding would carry it further; infinity where there is none.
    static double maximum(Id id);
};
