#pragma once

#include "trends/TrendQuantity.h"
#include "trends/TrendStatistics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVector>

class TrendSource;

// The statistics of a range: one row per quantity with readings (blood pressure also with
// its morning and evening rows), and the share of blood-pressure readings at or above the
// home limit of 135/85 mmHg.
class TrendTable
{
    Q_DECLARE_TR_FUNCTIONS(TrendTable)
public:
    enum Part
    {
        All,
        Morning,
        Evening
    };
    struct Row
    {
        TrendQuantity::Id quantity = TrendQuantity::Systolic;
        Part part = All;
        TrendStatistics stats;
    };

    static constexpr int HomeSystolicLimit = 135;
    static constexpr int HomeDiastolicLimit = 85;

    // Statistics of the readings from..to (both included; an invalid end is open).
    TrendTable(const TrendSource &source, const QDateTime &from, const QDateTime &to);

    const QVector<Row> &rows() const { return m_rows; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    bool celsius() const { return m_celsius; }
    // Blood-pressure readings (records with a systolic or diastolic value) and those with
    // systolic >= 135 or diastolic >= 85.
    int pressureReadings() const { return m_pressureReadings; }
    int pressureAtOrAbove() const { return m_pressureAtOrAbove; }

    // "Systolic pressure (morning)" in English, or in the installed language.
    static QString englishName(const Row &row);
    static QString name(const Row &row);
    // Mean and SD with one decimal and ".", empty without a value; Min and Max as the list
    // shows the values; times in ISO 8601.
    static QString meanText(const Row &row);
    static QString sdText(const Row &row);
    static QString minText(const Row &row);
    static QString maxText(const Row &row);
    static QString timeText(const QDateTime &time);

private:
    QVector<Row> m_rows;
    bool m_celsius = true;
    int m_pressureReadings = 0;
    int m_pressureAtOrAbove = 0;
};
