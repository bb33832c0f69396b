/*
 * Loads one recording into the shared HolterReport and shows its patient, recording data and
 * statistics. It also lists the minutes that match the ticked screening boxes. Every action checks
 * m_report, which only a successful setRecording sets. The patient fields go through a read-only
 * and editing cycle in setEditing: the edit button first unlocks them, then saves through save()
 * and locks them again. Once saved or found in the database, m_reportUser is shown in place of
 * m_patient, and closing with unsaved edits goes through confirmClose.
 */
#include "holter/widgets/SummaryDlg.h"
#include "ui_SummaryDlg.h"

#include "ui/common/ScreenFit.h"

#include "records/CheckHelper.h"

#include "base/ConfigHelper.h"
#include "base/LocaleFormats.h"
#include "export/EdfEquipment.h"
#include "export/HolterEdfBuilder.h"
#include "holter/HolterReport.h"
#include "holter/mySingleton.h"
#include "holter/widgets/EcgDetailDlg.h"
#include "holter/widgets/HolterReportViewer.h"
#include "holter/widgets/ViewAllEcgDlg.h"
#include "records/FilePlacement.h"
#include "store/DbOperator.h"
#include "store/RecordFiles.h"
#include "ui/common/DeletedRecord.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/PatientFieldReader.h"
#include "ui/common/SaveMessage.h"

#include <QLocale>
#include <QStandardItemModel>

namespace {

// setEditing applies the grey style to read-only fields and the white style to editable ones.
const char *const ReadOnlyStyle = "background-color: #F0F0F0";
const char *const EditStyle = "background-color:white";

} // namespace

SummaryDlg::SummaryDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::SummaryDlg), m_strips(new QStandardItemModel(this))
{
    ui->setupUi(this);
    ScreenFit::apply(this, size());
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    ui->listViewStrips->setModel(m_strips);
    ui->listViewStrips->setAccessibleName(tr("ECG strips"));
    connect(ui->listViewStrips, &QListView::clicked, this, &SummaryDlg::onClickStripsItem);
    // Each screening box rebuilds the whole strip list; the toggled state itself is ignored.
    for (QCheckBox *box :
         {ui->checkBoxHR120, ui->checkBoxHR50, ui->checkBoxQRS120, ui->checkBoxQTc480,
          ui->checkBoxPVCs2, ui->checkBoxIrregularRR, ui->checkBoxPause})
        connect(box, &QCheckBox::toggled, this, &SummaryDlg::onCheckboxStateChanged);
    ui->labelStrips->setText(tr("%n strips found", nullptr, 0));
    for (QLineEdit *edit :
         {ui->editName, ui->editID, ui->editGender, ui->editBirth, ui->editPhysician})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_changed = true; });
    // QPlainTextEdit has no textEdited, and textChanged also fires on setPlainText(). So only
    // changes made while editing are counted.
    for (QPlainTextEdit *edit : {ui->editIndication, ui->editRemarks})
        connect(edit, &QPlainTextEdit::textChanged, this, [this] {
            if (m_editing)
                m_changed = true;
        });
    ui->editBirth->setPlaceholderText(PatientFieldReader().birthdayForms());
    ui->editGender->setPlaceholderText(PatientFieldReader().genderForms());
    // Starts read-only with m_changed cleared.
    setEditing(false);
    // Nothing to edit until a recording is loaded.
    ui->btnEdit->setEnabled(false);
}

SummaryDlg::~SummaryDlg()
{
    delete ui;
}

