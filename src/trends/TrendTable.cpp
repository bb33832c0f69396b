/*
 * Builds the statistics rows of a time range from a TrendSource and counts blood-pressure records
 * against the home limits. Systolic and diastolic readings are paired by their checktime, so a
 * record's two values are judged together. The static helpers turn a row into the texts of its
 * name and values.
 */
#include "trends/TrendTable.h"

#include "trends/TrendSource.h"

#include <QHash>

TrendTable::TrendTable(const TrendSource &source, const QDateTime &from, const QDateTime &to)
    : m_celsius(source.celsius())
{
    // Keyed by checktime; a repeated checktime keeps only the last value inserted.
    QHash<QString, double> systolic;
    QHash<QString, double> diastolic;
    for (const TrendQuantity::Id id : TrendQuantity::all()) {
        const QVector<TrendReading> readings = source.series(id).between(from, to);
        if (readings.isEmpty())
            continue;
        // A quantity without readings in the range gets no row, so isEmpty() is true when the
        // range holds nothing.
        m_rows.append({id, All, TrendStatistics::of(readings)});
        if (id == TrendQuantity::Systolic || id == TrendQuantity::Diastolic) {
            m_rows.append({id, Morning, TrendStatistics::of(readings, TrendStatistics::isMorning)});
            m_rows.append({id, Evening, TrendStatistics::of(readings, TrendStatistics::isEvening)});
            QHash<QString, double> &values = id == TrendQuantity::Systolic ? systolic : diastolic;
            values.reserve(readings.size());
            for (const TrendReading &r : readings)
                values.insert(r.checktime, r.value);
        }
    }
    // Each record once: those with a systolic value, then those with only a diastolic one.
    m_pressureReadings = systolic.size();
    for (auto it = systolic.cbegin(); it != systolic.cend(); ++it) {
        const auto dia = diastolic.constFind(it.key());
        // Either value reaching its limit counts the record: 130/88 counts, 134/84 does not.
        if (it.value() >= HomeSystolicLimit ||
            (dia != diastolic.cend() && dia.value() >= HomeDiastolicLimit))
            ++m_pressureAtOrAbove;
    }
    // Diastolic-only records are judged on their diastolic value alone.
    for (auto it = diastolic.cbegin(); it != diastolic.cend(); ++it) {
        if (systolic.contains(it.key()))
            continue;
        ++m_pressureReadings;
        if (it.value() >= HomeDiastolicLimit)
            ++m_pressureAtOrAbove;
    }
}

QString TrendTable::englishName(const Row &row)
{
    QString name = TrendQuantity::englishName(row.quantity);
    if (row.part == Morning)
        name += QStringLiteral(" (morning)");
    else if (row.part == Evening)
        name += QStringLiteral(" (evening)");
    return name;
}

QString TrendTable::name(const Row &row)
{
    const QString name = TrendQuantity::name(row.quantity);
    if (row.part == Morning)
        return tr("%1 (morning)").arg(name);
    if (row.part == Evening)
        return tr("%1 (evening)").arg(name);
    return name;
}

QString TrendTable::meanText(const Row &row)
{
    // Without readings the text is empty rather than "0.0".
    return row.stats.count > 0 ? QString::number(row.stats.mean, 'f', 1) : QString();
}

QString TrendTable::sdText(const Row &row)
{
    // Fewer than two readings give no SD, so the text is empty.
    return row.stats.hasSd() ? QString::number(row.stats.sd, 'f', 1) : QString();
}

QString TrendTable::minText(const Row &row)
{
    return row.stats.count > 0 ? TrendQuantity::valueText(row.quantity, row.stats.min) : QString();
}

QString TrendTable::maxText(const Row &row)
{
    return row.stats.count > 0 ? TrendQuantity::valueText(row.quantity, row.stats.max) : QString();
}

QString TrendTable::timeText(const QDateTime &time)
{
    // An invalid time (a row without readings) gives empty text.
    return time.isValid() ? time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : QString();
}
