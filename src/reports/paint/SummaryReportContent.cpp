/*
 * Builds the texts of the summary for the doctor from a person's recordings and readings. build
 * first fills the caption/value fields of the first block. It then limits the readings to the
 * chosen period through a TrendTable and, when any readings lie in it, lets TrendReportContent
 * build their charts and table. Each ECG, night and Holter recording becomes one table row, with
 * "--" for every negative value. ECGs marked as not normal that carry samples also become strips.
 */
#include "reports/paint/SummaryReportContent.h"

#include "base/LocaleFormats.h"
#include "records/CheckHelper.h"
#include "records/CheckUser.h"
#include "reports/paint/TrendReportContent.h"
#include "trends/TrendSource.h"
#include "trends/TrendTable.h"

#include <QLocale>

namespace {

// Any negative value prints as "--"; otherwise the caller's text is used, which the caller has
// already built either way.
QString orDash(int value, const QString &text)
{
    return value < 0 ? QStringLiteral("--") : text;
}

} // namespace

// Hours do not wrap at 24. For example, 90061 s gives 90061 / 3600 = 25, 90061 / 60 % 60 = 1 and
// 90061 % 60 = 1, so "25:01:01".
QString SummaryReportContent::durationText(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                             seconds % 60);
}

SummaryReportData SummaryReportContent::build(const SummaryData &data, const TrendSource &readings,
                                              const QDate &madeOn)
{
    SummaryReportData out;
    // A default-constructed QLocale follows the application's default locale, so every date below
    // uses that locale's short format.
    const QLocale locale;
    out.personName = data.person.name;
    CheckUser person;
    person.setSex(data.person.sex);
    person.setBirthday(data.person.birthday);
    const QString sex = person.sexText();
    out.fields.append({tr("Name:"), data.person.name});
    out.fields.append(
        {tr("Date of birth:"), person.hasBirthday()
                                   ? locale.toString(data.person.birthday, QLocale::ShortFormat)
                                   : QStringLiteral("--")});
    out.fields.append({tr("Sex:"), sex.isEmpty() ? QStringLiteral("--") : sex});
    const QString from = data.from.isValid() ? locale.toString(data.from, QLocale::ShortFormat)
                                             : QStringLiteral("--");
    const QString to =
        data.to.isValid() ? locale.toString(data.to, QLocale::ShortFormat) : QStringLiteral("--");
    out.fields.append({tr("Period:"), tr("%1 to %2").arg(from, to)});
    out.fields.append({tr("Monitors:"), data.monitors.isEmpty()
                                            ? QStringLiteral("--")
                                            : data.monitors.join(QStringLiteral(", "))});
    out.madeDate = locale.toString(madeOn, QLocale::ShortFormat);
    out.fields.append({tr("Made on:"), out.madeDate});

    // Readings: the trend report's table and charts of the period.
    const QDateTime start = data.from.isValid() ? QDateTime(data.from, QTime(0, 0)) : QDateTime();
    const QDateTime end =
        data.to.isValid() ? QDateTime(data.to, QTime(23, 59, 59, 999)) : QDateTime();
    const TrendTable table(readings, start, end);
    out.hasReadings = !table.isEmpty();
    out.readingsEmpty = tr("No readings in this period.");
    if (out.hasReadings) {
        // When an end is open, the axis falls back to midnight of the oldest reading's day, or to
        // the last millisecond of the newest reading's day. Either way the charts span whole days.
        const QDateTime axisFrom =
            start.isValid() ? start : QDateTime(readings.oldest().date(), QTime(0, 0));
        const QDateTime axisTo =
            end.isValid() ? end : QDateTime(readings.newest().date(), QTime(23, 59, 59, 999));
        out.readings = TrendReportContent::build(readings, axisFrom, axisTo, data.person.name,
                                                 QString(), madeOn);
    }

    out.ecgs.header = QStringList{tr("Time"), tr("Kind"), tr("Heart rate"), tr("Verdict")};
    out.ecgs.weights = {1.6, 1.3, 0.9, 3.2};
    out.ecgs.empty = tr("No ECG recordings in this period.");
    for (const SummaryEcg &e : data.ecgs) {
        const QString time = CheckHelper::dateTimeText(e.time, false);
        out.ecgs.rows.append({time, CheckHelper::checkTypeName(e.checkType),
                              orDash(e.heartRate, CheckHelper::perMinuteText(e.heartRate)),
                              e.verdict});
        // Only ECGs that are not normal and have samples get a strip. Its caption repeats the
        // row's time, kind and verdict.
        if (!e.normal && !e.strip.isEmpty())
            out.strips.append(
                {tr("%1, %2: %3").arg(time, CheckHelper::checkTypeName(e.checkType), e.verdict),
                 e.strip});
    }

    out.nights.header = QStringList{
        tr("Start"),          tr("Duration"),    tr("Drops below 90%"), tr("Time below 90%"),
        tr("Drops per hour"), tr("Lowest SpO2"), tr("Average SpO2")};
    out.nights.weights = {1.6, 1.0, 1.0, 1.0, 1.0, 0.9, 0.9};
    out.nights.empty = tr("No nights in this period.");
    for (const SummaryNight &n : data.nights) {
        // For example, 12 drops over 28800 s give 12 x 3600 / 28800 = 1.5 per hour. Unknown drops
        // or a length of zero or less print "--", which also keeps the division from using zero.
        const QString perHour = n.drops < 0 || n.seconds <= 0
                                    ? QStringLiteral("--")
                                    : locale.toString(n.drops * 3600.0 / double(n.seconds), 'f', 1);
        out.nights.rows.append({CheckHelper::dateTimeText(n.start, false), durationText(n.seconds),
                                orDash(n.drops, QString::number(n.drops)),
                                orDash(n.secondsBelow90, durationText(n.secondsBelow90)), perHour,
                                orDash(n.lowest, CheckHelper::percentText(n.lowest)),
                                orDash(n.average, CheckHelper::percentText(n.average))});
    }

    out.holters.header =
        QStringList{tr("Start"),      tr("Duration"), tr("Lowest HR"), tr("Mean HR"),
                    tr("Highest HR"), tr("PVCs"),     tr("Pauses"),    tr("Irregular R-R")};
    out.holters.weights = {1.6, 1.0, 0.9, 0.9, 0.9, 0.8, 0.8, 1.0};
    out.holters.empty = tr("No Holter recordings in this period.");
    for (const SummaryHolter &h : data.holters) {
        out.holters.rows.append(
            {CheckHelper::dateTimeText(h.start, false), durationText(h.seconds),
             orDash(h.minHr, CheckHelper::perMinuteText(h.minHr)),
             orDash(h.meanHr, CheckHelper::perMinuteText(h.meanHr)),
             orDash(h.maxHr, CheckHelper::perMinuteText(h.maxHr)),
             orDash(h.pvcs, QString::number(h.pvcs)), orDash(h.pauses, QString::number(h.pauses)),
             h.irregularShare < 0 ? QStringLiteral("--")
                                  : CheckHelper::percentText(qRound(h.irregularShare * 100.0))});
    }
    return out;
}
