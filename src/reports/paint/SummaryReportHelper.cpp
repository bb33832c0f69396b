/*
 * Paints the summary for the doctor over as many pages as its content needs. setRecord copies the
 * data, hands the readings to an embedded trend helper and calls layout. layout turns every field,
 * heading, table row, trend table, chart and ECG strip into a block of fixed height in millimetres
 * and distributes the blocks over pages. paintPage draws the header, then the blocks of its page
 * stacked from the top, then the footer with the page count. paintBlock passes each kind of block
 * to text drawing, the trend helper, the table rows or the strips.
 */
#include "reports/paint/SummaryReportHelper.h"

#include "records/EcgSignal.h"
#include "reports/paint/RenderResources.h"
#include "reports/paint/ReportFont.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace {

// Page geometry in millimetres.
constexpr double Margin = 12.5;
constexpr double HeaderHeight = 12.0;
constexpr double FooterHeight = 7.0;
constexpr double HeadingHeight = 10.0;
constexpr double FieldHeight = 5.5;
constexpr double LineHeight = 6.0;
constexpr double RowHeight = TrendReportHelper::RowHeight;
// Each chart block is 52 mm high, and paintBlock leaves its bottom 3 mm empty.
constexpr double ChartHeight = 52.0;
// A strip: caption, then two rows of five seconds (125 mm at 25 mm/s), 20 mm high
// (+-1 mV at 10 mm/mV).
constexpr double StripTop = 2.0; // above the caption
constexpr double StripCaption = 5.0;
constexpr double StripRow = 20.0;
// Space below the second row. A strip block totals 2 + 5 + 2 x 20 + 4 = 51 mm.
constexpr double StripGap = 4.0;
constexpr double MmPerSecond = 25.0;
constexpr double MmPerMv = 10.0;
constexpr int StripSeconds = 5; // per row
// Width of the caption column of a field; the value starts 32 mm from the left.
constexpr double FieldCaptionWidth = 32.0;

} // namespace

SummaryReportHelper::SummaryReportHelper(QObject *parent) : BasePaintHelper(parent)
{
    vexa::initRenderResources();
    setMargins(Margin, Margin, Margin, Margin);
    initStyle();
}

bool SummaryReportHelper::setRecord(const PaintRecord &data)
{
    // Any other kind of PaintRecord is rejected and leaves the current data and pages as they
    // were.
    const auto *summary = dynamic_cast<const SummaryReportData *>(&data);
    if (!summary)
        return false;
    // The copy must come before layout, because the table blocks point into m_data's tables. Those
    // pointers are rebuilt here whenever m_data is replaced.
    m_data = *summary;
    m_trends.setRecord(m_data.readings);
    layout();
    // At least one page is reported even if layout produced none.
    setPageCount(std::max(1, int(m_pages.size())));
    return true;
}

void SummaryReportHelper::initStyle()
{
    // Each size is a millimetre value multiplied by m_scale, so fonts and pens follow the scale
    // that was set when initStyle ran.
    m_titleFont = ReportFont::font(m_scale * 6, QFont::Bold);
    m_headingFont = ReportFont::font(m_scale * 4.2, QFont::Bold);
    m_textFont = ReportFont::font(m_scale * 2.8, QFont::Normal);
    m_boldFont = ReportFont::font(m_scale * 2.8, QFont::Bold);
    m_textPen = solidPen(Qt::black, m_scale * 0.2);
    m_rulePen = solidPen(Qt::black, m_scale * 0.25);
    m_finePen = solidPen(QColor(255, 192, 203), m_scale * 0.1);
    m_mediumPen = solidPen(QColor(255, 122, 122), m_scale * 0.15);
    m_wavePen = solidPen(Qt::black, m_scale * 0.2);
    // The trend helper gets the same scale, so its table and charts match this page's sizes.
    m_trends.setScale(m_scale);
}

