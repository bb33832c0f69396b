/*
 * Shows one minute of a Holter recording as a strip painted straight onto the dialog, the minute's
 * values in labels, and a ruler of four CursorButton handles. setRecording counts minutes from the
 * recording start with its seconds dropped and goes through showMinute, which the minute and strip
 * buttons also call. resizeEvent lays out the strip rectangle first and then places the handles
 * from their stored values. Dragging a handle goes the other way, turning its position back into
 * seconds or millivolts. The readouts and dashed lines follow the handles' positions.
 */
#include "holter/widgets/EcgDetailDlg.h"
#include "ui_EcgDetailDlg.h"

#include "ui/common/ScreenFit.h"

#include "base/LocaleFormats.h"
#include "holter/HolterReport.h"
#include "holter/paint/HolterStripPainter.h"
#include "holter/widgets/CursorButton.h"
#include "holter/widgets/DetailReportReview.h"
#include "reports/paint/ReportFont.h"

#include <QPainter>
#include <algorithm>

namespace {

// Side of each ruler handle in pixels; a position is read at the handle's centre, half this from
// its corner.
constexpr int HandleSize = 32;
// The strip's time and voltage spans, used to turn handle positions into seconds and millivolts
// and back again.
constexpr double StripSeconds = 10.0;
constexpr double StripMillivolts = 14.0;

} // namespace

EcgDetailDlg::EcgDetailDlg(QWidget *parent) : QDialog(parent), ui(new Ui::EcgDetailDlg)
{
    ui->setupUi(this);
    ScreenFit::apply(this, size());
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Handles 0 and 1 move along x and 2 and 3 along y, in the same order as m_values.
    const char *names[] = {"cursorX1", "cursorX2", "cursorY1", "cursorY2"};
    for (int i = 0; i < 4; ++i) {
        const bool vertical = i >= 2;
        auto *handle = new CursorButton(vertical, this);
        handle->setObjectName(QLatin1String(names[i]));
        handle->setFixedSize(HandleSize, HandleSize);
        handle->setIcon(
            QIcon(vertical ? QStringLiteral(":/ArrowVer") : QStringLiteral(":/ArrowHor")));
        handle->setIconSize(QSize(HandleSize - 4, HandleSize - 4));
        handle->setFlat(true);
        handle->hide();
        connect(handle, &CursorButton::cursorMove, this, &EcgDetailDlg::onCursorButtonMove);
        m_handles[i] = handle;
    }
    m_timeDiff = new QLabel(this);
    m_timeDiff->setObjectName(QStringLiteral("labelTimeDiff"));
    m_voltDiff = new QLabel(this);
    m_voltDiff->setObjectName(QStringLiteral("labelVoltDiff"));
    for (QLabel *label : {m_timeDiff, m_voltDiff}) {
        label->setAlignment(Qt::AlignCenter);
        label->setFixedSize(66, 20);
        label->hide();
    }
    // Sets the texts from the initial values, 1 s and 1 mV. Nothing is moved yet, because the
    // strip is still empty.
    updateReadouts();
}

EcgDetailDlg::~EcgDetailDlg()
{
    delete ui;
}

void EcgDetailDlg::setRecording(const HolterReport *report, const QDateTime &time)
{
    m_report = report;
    const QDateTime start = report ? report->startTime() : QDateTime();
    // Drops the start's seconds so that each index begins on a whole minute. A start of 10:15:42
    // puts minute 0 at 10:15:00, and 10:17:05 is then 125 s later, in minute 2.
    m_minuteTime = start.isValid() ? start.addSecs(-start.time().second()) : start;
    m_minuteCount = report ? report->minuteCount() : 0;
    const qint64 minutes =
        m_minuteTime.isValid() && time.isValid() ? m_minuteTime.secsTo(time) / 60 : 0;
    // A time outside the recording is clamped to the first or last minute; with no minutes the
    // upper bound is 0, so minute 0 is shown.
    showMinute(int(qBound<qint64>(0, minutes, qMax(0, m_minuteCount - 1))));
}

