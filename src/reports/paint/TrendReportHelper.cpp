/*
 * Paints the trend report page by page for BasePaintHelper. setRecord copies a TrendReportData and
 * sets the page count from its number of charts; paintPage is then called once per page. Every
 * page gets a header with title, logo and four fields, up to ChartsPerPage charts stacked below
 * it, and a footer with the report date and the page number. The statistics table and the pressure
 * line are painted on the last page only, under its charts. Lengths are written in millimetres
 * through mm(), and initStyle multiplies pen widths and font sizes by m_scale.
 */
#include "reports/paint/TrendReportHelper.h"

#include "reports/paint/RenderResources.h"
#include "reports/paint/ReportFont.h"
#include "trends/TrendValueRange.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Page geometry in millimetres.
constexpr double HeaderHeight = 24.0;
constexpr double FooterHeight = 7.0;
constexpr double ChartGap = 3.0;
constexpr double MaxChartHeight = 60.0;
constexpr double ChartTitleHeight = 5.0;
constexpr double ScaleWidth = 13.0; // value labels left of a chart
constexpr double TimeHeight = 5.0;  // time labels under a chart
constexpr double TableGap = 4.0;    // last chart to table
constexpr double PointRadius = 0.6; // one reading: a dot that a printer still prints

// Column widths of the statistics table, relative.
const double ColumnWeights[] = {3.3, 1.0, 1.1, 1.0, 0.9, 1.0, 1.0, 2.0, 2.0};

} // namespace

TrendReportHelper::TrendReportHelper(QObject *parent) : BasePaintHelper(parent)
{
    // Calls initStyle once here, so fonts and pens exist before the first paintPage, sized from
    // the m_scale in force at construction.
    vexa::initRenderResources();
    setMargins(12.5, 12.0, 12.5, 12.0);
    initStyle();
}

bool TrendReportHelper::setRecord(const PaintRecord &data)
{
    // Only a TrendReportData is accepted. Any other PaintRecord returns false and leaves the
    // previous record and page count as they were.
    const auto *trend = dynamic_cast<const TrendReportData *>(&data);
    if (!trend)
        return false;
    m_data = *trend;
    setPageCount(pagesFor(m_data.charts.size()));
    return true;
}

int TrendReportHelper::pagesFor(int charts)
{
    // Ceiling division with at least one page. No charts still gives one page for the table, and
    // ChartsPerPage + 1 charts take two pages.
    return std::max(1, (charts + ChartsPerPage - 1) / ChartsPerPage);
}

void TrendReportHelper::initStyle()
{
    m_titleFont = ReportFont::font(m_scale * 6, QFont::Bold);
    m_textFont = ReportFont::font(m_scale * 2.8, QFont::Normal);
    m_boldFont = ReportFont::font(m_scale * 2.8, QFont::Bold);
    m_framePen = solidPen(Qt::black, m_scale * 0.25);
    m_gridPen = solidPen(QColor(200, 200, 200), m_scale * 0.15);
    m_referencePen = solidPen(QColor(120, 120, 120), m_scale * 0.25);
    // Only the reference lines are dashed, which sets them apart from the plain grey grid.
    m_referencePen.setStyle(Qt::DashLine);
    m_textPen = solidPen(Qt::black, m_scale * 0.2);
}

