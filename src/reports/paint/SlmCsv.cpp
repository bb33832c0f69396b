#include "reports/paint/SlmCsv.h"

#include "records/CheckRecords.h"
#include "records/WaveHeaders.h"
#include "reports/paint/CheckHelper.h"
#include "reports/paint/SlmReportData.h"

#include <QDateTime>
#include <QLocale>

QString SlmCsv::quoted(const QString &field)
{
    QString text = field;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QByteArray SlmCsv::build(const SlmReportData &data)
{
    const QDateTime start = data.record ? data.record->recordTime.toDateTime() : QDateTime();
    const QLocale locale;
    const QString format = CheckHelper::dateTimeFormat(true);
    QString text;
    text += QStringLiteral("Start time,") + quoted(locale.toString(start, format)) +
            QStringLiteral(",\n");
    text += QStringLiteral("Time,Spo2,PR,\n");
    const int count = data.samples ? data.sampleCount : 0;
    text.reserve(text.size() + count * 40);
    for (int i = 0; i < count; ++i) {
        const SlmSample &s = data.samples[i];
        text += quoted(locale.toString(start.addSecs(2 * qint64(i)), format));
        text += QStringLiteral(",%1,%2,\n").arg(s.spo2).arg(s.pr);
    }
    return text.toUtf8();
}