void EcgDetailDlg::showMinute(int minute)
{
    m_minuteIndex = minute;
    const QDateTime at = m_minuteTime.addSecs(qint64(minute) * 60);
    setWindowTitle(tr("ECG@%1").arg(at.toString(QStringLiteral("HH:mm"))));
    // The minute's date in the language's form, then its start and end.
    ui->labelTime->setText(tr("%1 %2-%3")
                               .arg(LocaleFormats().date(at.date()),
                                    at.toString(QStringLiteral("HH:mm")),
                                    at.addSecs(60).toString(QStringLiteral("HH:mm"))));

    // A minute the report does not have is shown with HolterMinute::absent() values instead of
    // dereferencing null.
    const HolterMinute *m = m_report ? m_report->minute(minute) : nullptr;
    const HolterMinute none = HolterMinute::absent();
    const HolterMinute &v = m ? *m : none;
    ui->labelHR->setText(tr("HR:") + QLatin1Char(' ') + HolterMinute::valueText(v.heartRate));
    ui->labelPvcs->setText(tr("PVCs:") + QLatin1Char(' ') + HolterMinute::valueText(v.pvc));
    ui->labelQT->setText(tr("QT:") + QLatin1Char(' ') + HolterMinute::valueText(v.qt));
    ui->labelQTC->setText(tr("QTc:") + QLatin1Char(' ') + HolterMinute::valueText(v.qtc));
    ui->labelQRS->setText(tr("QRS:") + QLatin1Char(' ') + HolterMinute::valueText(v.qrs));
    ui->labelIrr->setText(tr("Irregular R-R"));
    ui->labelPause->setText(tr("Pause(>3s) : Detected"));
    // Columns 5 and 6 of the grid's first row are the flags' cells; setFlagLabel puts a label back
    // there when its flag comes on.
    setFlagLabel(ui->labelIrr, v.irregular(), 5);
    setFlagLabel(ui->labelPause, v.pause(), 6);
    update();
}

void EcgDetailDlg::setFlagLabel(QLabel *label, bool shown, int column)
{
    // A hidden flag leaves the grid, so that no empty cell keeps its spacing.
    if (shown && ui->gridCheckInfo->indexOf(label) < 0)
        ui->gridCheckInfo->addWidget(label, 0, column);
    else if (!shown)
        ui->gridCheckInfo->removeWidget(label);
    // Set in both cases, because removeWidget takes the label out of the layout without hiding it.
    label->setVisible(shown);
}

void EcgDetailDlg::on_btnPrevMinute_clicked()
{
    // Stops at the first minute. The next button likewise stops at m_minuteCount - 1, so with no
    // minutes neither button moves.
    if (m_minuteIndex > 0)
        showMinute(m_minuteIndex - 1);
}

void EcgDetailDlg::on_btnNextMinute_clicked()
{
    if (m_minuteIndex < m_minuteCount - 1)
        showMinute(m_minuteIndex + 1);
}

void EcgDetailDlg::on_btnPrevStrip_clicked()
{
    if (!m_report)
        return;
    // Binary search needs matches() in ascending order. lower_bound finds the first match at or
    // after the current minute, so the entry before it is the nearest earlier strip.
    const std::vector<qint32> &matches = m_report->matches();
    auto it = std::lower_bound(matches.cbegin(), matches.cend(), m_minuteIndex);
    if (it != matches.cbegin())
        showMinute(*(it - 1));
}

void EcgDetailDlg::on_btnnextStrip_clicked()
{
    if (!m_report)
        return;
    const std::vector<qint32> &matches = m_report->matches();
    // upper_bound skips a match equal to the current minute. With matches {4, 9, 15} at minute 9,
    // next goes to 15 and previous goes to 4.
    auto it = std::upper_bound(matches.cbegin(), matches.cend(), m_minuteIndex);
    if (it != matches.cend())
        showMinute(*it);
}

void EcgDetailDlg::on_btnRuler_clicked()
{
    m_rulerShown = !m_rulerShown;
    for (CursorButton *handle : m_handles)
        handle->setVisible(m_rulerShown);
    m_timeDiff->setVisible(m_rulerShown);
    m_voltDiff->setVisible(m_rulerShown);
    // Moves the handles onto the current strip, which may have changed size while they were
    // hidden.
    placeHandles();
    update();
}

void EcgDetailDlg::on_btnECGDetailPrint_clicked()
{
    if (!m_report)
        return;
    // Deletes itself on close and is modal, so each press builds a new review for the current
    // minute.
    auto *review = new DetailReportReview(this);
    review->setAttribute(Qt::WA_DeleteOnClose);
    review->setModal(true);
    review->setRecording(m_report, m_minuteIndex);
    review->show();
}

void EcgDetailDlg::onCursorButtonMove()
{
    // With no strip there is no scale, and a zero width or height would be a divisor below.
    if (m_strip.isEmpty())
        return;
    // Only the handle that moved takes a new value; the others keep theirs exactly.
    for (int i = 0; i < 4; ++i) {
        const CursorButton *h = m_handles[i];
        // A direct call has no sender and updates all four values.
        if (sender() && sender() != h)
            continue;
        // Read at the handle's centre. For a strip 1500 px wide at left 100, an x handle at 520
        // gives (520 + 16 - 100) * 10 / 1500 = 2.91 s.
        m_values[i] =
            h->isVertical()
                ? (h->y() + HandleSize / 2 - m_strip.top()) * StripMillivolts / m_strip.height()
                : (h->x() + HandleSize / 2 - m_strip.left()) * StripSeconds / m_strip.width();
    }
    updateReadouts();
    update();
}