void TrendReportHelper::paintPage(const QRectF &pageRect, int pageIndex)
{
    // Without a painter nothing is drawn. paintHeader, paintChart and paintTable dereference
    // m_painter without a test of their own, so they depend on this check.
    if (!m_painter)
        return;
    QPainter &p = *m_painter;
    p.save();
    p.fillRect(pageRect, Qt::white);
    const QRectF content = contentRect(pageRect);
    const double headerBottom = paintHeader(content);

    const int pages = pageCount();
    // Any index at or past the last page counts as last, so the table is painted there.
    const bool last = pageIndex >= pages - 1;
    const int firstChart = pageIndex * ChartsPerPage;
    // The number of charts on this page, clamped to 0..ChartsPerPage. It is 0 when the report has
    // no charts, so the single page holds only the header, the table and the footer.
    const int charts = std::clamp(int(m_data.charts.size()) - firstChart, 0, int(ChartsPerPage));
    // Table height is one row per data row plus the header row, plus 1.6 rows for the pressure
    // line and its gap. For example, 9 data rows take 11.6 times RowHeight.
    const double tableHeight =
        last ? (m_data.tableRows.size() + 1) * mm(RowHeight) + mm(RowHeight) * 1.6 : 0.0;
    const double footerTop = content.bottom() - mm(FooterHeight);
    double y = headerBottom;
    if (charts > 0) {
        // On the last page the table and the gap before it are taken out of the room first, so the
        // charts shrink to leave the table its space.
        const double room = footerTop - headerBottom - (last ? tableHeight + mm(TableGap) : 0.0);
        // Each slot is a ChartsPerPage-th of the room, capped at MaxChartHeight, minus the gap
        // below it. A page with fewer charts leaves the rest blank rather than stretching them.
        const double height = std::min(mm(MaxChartHeight), room / ChartsPerPage) - mm(ChartGap);
        for (int i = 0; i < charts; ++i) {
            paintChart(m_data.charts.at(firstChart + i),
                       QRectF(content.left(), y, content.width(), height));
            y += height + mm(ChartGap);
        }
        // The loop has already added a ChartGap after the last chart. This swaps it for TableGap,
        // so the table starts where the room calculation above expected it.
        y += mm(TableGap) - mm(ChartGap);
    }
    if (last)
        paintTable(QRectF(content.left(), y, content.width(), tableHeight));

    // Footer: date of the report and page number.
    p.setFont(m_textFont);
    p.setPen(m_textPen);
    const QRectF footer(content.left(), footerTop, content.width(), mm(FooterHeight));
    p.drawLine(QPointF(px(footer.left()), px(footer.top())),
               QPointF(px(footer.right()), px(footer.top())));
    p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
               tr("Date of report:") + QLatin1Char(' ') + m_data.reportDate);
    // The total comes from pageCount, set by setRecord through pagesFor.
    p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
               tr("Page %1 of %2").arg(pageIndex + 1).arg(pages));
    p.restore();
}

// Paints the title with the logo right-aligned on the same line, then two rows of two
// caption/value fields in the left and right halves, then a rule 2 mm above the header's end. It
// always returns the content top plus HeaderHeight, whatever height the texts took.
double TrendReportHelper::paintHeader(const QRectF &content)
{
    QPainter &p = *m_painter;
    const QRectF title(content.left(), content.top(), content.width(), mm(10));
    p.setFont(m_titleFont);
    p.setPen(m_textPen);
    p.drawText(title, Qt::AlignLeft | Qt::AlignVCenter, tr("Trends"));
    drawImage(QStringLiteral(":/logo"), title, Qt::AlignRight | Qt::AlignVCenter);

    const double line = mm(5);
    const double half = content.width() / 2;
    // Each value starts 1.5 mm after its bold caption, measured with textWidth, so a long caption
    // pushes its value right instead of overlapping it.
    const auto field = [&](double x, double y, const QString &caption, const QString &value) {
        p.setFont(m_boldFont);
        p.drawText(QRectF(x, y, half, line), Qt::AlignLeft | Qt::AlignVCenter, caption);
        const double w = textWidth(m_boldFont, caption) + mm(1.5);
        p.setFont(m_textFont);
        p.drawText(QRectF(x + w, y, half - w, line), Qt::AlignLeft | Qt::AlignVCenter, value);
    };
    const double top = title.bottom() + mm(1.5);
    field(content.left(), top, tr("Person:"), m_data.person);
    field(content.left() + half, top, tr("Device:"), m_data.device);
    field(content.left(), top + line, tr("Range:"), m_data.range);
    field(content.left() + half, top + line, tr("Serial number:"), m_data.sn);
    const double bottom = content.top() + mm(HeaderHeight) - mm(2);
    p.setPen(m_framePen);
    p.drawLine(QPointF(px(content.left()), px(bottom)), QPointF(px(content.right()), px(bottom)));
    return content.top() + mm(HeaderHeight);
}

