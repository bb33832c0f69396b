#pragma once

#include <QDialog>

class DetailReportHelper;
class DetailReportWidget;
class HolterReport;

namespace Ui {
class DetailReportReview;
}

// The strip report of one minute of a Holter recording on screen, with print and PDF.
class DetailReportReview : public QDialog
{
    Q_OBJECT
public:
    explicit DetailReportReview(QWidget *parent = nullptr);
    ~DetailReportReview() override;

    // The recording (not owned, with its patient attached) and the minute from its start.
    void setRecording(const HolterReport *report, int minute);
    DetailReportWidget *reportWidget() const { return m_widget; }

public slots:
    void on_btnToPDF_clicked();
    void on_btnDetailPrint_clicked();

private:
    // Gives helper this review's recording and minute.
    void prepare(DetailReportHelper &helper) const;

    Ui::DetailReportReview *ui;
    DetailReportWidget *m_widget;
    const HolterReport *m_report = nullptr;
    int m_minute = 0;
};
