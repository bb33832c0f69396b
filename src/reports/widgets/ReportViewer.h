#pragma once

#include "reports/EcgReportData.h"

#include <QDialog>

class CheckUser;
class EditDlg;
class ReportWidget;

namespace Ui {
class ReportViewer;
}

// Shows the ECG report of one record on screen and prints it, saves it as PDF or as one
// tall JPG, edits the patient block it prints and opens the analysis dialog.
// Print, PDF and JPG each paint with their own ReportHelper at their own scale.
class ReportViewer : public QDialog
{
    Q_OBJECT
public:
    static constexpr double MinScale = 3.0;
    static constexpr double MaxScale = 7.0;
    static constexpr double ScaleStep = 0.5;

    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    // record and analysis as in EcgReportData; name: the device's serial number, used in
    // file names and the report-user key. Nothing is owned; user is edited in place.
    void setData(int checkType, const void *record, const void *analysis, const qint16 *samples,
                 int sampleCount, const QString &name, CheckUser *user);

    double scale() const { return m_scale; }
    ReportWidget *reportWidget() const { return m_reportWidget; }
    EditDlg *editDlg() const { return m_editDlg; }
    // The record's time "yyyyMMddHHmmss" and its store key (time + serial number).
    QString checktime() const;
    QString flowid() const;

signals:
    void updateUser();
    void startUploadCheckFile(int checkFunc, const QString &checktime);

public slots:
    void on_btnEdit_clicked();
    void onUpdateUser();
    void on_btnPrint1_clicked();
    void on_btnZoomOut_clicked();
    void on_btnZoomIn_clicked();
    void on_btnSaveJpg_clicked();
    void on_btnEdf_clicked();
    void on_btnMeasureEcg_clicked();
    void on_btnPDF1_clicked();

private:
    EcgReportData reportData() const;
    int heartRate() const;

    Ui::ReportViewer *ui;
    EditDlg *m_editDlg;
    ReportWidget *m_reportWidget;
    QString m_name;
    double m_scale = 5.0;
    int m_checkType = -1;
    const void *m_record = nullptr;
    const void *m_analysis = nullptr;
    const qint16 *m_samples = nullptr;
    int m_sampleCount = 0;
    CheckUser *m_user = nullptr;
};
