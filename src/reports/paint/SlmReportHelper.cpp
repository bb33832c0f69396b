/*
 * Paints the one-page sleep oximetry report: a title with logo, a framed statistics block of
 * patient and measurement fields, a pulse-rate chart and an SpO2 chart, and a signature footer.
 * setRecord copies the report data and fixes the page count at one; paintPage then lays the bands
 * out top to bottom from fixed millimetre heights, with chartRect placing both charts. Both charts
 * use axisHours and labelStepHours, so grid columns, time labels and curve x positions share one
 * hour span.
 */
#include "reports/paint/SlmReportHelper.h"

#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/paint/RenderResources.h"

#include <QPainter>
#include <QTime>
#include <QVector>

#include <cmath>

namespace {

// Page geometry in millimetres.
constexpr double TitleHeight = 10.0;
// With the title, these heights put the pulse-rate chart 67 mm below the content top and the SpO2
// chart 170.5 mm below it, ending at 260.5 mm; the footer starts 10 mm further down.
constexpr double StatisticsHeight = 48.0;
constexpr double PulseRateGap = 9.0; // statistics block to pulse-rate chart
constexpr double ChartHeight = 90.0;
constexpr double Spo2Gap = 13.5; // pulse-rate chart to SpO2 chart
constexpr double FooterGap = 10.0;
constexpr double SignatureLine = 40.0;
// Room inside a chart rectangle for the value scale (left), the half width of the last time
// label (right) and the time labels (bottom).
constexpr double ScaleSpace = 10.0;
constexpr double RightSpace = 7.0;
constexpr double TimeSpace = 7.0;
// The axis spans at least ten hours; MinorPerTenHours keeps the minor grid near 100 columns for
// longer recordings too.
constexpr int Hours = 10;
constexpr int MinorPerTenHours = 100; // minor columns of the ten-hour axis

} // namespace

SlmReportHelper::SlmReportHelper(QObject *parent) : BasePaintHelper(parent)
{
    vexa::initRenderResources();
    setMargins(12.5, 12.0, 12.5, 12.0);
    initStyle();
}

bool SlmReportHelper::setRecord(const PaintRecord &data)
{
    // Any other PaintRecord type is refused. A missing sample array or a negative count becomes
    // zero samples, so later loops need only check sampleCount; the report always takes one page.
    const auto *slm = dynamic_cast<const SlmReportData *>(&data);
    if (!slm)
        return false;
    m_data = *slm;
    if (!m_data.samples || m_data.sampleCount < 0)
        m_data.sampleCount = 0;
    setPageCount(1);
    return true;
}

void SlmReportHelper::initStyle()
{
    m_titleFont = reportFont(m_scale * 7, QFont::Bold);
    m_textFont = reportFont(m_scale * 3, QFont::Normal);
    m_captionFont = reportFont(m_scale * 3, QFont::Bold);

    m_framePen = solidPen(Qt::black, m_scale * 0.3);
    m_linePen = solidPen(Qt::black, m_scale * 0.2);
    m_minorGridPen = solidPen(QColor(0, 0, 0, 100), m_scale * 0.2);
    m_majorGridPen = solidPen(Qt::black, m_scale * 0.2);
    m_prPen = solidPen(Qt::red, m_scale * 0.3);
    m_spo2Pen = solidPen(Qt::blue, m_scale * 0.3);
    // Round caps and joins keep sharp turns of the curves from spiking out at the pen width.
    for (QPen *curvePen : {&m_prPen, &m_spo2Pen}) {
        curvePen->setCapStyle(Qt::RoundCap);
        curvePen->setJoinStyle(Qt::RoundJoin);
    }
}

// ---- geometry ------------------------------------------------------------------------

QRectF SlmReportHelper::chartRect(const QRectF &pageRect, Chart chart) const
{
    const QRectF content = contentRect(pageRect);
    // Pulse rate sits below title, statistics and gap; SpO2 one chart height plus Spo2Gap lower.
    const double pulseTop = content.top() + mm(TitleHeight + StatisticsHeight + PulseRateGap);
    const double top = chart == PulseRate ? pulseTop : pulseTop + mm(ChartHeight + Spo2Gap);
    return QRectF(content.left(), top, content.width(), mm(ChartHeight));
}

QRectF SlmReportHelper::gridRect(const QRectF &chartRect, double scale)
{
    // Static, with the scale passed in: insets the chart 10 mm on the left for value labels, 7 mm
    // on the right and 7 mm at the bottom for time labels.
    return chartRect.adjusted(ScaleSpace * scale, 0, -RightSpace * scale, -TimeSpace * scale);
}