QVector<QPair<double, QString>> TrendReportHelper::timeTicks() const
{
    QVector<QPair<double, QString>> ticks;
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(qint64(m_data.xMin));
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(qint64(m_data.xMax));
    // daysTo counts calendar days between the two local dates, so the choice of tick kind below
    // follows dates rather than exact hours.
    const qint64 days = from.daysTo(to);
    const QLocale locale;
    // Up to 62 days: midnight ticks from the day after xMin, step (days + 6) / 7 days. For
    // example, 30 days give a step of 5 days, so the axis carries at most about eight ticks.
    if (days <= 62) {
        const int step = std::max<qint64>(1, (days + 6) / 7);
        // Ticks stop at the last midnight not after xMax. Starting the day after xMin keeps the
        // first tick off the left edge when xMin is itself a midnight.
        for (QDate d = from.date().addDays(1); QDateTime(d, QTime(0, 0)) <= to; d = d.addDays(step))
            ticks.append({double(QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch()),
                          locale.toString(d, QStringLiteral("d MMM"))});
    } else if (days <= 800) {
        // Up to 800 days: the first day of each step-th month, starting with the month after xMin.
        // For example, 365 days give 365 / 30 / 7 + 1 = 2 months per tick.
        const int step = std::max<qint64>(1, days / 30 / 7 + 1);
        QDate d(from.date().year(), from.date().month(), 1);
        for (d = d.addMonths(1); QDateTime(d, QTime(0, 0)) <= to; d = d.addMonths(step))
            ticks.append({double(QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch()),
                          locale.toString(d, QStringLiteral("MMM yyyy"))});
    } else {
        // Beyond 800 days: 1 January of every step-th year from the year after xMin. For example,
        // 3000 days give 3000 / 365 / 8 + 1 = 2 years per tick.
        const int step = std::max<qint64>(1, days / 365 / 8 + 1);
        for (QDate d(from.date().year() + 1, 1, 1); QDateTime(d, QTime(0, 0)) <= to;
             d = d.addYears(step))
            ticks.append(
                {double(QDateTime(d, QTime(0, 0)).toMSecsSinceEpoch()), QString::number(d.year())});
    }
    return ticks;
}

// Where a chart's values are drawn: its frame, the time axis from xMin over xSpan and the
// value axis, on whole pixels.
struct TrendReportHelper::ChartPlot
{
    QRectF frame;
    double xMin = 0.0;
    double xSpan = 1.0;
    TrendValueRange::Axis axis;

    // Maps xMin..xMin + xSpan linearly onto the frame's width, so a value halfway through the span
    // lands at the frame's horizontal middle.
    double x(double value) const
    {
        return px(frame.left() + (value - xMin) / xSpan * frame.width());
    }
    // Maps axis.low..axis.high onto the frame's height with low at the bottom edge and high at the
    // top.
    double y(double value) const
    {
        return px(frame.bottom() - (value - axis.low) / (axis.high - axis.low) * frame.height());
    }
};

