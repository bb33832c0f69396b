/*
 * Builds the analysis dialog around an EcgRulerView in a scroll area and keeps the scroll bar,
 * buttons and difference readouts in step with it. setData() hands the samples to the view and
 * resets cursors, ruler and scroll. It also derives the beat length used by Max and Min. The
 * view's cursorsChanged refreshes the readouts. Its wheelSteps, like the dialog's own wheel, moves
 * the scroll bar, whose valueChanged scrolls the view.
 */
#include "reports/widgets/EcgAnalyseDlg.h"
#include "ui_EcgAnalyseDlg.h"

#include "base/LocaleFormats.h"
#include "reports/widgets/EcgRulerView.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>

namespace {
// The whole wave and the controls below it; the dialog starts at this size where the screen
// allows it and never needs more than its minimum.
constexpr QSize FullSize(1775, 640);
constexpr QSize MinimumSize(640, 420);
// Room left for the window frame and title bar.
constexpr QSize FrameAllowance(16, 48);
} // namespace

EcgAnalyseDlg::EcgAnalyseDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::EcgAnalyseDlg), m_view(new EcgRulerView)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QFile qss(QStringLiteral(":/res/qss/analyse.qss"));
    if (qss.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(qss.readAll()));

    m_view->setObjectName(QStringLiteral("waveView"));
    ui->scrollAreaWave->setWidget(m_view);
    ui->btnMax->setToolTip(tr("Put the active cursor on the highest point of the next beat"));
    ui->btnMin->setToolTip(tr("Put the active cursor on the lowest point of the next beat"));
    ui->btnRuler->setToolTip(tr("Show or hide the measuring ruler"));
    setMinimumSize(MinimumSize);
    // Without a parent the primary screen is used; with no screen at all the full size is assumed.
    QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() - FrameAllowance : FullSize;
    // Example: 1366 x 728 available leaves 1350 x 680, so the dialog opens at 1350 x 640; a tiny
    // screen still gets 640 x 420.
    resize(FullSize.boundedTo(available).expandedTo(MinimumSize));

    connect(ui->scrollbar, &QScrollBar::valueChanged, this,
            &EcgAnalyseDlg::onScrollBarValueChanged);
    connect(m_view, &EcgRulerView::cursorsChanged, this, &EcgAnalyseDlg::updateReadouts);
    connect(m_view, &EcgRulerView::wheelSteps, this, &EcgAnalyseDlg::scrollBySteps);
    // Fills the readouts from the view's default cursors before any data arrives.
    updateReadouts();
}

EcgAnalyseDlg::~EcgAnalyseDlg()
{
    delete ui;
}

void EcgAnalyseDlg::setData(int heartRate, const qint16 *samples, int sampleCount)
{
    m_view->setSamples(samples, sampleCount);
    // Samples per beat: 60 s / rate at 250 samples per second is 15000 / rate, so 75 bpm gives
    // 200. A zero rate gives 0 and hides Max and Min.
    m_beatLength = heartRate != 0 ? 15000 / heartRate : 0;
    ui->btnMax->setVisible(heartRate != 0);
    ui->btnMin->setVisible(heartRate != 0);
    m_view->setScrollPos(0);
    m_view->setRulerShown(true);
    m_view->setActiveCursor(1);
    ui->labelRuler->setText(tr("Hide Ruler"));
    // The cursors start 0.6 s (150 samples) apart, with cursor 1 active.
    m_view->setCursorTime(0, 0.4);
    m_view->setCursorTime(1, 1.0);
    // The blocker keeps the range and value changes from reaching onScrollBarValueChanged; the
    // view was already scrolled to 0.
    const QSignalBlocker block(ui->scrollbar);
    // In ticks of 1/25 s: 30 s of data (7500 samples) gives (30 - 6) x 25 = 600. Integer division
    // drops a partial last second.
    ui->scrollbar->setRange(0, (m_view->sampleCount() / EcgRulerView::SamplesPerSecond - 6) *
                                   EcgRulerView::TicksPerSecond);
    ui->scrollbar->setSingleStep(1);
    ui->scrollbar->setValue(0);
    updateReadouts();
}

