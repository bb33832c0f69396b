#pragma once

#include "trends/TrendReading.h"

#include <QDateTime>
#include <QVector>

#include <functional>

// Number, mean, sample standard deviation (n - 1), minimum, maximum and the first and last
// time of a set of readings.
struct TrendStatistics
{
    int count = 0;
    double mean = 0.0;
    double sd = 0.0; // meaningful only when hasSd()
    double min = 0.0;
    double max = 0.0;
    QDateTime first;
    QDateTime last;

    bool hasSd() const { return count > 1; }

    // Of every reading, or of those that `keep` accepts.
    static TrendStatistics of(const QVector<TrendReading> &readings,
                              const std::function<bool(const TrendReading &)> &keep = {});
    // Readings taken 04:00-11:59 and 18:00-23:59 (clock time of the reading).
    static bool isMorning(const TrendReading &reading);
    static bool isEvening(const TrendReading &reading);
};
