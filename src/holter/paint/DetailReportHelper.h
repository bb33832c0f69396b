#pragma once

#include "holter/paint/HolterReportBase.h"

// The strip report: one page for one minute of a Holter recording (HolterReportData::minute),
// with the patient's information, the minute's values, its six 10-second rows on the grid of
// the detail view with calibration marks, comments and signature lines.
class DetailReportHelper : public HolterReportBase
{
    Q_OBJECT
public:
    explicit DetailReportHelper(QObject *parent = nullptr);

    void paintPage(const QRectF &pageRect, int pageIndex) override;

    // Where the minute's grid lies on a page of pageRect (device pixels).
    QRectF stripRect(const QRectF &pageRect) const;

private:
    double drawMinuteSummary(double y, const QRectF &content);
};
