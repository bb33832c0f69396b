#pragma once

#include "export/CsvTable.h"
#include "trends/TrendTable.h"

// The statistics of a trend range as a CSV table: the header
// Quantity,Unit,Readings,Mean,SD,Min,Max,First,Last, then one row per row of the table,
// quantity names in English.
class TrendCsv
{
public:
    static CsvTable table(const TrendTable &trends);
};