SlmReportHelper::Axis SlmReportHelper::axis(Chart chart)
{
    if (chart == Spo2)
        return {4, 10, 100, 60};
    return {8, 5, 180, 20};
}

// ---- texts ---------------------------------------------------------------------------

QString SlmReportHelper::measuringTimeText() const
{
    if (!m_data.record)
        return QString();
    return CheckHelper::dateTimeText(m_data.record->recordTime.toDateTime(), true);
}

QString SlmReportHelper::durationText(qint64 seconds)
{
    // Hours are not wrapped at 24 and %02d is only a minimum width: 30725 s gives 08:32:05, 360000
    // s gives 100:00:00.
    return QString::asprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds % 3600 / 60),
                             int(seconds % 60));
}

QString SlmReportHelper::percentText(int value)
{
    // Values CheckHelper does not accept as sleep SpO2 are shown as -- instead of a number.
    return CheckHelper::isValidSleepSpo2(value) ? CheckHelper::percentText(value)
                                                : QStringLiteral("--");
}

// ---- page ----------------------------------------------------------------------------

void SlmReportHelper::paintPage(const QRectF &pageRect, int pageIndex)
{
    // Only page 0 exists; save and restore keep the pen, font and render-hint changes of the page
    // from leaking to the caller's painter.
    if (!m_painter || pageIndex != 0)
        return;
    m_painter->save();
    m_painter->fillRect(pageRect, Qt::white);
    const QRectF content = contentRect(pageRect);
    const QRectF title(content.left(), content.top(), content.width(), mm(TitleHeight));
    drawTitle(title);
    drawStatistics(QRectF(content.left(), title.bottom(), content.width(), mm(StatisticsHeight)));
    const QRectF pulse = chartRect(pageRect, PulseRate);
    const QRectF spo2 = chartRect(pageRect, Spo2);
    drawChart(pulse, PulseRate);
    drawChart(spo2, Spo2);
    drawFooter(content, spo2.bottom() + mm(FooterGap));
    m_painter->restore();
}

void SlmReportHelper::drawTitle(const QRectF &band)
{
    m_painter->setPen(QPen(Qt::black));
    m_painter->setFont(m_titleFont);
    m_painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter, tr("Report"));
    drawImage(QStringLiteral(":/logo"), band, Qt::AlignRight | Qt::AlignVCenter);
}

void SlmReportHelper::drawRule(double left, double right, double y)
{
    m_painter->drawLine(QLineF(px(left), px(y), px(right), px(y)));
}

double SlmReportHelper::drawField(double x, double rowTop, double rowHeight, const QString &caption,
                                  const QString &value)
{
    m_painter->setPen(QPen(Qt::black));
    m_painter->setFont(m_captionFont);
    const double captionWidth = textWidth(m_captionFont, caption);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
    m_painter->drawText(QRectF(x, rowTop, captionWidth + mm(1), rowHeight), flags, caption);
    const double valueX = x + captionWidth + textWidth(m_textFont, QStringLiteral(" "));
    const double valueWidth = textWidth(m_textFont, value);
    m_painter->setFont(m_textFont);
    m_painter->drawText(QRectF(valueX, rowTop, valueWidth + mm(1), rowHeight), flags, value);
    return valueX + valueWidth;
}

