#pragma once

#include "store/Person.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// One ECG-bearing record of the doctor's summary: when, what kind, the heart rate (-1 when
// not measured), the verdict, whether it is a normal one, and, when it is not, the first ten
// seconds of the wave (250 samples per second).
struct SummaryEcg
{
    QDateTime time;
    int checkType = 0;
    int heartRate = -1;
    QString verdict;
    bool normal = true;
    QVector<qint16> strip;
};

// One sleep record: start, length, drops below 90 %, time below 90 % (seconds) and the
// lowest and average SpO2 (-1 when not measured).
struct SummaryNight
{
    QDateTime start;
    qint64 seconds = 0;
    int drops = -1;
    int secondsBelow90 = -1;
    int lowest = -1;
    int average = -1;
};

// One Holter recording: start, length, lowest, mean and highest heart rate (-1 when not
// known), PVCs (-1 when not known), minutes with a pause, and the share of minutes with
// irregular R-R (-1 when the file could not be read).
struct SummaryHolter
{
    QDateTime start;
    qint64 seconds = 0;
    int minHr = -1;
    int meanHr = -1;
    int maxHr = -1;
    int pvcs = -1;
    int pauses = -1;
    double irregularShare = -1.0;
};

// What the summary for the doctor holds of a person's records over a period, besides the
// trends: the person, the days (an open end: the day of the first or last record; invalid
// without records), the monitors ("model serial number") and the recordings, each list
// oldest first.
struct SummaryData
{
    Person person;
    QDate from;
    QDate to;
    QStringList monitors;
    QVector<SummaryEcg> ecgs;
    QVector<SummaryNight> nights;
    QVector<SummaryHolter> holters;
};
