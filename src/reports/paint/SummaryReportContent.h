#pragma once

#include "reports/SummaryData.h"
#include "reports/paint/SummaryReportData.h"

#include <QCoreApplication>
#include <QDate>

class TrendSource;

// Turns a person's recordings (SummaryData) and readings (TrendSource of the person) into
// what the summary for the doctor paints, in the installed language.
class SummaryReportContent
{
    Q_DECLARE_TR_FUNCTIONS(SummaryReportContent)
public:
    static SummaryReportData build(const SummaryData &data, const TrendSource &readings,
                                   const QDate &madeOn);
    // "01:02:05" of a number of seconds.
    static QString durationText(qint64 seconds);
};
