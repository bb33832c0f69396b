#pragma once

#include "reports/paint/TrendReportData.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// A ten-second ECG strip of the summary: its caption and samples (250 per second).
struct SummaryStrip
{
    QString caption;
    QVector<qint16> samples;
};

// A table of the summary: header and rows of texts; an empty table prints `empty` instead.
struct SummaryTable
{
    QStringList header;
    QVector<QStringList> rows;
    QVector<double> weights; // relative column widths
    QString empty;
};

// What the summary for the doctor paints, as texts and values: the person's name for every
// page, the fields of the first block (caption, value), the readings (trend charts and
// statistics table; no charts and `readingsEmpty` without readings), the ECG table with its
// strips, the nights, the Holter recordings and the date it was made.
struct SummaryReportData : PaintRecord
{
    QString personName;
    QVector<QPair<QString, QString>> fields;
    TrendReportData readings;
    bool hasReadings = false;
    QString readingsEmpty;
    SummaryTable ecgs;
    QVector<SummaryStrip> strips;
    SummaryTable nights;
    SummaryTable holters;
    QString madeDate;
};
