/*
 * Fills the form from a CheckUser in setUser(), compares the fields back in hasChanges(), and
 * writes them into the person in apply(), which both OK and a Save answer in reject() go through.
 * m_shownBirthday holds the date of birth text as last shown, so hasChanges() and apply() compare
 * text with text, and a date left untouched is never parsed again. apply() refreshes that text
 * after writing. Without a user, OK accepts without writing and reject() closes without asking.
 */
#include "ui/common/EditDlg.h"
#include "ui_EditDlg.h"

#include "records/CheckHelper.h"
#include "records/CheckUser.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/PatientFieldReader.h"

#include <QLocale>
#include <QPushButton>

EditDlg::EditDlg(QWidget *parent) : QDialog(parent), ui(new Ui::EditDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->dateeditBirthday->setLocale(QLocale());
    ui->dateeditBirthday->setPlaceholderText(PatientFieldReader().birthdayForms());
    ui->dateeditBirthday->setToolTip(PatientFieldReader().birthdayForms());
    ui->comboxSex->addItem(tr("Male"));
    ui->comboxSex->addItem(tr("Female"));
    ui->editName->setMaxLength(24);
    ui->editRemarks->setStyleSheet(QStringLiteral("background-color:white"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // Cancel is the user's own choice to drop the changes: no question.
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, [this] { done(Rejected); });
}

EditDlg::~EditDlg()
{
    delete ui;
}

void EditDlg::setUser(CheckUser *user)
{
    m_user = user;
    if (!user)
        return;
    ui->editPatientID->setText(user->medicalid());
    ui->editName->setText(user->name());
    // An unknown sex (neither 0 nor 1) selects nothing and is kept unless the user picks one.
    const int sex = user->sex();
    ui->comboxSex->setCurrentIndex(sex == 0 || sex == 1 ? sex : -1);
    // An unknown birthday is an empty field and stays unknown unless the user types one.
    m_shownBirthday = CheckHelper::birthdayText(*user);
    ui->dateeditBirthday->setText(m_shownBirthday);
    ui->editRemarks->setPlainText(user->remarks());
}

void EditDlg::showPatientID(bool show)
{
    ui->labelID->setVisible(show);
    ui->editPatientID->setVisible(show);
    ui->labelBirthday->setVisible(!show);
    ui->dateeditBirthday->setVisible(!show);
    m_birthdayShown = !show;
    if (show) {
        ui->editPatientID->setMaxLength(20);
        ui->editName->setMaxLength(20);
    }
}

bool EditDlg::hasChanges() const
{
    if (!m_user)
        return false;
    const int sex = m_user->sex();
    // Uses the same mapping as setUser(), so an unknown sex shown as no selection (-1) does not
    // count as a change.
    const int shownSex = sex == 0 || sex == 1 ? sex : -1;
    return ui->editPatientID->text() != m_user->medicalid() ||
           ui->editName->text() != m_user->name() || ui->comboxSex->currentIndex() != shownSex ||
           ui->dateeditBirthday->text() != m_shownBirthday ||
           ui->editRemarks->toPlainText() != m_user->remarks();
}

void EditDlg::reject()
{
    if (hasChanges()) {
        // Save is the default button, so Enter saves.
        const auto answer = DialogSeam::messageBox(
            this, QMessageBox::Question, tr("Edit"), tr("Save the changes?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
        if (answer == QMessageBox::Cancel)
            return;
        // A Save whose apply() fails keeps the dialog open behind apply()'s warning; only Discard
        // reaches QDialog::reject().
        if (answer == QMessageBox::Save) {
            if (apply())
                accept();
            return;
        }
    }
    QDialog::reject();
}

void EditDlg::on_buttonBox_accepted()
{
    if (apply())
        accept();
}

bool EditDlg::apply()
{
    if (!m_user)
        return true;
    const PatientFieldReader reader;
    QDate birthday;
    // A date of birth left as shown is not read again (its text is the program's own form).
    const bool birthdayTyped = m_birthdayShown && ui->dateeditBirthday->text() != m_shownBirthday;
    // birthdayTyped is false while showPatientID(true) hides the row, so a hidden field is never
    // read.
    if (birthdayTyped && !reader.readBirthday(ui->dateeditBirthday->text(), &birthday)) {
        DialogSeam::messageBox(this, QMessageBox::Warning, tr("Edit"), reader.birthdayRefused());
        ui->dateeditBirthday->setFocus();
        ui->dateeditBirthday->selectAll();
        return false;
    }
    m_user->setMedicalid(ui->editPatientID->text());
    m_user->setName(ui->editName->text());
    // Index -1 (nothing picked) leaves the person's sex as it was.
    if (ui->comboxSex->currentIndex() >= 0)
        m_user->setSex(ui->comboxSex->currentIndex());
    if (birthdayTyped)
        m_user->setBirthday(birthday.isValid() ? birthday : QDate(1900, 1, 1));
    m_user->setRemarks(ui->editRemarks->toPlainText());
    m_user->setIsEmpty(false);
    // Refreshed so that a later hasChanges() compares against the text of the value just written.
    m_shownBirthday = CheckHelper::birthdayText(*m_user);
    emit updateUser();
    return true;
}
