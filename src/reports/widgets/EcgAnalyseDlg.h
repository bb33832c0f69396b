#pragma once

#include <QDialog>
#include <QRect>

class EcgRulerView;

namespace Ui {
class EcgAnalyseDlg;
}

// Shows an ECG wave seven seconds at a time on a large grid with two measuring cursors.
// The user drags the active cursor along the wave or snaps it to the highest or lowest
// sample of the next beat, and reads the time and voltage differences of the cursors.
// The wave (EcgRulerView, object name "waveView") lies in a scroll area, so the dialog can be
// made smaller than the wave and every readout stays in view.
// Samples: signed 16-bit at 250 per second, 779.97 units per millivolt (not owned).
class EcgAnalyseDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr double UnitsPerMv = 779.9732209273494;

    explicit EcgAnalyseDlg(QWidget *parent = nullptr);
    ~EcgAnalyseDlg() override;

    void setData(int heartRate, const qint16 *samples, int sampleCount);

    EcgRulerView *waveView() const { return m_view; }
    // Cursor 0 or 1: time in seconds from the start and the sample value it reads.
    double cursorTime(int cursor) const;
    int cursorValue(int cursor) const;
    int activeCursor() const;
    bool isRulerShown() const;
    int scrollPos() const;
    int beatLength() const { return m_beatLength; }

public slots:
    void onScrollBarValueChanged(int value);
    void on_btnRuler_clicked();
    void on_btnMax_clicked();
    void on_btnMin_clicked();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    void snap(bool toMaximum);
    void scrollBySteps(int steps);
    void updateReadouts();

    Ui::EcgAnalyseDlg *ui;
    EcgRulerView *m_view;
    int m_beatLength = 0;
};
