/*
 * Paints the ECG view and turns mouse and keyboard input into cursor moves. The scroll position,
 * in 1/25 s ticks, gives viewStart(). From it timeAt() and columnOf() map between seconds and
 * pixel columns of the fixed wave rectangle, and painting, handle hit tests and second labels all
 * use them. Each cursor setter stores time and index together, emits cursorsChanged and repaints.
 * Wheel turns are only passed on as wheelSteps.
 */
#include "reports/widgets/EcgRulerView.h"

#include "base/LocaleFormats.h"
#include "reports/paint/ReportFont.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <cmath>

namespace {
// The 60 rows span 4 mV over 500 px, and the 175 columns at 25 per second span exactly the 7 s in
// view.
constexpr int GridRows = 60;     // horizontal lines: 15 per millivolt
constexpr int GridColumns = 175; // vertical lines: 0.04 s each
constexpr int HandleSize = 24;
} // namespace

EcgRulerView::EcgRulerView(QWidget *parent) : QWidget(parent)
{
    // This leaves 40 px left of the wave for the millivolt labels and 30 px above it for the 24 px
    // handles.
    setFixedSize(1741, 540);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("ECG wave with measuring cursors"));
    setAccessibleDescription(
        tr("Left and Right move the active cursor, Shift moves it faster, Space switches "
           "cursors."));
    // An image that fails to load stays null, and drawCursors then draws only the line.
    m_handleImages[0] = QImage(QStringLiteral(":/rollerBlue"));
    m_handleImages[1] = QImage(QStringLiteral(":/rollerGreen"));
    m_finePen = QPen(QColor(255, 192, 203), 1.0);
    m_mediumPen = QPen(QColor(255, 122, 122), 1.0);
    m_majorPen = QPen(QColor(255, 0, 0), 1.0);
}

void EcgRulerView::setSamples(const qint16 *samples, int sampleCount)
{
    m_samples = samples;
    // A null pointer or a negative count both leave no data, so sampleAt and drawWave read
    // nothing.
    m_sampleCount = samples ? qMax(0, sampleCount) : 0;
    update();
}

void EcgRulerView::setScrollPos(int ticks)
{
    m_scrollPos = ticks;
    update();
}

void EcgRulerView::setCursorTime(int cursor, double seconds)
{
    // cursor & 1 maps any int onto 0 or 1. The index truncates: 1.003 s gives sample 250.
    m_cursors[cursor & 1] = {seconds, int(seconds * SamplesPerSecond)};
    emit cursorsChanged();
    update();
}

void EcgRulerView::setCursorIndex(int cursor, int index)
{
    // The time follows from the index exactly: 437 gives 1.748 s.
    m_cursors[cursor & 1] = {double(index) / SamplesPerSecond, index};
    emit cursorsChanged();
    update();
}

void EcgRulerView::setActiveCursor(int cursor)
{
    m_activeCursor = cursor & 1;
    update();
}

void EcgRulerView::setRulerShown(bool shown)
{
    m_rulerShown = shown;
    update();
}

double EcgRulerView::timeAt(int x) const
{
    // At scroll 50 (2 s), pixel 890 is 2 + 850 / 1700 x 7 = 5.5 s.
    return viewStart() + double(x - m_waveRect.left()) / m_waveRect.width() * ViewSeconds;
}

double EcgRulerView::columnOf(double seconds) const
{
    return m_waveRect.left() + (seconds - viewStart()) / ViewSeconds * m_waveRect.width();
}

QRect EcgRulerView::handleRect(int cursor) const
{
    const double t = cursorTime(cursor);
    // A hidden ruler, or a cursor outside the 7 s in view, gives a null rect, so presses cannot
    // pick that cursor.
    if (!m_rulerShown || t < viewStart() || t > viewStart() + ViewSeconds)
        return QRect();
    const int column = int(columnOf(t));
    // The handle sits above the wave with its column 11 on the cursor's line; drawCursors adds 11
    // back.
    return QRect(column - 11, m_waveRect.top() - HandleSize, HandleSize, HandleSize);
}

QVector<EcgRulerView::SecondLabel> EcgRulerView::secondLabels() const
{
    QVector<SecondLabel> labels;
    const LocaleFormats formats;
    // Rounds up to a whole second: scroll 60 gives second 3. The 175-tick span always holds seven
    // multiples of 25, so there are seven labels.
    const int first = (m_scrollPos + TicksPerSecond - 1) / TicksPerSecond;
    for (int second = first; second * TicksPerSecond < m_scrollPos + GridColumns; ++second) {
        const int x = int(std::lround(columnOf(second))) + 3;
        labels.append({x, formats.quantity(second, 0, QStringLiteral("s"))});
    }
    return labels;
}

void EcgRulerView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->pos();
    // Only a press on exactly one handle makes that cursor active.
    const bool on1 = handleRect(0).contains(pos);
    const bool on2 = handleRect(1).contains(pos);
    if (on1 != on2)
        m_activeCursor = on1 ? 0 : 1;
    // Handles lie above the wave, so pressing one picks a cursor without moving it, yet still
    // starts a drag.
    if (m_waveRect.contains(pos))
        setCursorTime(m_activeCursor, timeAt(pos.x()));
    m_dragging = true;
    setMouseTracking(true);
    update();
}

void EcgRulerView::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    // Moves outside the wave's columns leave the cursor where it was instead of clamping it to the
    // edge.
    if (m_dragging && x >= m_waveRect.left() && x <= m_waveRect.right())
        setCursorTime(m_activeCursor, timeAt(x));
    QWidget::mouseMoveEvent(event);
}

