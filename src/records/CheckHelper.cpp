/*
 * Turns stored check values into display texts and icon paths. ECG result bits become translated
 * verdicts, and blood pressure, oximetry and sleep results become verdicts as well. Lead and mode
 * codes become labels, and measures become locale-formatted quantities. The ECG verdict table is
 * built lazily on first use and rebuilt whenever retranslate() is called.
 */
#include "records/CheckHelper.h"

#include "base/LocaleFormats.h"
#include "records/CheckKind.h"
#include "records/CheckType.h"

#include <QLocale>
#include <QtMath>

#include <cmath>
#include <cstdlib>

namespace {

QStringList &verdictTable()
{
    // One table shared by every caller, empty until first use or until retranslate() runs.
    static QStringList table;
    return table;
}

} // namespace

void CheckHelper::retranslate()
{
    // Index 0 is the no-finding verdict, indices 1 to 7 match result bits 0 to 6, and index 8 is
    // used for the code 255.
    verdictTable() = QStringList{tr("Regular ECG Rhythm"),   tr("High Heart Rate"),
                                 tr("Low Heart Rate"),       tr("High QRS Value"),
                                 tr("High ST Value"),        tr("Low ST Value"),
                                 tr("Irregular ECG Rhythm"), tr("Suspected Premature Beat"),
                                 tr("Unable to Analyze")};
}

const QStringList &CheckHelper::ecgVerdictTable()
{
    // An empty table means that retranslate() has not run yet.
    if (verdictTable().isEmpty())
        retranslate();
    return verdictTable();
}

QString CheckHelper::checkTypeName(int checkType)
{
    const CheckKind *kind = CheckKind::find(checkType);
    // An unknown check type gives an empty name.
    return kind ? tr(kind->name) : QString();
}

QString CheckHelper::checkTypeIcon(int checkType)
{
    const CheckKind *kind = CheckKind::find(checkType);
    return kind ? QString::fromLatin1(kind->icon) : QString();
}

QStringList CheckHelper::ecgVerdicts(int result, int maxCount)
{
    const QStringList &table = ecgVerdictTable();
    QStringList texts;
    if (maxCount <= 0)
        return texts;
    // The codes 0 and 255 are whole-value codes checked before any bit, so 255 never lists the
    // seven bit verdicts.
    if (result == 0)
        return {table.at(0)};
    if (result == 255)
        return {table.at(8)};
    // Bits are read from 0 upward and maxCount stops the loop early: result 5 with maxCount 1
    // gives only "High Heart Rate", and with 2 also "High QRS Value"; bit 7 alone yields an empty
    // list.
    for (int bit = 0; bit <= 6 && texts.size() < maxCount; ++bit) {
        if (result & (1 << bit))
            texts.append(table.at(bit + 1));
    }
    return texts;
}

QString CheckHelper::ecgVerdictText(int result, int maxCount)
{
    return ecgVerdicts(result, maxCount).join(LocaleFormats().listSeparator());
}

QString CheckHelper::faceIcon(int result)
{
    if (result == 0)
        return QStringLiteral(":/happy");
    if (result == 1)
        return QStringLiteral(":/sad");
    return QString();
}

QString CheckHelper::oxiVerdict(int result)
{
    if (result == 0)
        return tr("Normal Blood Oxygen");
    if (result == 1)
        return tr("Low Blood Oxygen");
    return tr("Unable to Analyze");
}

QString CheckHelper::bpVerdict(const NibpRecord &record)
{
    const auto pressure = [&](Quantity::Id id) {
        // A missing stored value reads as 0, which leads to "Unable to Analyze" unless the other
        // value alone is high.
        return int(Quantity::stored(id, CheckType::Nibp, &record).value_or(0));
    };
    return bpVerdict(pressure(Quantity::NibpSystolic), pressure(Quantity::NibpDiastolic));
}

QString CheckHelper::bpVerdict(int systolic, int diastolic)
{
    // Either value at its limit is enough: 150/80 and 120/90 are both high. Below that, both
    // values must be at least 1, so 120/0 cannot be analysed.
    if (systolic >= 140 || diastolic >= 90)
        return tr("High range blood pressure");
    if (systolic >= 1 && diastolic >= 1)
        return tr("Normal range blood pressure");
    return tr("Unable to Analyze");
}

