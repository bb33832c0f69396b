#pragma once

#include "reports/SummaryData.h"

#include <QDate>
#include <QString>

// Reads the recordings of a person of the program (People) over a range of days from the
// record store and the record files: the ECG-bearing records with their verdicts and, for
// the ones that are not normal, their first ten seconds; the nights; the Holter recordings
// with their statistics.
class SummarySource
{
public:
    // Days from..to inclusive; an invalid date leaves that end open. False with *error in
    // words when the person is unknown, the store cannot be read or a record's file is there
    // but cannot be read now (the error names the record); a record whose file is missing or
    // damaged is listed without what the file would give, one deleted meanwhile is left out.
    static bool load(qint64 personId, const QDate &from, const QDate &to, SummaryData *data,
                     QString *error);
};