void SummaryReportHelper::layout()
{
    m_pages.clear();
    QVector<Block> blocks;
    for (int i = 0; i < m_data.fields.size(); ++i)
        blocks.append({Kind::Field, FieldHeight, i, nullptr, QString()});
    blocks.append({Kind::Heading, HeadingHeight, -1, nullptr, tr("Readings")});
    if (m_data.hasReadings) {
        // The trend table takes one row per table row plus one more, and then another 1.6 rows.
        // For example, 4 rows take 5 x RowHeight + 1.6 x RowHeight = 6.6 rows.
        const double table = (m_data.readings.tableRows.size() + 1) * RowHeight + RowHeight * 1.6;
        blocks.append({Kind::TrendTable, table, -1, nullptr, QString()});
        for (int i = 0; i < m_data.readings.charts.size(); ++i)
            blocks.append({Kind::Chart, ChartHeight, i, nullptr, QString()});
    } else {
        blocks.append({Kind::Line, LineHeight, -1, nullptr, m_data.readingsEmpty});
    }
    // Appends a heading, then either the table's empty text or its header followed by one block
    // per row. Header and row blocks keep a pointer to the SummaryTable inside m_data.
    const auto table = [&](const QString &heading, const SummaryTable &t) {
        blocks.append({Kind::Heading, HeadingHeight, -1, nullptr, heading});
        if (t.rows.isEmpty()) {
            blocks.append({Kind::Line, LineHeight, -1, nullptr, t.empty});
            return;
        }
        blocks.append({Kind::TableHeader, RowHeight, -1, &t, QString()});
        for (int i = 0; i < t.rows.size(); ++i)
            blocks.append({Kind::TableRow, RowHeight, i, &t, QString()});
    };
    table(tr("ECG recordings"), m_data.ecgs);
    // The strips come right after the ECG table, in the order of data.strips.
    for (int i = 0; i < m_data.strips.size(); ++i)
        blocks.append({Kind::Strip, StripTop + StripCaption + 2 * StripRow + StripGap, i, nullptr,
                       QString()});
    table(tr("Nights"), m_data.nights);
    table(tr("Holter recordings"), m_data.holters);

    // Height left for blocks on every page, in millimetres, after both margins, the header and the
    // footer.
    const double room = PageHeightMm - 2 * Margin - HeaderHeight - FooterHeight;
    QVector<Block> page;
    double used = 0.0;
    for (int i = 0; i < blocks.size(); ++i) {
        const Block &b = blocks.at(i);
        // A heading or a table's header stays with what follows it.
        double needed = b.height;
        // A heading or table header also needs room for the block after it, so it never ends a
        // page without that block.
        if ((b.kind == Kind::Heading || b.kind == Kind::TableHeader) && i + 1 < blocks.size())
            needed += blocks.at(i + 1).height;
        // A block that would overflow starts a new page, unless the current page is still empty. A
        // block taller than the room is therefore placed alone on its own page.
        if (used + needed > room && !page.isEmpty()) {
            m_pages.append(page);
            page.clear();
            used = 0.0;
            // A table that goes on repeats its header.
            if (b.kind == Kind::TableRow) {
                // The repeated header is counted in the new page's height before the row is added.
                page.append({Kind::TableHeader, RowHeight, -1, b.table, QString()});
                used += RowHeight;
            }
        }
        page.append(b);
        used += b.height;
    }
    // The last page that was filled is added here, since the loop only adds a page when the next
    // block does not fit.
    if (!page.isEmpty())
        m_pages.append(page);
}

void SummaryReportHelper::paintPage(const QRectF &pageRect, int pageIndex)
{
    // Without a painter nothing is drawn, not even the white page.
    if (!m_painter)
        return;
    QPainter &p = *m_painter;
    p.save();
    p.fillRect(pageRect, Qt::white);
    // The trend helper draws with the same painter, set again for every page.
    m_trends.setPainter(m_painter);
    const QRectF content = contentRect(pageRect);

    // Header: title and the person's name.
    const QRectF header(content.left(), content.top(), content.width(), mm(HeaderHeight - 2));
    p.setPen(m_textPen);
    p.setFont(m_titleFont);
    p.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, tr("Summary for the doctor"));
    p.setFont(m_boldFont);
    p.drawText(header, Qt::AlignRight | Qt::AlignVCenter, m_data.personName);
    p.setPen(m_rulePen);
    p.drawLine(QPointF(px(content.left()), px(header.bottom())),
               QPointF(px(content.right()), px(header.bottom())));

    double y = content.top() + mm(HeaderHeight);
    // A page index outside the layout draws only the header and the footer.
    if (pageIndex >= 0 && pageIndex < m_pages.size()) {
        for (const Block &b : m_pages.at(pageIndex)) {
            paintBlock(b, QRectF(content.left(), y, content.width(), mm(b.height)));
            y += mm(b.height);
        }
    }

    const QRectF footer(content.left(), content.bottom() - mm(FooterHeight), content.width(),
                        mm(FooterHeight));
    p.setPen(m_rulePen);
    p.drawLine(QPointF(px(footer.left()), px(footer.top())),
               QPointF(px(footer.right()), px(footer.top())));
    p.setPen(m_textPen);
    p.setFont(m_textFont);
    p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
               tr("Made on %1").arg(m_data.madeDate) + QStringLiteral(" \u2013 ") +
                   m_data.personName);
    p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
               tr("Page %1 of %2").arg(pageIndex + 1).arg(pageCount()));
    p.restore();
}

