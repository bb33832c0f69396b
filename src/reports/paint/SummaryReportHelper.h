#pragma once

#include "reports/paint/BasePaintHelper.h"
#include "reports/paint/SummaryReportData.h"
#include "reports/paint/TrendReportHelper.h"

#include <QFont>
#include <QPen>
#include <QVector>

// The summary for the doctor: A4 portrait pages, each with the title and the person's name
// at the top and the date made and "Page N of M" at the foot. The sections follow one
// another down the pages: the person's block, "Readings" (the trend statistics table and
// charts), "ECG recordings" (a table, then a ten-second strip at 25 mm/s and 10 mm/mV of
// each record whose verdict is not normal), "Nights" and "Holter recordings". A section with
// nothing says so in one line; a table that goes on to the next page repeats its header.
class SummaryReportHelper : public BasePaintHelper
{
    Q_OBJECT
public:
    explicit SummaryReportHelper(QObject *parent = nullptr);

    bool setRecord(const PaintRecord &data) override;
    void paintPage(const QRectF &pageRect, int pageIndex) override;
    void initStyle() override;

private:
    enum class Kind
    {
        Heading,
        Field,
        Line,
        TableHeader,
        TableRow,
        TrendTable,
        Chart,
        Strip
    };
    struct Block
    {
        Kind kind;
        double height = 0.0; // mm
        int index = -1;      // field, chart, strip or row
        const SummaryTable *table = nullptr;
        QString text;
    };

    // Places the blocks on pages (heights in millimetres, whatever the scale).
    void layout();
    void paintBlock(const Block &block, const QRectF &box);
    void paintTableRow(const SummaryTable &table, const QStringList &cells, const QRectF &box,
                       bool header);
    void paintStrip(const SummaryStrip &strip, const QRectF &box);

    SummaryReportData m_data;
    QVector<QVector<Block>> m_pages;
    TrendReportHelper m_trends;
    QFont m_titleFont;
    QFont m_headingFont;
    QFont m_textFont;
    QFont m_boldFont;
    QPen m_textPen;
    QPen m_rulePen;
    QPen m_finePen;
    QPen m_mediumPen;
    QPen m_wavePen;
};
