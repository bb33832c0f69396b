#pragma once

#include "reports/SlmReportData.h"
#include "reports/paint/BasePaintHelper.h"

#include <QFont>
#include <QPen>
#include <QPolygonF>

// The sleep report of one Sleep Monitor record on one A4 portrait page: title, patient and
// statistics block, a pulse-rate and an SpO2 trend (from every 15th sample) over ten hours,
// or over the whole recording when it is longer, and the signature footer.
//
// Every line is drawn with an explicitly set pen (Qt's PDF engine otherwise writes each
// polyline as a filled outline), grid lines on whole device pixels.
class SlmReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    enum Chart
    {
        PulseRate,
        Spo2
    };

    static constexpr int SecondsPerSample = 2;
    static constexpr int ChartSamples = 18000; // 10 hours: the shortest time axis
    static constexpr int SamplesPerHour = 1800;
    static constexpr int SampleStep = 15; // one curve point per 30 s

    explicit SlmReportHelper(QObject *parent = nullptr);

    // Takes an SlmReportData (false for any other data).
    bool setRecord(const PaintRecord &data) override;
    void paintPage(const QRectF &pageRect, int pageIndex = 0) override;
    void initStyle() override;

    const SlmReportData &data() const { return m_data; }

    // Geometry in device pixels for a page rectangle: the whole chart (labels included)
    // and its grid, where the curve is drawn.
    QRectF chartRect(const QRectF &pageRect, Chart chart) const;
    static QRectF gridRect(const QRectF &chartRect, double scale);

    // Hours on the time axis: 10, or the recording's length in whole hours rounded up (to a
    // multiple of the label step) when it is longer. Every sample lies on the axis.
    int axisHours() const;
    // Hours between two labelled (major) lines of the time axis: 1 up to 10 hours, then as
    // many as keep the labels at ten or fewer intervals.
    int labelStepHours() const;

    // The curve of a chart over grid: one point per 15th sample that is valid for that chart,
    // x = left + index x width / (axisHours() x 1800), y by the chart's value range (clamped
    // at top and bottom). Every point lies inside grid.
    QPolygonF curve(const QRectF &grid, Chart chart) const;

    // Texts of the statistics block.
    QString measuringTimeText() const;
    static QString durationText(qint64 seconds);
    static QString percentText(int value);

private:
    struct Axis
    {
        int rows;      // major rows
        int minorRows; // minor lines per major row
        int top;       // value of the top line
        int bottom;    // value of the bottom line
    };
    static Axis axis(Chart chart);

    void drawTitle(const QRectF &band);
    void drawStatistics(const QRectF &block);
    void drawChart(const QRectF &rect, Chart chart);
    void drawGrid(const QRectF &grid, const Axis &axis);
    void drawScale(const QRectF &grid, const Axis &axis);
    void drawTimeAxis(const QRectF &grid);
    void drawFooter(const QRectF &content, double top);
    // Draws "caption value" (caption bold) left-aligned in the row; returns the right end.
    double drawField(double x, double rowTop, double rowHeight, const QString &caption,
                     const QString &value);
    void drawRule(double left, double right, double y);

    SlmReportData m_data;

    QFont m_titleFont;
    QFont m_textFont;
    QFont m_captionFont;
    QPen m_framePen;
    QPen m_linePen;
    QPen m_minorGridPen;
    QPen m_majorGridPen;
    QPen m_prPen;
    QPen m_spo2Pen;
};