bool SummaryDlg::setRecording(const CheckUser &patient, const QString &sn, const QString &checktime)
{
    m_patient = patient;
    // The flow id keys the recording's report patient block in the database.
    m_flowid = DbOperator::flowid(checktime, sn);
    m_sn = sn;
    m_checktime = checktime;
    HolterReport *shared = mySingleton::instance()->holterReport();
    const RecordFiles::Lookup file = RecordFiles::find(sn, checktime);
    // Cleared so that a successful load leaves no error from an earlier call.
    m_loadError.clear();
    // A file the record lacks is looked for where the data directory keeps it, for the
    // loader's own words.
    const QString path =
        file.found()
            ? file.path
            : FilePlacement::deviceFolder(ConfigHelper::instance()->dataDir(), sn) + checktime;
    // A failed lookup short-circuits, so load() is not tried at all.
    if (file.state == RecordFiles::Lookup::Failed || !shared->load(path)) {
        // A file that cannot be had now says why (the lost connection, the moved folder).
        m_loadError = file.state == RecordFiles::Lookup::Failed
                          ? RecordFiles::failureText(m_flowid, file)
                      : DeletedRecord::isGone(sn, checktime) ? DeletedRecord::text()
                                                             : shared->errorString();
        // An empty summary is not a patient: saving it would blank the stored one.
        ui->btnEdit->setEnabled(false);
        ui->btnEdit->setToolTip(tr("The recording could not be read; its patient information "
                                   "cannot be edited."));
        ui->labelStrips->setText(tr("The recording could not be read."));
        return false;
    }
    // m_report is set only after a successful load, which is what every later guard relies on.
    m_report = shared;
    ui->btnEdit->setEnabled(true);
    m_reportUser = DbOperator::instance()->queryReportUser(m_flowid);
    // The report gets the person and the report patient block, or the person twice when no block
    // was saved.
    m_report->setUsers(m_patient, m_reportUser.isEmpty() ? m_patient : m_reportUser);
    fill();
    return true;
}

void SummaryDlg::fill()
{
    fillPatient();
    const QDateTime start = m_report->startTime();
    ui->editRecordDate->setText(LocaleFormats().date(start.date()));
    ui->editStartTime->setText(start.toString(QStringLiteral("HH:mm")));
    ui->editTotalTime->setText(m_report->durationText());
    ui->editLead->setText(m_report->leadText());
    ui->editStrips->setText(tr("%1 (1 minute)").arg(m_report->minuteCount()));
    ui->editMaxHR->setText(m_report->maxHrText());
    ui->editMinHR->setText(m_report->minHrText());
    ui->editAvgHR->setText(m_report->avgHrText());
    ui->editQRS->setText(m_report->qrsCountText());
    ui->editPVCs->setText(m_report->pvcCountText());
    ui->editPause->setText(tr("%n Strips", nullptr, m_report->pauseCount()));
    ui->editMean->setText(QStringLiteral("%1 ms").arg(m_report->meanText()));
    ui->editSdnn->setText(QStringLiteral("%1 ms").arg(m_report->sdnnText()));
    ui->editRmssd->setText(QStringLiteral("%1 ms").arg(m_report->rmssdText()));
    ui->editPnn50->setText(LocaleFormats().percent(m_report->pnn50Text()));
    // Ends by screening with the boxes as they stand, so the list matches the newly loaded
    // recording.
    onCheckboxStateChanged(false);
}

void SummaryDlg::fillPatient()
{
    const CheckUser &user = m_reportUser.isEmpty() ? m_patient : m_reportUser;
    ui->editName->setText(user.name());
    ui->editID->setText(user.medicalid());
    ui->editGender->setText(user.sexText());
    ui->editBirth->setText(CheckHelper::birthdayText(user));
    ui->editPhysician->setText(user.physician());
    ui->editIndication->setPlainText(user.indication());
    ui->editRemarks->setPlainText(user.remarks());
    // setText() leaves the cursor at the end: a field narrower than its text (a large font)
    // would show the end of a name and cut its beginning.
    for (QLineEdit *edit :
         {ui->editName, ui->editID, ui->editGender, ui->editBirth, ui->editPhysician})
        edit->setCursorPosition(0);
}

void SummaryDlg::setEditing(bool editing)
{
    m_editing = editing;
    // Each switch, in either direction, starts again with no recorded change.
    m_changed = false;
    const QString style = QLatin1String(editing ? EditStyle : ReadOnlyStyle);
    for (QLineEdit *edit :
         {ui->editName, ui->editID, ui->editGender, ui->editBirth, ui->editPhysician}) {
        edit->setReadOnly(!editing);
        edit->setStyleSheet(style);
    }
    for (QPlainTextEdit *edit : {ui->editIndication, ui->editRemarks}) {
        edit->setReadOnly(!editing);
        edit->setStyleSheet(style);
    }
    // One button serves as both edit and save; its tooltip and icon tell which it does now.
    ui->btnEdit->setToolTip(editing ? tr("Save") : tr("Edit"));
    ui->btnEdit->setIcon(QIcon(editing ? QStringLiteral(":/save") : QStringLiteral(":/edit")));
}