void SlmReportHelper::drawStatistics(const QRectF &block)
{
    m_painter->setPen(m_framePen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(QRectF(QPointF(px(block.left()), px(block.top())),
                               QPointF(px(block.right()), px(block.bottom()))));

    // Seven equal rows and three columns: row 0 holds the patient fields, rows 1 to 3 the remarks,
    // a rule at the top of row 4, then rows 4 to 6 the measurements. At 48 mm a row is about 6.86
    // mm.
    const double row = block.height() / 7;
    const double column = block.width() / 3;
    const double x = block.left() + mm(2);
    const CheckUser *user = m_data.user;

    // Patient: name, gender and date of birth on the first row, remarks three rows high.
    drawField(x, block.top(), row, tr("Name:"), user ? user->name() : QString());
    drawField(x + column, block.top(), row, tr("Gender:"), user ? user->sexText() : QString());
    drawField(x + 2 * column, block.top(), row, tr("Date of birth:"),
              user ? CheckHelper::birthdayText(*user) : QString());
    const QString remarksCaption = tr("Remarks:");
    drawField(x, block.top() + row, row, remarksCaption, QString());
    const double remarksX =
        x + textWidth(m_captionFont, remarksCaption) + textWidth(m_textFont, QStringLiteral(" "));
    // The remarks box starts where a vertically centred text line of row 1 would begin and ends at
    // the rule, so wrapped remarks line up with their caption and stop at row 4.
    const double remarksTop = block.top() + row + (row - textHeight(m_textFont)) / 2;
    const QRectF remarksBox(remarksX, remarksTop, block.right() - mm(2) - remarksX,
                            block.top() + 4 * row - remarksTop);
    if (user && !user->remarks().isEmpty()) {
        m_painter->save();
        // Clipped so that remarks longer than three rows are cut off instead of running into the
        // measurements.
        m_painter->setClipRect(remarksBox);
        m_painter->setFont(m_textFont);
        m_painter->drawText(remarksBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                            user->remarks());
        m_painter->restore();
    }

    m_painter->setPen(m_linePen);
    drawRule(block.left(), block.right(), block.top() + 4 * row);

    // Measurements.
    const SlmRecord record = m_data.record ? *m_data.record : SlmRecord();
    const double r4 = block.top() + 4 * row;
    drawField(x, r4, row, tr("Measuring Time:"), measuringTimeText());
    drawField(x + 2 * column, r4, row, tr("Total Duration:"),
              m_data.record ? durationText(record.totalTime) : QString());
    // %n takes the drop count for plural forms and %1 the time spent below 90%, e.g. 3 drops,
    // Total time: 00:04:10.
    drawField(x, r4 + row, row, tr("<90% Statistics:"),
              m_data.record ? tr("%n drops, Total time: %1", nullptr, record.lowOxiCount)
                                  .arg(durationText(record.lowOxiTime))
                            : QString());
    drawField(x, r4 + 2 * row, row, tr("Average:"),
              m_data.record ? percentText(record.averageOxi) : QString());
    drawField(x + column, r4 + 2 * row, row, tr("Lowest:"),
              m_data.record ? percentText(record.lowestOxi) : QString());
}

// ---- charts --------------------------------------------------------------------------

void SlmReportHelper::drawChart(const QRectF &rect, Chart chart)
{
    const Axis ax = axis(chart);
    const QRectF grid = gridRect(rect, m_scale);
    drawGrid(grid, ax);

    m_painter->setPen(QPen(Qt::black));
    m_painter->setFont(m_textFont);
    const QString caption = chart == Spo2 ? tr("SpO2(%)") : tr("PR(/min)");
    const double captionHeight = textHeight(m_textFont);
    m_painter->drawText(QRectF(rect.left(), rect.top() - captionHeight - mm(2.5),
                               textWidth(m_textFont, caption) + mm(1), captionHeight),
                        Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, caption);
    drawScale(grid, ax);
    drawTimeAxis(grid);

    // One point or none draws no curve, but the grid, scale and time labels are still shown.
    const QPolygonF points = curve(grid, chart);
    if (points.size() < 2)
        return;
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setPen(chart == Spo2 ? m_spo2Pen : m_prPen);
    m_painter->drawPolyline(points);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
}

int SlmReportHelper::labelStepHours() const
{
    // The recording length rounded up to whole hours, divided by ten and rounded up: 23 h of
    // samples gives a step of 3 h; up to 10 h, including no samples, gives 1 h.
    const qint64 seconds = qint64(qMax(0, m_data.sampleCount)) * SecondsPerSample;
    const int hours = int((seconds + 3599) / 3600);
    return qMax(1, (hours + Hours - 1) / Hours);
}

int SlmReportHelper::axisHours() const
{
    const qint64 seconds = qint64(qMax(0, m_data.sampleCount)) * SecondsPerSample;
    const int hours = int((seconds + 3599) / 3600);
    // Up to ten hours the axis stays at ten; longer spans round up to a multiple of the step, so
    // 23 h becomes 24 h with labels every 3 h.
    if (hours <= Hours)
        return Hours;
    const int step = labelStepHours();
    return (hours + step - 1) / step * step;
}

void SlmReportHelper::drawGrid(const QRectF &grid, const Axis &ax)
{
    QVector<QLineF> minor, major;
    // Major lines at the labels; minor lines about as dense as on the ten-hour axis.
    const int majors = axisHours() / labelStepHours();
    const int perMajor = qMax(1, MinorPerTenHours / majors);
    const int columns = majors * perMajor;
    // Lines go into two lists so each pen is set once; majors are drawn last and lie over the
    // minors.
    for (int j = 0; j <= columns; ++j) {
        const double x = px(grid.left() + j * grid.width() / columns);
        (j % perMajor == 0 ? major : minor).append(QLineF(x, px(grid.top()), x, px(grid.bottom())));
    }
    const int rows = ax.rows * ax.minorRows;
    for (int j = 0; j <= rows; ++j) {
        const double y = px(grid.top() + j * grid.height() / rows);
        (j % ax.minorRows == 0 ? major : minor)
            .append(QLineF(px(grid.left()), y, px(grid.right()), y));
    }
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setPen(m_minorGridPen);
    m_painter->drawLines(minor);
    m_painter->setPen(m_majorGridPen);
    m_painter->drawLines(major);
}

void SlmReportHelper::drawScale(const QRectF &grid, const Axis &ax)
{
    m_painter->setPen(QPen(Qt::black));
    m_painter->setFont(m_textFont);
    const double height = textHeight(m_textFont);
    // Labels run from ax.top at the grid top down to the bottom line, one per major row, stepping
    // by (top − bottom) / rows in integer arithmetic.
    const int step = (ax.top - ax.bottom) / ax.rows;
    for (int i = 0; i <= ax.rows; ++i) {
        const double y = grid.top() + i * grid.height() / ax.rows;
        const QRectF box(grid.left() - mm(ScaleSpace), y - height / 2, mm(ScaleSpace - 1.5),
                         height);
        m_painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                            QString::number(ax.top - i * step));
    }
}

