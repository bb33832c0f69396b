#pragma once

#include <QDialog>

class CheckUser;

namespace Ui {
class EditDlg;
}

// Edits the person printed on a report: name, patient id, gender, date of birth, remarks.
// OK writes the fields back into the person and emits updateUser(); storing the person is
// the caller's work. Cancel leaves the person untouched. A sex or birthday that is not known
// stays unknown unless the user chooses one.
class EditDlg : public QDialog
{
    Q_OBJECT
public:
    explicit EditDlg(QWidget *parent = nullptr);
    ~EditDlg() override;

    // The person to edit (not owned; must outlive the dialog's use).
    void setUser(CheckUser *user);
    // true for persons of the extended user list: patient id row, no date of birth row.
    void showPatientID(bool show);

signals:
    void updateUser();

private slots:
    void on_buttonBox_accepted();

private:
    Ui::EditDlg *ui;
    CheckUser *m_user = nullptr;
    bool m_birthdayEdited = false; // the user changed the date since setUser()
};
