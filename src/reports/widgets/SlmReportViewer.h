#pragma once

#include "reports/SlmReportData.h"
#include "reports/widgets/BaseReportViewer.h"

class CheckUser;
class SlmReportWidget;

namespace Ui {
class SlmReportViewer;
}

// Shows the sleep report of one Sleep Monitor record and prints it, saves it as PDF or JPG,
// exports its samples as CSV and edits the patient block it prints. Print, PDF and JPG each
// paint with their own SlmReportHelper at their own scale; every file is written whole or
// not at all (SlmReportOutput).
class SlmReportViewer : public BaseReportViewer
{
    Q_OBJECT
public:
    explicit SlmReportViewer(QWidget *parent = nullptr);
    ~SlmReportViewer() override;

    // sn: the device's serial number (file names, report-user key). Nothing is owned; user
    // is edited in place.
    void setData(const QString &sn, const SlmRecord *record, const SlmSample *samples,
                 int sampleCount, CheckUser *user);

    SlmReportWidget *reportWidget() const { return m_reportWidget; }
    QString checktime() const override;

protected:
    void loadPage() override;
    void showScale(double scale) override;
    bool writePdf(const QString &path, QString *error) const override;
    bool writeJpg(const QString &path, QString *error) const override;

public slots:
    void on_btnPrint1_clicked();
    void on_btnCSV_clicked();

private:
    Ui::SlmReportViewer *ui;
    SlmReportWidget *m_reportWidget;
    SlmReportData m_data;
};
