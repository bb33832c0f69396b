#include "reports/widgets/EcgAnalyseDlg.h"
#include "ui_EcgAnalyseDlg.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <cmath>

namespace {
constexpr int GridRows = 60;     // horizontal lines: 15 per millivolt
constexpr int GridColumns = 175; // vertical lines: 0.04 s each
constexpr int TicksPerSecond = 25;
constexpr int HandleSize = 24;
} // namespace

EcgAnalyseDlg::EcgAnalyseDlg(QWidget *parent) : QDialog(parent), ui(new Ui::EcgAnalyseDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(1741, 610);
    QFile qss(QStringLiteral(":/res/qss/analyse.qss"));
    if (qss.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(qss.readAll()));
    connect(ui->scrollbar, &QScrollBar::valueChanged, this,
            &EcgAnalyseDlg::onScrollBarValueChanged);
    m_handleImage1 = QImage(QStringLiteral(":/rollerBlue"));
    m_handleImage2 = QImage(QStringLiteral(":/rollerGreen"));
    m_finePen = QPen(QColor(255, 192, 203), 1.0);
    m_mediumPen = QPen(QColor(255, 122, 122), 1.0);
    m_majorPen = QPen(QColor(255, 0, 0), 1.0);
    updateReadouts();
}

EcgAnalyseDlg::~EcgAnalyseDlg()
{
    delete ui;
}

void EcgAnalyseDlg::setData(int heartRate, const qint16 *samples, int sampleCount)
{
    m_samples = samples;
    m_sampleCount = samples ? qMax(0, sampleCount) : 0;
    m_beatLength = heartRate != 0 ? 15000 / heartRate : 0;
    ui->btnMax->setVisible(heartRate != 0);
    ui->btnMin->setVisible(heartRate != 0);
    m_scrollPos = 0;
    m_rulerShown = true;
    m_activeCursor = 1;
    ui->labelRuler->setText(tr("Hide Ruler"));
    m_t1 = 0.4;
    m_v1 = m_sampleCount > 100 ? m_samples[100] : 0;
    m_t2 = 1.0;
    m_v2 = m_sampleCount > 250 ? m_samples[250] : 0;
    const QSignalBlocker block(ui->scrollbar);
    ui->scrollbar->setRange(0, (m_sampleCount / SamplesPerSecond - 6) * TicksPerSecond);
    ui->scrollbar->setSingleStep(1);
    ui->scrollbar->setValue(0);
    updateReadouts();
    updateHandles();
    update();
}

double EcgAnalyseDlg::timeAt(int x) const
{
    return m_scrollPos / double(TicksPerSecond) +
           double(x - m_waveRect.left()) / m_waveRect.width() * ViewSeconds;
}

double EcgAnalyseDlg::columnOf(double seconds) const
{
    return m_waveRect.left() +
           (seconds - m_scrollPos / double(TicksPerSecond)) / ViewSeconds * m_waveRect.width();
}

int EcgAnalyseDlg::sampleAt(double seconds) const
{
    const int index = int(seconds * SamplesPerSecond);
    return index >= 0 && index < m_sampleCount ? m_samples[index] : 0;
}

void EcgAnalyseDlg::setCursor(int cursor, double seconds)
{
    if (cursor == 0) {
        m_t1 = seconds;
        m_v1 = sampleAt(seconds);
    } else {
        m_t2 = seconds;
        m_v2 = sampleAt(seconds);
    }
    updateReadouts();
    updateHandles();
    update();
}

void EcgAnalyseDlg::updateReadouts()
{
    ui->labelTimeDiff->setText(QString::asprintf(": %dms", std::abs(int((m_t1 - m_t2) * 1000))));
    ui->labelEcgDiff->setText(QString::asprintf(": %.2fmV", std::abs(m_v1 - m_v2) / UnitsPerMv));
}

void EcgAnalyseDlg::updateHandles()
{
    const double start = m_scrollPos / double(TicksPerSecond);
    const auto handle = [&](double t) {
        if (!m_rulerShown || t < start || t > start + ViewSeconds)
            return QRect();
        const int column = int(columnOf(t));
        return QRect(column - 11, m_waveRect.top() - HandleSize, HandleSize, HandleSize);
    };
    m_handle1 = handle(m_t1);
    m_handle2 = handle(m_t2);
}

void EcgAnalyseDlg::onScrollBarValueChanged(int value)
{
    m_scrollPos = value;
    updateHandles();
    update();
}

void EcgAnalyseDlg::on_btnRuler_clicked()
{
    m_rulerShown = !m_rulerShown;
    ui->labelRuler->setText(m_rulerShown ? tr("Hide Ruler") : tr("Show Ruler"));
    ui->labelTimeDiff->setVisible(m_rulerShown);
    ui->labelTimeDiffIcon->setVisible(m_rulerShown);
    ui->labelEcgDiff->setVisible(m_rulerShown);
    ui->labelEcgDiffIcon->setVisible(m_rulerShown);
    ui->btnMax->setVisible(m_rulerShown && m_beatLength != 0);
    ui->btnMin->setVisible(m_rulerShown && m_beatLength != 0);
    updateHandles();
    update();
}

void EcgAnalyseDlg::on_btnMax_clicked()
{
    snap(true);
}

void EcgAnalyseDlg::on_btnMin_clicked()
{
    snap(false);
}