QString CheckHelper::sleepVerdict(int smile)
{
    if (smile == 0)
        return tr("No abnormalities detected");
    if (smile == 1)
        return tr("Blood Oxygen drops detected");
    return tr("Unable to Analyze");
}

QString CheckHelper::sleepIcon(int smile)
{
    return faceIcon(smile);
}

QString CheckHelper::bandwidthText(int filterMode)
{
    // Only bit 0 of the filter mode selects the bandwidth.
    return (filterMode & 1) ? tr("Wide") : tr("Normal");
}

CheckHelper::LeadInfo CheckHelper::leadInfo(int leadCode)
{
    LeadInfo info;
    // Codes 3 to 5 show ST, code 5 sets no cable text, and unknown codes leave every field at its
    // default.
    switch (leadCode) {
    case 1:
        info.lead = tr("LEAD I");
        info.cable = tr("No");
        break;
    case 2:
        info.lead = tr("LEAD II");
        info.cable = tr("No");
        break;
    case 3:
        info.lead = tr("LEAD I");
        info.cable = tr("Yes");
        info.showSt = true;
        break;
    case 4:
        info.lead = tr("LEAD II");
        info.cable = tr("Yes");
        info.showSt = true;
        break;
    case 5:
        info.lead = tr("LEAD Quenby");
        info.showSt = true;
        break;
    default:
        break;
    }
    return info;
}

QString CheckHelper::modeText(int mode)
{
    // Modes 1 and 3 share one label and modes 2 and 4 the other; any other mode gives an empty
    // text.
    if (mode == 1 || mode == 3)
        return tr("MODE I");
    if (mode == 2 || mode == 4)
        return tr("MODE II");
    return QString();
}

QString CheckHelper::stText(int st)
{
    // An invalid ST value is shown as "--mV" instead of a number.
    if (!isValidSt(st))
        return QStringLiteral("--mV");
    return LocaleFormats().millivolt(st);
}

QString CheckHelper::temperatureText(int tenthsCelsius, bool celsius)
{
    return LocaleFormats().temperature(tenthsCelsius, celsius);
}

QString CheckHelper::perMinuteText(int value)
{
    return tr("%1/min").arg(value);
}

QString CheckHelper::percentText(int value)
{
    return LocaleFormats().percent(value);
}

QString CheckHelper::distanceText(int hundredthsKm, bool metric)
{
    const LocaleFormats formats;
    // 161 hundredths of a km stand for one mile: 322 gives 3.22 km in metric and 2.00 mi
    // otherwise.
    return metric ? formats.quantity(hundredthsKm / 100.0, 2, QStringLiteral("km"))
                  : formats.quantity(hundredthsKm / 161.0, 2, QStringLiteral("mi"));
}

QString CheckHelper::fatText(int hundredthsGram, bool metric)
{
    const LocaleFormats formats;
    // Uses 28.35 g per ounce: 5670 hundredths of a gram give 56.70 g or 2.00 oz.
    return metric ? formats.quantity(hundredthsGram / 100.0, 2, QStringLiteral("g"))
                  : formats.quantity(hundredthsGram / 100.0 / 28.35, 2, QStringLiteral("oz"));
}

QString CheckHelper::speedText(int tenthsKmh, bool metric)
{
    const LocaleFormats formats;
    // 16.1 tenths of km/h make one mi/h: 161 gives 16.1 km/h or 10.0 mi/h.
    return metric ? formats.quantity(tenthsKmh / 10.0, 1, QStringLiteral("km/h"))
                  : formats.quantity(tenthsKmh / 16.1, 1, QStringLiteral("mi/h"));
}

QString CheckHelper::dateTimeFormat(bool withSeconds)
{
    return LocaleFormats().dateTimeFormat(withSeconds);
}

QString CheckHelper::dateTimeText(const QDateTime &dateTime, bool withSeconds)
{
    return LocaleFormats().dateTime(dateTime, withSeconds);
}

QString CheckHelper::birthdayText(const CheckUser &user)
{
    // A user without a birthday gets an empty text.
    return user.hasBirthday() ? LocaleFormats().date(user.birthday()) : QString();
}
