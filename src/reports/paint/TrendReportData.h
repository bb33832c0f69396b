#pragma once

#include "reports/paint/BasePaintHelper.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <limits>

// One curve of a trend chart: its readings as points and their 7-day rolling mean, x in
// milliseconds since the epoch (local time as recorded), already thinned for drawing.
struct TrendChartLine
{
    QString name;
    QColor color;
    QVector<QPointF> points;
    QVector<QPointF> mean;
};

// One chart of the trend report: title, unit, decimals of its values, curves and the
// values of its reference lines.
struct TrendChartData
{
    QString title;
    QString unit;
    QVector<TrendChartLine> lines;
    QVector<double> references;
    // Where the value axis ends at most (TrendQuantity::maximum).
    double ceiling = std::numeric_limits<double>::infinity();
};

// What the trend report paints, as texts and values: the header fields, the charts on a
// shared time axis xMin..xMax, the statistics table (header and rows of texts) with the
// line on blood pressure readings at or above the home limit, and the date of the report.
struct TrendReportData : PaintRecord
{
    QString person;
    QString device;
    QString sn;
    QString range;
    QString reportDate;
    double xMin = 0.0;
    double xMax = 0.0;
    QVector<TrendChartData> charts;
    QStringList tableHeader;
    QVector<QStringList> tableRows;
    QString pressureLine;
};