void SummaryDlg::on_btnEdit_clicked()
{
    if (!m_report) {
        DialogSeam::messageBox(this, QMessageBox::Warning, tr("Message"),
                               tr("The recording could not be read; its patient information "
                                  "cannot be edited."));
        return;
    }
    // The first click only unlocks the fields; saving happens on the next click.
    if (!m_editing) {
        setEditing(true);
        return;
    }
    QString refused;
    if (!save(&refused)) {
        // The typed texts stay in the fields, so nothing is lost.
        DialogSeam::messageBox(this, QMessageBox::Warning, tr("Message"),
                               refused.isEmpty() ? tr("The patient information could not be saved.")
                                                 : refused);
        return;
    }
    // Emitted while the store already holds the new block, so listeners such as the record list
    // can reread it.
    emit userInfoChanged();
    setEditing(false);
}

bool SummaryDlg::save(QString *refused)
{
    if (!m_report)
        return false;
    // Starts from the record on show, so the fields this form does not cover are carried over
    // unchanged.
    CheckUser user = m_reportUser.isEmpty() ? m_patient : m_reportUser;
    const PatientFieldReader reader;
    int sex = CheckUser::UnknownSex;
    // Gender is checked before birthday. The first field refused gets the focus and sets the
    // message, and nothing is stored.
    if (!reader.readSex(ui->editGender->text(), &sex)) {
        *refused = reader.genderRefused();
        ui->editGender->setFocus();
        return false;
    }
    QDate birthday;
    if (!reader.readBirthday(ui->editBirth->text(), &birthday)) {
        *refused = reader.birthdayRefused();
        ui->editBirth->setFocus();
        return false;
    }
    user.setName(ui->editName->text());
    user.setMedicalid(ui->editID->text());
    user.setSex(sex);
    // A birthday the reader accepted but left invalid is stored as 1 January 1900.
    user.setBirthday(birthday.isValid() ? birthday : QDate(1900, 1, 1));
    user.setPhysician(ui->editPhysician->text());
    user.setIndication(ui->editIndication->toPlainText());
    user.setRemarks(ui->editRemarks->toPlainText());
    // Marked as not empty so the next isEmpty() checks prefer this block over m_patient.
    user.setIsEmpty(false);
    if (!DeletedRecord::saveReportUser(m_sn, m_checktime, user, refused))
        return false;
    m_reportUser = user;
    // The fields show what was stored, in the program's own forms.
    fillPatient();
    if (m_report)
        m_report->setUsers(m_patient, m_reportUser);
    return true;
}

// Esc and the window's close button both come here (QDialog::closeEvent calls reject()).
void SummaryDlg::reject()
{
    if (!confirmClose())
        return;
    QDialog::reject();
}

