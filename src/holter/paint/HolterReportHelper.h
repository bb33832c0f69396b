#pragma once

#include "holter/paint/HolterReportBase.h"

#include <QPen>

// The Holter report: a summary page (patient, recording, statistics, heart-rate variability,
// comments and signature lines) followed by wave pages that print the whole recording, two
// 30-second rows per minute, rowsPerPage rows per page (the "totalLinesPerPage" setting, 30
// or 60), each with a header and a "Page n/m" footer.
//
// The wave rows are whole-pixel polylines drawn with an explicit pen: Qt's PDF engine writes
// a polyline as a filled outline when no pen was set, many times larger and slower.
class HolterReportHelper : public HolterReportBase
{
    Q_OBJECT
public:
    explicit HolterReportHelper(QObject *parent = nullptr);

    // Page 0 is the summary, page i the i-th wave page.
    void paintPage(const QRectF &pageRect, int pageIndex) override;
    // Reads rowsPerPage from the configuration, counts the pages and builds the fonts.
    void initStyle() override;

    // 30 or 60 rows for this painter only, whatever the setting says (0: the setting).
    void setRowsPerPage(int rows);
    int rowsPerPage() const { return m_rowsPerPage; }
    int wavePageCount() const { return m_pageCount - 1; }
    // Where a wave page's rows lie on a page of pageRect, in whole device pixels.
    QRect rowsRect(const QRectF &pageRect) const;

private:
    void paintSummary(const QRectF &content);
    void paintWavePage(const QRectF &page, const QRectF &content, int wavePage);
    void drawFooter(const QRectF &content, int pageNumber);
    int m_rowsPerPage = 30;
    int m_rowsOverride = 0;
    QPen m_wavePen;
};