void EcgDetailDlg::updateReadouts()
{
    const LocaleFormats formats;
    // Absolute values with two decimals, so it does not matter which handle of a pair is ahead.
    m_timeDiff->setText(formats.quantity(qAbs(m_values[1] - m_values[0]), 2, QStringLiteral("s")));
    m_voltDiff->setText(formats.quantity(qAbs(m_values[3] - m_values[2]), 2,
                                         formats.unit(QStringLiteral("mv"), QStringLiteral("mV"))));
    if (m_strip.isEmpty())
        return;
    // The time label is centred between the x handles' centres, a handle's height plus its own
    // height above the strip. The voltage label sits the same way left of the strip, between the y
    // handles.
    const int x = (m_handles[0]->x() + m_handles[1]->x()) / 2 + HandleSize / 2;
    m_timeDiff->move(x - m_timeDiff->width() / 2,
                     m_strip.top() - HandleSize - m_timeDiff->height());
    const int y = (m_handles[2]->y() + m_handles[3]->y()) / 2 + HandleSize / 2;
    m_voltDiff->move(m_strip.left() - HandleSize - m_voltDiff->width(),
                     y - m_voltDiff->height() / 2);
}

void EcgDetailDlg::layoutStrip()
{
    // The largest rectangle of 10 s x 150 px/s by 14 mV x 60 px/mV proportions that fits the
    // dialog less 200 px of width and 155 px of height, centred.
    const QRect room = rect().adjusted(100, 120, -100, -35);
    const double aspect = (10.0 * 150.0) / (14.0 * 60.0);
    int width = room.width();
    // The width is tried first and then limited by the height. A 1000 x 400 room gives a height of
    // 560 > 400, so the strip becomes 714 x 400.
    int height = int(width / aspect);
    if (height > room.height()) {
        height = room.height();
        width = int(height * aspect);
    }
    // A dialog smaller than the margins gives negative sizes. Clamping them to 0 leaves the strip
    // empty, which the other methods check.
    m_strip = QRect(0, 0, qMax(0, width), qMax(0, height));
    m_strip.moveCenter(room.center());
}

void EcgDetailDlg::placeHandles()
{
    if (m_strip.isEmpty())
        return;
    const int half = HandleSize / 2;
    for (int i = 0; i < 4; ++i) {
        CursorButton *h = m_handles[i];
        if (h->isVertical()) {
            // The range lets the handle's centre travel from the strip's top edge to its bottom
            // edge; the x range does the same across the width.
            h->setRange(m_strip.top() - half, m_strip.bottom() - half);
            // The inverse of onCursorButtonMove. After a resize each handle returns to the same
            // seconds or millivolts, up to truncation to whole pixels.
            const int y = m_strip.top() + int(m_values[i] * m_strip.height() / StripMillivolts);
            // Vertical handles stand just left of the strip and horizontal ones just above it,
            // clear of the wave.
            h->move(m_strip.left() - HandleSize, y - half);
        } else {
            h->setRange(m_strip.left() - half, m_strip.right() - half);
            const int x = m_strip.left() + int(m_values[i] * m_strip.width() / StripSeconds);
            h->move(x - half, m_strip.top() - HandleSize);
        }
    }
    updateReadouts();
}

void EcgDetailDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The strip must be laid out before placeHandles reads it.
    layoutStrip();
    placeHandles();
}

void EcgDetailDlg::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_strip.isEmpty())
        return;
    // Default 1-pixel pens. The grid is drawn first, so the calibration and the wave lie over it.
    const HolterStripPainter strip;
    strip.paintGrid(painter, m_strip);
    // The strip's labels use the report font, never the style sheet's.
    painter.setFont(ReportFont::font(13));
    strip.paintCalibration(painter, m_strip);
    // Without a report only the grid and the calibration appear.
    if (m_report)
        strip.paintWave(painter, m_strip, *m_report, m_minuteIndex);
    if (!m_rulerShown)
        return;
    // Drawn last so the dashed ruler lines lie on top of the wave; each crosses the whole strip
    // through a handle's centre.
    painter.setPen(QPen(QColor(0, 0, 200), 1, Qt::DashLine));
    for (int i = 0; i < 4; ++i) {
        const CursorButton *h = m_handles[i];
        if (h->isVertical()) {
            const int y = h->y() + HandleSize / 2;
            painter.drawLine(m_strip.left(), y, m_strip.right(), y);
        } else {
            const int x = h->x() + HandleSize / 2;
            painter.drawLine(x, m_strip.top(), x, m_strip.bottom());
        }
    }
}
