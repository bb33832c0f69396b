#pragma once

#include <QDialog>

class CheckUser;

namespace Ui {
class EditDlg;
}

// Edits the person printed on a report: name, patient id, gender, date of birth, remarks.
// OK writes the fields back into the person and emits updateUser(); storing the person is
// the caller's work. Cancel leaves the person untouched. A sex or birthday that is not known
// stays unknown unless the user gives one.
//
// The date of birth is typed (PatientFieldReader reads every form the program shows); an
// unknown one is an empty field. A date that cannot be read keeps the dialog open with a
// message naming the forms it takes; nothing is stored as something else. Closing the
// window or pressing Esc with changes asks "Save the changes?".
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

    // Whether a field differs from the person as setUser() showed it.
    bool hasChanges() const;

public slots:
    // Esc and the window's close button: asks before changes are dropped.
    void reject() override;

signals:
    void updateUser();

private slots:
    void on_buttonBox_accepted();

private:
    // Writes the fields into the person; false (with a message) when one cannot be read.
    bool apply();

    Ui::EditDlg *ui;
    CheckUser *m_user = nullptr;
    bool m_birthdayShown = true; // the date of birth row is part of the form
    QString m_shownBirthday;     // the date of birth text as setUser() filled it
};
