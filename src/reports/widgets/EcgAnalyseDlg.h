#pragma once

#include <QDialog>
#include <QImage>
#include <QPen>
#include <QRect>

namespace Ui {
class EcgAnalyseDlg;
}

// Shows an ECG wave seven seconds at a time on a large grid with two measuring cursors.
// The user drags the active cursor along the wave or snaps it to the highest or lowest
// sample of the next beat, and reads the time and voltage differences of the cursors.
// Samples: signed 16-bit at 250 per second, 779.97 units per millivolt (not owned).
class EcgAnalyseDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int SamplesPerSecond = 250;
    static constexpr int ViewSeconds = 7;
    static constexpr double UnitsPerMv = 779.9732209273494;

    explicit EcgAnalyseDlg(QWidget *parent = nullptr);
    ~EcgAnalyseDlg() override;

    void setData(int heartRate, const qint16 *samples, int sampleCount);

    // Cursor 0 or 1: time in seconds from the start and the sample value there.
    double cursorTime(int cursor) const { return cursor == 0 ? m_t1 : m_t2; }
    int cursorValue(int cursor) const { return cursor == 0 ? m_v1 : m_v2; }
    int activeCursor() const { return m_activeCursor; }
    bool isRulerShown() const { return m_rulerShown; }
    int scrollPos() const { return m_scrollPos; }
    int beatLength() const { return m_beatLength; }
    QRect waveRect() const { return m_waveRect; }
    // Seconds at pixel column x of the dialog.
    double timeAt(int x) const;
    // Pixel column of a time; may lie outside the wave rectangle.
    double columnOf(double seconds) const;
    // The handle rectangles as last painted (empty while the cursor is out of view).
    QRect handleRect(int cursor) const { return cursor == 0 ? m_handle1 : m_handle2; }

    // Moves a cursor to t seconds and updates the readouts.
    void setCursor(int cursor, double seconds);

public slots:
    void onScrollBarValueChanged(int value);
    void on_btnRuler_clicked();
    void on_btnMax_clicked();
    void on_btnMin_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void snap(bool toMaximum);
    void updateReadouts();
    void updateHandles();
    void drawGrid(QPainter &painter);
    void drawLabels(QPainter &painter);
    void drawWave(QPainter &painter);
    void drawCursors(QPainter &painter);
    int sampleAt(double seconds) const;

    Ui::EcgAnalyseDlg *ui;
    const qint16 *m_samples = nullptr;
    int m_sampleCount = 0;
    qint32 m_scrollPos = 0; // left edge of the view in 1/25 s
    QRect m_waveRect{40, 30, 1700, 500};
    int m_beatLength = 0;
    double m_t1 = 0.0;
    double m_t2 = 0.0;
    int m_v1 = 0;
    int m_v2 = 0;
    int m_activeCursor = 1;
    bool m_rulerShown = true;
    bool m_dragging = false;
    QImage m_handleImage1;
    QImage m_handleImage2;
    QRect m_handle1;
    QRect m_handle2;
    QPen m_finePen;
    QPen m_mediumPen;
    QPen m_majorPen;
};
