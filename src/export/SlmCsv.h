#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
struct SlmReportData;

// The oximetry samples of a sleep record as CSV (UTF-8, "\n" line ends):
//
//     Start time,"<start>",
//     Time,Spo2,PR,
//     "<start + 2 x i seconds>",<SpO2>,<PR>,      one line per sample
//
// Times are in the record date-time display form with seconds; that form holds a comma
// ("MMM d, yyyy"), so every time field is quoted (RFC 4180) to stay one column. SpO2 and
// pulse rate are the sample bytes as decimal numbers, 255 (invalid) included.
//
// The lines are written in pieces of bounded size, so that even the largest oximetry file a
// monitor can hand over (MonitorFile) never needs the whole table in memory.
class SlmCsv
{
public:
    static QByteArray build(const SlmReportData &data);
    // The same bytes onto out; false when out did not take every byte.
    static bool write(const SlmReportData &data, QIODevice *out);
    // A field in double quotes, inner quotes doubled (made spreadsheet-safe first).
    static QString quoted(const QString &field);
};