void SlmReportHelper::drawTimeAxis(const QRectF &grid)
{
    if (!m_data.record)
        return;
    const RecordTime &start = m_data.record->recordTime;
    const QTime first(start.hour, start.minute, start.second);
    // No labels without a record, or when its hour, minute and second do not form a valid time.
    if (!first.isValid())
        return;
    m_painter->setPen(QPen(Qt::black));
    m_painter->setFont(m_textFont);
    // Labels are 2 × RightSpace wide and centred on their line, so the last one just fits the
    // right inset. QTime::addSecs wraps past midnight, so a night recording reads 22:00:00,
    // 23:00:00, 00:00:00.
    const double width = mm(2 * RightSpace);
    const int hours = axisHours();
    const int step = labelStepHours();
    for (int i = 0; i <= hours; i += step) {
        const double x = grid.left() + i * grid.width() / hours;
        const QRectF box(x - width / 2, grid.bottom() + mm(1), width, mm(TimeSpace - 1));
        m_painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip,
                            first.addSecs(3600 * i).toString(QStringLiteral("HH:mm:ss")));
    }
}

QPolygonF SlmReportHelper::curve(const QRectF &grid, Chart chart) const
{
    QPolygonF points;
    if (!m_data.samples)
        return points;
    const Axis ax = axis(chart);
    const double range = ax.top - ax.bottom;
    // On printers and PDF the points go to whole device pixels: a smaller, faster file and
    // no visible difference at that resolution.
    const bool whole = m_scale >= 8.0f;
    const auto snap = [whole](double v) { return whole ? std::round(v) : v; };
    points.reserve(m_data.sampleCount / SampleStep + 1);
    // x runs over the whole axis, not just the recording: on a 24 h axis a 23 h recording ends at
    // 23/24 of the width. Invalid samples are left out, so the polyline joins their neighbours
    // across the gap.
    const double axisSamples = double(axisHours()) * SamplesPerHour;
    for (int i = 0; i < m_data.sampleCount; i += SampleStep) {
        const SlmSample &s = m_data.samples[i];
        const int v = chart == Spo2 ? s.spo2 : s.pr;
        if (v == SlmSample::Invalid)
            continue;
        double y;
        // Values outside the axis are pinned to the top or bottom line, so the curve never leaves
        // the grid.
        if (v >= ax.top)
            y = grid.top();
        else if (v <= ax.bottom)
            y = grid.bottom();
        else
            y = grid.bottom() - grid.height() * (v - ax.bottom) / range;
        points.append(QPointF(snap(grid.left() + double(i) * grid.width() / axisSamples), snap(y)));
    }
    return points;
}

// ---- footer --------------------------------------------------------------------------

void SlmReportHelper::drawFooter(const QRectF &content, double top)
{
    m_painter->setFont(m_textFont);
    // Both captions share one baseline a text height below top; the physician line follows its
    // caption from the left, and the date line is the last 40 mm before the content's right edge,
    // with its caption just before it.
    const double baseline = top + textHeight(m_textFont);
    const QString physician = tr("Physician:") + QLatin1Char(' ');
    const QString date = tr("Date:") + QLatin1Char(' ');
    const double dateLineStart = content.right() - mm(SignatureLine);
    const double dateX = dateLineStart - textWidth(m_textFont, date);
    const double physicianX = content.left() + mm(2);
    const double physicianLineStart = physicianX + textWidth(m_textFont, physician);

    m_painter->setPen(m_linePen);
    m_painter->drawText(QPointF(physicianX, baseline), physician);
    drawRule(physicianLineStart, physicianLineStart + mm(SignatureLine), baseline);
    m_painter->drawText(QPointF(dateX, baseline), date);
    drawRule(dateLineStart, content.right(), baseline);
}