bool SummaryDlg::confirmClose()
{
    if (!hasUnsavedChanges())
        return true;
    // Save is the default answer.
    const auto answer = DialogSeam::messageBox(
        this, QMessageBox::Question, tr("Message"), tr("Save the changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Discard)
        return true;
    on_btnEdit_clicked(); // saves; on failure the user was told and editing goes on
    // Editing ends only after a successful save, so m_editing tells whether the window may close.
    return !m_editing;
}

void SummaryDlg::onCheckboxStateChanged(bool)
{
    m_strips->clear();
    if (!m_report)
        return;
    // An unticked numeric criterion is passed as -1 and a ticked one as its threshold; the two
    // remaining boxes go in as plain booleans. The argument order is not the order of the boxes in
    // the constructor: 50 comes before 120.
    const std::vector<qint32> found = m_report->screen(
        ui->checkBoxHR50->isChecked() ? 50 : -1, ui->checkBoxHR120->isChecked() ? 120 : -1,
        ui->checkBoxQRS120->isChecked() ? 120 : -1, ui->checkBoxQTc480->isChecked() ? 480 : -1,
        ui->checkBoxPVCs2->isChecked() ? 2 : -1, ui->checkBoxIrregularRR->isChecked(),
        ui->checkBoxPause->isChecked());
    const LocaleFormats formats;
    for (qint32 minute : found) {
        auto *item = new QStandardItem(formats.dateTimeWithEnglishPattern(
            m_report->minuteStart(minute), QStringLiteral("d-MMM-yyyy HH:mm")));
        item->setEditable(false);
        // The minute index is kept in the item, so a click does not have to parse the displayed
        // text.
        item->setData(minute, MinuteRole);
        m_strips->appendRow(item);
    }
    ui->labelStrips->setText(tr("%n strips found", nullptr, int(found.size())));
}

void SummaryDlg::onClickStripsItem(const QModelIndex &index)
{
    if (!m_report || !index.isValid())
        return;
    // The minute index travels with the item; its text is for reading only.
    const int minute = index.data(MinuteRole).toInt();
    // Each click makes a new modal dialog that deletes itself when closed.
    auto *detail = new EcgDetailDlg(this);
    detail->setAttribute(Qt::WA_DeleteOnClose);
    detail->setModal(true);
    detail->setRecording(m_report, m_report->minuteStart(minute));
    detail->show();
}

void SummaryDlg::on_btnViewEcg_clicked()
{
    if (!m_report)
        return;
    auto *view = new ViewAllEcgDlg(this);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setModal(true);
    view->setRecording(m_report);
    view->show();
}

void SummaryDlg::on_btnReprot_clicked()
{
    // Pending edits are saved first, so the report shows the stored patient.
    if (m_editing) {
        on_btnEdit_clicked();
        if (m_editing)
            return; // not saved: the user keeps the fields and was told
    }
    if (!m_report)
        return;
    auto *viewer = new HolterReportViewer(this);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setModal(true);
    viewer->setRecording(m_report);
    viewer->show();
}

void SummaryDlg::on_btnEdf_clicked()
{
    if (!m_report)
        return;
    // The first 14 characters of the flow id are used as the start time and the rest as the serial
    // number.
    const QString sn = m_flowid.mid(14);
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Export EDF+"),
        OutputFileDialog::defaultName(sn, m_flowid.left(14), QStringLiteral("edf")),
        tr("EDF+ File(*.edf)"), QStringLiteral("edf"));
    if (path.isEmpty())
        return;
    QString error;
    if (HolterEdfBuilder::write(path, *m_report, EdfEquipment::of(sn), &error))
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void SummaryDlg::on_editIndication_textChanged()
{
    limitLength(ui->editIndication);
}

void SummaryDlg::on_editRemarks_textChanged()
{
    limitLength(ui->editRemarks);
}

void SummaryDlg::limitLength(QPlainTextEdit *edit)
{
    // characterCount() includes the document's closing paragraph separator, hence the -1. For
    // example, pasting 10 characters into 395 gives 406, and 406 - 1 - 400 leaves a surplus of 5.
    const int surplus = edit->document()->characterCount() - 1 - MaxTextLength;
    if (surplus <= 0)
        return;
    // The surplus is what was just typed or pasted: the characters before the cursor.
    QTextCursor cursor = edit->textCursor();
    const int end = cursor.position();
    // With the cursor at 300 after that paste, 295 to 300 is removed and the text is back at 400.
    const int begin = qMax(0, end - surplus);
    cursor.setPosition(begin);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    edit->setTextCursor(cursor);
    // A cursor too near the start to take it all: the rest comes off the end.
    if (edit->document()->characterCount() - 1 > MaxTextLength) {
        const QString text = edit->toPlainText().left(MaxTextLength);
        // Blocks textChanged so that setPlainText() does not call limitLength again.
        const QSignalBlocker block(edit);
        edit->setPlainText(text);
        cursor = edit->textCursor();
        cursor.setPosition(begin);
        edit->setTextCursor(cursor);
    }
}
