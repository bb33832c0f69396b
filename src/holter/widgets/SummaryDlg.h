#pragma once

#include "records/CheckUser.h"

#include <QDialog>
#include <QModelIndex>

class HolterReport;
class QPlainTextEdit;
class QStandardItemModel;

namespace Ui {
class SummaryDlg;
}

// The summary of one Holter recording: patient (editable, saved as the recording's report
// patient block), recording information, statistics, heart-rate variability, and the strip
// screening that lists the minutes matching the ticked criteria. Opens the full-recording
// view, the detail view of a listed strip and the report.
//
// The recording is loaded into the shared HolterReport (mySingleton), which the views read.
class SummaryDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxTextLength = 400;
    // Each strip item keeps its minute index under this role.
    static constexpr int MinuteRole = Qt::UserRole + 1;

    explicit SummaryDlg(QWidget *parent = nullptr);
    ~SummaryDlg() override;

    // Loads "<data dir>/<sn>/<checktime>"; on failure the fields stay empty, loadError()
    // says why and false is returned.
    bool setRecording(const CheckUser &patient, const QString &sn, const QString &checktime);
    QString loadError() const { return m_loadError; }

    bool isEditing() const { return m_editing; }
    const HolterReport *report() const { return m_report; }
    QStandardItemModel *stripModel() const { return m_strips; }
    // Whether a patient field was changed since editing began.
    bool hasUnsavedChanges() const { return m_editing && m_changed; }

public slots:
    // Esc and the window's close button: unsaved patient fields are not dropped silently.
    void reject() override;

signals:
    void userInfoChanged();

public slots:
    void on_btnEdit_clicked();
    void onCheckboxStateChanged(bool checked);
    void onClickStripsItem(const QModelIndex &index);
    void on_btnViewEcg_clicked();
    void on_btnReprot_clicked();
    // Saves the recording as EDF+, with the strips of the current screening annotated.
    void on_btnEdf_clicked();
    void on_editIndication_textChanged();
    void on_editRemarks_textChanged();

private:
    // Asks "Save the changes?" when there are unsaved changes; true when the window may close.
    bool confirmClose();
    void fill();
    void fillPatient();
    void setEditing(bool editing);
    // Writes the patient fields into the report patient block; false when the store refused.
    bool save(QString *refused);
    static void limitLength(QPlainTextEdit *edit);

    Ui::SummaryDlg *ui;
    QStandardItemModel *m_strips;
    bool m_editing = false;
    bool m_changed = false; // a patient field changed while editing
    HolterReport *m_report = nullptr;
    QString m_loadError;
    CheckUser m_patient;
    CheckUser m_reportUser;
    QString m_flowid;
    QString m_sn;
    QString m_checktime;
};
