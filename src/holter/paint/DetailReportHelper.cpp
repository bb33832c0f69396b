/*
 * Paints the strip report's single page. The title and patient block flow down from the top, and
 * the minute's values follow below them. The strip and the comments block sit at fixed offsets
 * from the content's top left. The grid, calibration marks and wave all come from one
 * HolterStripPainter, drawn into the rect that stripRect computes.
 */
#include "holter/paint/DetailReportHelper.h"

#include "base/LocaleFormats.h"
#include "holter/HolterMinute.h"
#include "holter/HolterReport.h"
#include "holter/paint/HolterStripPainter.h"
#include "records/CheckHelper.h"

#include <QPainter>

namespace {

// Fixed places on the page (mm from the content's top left), so that the grid lies at the
// same place whatever the texts above it say.
constexpr double StripTop = 108.0;
constexpr double StripLeft = 19.0; // room for the calibration pulse and its label
constexpr double StripRight = 2.0;
constexpr double CommentsTop = 214.0;

} // namespace

DetailReportHelper::DetailReportHelper(QObject *parent) : HolterReportBase(parent) {}

QRectF DetailReportHelper::stripRect(const QRectF &pageRect) const
{
    const QRectF content = contentRect(pageRect);
    // Square small divisions: 250 across 10 s, 20 in each of the 7 rows.
    const double width = content.width() - mm(StripLeft) - mm(StripRight);
    // The divisions are square: a 1000 px wide strip gets 1000 × Rows × 20 / 250 px, which with 7
    // rows is 560 px, 4 px per small division each way.
    const double height = width * HolterStripPainter::Rows * 20 / 250.0;
    return QRectF(content.left() + mm(StripLeft), content.top() + mm(StripTop), width, height);
}

void DetailReportHelper::paintPage(const QRectF &pageRect, int pageIndex)
{
    // Only page 0 exists; any other page, or a missing painter or recording, paints nothing.
    if (!m_painter || !m_data.report || pageIndex != 0)
        return;
    m_painter->save();
    m_painter->fillRect(pageRect, Qt::white);
    const QRectF content = contentRect(pageRect);
    double y = drawTitle(content, QStringLiteral(":/logo"), tr("ECG Report"));
    y = drawPatientInformation(y, content);
    drawMinuteSummary(y, content);

    const QRectF strip = stripRect(pageRect);
    // Grid and wave lines are 0.1 mm wide but never thinner than one device pixel.
    const HolterStripPainter painter(qMax(1.0, mm(0.1)));
    painter.paintGrid(*m_painter, strip);
    // paintCalibration measures and draws its labels in the painter's current font, so the text
    // font is set before it.
    m_painter->setFont(m_textFont);
    painter.paintCalibration(*m_painter, strip);
    painter.paintWave(*m_painter, strip, *m_data.report, m_data.minute);

    drawCommentsAndSignatures(content.top() + mm(CommentsTop), content);
    m_painter->restore();
}

double DetailReportHelper::drawMinuteSummary(double y, const QRectF &content)
{
    const HolterReport &r = *m_data.report;
    const HolterMinute *found = r.minute(m_data.minute);
    // A minute the recording lacks is shown with the values of HolterMinute::absent(), so the page
    // still prints.
    const HolterMinute none = HolterMinute::absent();
    const HolterMinute &m = found ? *found : none;
    const LocaleFormats formats;
    const auto ms = [&formats](quint16 value) {
        return HolterMinute::hasValue(value) ? formats.quantity(value, 0, QStringLiteral("ms"))
                                             : QStringLiteral("--");
    };
    const QDateTime start = r.minuteStart(m_data.minute);
    const QString hhmm = QStringLiteral("HH:mm");

    y = drawSection(y, content, tr("Summary"));
    // Six pairs in three columns take two lines. The check time spans the minute, so a minute
    // starting 09:59 prints 09:59-10:00.
    y = drawPairs(
        y, content,
        {{tr("Check Time:"),
          tr("%1-%2").arg(start.toString(hhmm), start.addSecs(60).toString(hhmm))},
         {tr("HR:"), HolterMinute::hasValue(m.heartRate) ? CheckHelper::perMinuteText(m.heartRate)
                                                         : QStringLiteral("--")},
         {tr("PVCs:"), HolterMinute::valueText(m.pvc)},
         {tr("QT:"), ms(m.qt)},
         {tr("QTc:"), ms(m.qtc)},
         {tr("QRS:"), ms(m.qrs)}},
        3);

    QStringList flags;
    if (m.irregular())
        flags << tr("Irregular R-R");
    if (m.pause())
        flags << tr("Pause(>3s): Detected");
    // Without flags no line is added and y comes back unchanged.
    if (flags.isEmpty())
        return y;
    const double h = lineHeight(m_labelFont) + mm(2);
    m_painter->setPen(Qt::black);
    m_painter->setFont(m_labelFont);
    const double column = content.width() / 3;
    for (int i = 0; i < flags.size(); ++i)
        m_painter->drawText(QRectF(content.left() + mm(4) + i * column, y, column - mm(4), h),
                            Qt::AlignLeft | Qt::AlignVCenter, flags.at(i));
    return y + h;
}
