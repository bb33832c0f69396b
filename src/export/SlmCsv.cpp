/*
 * Turns the oximetry samples of a sleep report into CSV text, writing it in UTF-8 pieces so the
 * whole table is never held at once; build() runs the same write() into an in-memory buffer.
 */
#include "export/SlmCsv.h"

#include "base/LocaleFormats.h"
#include "export/CsvTable.h"
#include "records/CheckRecords.h"
#include "records/WaveHeaders.h"
#include "reports/SlmReportData.h"

#include <QBuffer>
#include <QDateTime>
#include <QLocale>

QString SlmCsv::quoted(const QString &field)
{
    // Made spreadsheet-safe before quoting, so whatever that returns is also enclosed and has its
    // quotes doubled; a"b becomes "a""b".
    QString text = CsvTable::spreadsheetSafe(field);
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QByteArray SlmCsv::build(const SlmReportData &data)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(data, &buffer);
    return bytes;
}

bool SlmCsv::write(const SlmReportData &data, QIODevice *out)
{
    const QDateTime start = data.record ? data.record->recordTime.toDateTime() : QDateTime();
    // An exchanged file: the same bytes whatever the interface language, in the English form.
    const LocaleFormats english(QLocale(QLocale::English, QLocale::UnitedStates));
    QString text;
    text += QStringLiteral("Start time,") + quoted(english.dateTime(start, true)) +
            QStringLiteral(",\n");
    text += QStringLiteral("Time,Spo2,PR,\n");
    // About 40 characters a line: a piece of 4096 lines stays near 160 KB.
    constexpr qint64 LinesPerPiece = 4096;
    // A null sample array or a non-positive count writes only the two header lines.
    const qint64 count = data.samples && data.sampleCount > 0 ? data.sampleCount : 0;
    for (qint64 i = 0; i < count; ++i) {
        const SlmSample &s = data.samples[i];
        // Samples are two seconds apart: sample 3 is stamped start + 6 s.
        text += quoted(english.dateTime(start.addSecs(2 * i), true));
        text += QStringLiteral(",%1,%2,\n").arg(s.spo2).arg(s.pr);
        // Flushes after every 4096th line (i = 4095, 8191, ...); a short write returns at once,
        // with the earlier pieces already on out.
        if ((i + 1) % LinesPerPiece == 0) {
            const QByteArray piece = text.toUtf8();
            if (out->write(piece) != piece.size())
                return false;
            text.clear();
        }
    }
    const QByteArray rest = text.toUtf8();
    return out->write(rest) == rest.size();
}
