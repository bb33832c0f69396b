#pragma once

#include "reports/paint/BasePaintHelper.h"

class HolterReport;

// What the Holter report painters draw: a loaded recording with its patient attached (not
// owned; it must outlive the painting). minute: the strip report's minute.
struct HolterReportData : PaintRecord
{
    const HolterReport *report = nullptr;
    int minute = 0;
};
