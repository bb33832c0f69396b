#pragma once

#include "reports/EcgReportData.h"
#include "reports/widgets/BaseReportViewer.h"

class CheckUser;
class ReportWidget;

namespace Ui {
class ReportViewer;
}

// Shows the ECG report of one record on screen and prints it, saves it as PDF or as one
// tall JPG, exports it as EDF+, edits the patient block it prints and opens the analysis
// dialog. Print, PDF and JPG each paint with their own ReportHelper at their own scale.
class ReportViewer : public BaseReportViewer
{
    Q_OBJECT
public:
    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    // record and analysis as in EcgReportData; name: the device's serial number, used in
    // file names and the report-user key. Nothing is owned; user is edited in place.
    void setData(int checkType, const void *record, const void *analysis, const qint16 *samples,
                 int sampleCount, const QString &name, CheckUser *user);

    ReportWidget *reportWidget() const { return m_reportWidget; }
    QString checktime() const override;

signals:
    void startUploadCheckFile(int checkFunc, const QString &checktime);

public slots:
    void on_btnPrint1_clicked();
    void on_btnEdf_clicked();
    void on_btnMeasureEcg_clicked();

protected:
    void loadPage() override;
    void showScale(double scale) override;
    bool writePdf(const QString &path, QString *error) const override;
    bool writeJpg(const QString &path, QString *error) const override;

private:
    EcgReportData reportData() const;
    int heartRate() const;

    Ui::ReportViewer *ui;
    ReportWidget *m_reportWidget;
    EcgReportData m_data; // all but the temperature unit, which is read when painting
};