void SummaryReportHelper::paintBlock(const Block &block, const QRectF &box)
{
    QPainter &p = *m_painter;
    switch (block.kind) {
    case Kind::Heading:
        p.setFont(m_headingFont);
        p.setPen(m_textPen);
        // The heading's box starts 2 mm lower, which leaves space above each heading.
        p.drawText(box.adjusted(0, mm(2), 0, 0), Qt::AlignLeft | Qt::AlignVCenter, block.text);
        break;
    case Kind::Field: {
        // block.index is the position of the field in m_data.fields, as set by layout.
        const QPair<QString, QString> &field = m_data.fields.at(block.index);
        p.setPen(m_textPen);
        p.setFont(m_boldFont);
        p.drawText(QRectF(box.left(), box.top(), mm(FieldCaptionWidth), box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, field.first);
        p.setFont(m_textFont);
        p.drawText(QRectF(box.left() + mm(FieldCaptionWidth), box.top(),
                          box.width() - mm(FieldCaptionWidth), box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, field.second);
        break;
    }
    case Kind::Line:
        p.setPen(m_textPen);
        p.setFont(m_textFont);
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, block.text);
        break;
    case Kind::TableHeader:
        paintTableRow(*block.table, block.table->header, box, true);
        break;
    case Kind::TableRow:
        paintTableRow(*block.table, block.table->rows.at(block.index), box, false);
        break;
    case Kind::TrendTable:
        m_trends.paintTable(box);
        break;
    case Kind::Chart:
        // The bottom 3 mm of the chart block stay empty as a gap to the next block.
        m_trends.paintChart(m_data.readings.charts.at(block.index), box.adjusted(0, 0, 0, -mm(3)));
        break;
    case Kind::Strip:
        paintStrip(m_data.strips.at(block.index), box);
        break;
    }
}

void SummaryReportHelper::paintTableRow(const SummaryTable &table, const QStringList &cells,
                                        const QRectF &box, bool header)
{
    QPainter &p = *m_painter;
    // Each column's width is its share of the sum of the weights. With the ECG weights (1.6 + 1.3
    // + 0.9 + 3.2 = 7.0), the time column of a 175 mm row gets 175 x 1.6 / 7 = 40 mm.
    double total = 0.0;
    for (const double w : table.weights)
        total += w;
    double x = box.left();
    p.setFont(header ? m_boldFont : m_textFont);
    p.setPen(m_textPen);
    // Cells beyond the number of weights are not drawn. Each cell's text is inset 0.8 mm on both
    // sides.
    for (int i = 0; i < cells.size() && i < table.weights.size(); ++i) {
        const double w = box.width() * table.weights.at(i) / total;
        p.drawText(QRectF(x + mm(0.8), box.top(), w - mm(1.6), box.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, cells.at(i));
        x += w;
    }
    // Only the header row gets a rule beneath it.
    if (header) {
        p.setPen(m_rulePen);
        p.drawLine(QPointF(px(box.left()), px(box.bottom())),
                   QPointF(px(box.right()), px(box.bottom())));
    }
}

void SummaryReportHelper::paintStrip(const SummaryStrip &strip, const QRectF &box)
{
    QPainter &p = *m_painter;
    p.setPen(m_textPen);
    p.setFont(m_textFont);
    const QRectF caption(box.left(), box.top() + mm(StripTop), box.width(), mm(StripCaption));
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, strip.caption);
    p.drawText(caption, Qt::AlignRight | Qt::AlignVCenter, tr("25 mm/s, 10 mm/mV"));

    // At 250 samples per second, each row holds 1250 samples, so the two rows show ten seconds.
    const int perRow = StripSeconds * EcgSignal::SamplesPerSecond;
    const double width = StripSeconds * MmPerSecond;
    for (int row = 0; row < 2; ++row) {
        const QRectF area(box.left(), box.top() + mm(StripTop + StripCaption + row * StripRow),
                          mm(width), mm(StripRow));
        // Grid: 1 mm lines, every fifth stronger.
        for (int i = 0; i <= int(width); ++i) {
            p.setPen(i % 5 == 0 ? m_mediumPen : m_finePen);
            const double x = px(area.left() + mm(i));
            p.drawLine(QPointF(x, px(area.top())), QPointF(x, px(area.bottom())));
        }
        // 21 horizontal lines across the 20 mm row.
        for (int i = 0; i <= int(StripRow); ++i) {
            p.setPen(i % 5 == 0 ? m_mediumPen : m_finePen);
            const double y = px(area.top() + mm(i));
            p.drawLine(QPointF(px(area.left()), y), QPointF(px(area.right()), y));
        }
        const int first = row * perRow;
        // When the strip is too short to reach this row, the row keeps its grid and shows no wave.
        if (first >= strip.samples.size())
            continue;
        // The baseline is the row's middle, so at 10 mm/mV the row spans -1 to +1 mV.
        const double baseline = area.center().y();
        const double perUnit = mm(MmPerMv) / EcgSignal::UnitsPerMv;
        // Horizontal step per sample. For example, 125 mm over 1250 samples is 0.1 mm at the page
        // scale.
        const double dx = area.width() / perRow;
        QPolygonF wave;
        for (int i = 0; i < perRow && first + i < strip.samples.size(); ++i) {
            const int v = strip.samples.at(first + i);
            // Invalid samples are skipped, so the polyline joins the valid samples on either side
            // of them.
            if (!EcgSignal::isValidSample(v))
                continue;
            // Values beyond +-1 mV are clamped to the edge of the row, so the wave never leaves
            // its grid.
            const double y = std::clamp(baseline - v * perUnit, area.top(), area.bottom());
            wave.append(QPointF(px(area.left() + i * dx), px(y)));
        }
        // Antialiasing is turned on only for the wave, and restore() brings back the painter's
        // state afterwards.
        p.save();
        p.setRenderHint(QPainter::Antialiasing, true);
        // An explicit pen: Qt's PDF engine would otherwise fill the polyline's outline.
        p.setPen(m_wavePen);
        p.drawPolyline(wave);
        p.restore();
    }
}