void TrendReportHelper::paintChart(const TrendChartData &chart, const QRectF &box)
{
    // The title line sits at the top of box. The plot gets what is left after ScaleWidth for value
    // labels on the left, 2 mm on the right and TimeHeight for time labels below.
    paintChartTitle(chart, box);
    // Room above the plot for the title and half the top value label.
    const double top = mm(ChartTitleHeight) + mm(2.5);
    const QRectF plot(box.left() + mm(ScaleWidth), box.top() + top,
                      box.width() - mm(ScaleWidth) - mm(2), box.height() - top - mm(TimeHeight));
    // The value axis spans the readings and the reference lines.
    TrendValueRange range;
    for (const TrendChartLine &line : chart.lines)
        range.addPoints(line.points);
    range.add(chart.references);
    // Only the readings, not the mean lines, feed the range. It is capped at the chart's ceiling
    // before rounded(4) produces the low, high and step that the grid walks.
    range.limitTo(chart.ceiling);
    ChartPlot at;
    // The frame's corners go through px, so frame, grid and curves are all placed from the same
    // device positions.
    at.frame = QRectF(QPointF(px(plot.left()), px(plot.top())),
                      QPointF(px(plot.right()), px(plot.bottom())));
    at.xMin = m_data.xMin;
    // An xSpan of at least 1 ms keeps x() from dividing by zero when xMax equals xMin.
    at.xSpan = std::max(m_data.xMax - m_data.xMin, 1.0);
    at.axis = range.rounded(4);
    paintGrid(at, box);
    paintCurves(chart, at);
}

void TrendReportHelper::paintChartTitle(const TrendChartData &chart, const QRectF &box)
{
    QPainter &p = *m_painter;
    p.setFont(m_boldFont);
    p.setPen(m_textPen);
    QString title = chart.title;
    if (!chart.unit.isEmpty())
        title += QStringLiteral(" (") + chart.unit + QLatin1Char(')');
    p.drawText(QRectF(box.left(), box.top(), box.width(), mm(ChartTitleHeight)),
               Qt::AlignLeft | Qt::AlignVCenter, title);
    // Legend of the curves, right-aligned in the title line.
    p.setFont(m_textFont);
    double legendRight = box.right();
    // The legend is drawn only when there is more than one curve. It walks from the last curve
    // leftwards, so the entries read in curve order from left to right. Each entry is a name with
    // a coloured dot 2 mm before it, and entries are 6 mm apart.
    for (int i = chart.lines.size() - 1; i >= 0 && chart.lines.size() > 1; --i) {
        const TrendChartLine &line = chart.lines.at(i);
        const double w = textWidth(m_textFont, line.name);
        p.setPen(m_textPen);
        p.drawText(QRectF(legendRight - w, box.top(), w, mm(ChartTitleHeight)),
                   Qt::AlignRight | Qt::AlignVCenter, line.name);
        p.setPen(Qt::NoPen);
        p.setBrush(line.color);
        p.drawEllipse(QPointF(legendRight - w - mm(2), box.top() + mm(ChartTitleHeight) / 2),
                      mm(0.8), mm(0.8));
        p.setBrush(Qt::NoBrush);
        legendRight -= w + mm(6);
    }
}

void TrendReportHelper::paintGrid(const ChartPlot &at, const QRectF &box)
{
    QPainter &p = *m_painter;
    const QRectF &frame = at.frame;
    const TrendValueRange::Axis &axis = at.axis;
    // Grid and value labels.
    p.setFont(m_textFont);
    // Walks from axis.low to axis.high with half a step of slack, so floating-point drift cannot
    // drop the top grid line. Labels get one decimal only when the step is below 1.
    for (double v = axis.low; v <= axis.high + axis.step / 2; v += axis.step) {
        const double y = at.y(v);
        p.setPen(m_gridPen);
        p.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        p.setPen(m_textPen);
        const int decimals = axis.step < 1.0 ? 1 : 0;
        p.drawText(QRectF(box.left(), y - mm(2.5), mm(ScaleWidth) - mm(1.5), mm(5)),
                   Qt::AlignRight | Qt::AlignVCenter, QLocale().toString(v, 'f', decimals));
    }
    // Each time tick gets a vertical grid line and a label centred in a 24 mm box just below the
    // frame.
    for (const auto &tick : timeTicks()) {
        const double x = at.x(tick.first);
        p.setPen(m_gridPen);
        p.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        p.setPen(m_textPen);
        p.drawText(QRectF(x - mm(12), frame.bottom() + mm(0.5), mm(24), mm(TimeHeight - 0.5)),
                   Qt::AlignHCenter | Qt::AlignTop, tick.second);
    }
    // The frame is drawn after the grid so its black border lies over the grey lines at the edges.
    p.setPen(m_framePen);
    p.drawRect(frame);
}