double EcgAnalyseDlg::cursorTime(int cursor) const
{
    return m_view->cursorTime(cursor);
}

int EcgAnalyseDlg::cursorValue(int cursor) const
{
    return m_view->cursorValue(cursor);
}

int EcgAnalyseDlg::activeCursor() const
{
    return m_view->activeCursor();
}

bool EcgAnalyseDlg::isRulerShown() const
{
    return m_view->isRulerShown();
}

int EcgAnalyseDlg::scrollPos() const
{
    return m_view->scrollPos();
}

void EcgAnalyseDlg::updateReadouts()
{
    // Both differences are cursor 0 minus cursor 1, shown as magnitudes: a 0.6 s gap reads 600 ms,
    // and 1560 units reads 2.00 mV.
    const double dt = m_view->cursorTime(0) - m_view->cursorTime(1);
    const int dv = m_view->cursorValue(0) - m_view->cursorValue(1);
    const LocaleFormats formats;
    ui->labelTimeDiff->setText(QStringLiteral(": ") +
                               formats.quantity(std::abs(int(dt * 1000)), 0, QStringLiteral("ms")));
    ui->labelEcgDiff->setText(QStringLiteral(": ") +
                              formats.quantity(std::abs(dv) / UnitsPerMv, 2, QStringLiteral("mV")));
}

void EcgAnalyseDlg::onScrollBarValueChanged(int value)
{
    m_view->setScrollPos(value);
}

void EcgAnalyseDlg::on_btnRuler_clicked()
{
    const bool shown = !m_view->isRulerShown();
    m_view->setRulerShown(shown);
    ui->labelRuler->setText(shown ? tr("Hide Ruler") : tr("Show Ruler"));
    ui->labelTimeDiff->setVisible(shown);
    ui->labelTimeDiffIcon->setVisible(shown);
    ui->labelEcgDiff->setVisible(shown);
    ui->labelEcgDiffIcon->setVisible(shown);
    // Max and Min come back only when there is a beat length.
    ui->btnMax->setVisible(shown && m_beatLength != 0);
    ui->btnMin->setVisible(shown && m_beatLength != 0);
}

void EcgAnalyseDlg::on_btnMax_clicked()
{
    snap(true);
}

void EcgAnalyseDlg::on_btnMin_clicked()
{
    snap(false);
}

// Moves the active cursor to the extreme sample among the beatLength - 1 samples from its own
// index. With beat 200 and the cursor at 1000, that is indices 1000 to 1198; the strict comparison
// keeps the earliest of equal samples.
void EcgAnalyseDlg::snap(bool toMaximum)
{
    const int cursor = m_view->activeCursor();
    const int start = m_view->cursorIndex(cursor);
    const int count = m_view->sampleCount();
    // A beat length under 2, or a cursor outside the data, leaves the cursor where it is.
    if (m_beatLength < 2 || start < 0 || start >= count)
        return;
    // The beat from the cursor on: beatLength - 1 samples starting with the cursor's own.
    const int end = qMin(start + m_beatLength - 1, count);
    int best = start;
    for (int i = start + 1; i < end; ++i) {
        const int v = m_view->sampleAt(i);
        const int b = m_view->sampleAt(best);
        if (toMaximum ? v > b : v < b)
            best = i;
    }
    // Snapping by index makes the cursor read the very sample found; cursorsChanged then refreshes
    // the readouts.
    m_view->setCursorIndex(cursor, best);
}

void EcgAnalyseDlg::scrollBySteps(int steps)
{
    // Turning the wheel away from the user scrolls back toward the start. setValue clamps to the
    // range and emits valueChanged only on a change.
    ui->scrollbar->setValue(ui->scrollbar->value() - steps);
}

void EcgAnalyseDlg::wheelEvent(QWheelEvent *event)
{
    // One notch is 120 units; qRound drops deltas under half a notch.
    scrollBySteps(qRound(event->angleDelta().y() / 120.0));
    event->accept();
}
