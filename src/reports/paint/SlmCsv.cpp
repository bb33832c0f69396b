/*
 * Turns a sleep record's oximetry samples into CSV text: a start-time line, a column header, then
 * per sample a quoted timestamp, SpO2 and pulse rate, with timestamps two seconds apart from the
 * record's start.
 */
#include "reports/paint/SlmCsv.h"

#include "records/CheckRecords.h"
#include "records/WaveHeaders.h"
#include "reports/paint/LocaleFormats.h"
#include "reports/paint/SlmReportData.h"

#include <QDateTime>
#include <QLocale>

// Wraps the field in double quotes and doubles any quote inside it, so a"b becomes "a""b".
QString SlmCsv::quoted(const QString &field)
{
    QString text = field;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QByteArray SlmCsv::build(const SlmReportData &data)
{
    const QDateTime start = data.record ? data.record->recordTime.toDateTime() : QDateTime();
    // An exchanged file: the same bytes whatever the interface language, in the English form.
    const LocaleFormats english(QLocale(QLocale::English, QLocale::UnitedStates));
    QString text;
    text += QStringLiteral("Start time,") + quoted(english.dateTime(start, true)) +
            QStringLiteral(",\n");
    text += QStringLiteral("Time,Spo2,PR,\n");
    // With no sample array only the two heading lines are written; without a record the start time
    // is a null QDateTime.
    const int count = data.samples ? data.sampleCount : 0;
    text.reserve(text.size() + count * 40);
    for (int i = 0; i < count; ++i) {
        const SlmSample &s = data.samples[i];
        text += quoted(english.dateTime(start.addSecs(2 * qint64(i)), true));
        text += QStringLiteral(",%1,%2,\n").arg(s.spo2).arg(s.pr);
    }
    return text.toUtf8();
}
