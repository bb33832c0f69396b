/*
 * Builds the trend statistics CSV with a fixed English header and one row per TrendTable row;
 * number and time texts come from TrendTable's helpers, units from TrendQuantity in the table's
 * temperature setting.
 */
#include "export/TrendCsv.h"

CsvTable TrendCsv::table(const TrendTable &trends)
{
    CsvTable table({QStringLiteral("Quantity"), QStringLiteral("Unit"), QStringLiteral("Readings"),
                    QStringLiteral("Mean"), QStringLiteral("SD"), QStringLiteral("Min"),
                    QStringLiteral("Max"), QStringLiteral("First"), QStringLiteral("Last")});
    for (const TrendTable::Row &row : trends.rows()) {
        table.appendRow(
            {TrendTable::englishName(row), TrendQuantity::unit(row.quantity, trends.celsius()),
             QString::number(row.stats.count), TrendTable::meanText(row), TrendTable::sdText(row),
             TrendTable::minText(row), TrendTable::maxText(row),
             TrendTable::timeText(row.stats.first), TrendTable::timeText(row.stats.last)});
    }
    return table;
}