void EcgAnalyseDlg::snap(bool toMaximum)
{
    const double t = m_activeCursor == 0 ? m_t1 : m_t2;
    const int start = int(t * SamplesPerSecond);
    if (m_beatLength < 2 || start < 0 || start >= m_sampleCount)
        return;
    // The beat from the cursor on: beatLength - 1 samples starting with the cursor's own.
    const int end = qMin(start + m_beatLength - 1, m_sampleCount);
    int best = start;
    for (int i = start + 1; i < end; ++i) {
        if (toMaximum ? m_samples[i] > m_samples[best] : m_samples[i] < m_samples[best])
            best = i;
    }
    setCursor(m_activeCursor, double(best) / SamplesPerSecond);
}

void EcgAnalyseDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->pos();
    const bool on1 = m_handle1.contains(pos);
    const bool on2 = m_handle2.contains(pos);
    if (on1 != on2)
        m_activeCursor = on1 ? 0 : 1;
    if (m_waveRect.contains(pos))
        setCursor(m_activeCursor, timeAt(pos.x()));
    m_dragging = true;
    setMouseTracking(true);
    update();
}

void EcgAnalyseDlg::mouseMoveEvent(QMouseEvent *event)
{
    const int x = event->pos().x();
    if (m_dragging && x >= m_waveRect.left() && x <= m_waveRect.right())
        setCursor(m_activeCursor, timeAt(x));
    QDialog::mouseMoveEvent(event);
}

void EcgAnalyseDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        setMouseTracking(false);
    }
    QDialog::mouseReleaseEvent(event);
}

void EcgAnalyseDlg::wheelEvent(QWheelEvent *event)
{
    const int steps = qRound(event->angleDelta().y() / 120.0);
    ui->scrollbar->setValue(ui->scrollbar->value() - steps);
    event->accept();
}

void EcgAnalyseDlg::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    drawGrid(painter);
    drawLabels(painter);
    drawWave(painter);
    if (m_rulerShown)
        drawCursors(painter);
}

void EcgAnalyseDlg::drawGrid(QPainter &painter)
{
    const QRectF r(m_waveRect);
    const double rowStep = r.height() / GridRows;
    for (int i = 0; i <= GridRows; ++i) {
        painter.setPen(i % 15 == 0 ? m_majorPen : i % 5 == 0 ? m_mediumPen : m_finePen);
        const double y = r.top() + i * rowStep;
        painter.drawLine(QLineF(r.left(), y, r.left() + r.width(), y));
    }
    const double columnStep = r.width() / GridColumns;
    for (int i = 0; i <= GridColumns; ++i) {
        const int tick = m_scrollPos + i;
        painter.setPen(tick % 25 == 0 ? m_majorPen : tick % 5 == 0 ? m_mediumPen : m_finePen);
        const double x = r.left() + i * columnStep;
        painter.drawLine(QLineF(x, r.top(), x, r.top() + r.height()));
    }
}

void EcgAnalyseDlg::drawLabels(QPainter &painter)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black));
    const QRect r = m_waveRect;
    painter.drawText(QRect(0, r.top() - 8, r.left() - 4, 16), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("%1mV").arg(2));
    painter.drawText(QRect(0, r.center().y() - 8, r.left() - 4, 16),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0mV"));
    const double start = m_scrollPos / double(TicksPerSecond);
    for (int i = 0; i < ViewSeconds; ++i) {
        const int x = r.left() + i * r.width() / ViewSeconds;
        // Inside the grid's bottom edge: the scroll bar follows right under the grid.
        painter.drawText(QRect(x + 3, r.top() + r.height() - 17, 60, 16),
                         Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("%1s").arg(start + i, 0, 'g', 4));
    }
}

void EcgAnalyseDlg::drawWave(QPainter &painter)
{
    const QRect r = m_waveRect;
    const double y0 = r.top() + r.height() / 2.0;
    const double scale = (r.height() / 4.0) / UnitsPerMv;
    const int first = int(m_scrollPos / double(TicksPerSecond) * SamplesPerSecond);
    const int samplesInView = ViewSeconds * SamplesPerSecond;
    QPolygonF line;
    line.reserve(r.width());
    for (int k = 0; k < r.width(); ++k) {
        const int index = first + int(double(samplesInView) / r.width() * k);
        double y = y0;
        if (index < m_sampleCount) {
            const int v = m_samples[index];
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

void EcgAnalyseDlg::drawCursors(QPainter &painter)
{
    const QRect r = m_waveRect;
    const double y0 = r.top() + r.height() / 2.0;
    const double start = m_scrollPos / double(TicksPerSecond);
    const auto draw = [&](double t, int v, const QColor &color, const QImage &image) {
        painter.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        if (t >= start && t <= start + ViewSeconds) {
            const int column = int(columnOf(t));
            painter.drawLine(column, r.top(), column, r.top() + r.height());
            if (!image.isNull())
                painter.drawImage(QRect(column - 11, r.top() - HandleSize, HandleSize, HandleSize),
                                  image);
        }
        const double y = y0 - (r.height() * v / 4.0) / UnitsPerMv;
        painter.drawLine(QLineF(r.left(), y, r.left() + r.width(), y));
    };
    draw(m_t1, m_v1, QColor(0, 0, 255), m_handleImage1);
    draw(m_t2, m_v2, QColor(0, 139, 0), m_handleImage2);
}
