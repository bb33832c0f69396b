#pragma once

#include "reports/SlmReportData.h"

#include <QDialog>

class CheckUser;
class EditDlg;
class SlmReportWidget;

namespace Ui {
class SlmReportViewer;
}

// Shows the sleep report of one Sleep Monitor record and prints it, saves it as PDF or JPG,
// exports its samples as CSV and edits the patient block it prints. Print, PDF and JPG each
// paint with their own SlmReportHelper at their own scale; every file is written whole or
// not at all (SlmReportOutput).
class SlmReportViewer : public QDialog
{
    Q_OBJECT
public:
    static constexpr double MinScale = 3.0;
    static constexpr double MaxScale = 7.0;
    static constexpr double ScaleStep = 0.5;

    explicit SlmReportViewer(QWidget *parent = nullptr);
    ~SlmReportViewer() override;

    // sn: the device's serial number (file names, report-user key). Nothing is owned; user
    // is edited in place.
    void setData(const QString &sn, const SlmRecord *record, const SlmSample *samples,
                 int sampleCount, CheckUser *user);

    double scale() const { return m_scale; }
    SlmReportWidget *reportWidget() const { return m_reportWidget; }
    EditDlg *editDlg() const { return m_editDlg; }
    // The record's time "yyyyMMddHHmmss" and its store key (time + serial number).
    QString checktime() const;
    QString flowid() const;

signals:
    void updateUser();

public slots:
    void on_btnEdit_clicked();
    void onUpdateUser();
    void on_btnPrint1_clicked();
    void on_btnZoomOut_clicked();
    void on_btnZoomIn_clicked();
    void on_btnSaveJpg_clicked();
    void on_btnCSV_clicked();
    void on_btnPDF1_clicked();

private:
    SlmReportData reportData() const;

    Ui::SlmReportViewer *ui;
    EditDlg *m_editDlg;
    SlmReportWidget *m_reportWidget;
    QString m_sn;
    double m_scale = 5.0;
    const SlmRecord *m_record = nullptr;
    const SlmSample *m_samples = nullptr;
    int m_sampleCount = 0;
    CheckUser *m_user = nullptr;
};