void EcgRulerView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        setMouseTracking(false);
    }
    QWidget::mouseReleaseEvent(event);
}

void EcgRulerView::keyPressEvent(QKeyEvent *event)
{
    // With Shift the step is 25 samples (0.1 s).
    const int step = event->modifiers() & Qt::ShiftModifier ? SamplesPerSecond / 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int delta = event->key() == Qt::Key_Left ? -step : step;
        // Left at sample 0 stays at 0; with no data both bounds are 0.
        const int last = qMax(0, m_sampleCount - 1);
        setCursorIndex(m_activeCursor, qBound(0, cursorIndex(m_activeCursor) + delta, last));
        return;
    }
    case Qt::Key_Space:
        setActiveCursor(1 - m_activeCursor);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void EcgRulerView::wheelEvent(QWheelEvent *event)
{
    // The dialog turns the steps into scroll-bar moves; accepting keeps the event from reaching
    // the dialog's wheelEvent as well.
    emit wheelSteps(qRound(event->angleDelta().y() / 120.0));
    event->accept();
}

void EcgRulerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawGrid(painter);
    drawLabels(painter);
    drawWave(painter);
    // The cursors are painted last, over the trace.
    if (m_rulerShown)
        drawCursors(painter);
}

void EcgRulerView::drawGrid(QPainter &painter)
{
    const QRectF r(m_waveRect);
    const double rowStep = r.height() / GridRows;
    for (int i = 0; i <= GridRows; ++i) {
        // Every 15th row (one millivolt) is bold and every 5th is medium.
        painter.setPen(i % 15 == 0 ? m_majorPen : i % 5 == 0 ? m_mediumPen : m_finePen);
        const double y = r.top() + i * rowStep;
        painter.drawLine(QLineF(r.left(), y, r.left() + r.width(), y));
    }
    const double columnStep = r.width() / GridColumns;
    for (int i = 0; i <= GridColumns; ++i) {
        // Columns are coloured by absolute tick, so bold lines move with the scroll: at scroll 10
        // the first bold column is 15.
        const int tick = m_scrollPos + i;
        painter.setPen(tick % TicksPerSecond == 0 ? m_majorPen
                       : tick % 5 == 0            ? m_mediumPen
                                                  : m_finePen);
        const double x = r.left() + i * columnStep;
        painter.drawLine(QLineF(x, r.top(), x, r.top() + r.height()));
    }
}

void EcgRulerView::drawLabels(QPainter &painter)
{
    painter.setFont(ReportFont::font(13));
    painter.setPen(QPen(Qt::black));
    const LocaleFormats formats;
    const QRect r = m_waveRect;
    // With 4 mV over the height and 0 mV at the centre, the top edge is 2 mV.
    painter.drawText(QRect(0, r.top() - 8, r.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                     formats.quantity(2, 0, QStringLiteral("mV")));
    painter.drawText(QRect(0, r.center().y() - 8, r.left() - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter,
                     formats.quantity(0, 0, QStringLiteral("mV")));
    // Inside the grid's bottom edge, each beside its second's bold line.
    for (const SecondLabel &label : secondLabels())
        painter.drawText(QRect(label.x, r.top() + r.height() - 17, 60, 16),
                         Qt::AlignLeft | Qt::AlignBottom, label.text);
}

void EcgRulerView::drawWave(QPainter &painter)
{
    const QRect r = m_waveRect;
    const double y0 = r.top() + r.height() / 2.0;
    // This is 125 px per mV, so 780 units sits 125 px above the centre line.
    const double scale = (r.height() / 4.0) / UnitsPerMv;
    const int first = int(viewStart() * SamplesPerSecond);
    const int samplesInView = ViewSeconds * SamplesPerSecond;
    QPolygonF line;
    line.reserve(r.width());
    for (int k = 0; k < r.width(); ++k) {
        // Each of the 1700 columns takes one of the 1750 samples in view, so some samples are
        // skipped.
        const int index = first + int(double(samplesInView) / r.width() * k);
        double y = y0;
        if (index < m_sampleCount) {
            const int v = m_samples[index];
            // Values beyond ±3000 units add no point, and the line joins their neighbours.
            if (v < -3000 || v > 3000)
                continue;
            y = qBound(double(r.top()), y0 - v * scale, double(r.top() + r.height()));
        }
        line.append(QPointF(r.left() + k + 1, y));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawPolyline(line);
    painter.restore();
}

void EcgRulerView::drawCursors(QPainter &painter)
{
    const QRect r = m_waveRect;
    const double y0 = r.top() + r.height() / 2.0;
    const QColor colors[2] = {QColor(0, 0, 255), QColor(0, 139, 0)};
    for (int cursor = 0; cursor < 2; ++cursor) {
        painter.setPen(QPen(colors[cursor], 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        const QRect handle = handleRect(cursor);
        if (!handle.isNull()) {
            const int column = handle.left() + 11;
            painter.drawLine(column, r.top(), column, r.top() + r.height());
            if (!m_handleImages[cursor].isNull())
                painter.drawImage(handle, m_handleImages[cursor]);
        }
        // The value line uses the wave's scale and is drawn even while the cursor's handle is out
        // of view.
        const double y = y0 - (r.height() * cursorValue(cursor) / 4.0) / UnitsPerMv;
        painter.drawLine(QLineF(r.left(), y, r.left() + r.width(), y));
    }
}
