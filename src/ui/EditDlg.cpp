/*
 * Fills a form from a CheckUser in setUser() and writes it back only when OK is pressed. setUser()
 * also bounds the date edit to 1 January 1900 through today, even when the person is null. A flag
 * set by any date change tells a chosen birthday apart from the placeholder date shown when there
 * is none.
 */
#include "ui/EditDlg.h"
#include "ui_EditDlg.h"

#include "records/CheckUser.h"

#include <QDateEdit>
#include <QLocale>
#include <QPushButton>

namespace {
// The earliest date the birthday edit accepts.
const QDate NoBirthday(1900, 1, 1);
const QDate ShownForNoBirthday(2000, 1, 1);
} // namespace

EditDlg::EditDlg(QWidget *parent) : QDialog(parent), ui(new Ui::EditDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->dateeditBirthday->setLocale(QLocale());
    ui->dateeditBirthday->setDisplayFormat(QStringLiteral("MMM d, yyyy"));
    ui->comboxSex->addItem(tr("Male"));
    ui->comboxSex->addItem(tr("Female"));
    ui->editName->setMaxLength(24);
    ui->editRemarks->setStyleSheet(QStringLiteral("background-color:white"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    // This also fires when setUser() sets the date, which is why setUser() clears the flag right
    // after.
    connect(ui->dateeditBirthday, &QDateEdit::dateChanged, this,
            [this] { m_birthdayEdited = true; });
}

EditDlg::~EditDlg()
{
    delete ui;
}

void EditDlg::setUser(CheckUser *user)
{
    m_user = user;
    ui->dateeditBirthday->setDateRange(NoBirthday, QDate::currentDate());
    if (!user)
        return;
    ui->editPatientID->setText(user->medicalid());
    ui->editName->setText(user->name());
    // An unknown sex (neither 0 nor 1) selects nothing and is kept unless the user picks one.
    const int sex = user->sex();
    // Index 0 is Male and 1 is Female, in the order the constructor added them.
    ui->comboxSex->setCurrentIndex(sex == 0 || sex == 1 ? sex : -1);
    // An unknown birthday starts the date edit at 1 January 2000 and stays unknown unless
    // the user picks a date.
    ui->dateeditBirthday->setDate(user->hasBirthday() ? user->birthday() : ShownForNoBirthday);
    m_birthdayEdited = false;
    ui->editRemarks->setPlainText(user->remarks());
}

void EditDlg::showPatientID(bool show)
{
    ui->labelID->setVisible(show);
    ui->editPatientID->setVisible(show);
    ui->labelBirthday->setVisible(!show);
    ui->dateeditBirthday->setVisible(!show);
    if (show) {
        // Lowers the name limit from 24 to 20; a later call with false leaves it at 20.
        ui->editPatientID->setMaxLength(20);
        ui->editName->setMaxLength(20);
    }
}

void EditDlg::on_buttonBox_accepted()
{
    if (!m_user)
        return;
    m_user->setMedicalid(ui->editPatientID->text());
    m_user->setName(ui->editName->text());
    if (ui->comboxSex->currentIndex() >= 0)
        m_user->setSex(ui->comboxSex->currentIndex());
    // A person without a birthday whose date was never touched keeps no birthday, even though the
    // edit shows 1 January 2000.
    if (m_user->hasBirthday() || m_birthdayEdited)
        m_user->setBirthday(ui->dateeditBirthday->date());
    m_user->setRemarks(ui->editRemarks->toPlainText());
    // Any accepted edit marks the person as filled in, even when every field was left empty.
    m_user->setIsEmpty(false);
    emit updateUser();
}
