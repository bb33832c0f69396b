#pragma once

#include "reports/paint/BasePaintHelper.h"
#include "reports/paint/TrendReportData.h"

#include <QFont>
#include <QPen>

// The trend report: A4 portrait pages with a header (person, device, serial number, range),
// up to four charts per page on a shared time axis, the statistics table after the last
// chart and the date of the report at the foot of every page.
class TrendReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    static constexpr int ChartsPerPage = 4;

    explicit TrendReportHelper(QObject *parent = nullptr);

    bool setRecord(const PaintRecord &data) override;
    void paintPage(const QRectF &pageRect, int pageIndex) override;
    void initStyle() override;

    // Pages needed for a number of charts (at least one).
    static int pagesFor(int charts);

    // One chart of the data into box, on its time axis; the statistics table (rows of
    // RowHeight mm, then the pressure line) into box. Other reports that hold the trends
    // paint them through these, with this painter's painter and scale set.
    void paintChart(const TrendChartData &chart, const QRectF &box);
    void paintTable(const QRectF &box);
    static constexpr double RowHeight = 4.6; // mm

private:
    double paintHeader(const QRectF &content);
    struct ChartPlot;
    // The chart's parts: title and legend above the plot; grid, value and time labels
    // and frame; reference lines, readings and their means.
    void paintChartTitle(const TrendChartData &chart, const QRectF &box);
    void paintGrid(const ChartPlot &at, const QRectF &box);
    void paintCurves(const TrendChartData &chart, const ChartPlot &at);
    // Time-axis labels: a date at a few round positions between xMin and xMax.
    QVector<QPair<double, QString>> timeTicks() const;

    TrendReportData m_data;
    QFont m_titleFont;
    QFont m_textFont;
    QFont m_boldFont;
    QPen m_framePen;
    QPen m_gridPen;
    QPen m_referencePen;
    QPen m_textPen;
};
