#pragma once

#include "reports/paint/TrendReportData.h"
#include "trends/TrendTable.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>

class TrendSource;

// Turns a person's readings and the statistics of a range into what the trend report
// paints, and holds the texts and colours the window and the report share.
class TrendReportContent
{
    Q_DECLARE_TR_FUNCTIONS(TrendReportContent)
public:
    // Columns a chart of the report is thinned to (TrendReduction).
    static constexpr int ReportColumns = 500;

    // The report of source from..to (an invalid end: the oldest or newest reading).
    static TrendReportData build(const TrendSource &source, const QDateTime &from,
                                 const QDateTime &to, const QString &person, const QString &device,
                                 const QDate &reportDate);

    // The statistics table in the installed language.
    static QStringList tableHeader();
    static QStringList tableCells(const TrendTable::Row &row, bool celsius);
    // "Blood pressure at or above 135/85 mmHg: 3 of 12 readings (25%)"; empty without
    // blood-pressure readings.
    static QString pressureLine(const TrendTable &table);
    // "2024-01-01 – 2024-03-31".
    static QString rangeText(const QDate &from, const QDate &to);
    // The colour of a quantity's points and mean line.
    static QColor color(TrendQuantity::Id id);
    // The chart of a group: readings from..to thinned to `columns` over xMin..xMax.
    static TrendChartData chart(const TrendSource &source, const QVector<TrendQuantity::Id> &group,
                                const QDateTime &from, const QDateTime &to, double xMin,
                                double xMax, int columns);
};
