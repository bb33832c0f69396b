#pragma once

// Base of the report data handed to a painter's setRecord(); each painter derives its
// own (EcgReportData, ...) and ignores data of another kind.
struct PaintRecord
{
    virtual ~PaintRecord() = default;
};
