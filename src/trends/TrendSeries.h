#pragma once

#include "trends/TrendQuantity.h"
#include "trends/TrendReading.h"

#include <QPointF>
#include <QVector>

// The readings of one quantity, oldest first.
class TrendSeries
{
public:
    TrendSeries() = default;
    explicit TrendSeries(TrendQuantity::Id quantity) : m_quantity(quantity) {}

    TrendQuantity::Id quantity() const { return m_quantity; }
    const QVector<TrendReading> &readings() const { return m_readings; }
    bool isEmpty() const { return m_readings.isEmpty(); }

    void append(const TrendReading &reading) { m_readings.append(reading); }
    // Puts the readings in time order (equal times keep their order).
    void sort();

    // The readings from..to, both ends included (an invalid end leaves that side open).
    QVector<TrendReading> between(const QDateTime &from, const QDateTime &to) const;

    // Mean of the readings of the last `days` days up to and including each reading's time
    // (a window of (t - days, t]), one point per reading: x in milliseconds since the epoch.
    static QVector<QPointF> rollingMean(const QVector<TrendReading> &readings, int days);
    // The same for the readings from..to, each mean taken over every reading of the series in
    // its window, also those before from: the mean does not depend on the range shown.
    QVector<QPointF> rollingMean(const QDateTime &from, const QDateTime &to, int days) const;

private:
    TrendQuantity::Id m_quantity = TrendQuantity::Systolic;
    QVector<TrendReading> m_readings;
};
