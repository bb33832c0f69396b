#pragma once

#include <QImage>
#include <QPen>
#include <QRect>
#include <QVector>
#include <QWidget>

// The wave of the analysis dialog: seven seconds of an ECG on a large grid with two
// measuring cursors. Fixed size (the wave rectangle is 1700 x 500 pixels at (40, 30)); the
// dialog shows it in a scroll area. The user presses or drags along the wave to move the
// active cursor and presses a cursor's handle to make it active. From the keyboard, Left and
// Right move the active cursor by one sample (with Shift by a tenth of a second) and Space
// makes the other cursor active.
//
// A cursor keeps its time and the index of the sample it reads: int(time x 250) when it was
// put at a time (a press or a drag), the very sample when it was snapped to one (Max, Min),
// so that a snapped cursor never reads the sample beside it.
// Samples: signed 16-bit at 250 per second, 779.97 units per millivolt (not owned).
class EcgRulerView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int SamplesPerSecond = 250;
    static constexpr int ViewSeconds = 7;
    static constexpr int TicksPerSecond = 25; // grid columns per second
    static constexpr double UnitsPerMv = 779.9732209273494;

    explicit EcgRulerView(QWidget *parent = nullptr);

    void setSamples(const qint16 *samples, int sampleCount);
    int sampleCount() const { return m_sampleCount; }

    // Left edge of the view in 1/25 s.
    int scrollPos() const { return m_scrollPos; }
    void setScrollPos(int ticks);

    // Cursor 0 or 1.
    double cursorTime(int cursor) const { return m_cursors[cursor & 1].time; }
    int cursorIndex(int cursor) const { return m_cursors[cursor & 1].index; }
    // The sample the cursor reads; 0 past the end of the data.
    int cursorValue(int cursor) const { return sampleAt(cursorIndex(cursor)); }
    // Sample i; 0 outside the data.
    int sampleAt(int index) const
    {
        return index >= 0 && index < m_sampleCount ? m_samples[index] : 0;
    }
    void setCursorTime(int cursor, double seconds);
    void setCursorIndex(int cursor, int index);
    int activeCursor() const { return m_activeCursor; }
    void setActiveCursor(int cursor);

    bool isRulerShown() const { return m_rulerShown; }
    void setRulerShown(bool shown);

    QRect waveRect() const { return m_waveRect; }
    // Seconds at pixel column x; pixel column of a time (may lie outside the wave).
    double timeAt(int x) const;
    double columnOf(double seconds) const;
    // A cursor's handle as painted: empty while the cursor is out of view or hidden.
    QRect handleRect(int cursor) const;

    struct SecondLabel
    {
        int x; // left edge of the text
        QString text;
    };
    // One label per whole second in view, beside its bold grid line.
    QVector<SecondLabel> secondLabels() const;

signals:
    void cursorsChanged();
    // Wheel turned over the wave: steps of 120 units, positive away from the user.
    void wheelSteps(int steps);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Cursor
    {
        double time = 0.0;
        int index = 0;
    };

    void drawGrid(QPainter &painter);
    void drawLabels(QPainter &painter);
    void drawWave(QPainter &painter);
    void drawCursors(QPainter &painter);
    double viewStart() const { return m_scrollPos / double(TicksPerSecond); }

    const qint16 *m_samples = nullptr;
    int m_sampleCount = 0;
    int m_scrollPos = 0;
    QRect m_waveRect{40, 30, 1700, 500};
    Cursor m_cursors[2];
    int m_activeCursor = 1;
    bool m_rulerShown = true;
    bool m_dragging = false;
    QImage m_handleImages[2];
    QPen m_finePen;
    QPen m_mediumPen;
    QPen m_majorPen;
};
