#pragma once

#include <QDialog>

class HolterReport;
class HolterReportHelper;
class HolterReportWidget;

namespace Ui {
class HolterReportViewer;
}

// The Holter report on screen, with print, PDF and the choice of 15 or 30 minutes per page
// (kept in the "totalLinesPerPage" setting, so it also applies to the next report and the
// batch output).
class HolterReportViewer : public QDialog
{
    Q_OBJECT
public:
    explicit HolterReportViewer(QWidget *parent = nullptr);
    ~HolterReportViewer() override;

    // The recording (not owned) with its patient attached.
    void setRecording(const HolterReport *report);
    HolterReportWidget *reportWidget() const { return m_widget; }

public slots:
    void on_btnToPDF_clicked();
    void on_btnHolterPrint_clicked();
    void on_comboBox_currentIndexChanged(int index);

private:
    // Gives helper this viewer's recording.
    void prepare(HolterReportHelper &helper) const;

    Ui::HolterReportViewer *ui;
    HolterReportWidget *m_widget;
    const HolterReport *m_report = nullptr;
};