void TrendReportHelper::paintCurves(const TrendChartData &chart, const ChartPlot &at)
{
    QPainter &p = *m_painter;
    const QRectF &frame = at.frame;
    p.save();
    // The clip is the frame widened by one point radius. Dots on the edge show whole, while points
    // pushed outside a capped axis are cut off.
    p.setClipRect(
        frame.adjusted(-mm(PointRadius), -mm(PointRadius), mm(PointRadius), mm(PointRadius)));
    // Reference lines are drawn first and without antialiasing, so the dots and mean lines paint
    // over them.
    p.setPen(m_referencePen);
    for (const double r : chart.references)
        p.drawLine(QPointF(frame.left(), at.y(r)), QPointF(frame.right(), at.y(r)));
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const TrendChartLine &line : chart.lines) {
        // Opaque, with a darker rim: translucent dots of a third of a millimetre did not print.
        p.setPen(solidPen(line.color.darker(150), m_scale * 0.15));
        p.setBrush(line.color);
        const double r = mm(PointRadius);
        for (const QPointF &pt : line.points)
            p.drawEllipse(QPointF(at.x(pt.x()), at.y(pt.y())), r, r);
        p.setBrush(Qt::NoBrush);
        // An explicit pen: Qt's PDF engine would otherwise fill the polyline's outline.
        p.setPen(solidPen(line.color.darker(130), m_scale * 0.35));
        QPolygonF mean;
        mean.reserve(line.mean.size());
        for (const QPointF &pt : line.mean)
            mean.append(QPointF(at.x(pt.x()), at.y(pt.y())));
        p.drawPolyline(mean);
    }
    // Restoring undoes the clip, brush and antialiasing before the next chart, the table or the
    // footer is drawn.
    p.restore();
}

void TrendReportHelper::paintTable(const QRectF &box)
{
    QPainter &p = *m_painter;
    // Splits the width among the columns by ColumnWeights, which sum to 13.3. For example, the
    // first column gets 3.3 / 13.3 of the width, about a quarter.
    double total = 0.0;
    for (const double w : ColumnWeights)
        total += w;
    QVector<double> widths;
    for (const double w : ColumnWeights)
        widths.append(box.width() * w / total);
    const double row = mm(RowHeight);
    const auto paintRow = [&](double y, const QStringList &cells, bool header) {
        double x = box.left();
        p.setFont(header ? m_boldFont : m_textFont);
        p.setPen(m_textPen);
        // Cells beyond the number of weights are not drawn. The first two columns are left-aligned
        // and the rest right-aligned, each cell inset 0.8 mm on both sides.
        for (int i = 0; i < cells.size() && i < widths.size(); ++i) {
            const Qt::Alignment align =
                (i <= 1 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            p.drawText(QRectF(x + mm(0.8), y, widths.at(i) - mm(1.6), row), align, cells.at(i));
            x += widths.at(i);
        }
    };
    double y = box.top();
    paintRow(y, m_data.tableHeader, true);
    y += row;
    // A black rule goes under the header and a grey one under the last row. The pressure line, if
    // any, is drawn just below that, inside the 1.6 rows paintPage reserved.
    p.setPen(m_framePen);
    p.drawLine(QPointF(px(box.left()), px(y)), QPointF(px(box.right()), px(y)));
    for (const QStringList &cells : m_data.tableRows) {
        paintRow(y, cells, false);
        y += row;
    }
    p.setPen(m_gridPen);
    p.drawLine(QPointF(px(box.left()), px(y)), QPointF(px(box.right()), px(y)));
    if (!m_data.pressureLine.isEmpty()) {
        p.setFont(m_textFont);
        p.setPen(m_textPen);
        p.drawText(QRectF(box.left() + mm(0.8), y + mm(0.8), box.width(), row),
                   Qt::AlignLeft | Qt::AlignVCenter, m_data.pressureLine);
    }
}
