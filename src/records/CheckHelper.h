#pragma once

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/Quantity.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

// The translated texts shared by the record list widgets and the reports: check-type
// names, verdicts, lead, bandwidth and mode texts, face icons, units and the record
// date-time form. Every text is translated in the context "CheckHelper".
// Static only; call retranslate() after a translator was installed (the tables are
// otherwise built on first use).
class CheckHelper : public QObject
{
    Q_OBJECT
public:
    // Lead code of an ECG record: lead and cable texts and whether ST is shown.
    struct LeadInfo
    {
        QString lead;
        QString cable;
        bool showSt = false;
    };

    static void retranslate();

    // Check types
    static QString checkTypeName(int checkType);
    static QString checkTypeIcon(int checkType);

    // ECG verdicts of a result byte, at most maxCount texts: 0 "Regular ECG Rhythm",
    // 255 "Unable to Analyze", otherwise one text per set bit 0...6.
    static QStringList ecgVerdicts(int result, int maxCount);
    // The verdicts joined by "," (no space), as the list widgets and reports show them.
    static QString ecgVerdictText(int result, int maxCount = 2);
    static QString faceIcon(int result);

    static QString oxiVerdict(int result);
    static QString bpVerdict(int systolic, int diastolic);
    // The verdict of a blood-pressure record; a pressure the list shows as "--" counts as 0.
    static QString bpVerdict(const NibpRecord &record);
    static QString sleepVerdict(int smile);
    static QString sleepIcon(int smile);

    static QString bandwidthText(int filterMode);
    static LeadInfo leadInfo(int leadCode);
    static QString modeText(int mode);

    // Plausibility ranges (bounds inclusive), as the quantities' descriptions give them.
    static bool isValidHeartRate(int v) { return inRange(Quantity::WaveHr, v); }
    static bool isValidHeartCheckPulse(int v) { return inRange(Quantity::HeartCheckHr, v); }
    static bool isValidPi(int v) { return inRange(Quantity::OxiPi, v); }
    static bool isValidOxiPulse(int v) { return inRange(Quantity::OxiPulse, v); }
    static bool isValidQrs(int v) { return inRange(Quantity::WaveQrs, v); }
    static bool isValidQt(int v) { return inRange(Quantity::WaveQt, v); }
    static bool isValidQtc(int v) { return inRange(Quantity::WaveQtc, v); }
    static bool isValidSpo2(int v) { return inRange(Quantity::OxiSpo2, v); }
    static bool isValidSt(int v) { return inRange(Quantity::WaveSt, v); }
    static bool isValidSleepSpo2(int v) { return inRange(Quantity::SlmAverageSpo2, v); }
    static bool inRange(Quantity::Id id, qint64 v)
    {
        return v >= Quantity::info(id).min && v <= Quantity::info(id).max;
    }

    // ST in hundredths of a millivolt: "+0.05mV", "-0.05mV"; "--mV" out of range.
    static QString stText(int st);

    // Units. Temperature in signed tenths of a degree Celsius, distance in hundredths of
    // a kilometre, fat in signed hundredths of a gram, speed in tenths of a km/h.
    static QString temperatureText(int tenthsCelsius, bool celsius);
    // A rate per minute ("72/min"; Turkish "72/dk").
    static QString perMinuteText(int value);
    // A percentage in the language's form ("95%", "95 %", "%95").
    static QString percentText(int value);
    static QString distanceText(int hundredthsKm, bool metric);
    static QString fatText(int hundredthsGram, bool metric);
    static QString speedText(int tenthsKmh, bool metric);

    // Date and time display form of the default locale's language (LocaleFormats), without
    // ":ss" when withSeconds is false.
    static QString dateTimeFormat(bool withSeconds);
    static QString dateTimeText(const QDateTime &dateTime, bool withSeconds = true);
    // A person's birthday in the date part of that form; empty when it is not known.
    static QString birthdayText(const CheckUser &user);

private:
    static const QStringList &ecgVerdictTable();
};
