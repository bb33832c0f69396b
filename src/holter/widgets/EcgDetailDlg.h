#pragma once

#include <QDateTime>
#include <QDialog>
#include <QRect>

class CursorButton;
class HolterReport;
class QLabel;

namespace Ui {
class EcgDetailDlg;
}

// One minute of a Holter recording as six 10-second rows on a 7-row grid, with the minute's
// values, stepping by minute or by screened strip (the recording's matches()), and a ruler of
// four handles that reads time and voltage differences.
class EcgDetailDlg : public QDialog
{
    Q_OBJECT
public:
    explicit EcgDetailDlg(QWidget *parent = nullptr);
    ~EcgDetailDlg() override;

    // Shows the minute of the recording (not owned) that holds time.
    void setRecording(const HolterReport *report, const QDateTime &time);
    void showMinute(int minute);

    int minuteIndex() const { return m_minuteIndex; }
    int minuteCount() const { return m_minuteCount; }
    QRect stripRect() const { return m_strip; }
    bool isRulerShown() const { return m_rulerShown; }
    // Handle values: seconds from the strip's left edge (x handles 0, 1) and millivolts from
    // its top edge (y handles 2, 3).
    double handleValue(int handle) const { return m_values[handle]; }
    CursorButton *handle(int index) const { return m_handles[index]; }

public slots:
    void on_btnPrevMinute_clicked();
    void on_btnNextMinute_clicked();
    void on_btnPrevStrip_clicked();
    void on_btnnextStrip_clicked();
    void onCursorButtonMove();
    void on_btnRuler_clicked();
    void on_btnECGDetailPrint_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutStrip();
    void placeHandles();
    void updateReadouts();
    void setFlagLabel(QLabel *label, bool shown, int column);

    Ui::EcgDetailDlg *ui;
    const HolterReport *m_report = nullptr;
    QDateTime m_minuteTime; // recording start, seconds set to 0
    int m_minuteIndex = 0;
    int m_minuteCount = 0;
    QRect m_strip;
    CursorButton *m_handles[4];
    double m_values[4] = {3.0, 4.0, 5.0, 6.0};
    QLabel *m_timeDiff;
    QLabel *m_voltDiff;
    bool m_rulerShown = false;
};
