/*
 * Tests the Holter summary dialog, the minute detail dialog, the paged full-recording view and the
 * ways each one opens another, using recordings built in memory with HolterFileBuilder. The
 * summary tests write the built bytes to the data-directory file for serial HV0001 and check time
 * 20160603100000, then open SummaryDlg on that file. The detail, ruler and page tests instead
 * parse the bytes straight into a HolterReport owned by the fixture. init empties tb_reportuser
 * before each test, so a patient block saved by one test never shows in the next. Message boxes
 * and file dialogs go through DialogSeam: answers are queued before the click that raises them,
 * and the recorded requests are checked afterwards.
 */
#include "HolterFileBuilder.h"
#include "LanguageScope.h"

#include "base/ConfigHelper.h"
#include "holter/HolterReport.h"
#include "holter/widgets/CursorButton.h"
#include "holter/widgets/DetailReportReview.h"
#include "holter/widgets/EcgDetailDlg.h"
#include "holter/widgets/HolterReportViewer.h"
#include "holter/widgets/PageEdit.h"
#include "holter/widgets/RecordingPageWidget.h"
#include "holter/widgets/SummaryDlg.h"
#include "holter/widgets/TimeButton.h"
#include "holter/widgets/ViewAllEcgDlg.h"
#include "store/DbOperator.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <edflib.h>

namespace {

// The recording's file is dataDir/Sn/Checktime, and its tb_reportuser flowid is the check time
// followed by the serial (see editingSavesReportPatient).
const QString Sn = QStringLiteral("HV0001");
const QString Checktime = QStringLiteral("20160603100000");

// Looks a child up by object name and returns null when none matches, so callers dereference only
// names the dialog is expected to have.
template <class T> T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Tries a line edit, then a label, then a plain text edit. A name that matches none gives "<no
// name>", so a comparison fails with the missing name in its message.
QString text(QObject *parent, const char *name)
{
    if (auto *edit = child<QLineEdit>(parent, name))
        return edit->text();
    if (auto *label = child<QLabel>(parent, name))
        return label->text();
    if (auto *plain = child<QPlainTextEdit>(parent, name))
        return plain->toPlainText();
    return QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// A 16-minute recording of 2016-06-03 10:00:00 with known statistics and minute values.
HolterFileBuilder recording(int minutes = 16, int extraSeconds = 0)
{
    // extraSeconds adds a part-minute after the whole minutes, as in the 15.5-minute row of
    // pages_data.
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(minutes, extraSeconds);
    b.lead = 1;
    b.maxHr = 131;
    b.minHr = 48;
    b.avgHr = 72;
    b.qrsCount = 5000;
    // summaryFields expects this PVC count to show as "--", and this RMSSD to show as "-- ms".
    b.pvcCount = 65535;
    b.mean = 833;
    b.sdnn = 48;
    b.rmssd = 0xFFFFFFFF;
    b.pnn50 = 12;
    // The edits below touch minutes 1 to 5, so only recordings of at least 6 minutes get them;
    // recording(3) keeps three plain minutes.
    if (minutes >= 6) {
        // Exactly 50 puts minute 1 in the HR50 screen.
        b.minutes[1].heartRate = 50;
        b.minutes[2].flags = 0x4800; // pause and irregular
        // detailMinuteValues expects this heart rate and QT to show as "--"; the HR120 screen also
        // leaves minute 3 out despite 9999.
        b.minutes[3].heartRate = 9999;
        b.minutes[3].qt = 65535;
        // The summary pause count and the detail labels both ignore this minute, even though the
        // pause bits are set.
        b.minutes[4].flags = 0xFFFFFFFF | 0x4800;
        // Minute 5 falls in both the HR120 and the PVCs2 screens.
        b.minutes[5].heartRate = 120;
        b.minutes[5].pvc = 2;
    }
    return b;
}

CheckUser patient()
{
    // Sex 1 shows as "Female", and the birthday is stored as 19700506.
    CheckUser u;
    u.setUserid(Sn + QStringLiteral("Ann"));
    u.setName(QStringLiteral("Ann"));
    u.setMedicalid(QStringLiteral("MED-7"));
    u.setSex(1);
    u.setBirthday(QDate(1970, 5, 6));
    u.setIsEmpty(false);
    return u;
}

// A handle's centre: its position plus half its size.
QPoint centre(const QWidget *handle)
{
    return handle->pos() + QPoint(handle->width() / 2, handle->height() / 2);
}

// The local position is mapped from the global one; a release reports NoButton as held because the
// left button has just come up.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global)
{
    QMouseEvent event(type, w->mapFromGlobal(global), global, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, so a handle's new position can be read as soon as drag returns.
    QApplication::sendEvent(w, &event);
}

// Drags a handle by delta pixels with the left button.
void drag(QWidget *handle, const QPoint &delta)
{
    // Presses 5 px inside the handle; the move and release use global points, so they stay right
    // while the handle moves under them.
    const QPoint start = handle->mapToGlobal(QPoint(5, 5));
    sendMouse(handle, QEvent::MouseButtonPress, start);
    sendMouse(handle, QEvent::MouseMove, start + delta);
    sendMouse(handle, QEvent::MouseButtonRelease, start + delta);
}

} // namespace

// The fixture keeps only the recording path; the dialogs and reports are made per test.
class TestHolterViews : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void summaryFields();
    void summaryOfMissingFileStaysEmpty();
    void summaryOfDamagedRecordingShowsNoValues_data();
    void summaryOfDamagedRecordingShowsNoValues();
    void summaryCountsStripsOfADay();
    void screeningLists();
    void stripOpensItsMinute();
    void editingSavesReportPatient();
    void refusedSaveKeepsEditing();
    void typedPatientFields_data();
    void typedPatientFields();
    void closingWithUnsavedChangesAsks_data();
    void closingWithUnsavedChangesAsks();
    void textLimit_data();
    void textLimit();
    void detailMinuteValues_data();
    void detailMinuteValues();
    void detailMinuteNavigation();
    void detailStripNavigation();
    void detailPrintOpensStripReport();
    void ruler();
    void pages_data();
    void pages();
    void pageEdit();
    void timeButtonOpensDetail();
    void summaryOpensFullRecording();
    void summaryOpensReport();
    void summaryExportsEdf();

private:
    // Writes the builder's bytes to m_path for SummaryDlg to load.
    void writeRecording(const HolterFileBuilder &b);
    // Returns a shown summary that deletes itself on close.
    SummaryDlg *openSummary(const HolterFileBuilder &b);
    // Parses without touching the disk; returns null when the parse fails.
    HolterReport *loadReport(const HolterFileBuilder &b);
    QString m_path;
};

void TestHolterViews::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    vexa::initUiResources();
    // Every summary test reads or writes the database, so nothing can run without it.
    QVERIFY(DbOperator::instance()->openDatabase());
    QDir().mkpath(ConfigHelper::instance()->dataDir() + QLatin1Char('/') + Sn);
    // The same path is rewritten by every summary test.
    m_path =
        ConfigHelper::instance()->dataDir() + QLatin1Char('/') + Sn + QLatin1Char('/') + Checktime;
}

void TestHolterViews::init()
{
    // The delete's result is not checked.
    QSqlQuery(DbOperator::instance()->connection())
        .exec(QStringLiteral("delete from tb_reportuser"));
}

void TestHolterViews::writeRecording(const HolterFileBuilder &b)
{
    QFile file(m_path);
    // Truncate makes a shorter recording fully replace a longer one written earlier, and the size
    // check catches a short write.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(b.bytes()) == b.bytes().size());
}

SummaryDlg *TestHolterViews::openSummary(const HolterFileBuilder &b)
{
    writeRecording(b);
    auto *dlg = new SummaryDlg;
    // A close deletes the dialog; closingWithUnsavedChangesAsks watches it through a QPointer for
    // that reason.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // The result of setRecording is ignored here; tests that expect a failed load call it
    // directly.
    dlg->setRecording(patient(), Sn, Checktime);
    dlg->show();
    return dlg;
}

HolterReport *TestHolterViews::loadReport(const HolterFileBuilder &b)
{
    // The report is parented to the fixture, so it lives until the test object goes, even when the
    // parse fails and null is returned.
    auto *report = new HolterReport(this);
    if (!report->parse(b.bytes()))
        return nullptr;
    return report;
}

void TestHolterViews::summaryFields()
{
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    QCOMPARE(text(dlg.data(), "editName"), QStringLiteral("Ann"));
    QCOMPARE(text(dlg.data(), "editID"), QStringLiteral("MED-7"));
    // Sex code 1 from patient() reads "Female".
    QCOMPARE(text(dlg.data(), "editGender"), QStringLiteral("Female"));
    QCOMPARE(text(dlg.data(), "editBirth"), QStringLiteral("May 6, 1970"));
    QCOMPARE(text(dlg.data(), "editRecordDate"), QStringLiteral("Jun 3, 2016"));
    QCOMPARE(text(dlg.data(), "editStartTime"), QStringLiteral("10:00"));
    // Sixteen whole minutes read "16m0s", while a full day reads "24h0m" (see
    // summaryCountsStripsOfADay).
    QCOMPARE(text(dlg.data(), "editTotalTime"), QStringLiteral("16m0s"));
    QCOMPARE(text(dlg.data(), "editLead"), QStringLiteral("CC5"));
    QCOMPARE(text(dlg.data(), "editStrips"), QStringLiteral("16 (1 minute)"));
    QCOMPARE(text(dlg.data(), "editMaxHR"), QStringLiteral("131"));
    QCOMPARE(text(dlg.data(), "editMinHR"), QStringLiteral("48"));
    QCOMPARE(text(dlg.data(), "editAvgHR"), QStringLiteral("72"));
    QCOMPARE(text(dlg.data(), "editQRS"), QStringLiteral("5000"));
    QCOMPARE(text(dlg.data(), "editPVCs"), QStringLiteral("--"));
    // Minute 2 has the pause flag; minute 4's flags are "no data".
    QCOMPARE(text(dlg.data(), "editPause"), QStringLiteral("1 Strips"));
    QCOMPARE(text(dlg.data(), "editMean"), QStringLiteral("833 ms"));
    QCOMPARE(text(dlg.data(), "editSdnn"), QStringLiteral("48 ms"));
    QCOMPARE(text(dlg.data(), "editRmssd"), QStringLiteral("-- ms"));
    QCOMPARE(text(dlg.data(), "editPnn50"), QStringLiteral("12%"));
    // No screening box is checked yet, so no strip is listed.
    QCOMPARE(text(dlg.data(), "labelStrips"), QStringLiteral("0 strips found"));
    QVERIFY(child<QLineEdit>(dlg.data(), "editName")->isReadOnly());
}

void TestHolterViews::summaryOfMissingFileStaysEmpty()
{
    // Without the file, setRecording returns false and no report exists.
    QFile::remove(m_path);
    SummaryDlg dlg;
    QVERIFY(!dlg.setRecording(patient(), Sn, Checktime));
    QVERIFY(!dlg.report());
    QCOMPARE(text(&dlg, "editName"), QString());
    QCOMPARE(text(&dlg, "editMaxHR"), QString());
    // Screening without a report adds no rows.
    child<QCheckBox>(&dlg, "checkBoxPause")->setChecked(true);
    QCOMPARE(dlg.stripModel()->rowCount(), 0);

    // Nothing to edit: an empty summary is never stored as the recording's patient.
    auto *edit = child<QPushButton>(&dlg, "btnEdit");
    // The edit button is disabled and carries a tooltip that explains why.
    QVERIFY(!edit->isEnabled());
    QVERIFY(!edit->toolTip().isEmpty());
    DialogSeam::clear();
    DialogSeam::queueAnswer(QMessageBox::Ok);
    // Calling the slot directly gets past the disabled button; it still only shows one message,
    // never enters editing and stores no row.
    dlg.on_btnEdit_clicked();
    QCOMPARE(DialogSeam::requests().size(), 1);
    QVERIFY(!dlg.isEditing());
    QSqlQuery query(DbOperator::instance()->connection());
    QVERIFY(query.exec(QStringLiteral("select count(*) from tb_reportuser")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 0);
}

void TestHolterViews::summaryOfDamagedRecordingShowsNoValues_data()
{
    QTest::addColumn<quint32>("duration");
    QTest::addColumn<QString>("why");
    // 16 summaries with a pause in minute 4; the wave bytes would read as huge values.
    QTest::newRow("20 minutes claimed, 16 held")
        << quint32(20 * 60)
        << "The Holter recording is damaged: its header claims 20 minutes, the file holds 16.";
    // 0xFFFFFFFF seconds is 4294967295 s, which is 71582788 whole minutes after integer division
    // by 60.
    QTest::newRow("duration 0xFFFFFFFF")
        << quint32(0xFFFFFFFF)
        << "The Holter recording is damaged: its header claims 71582788 minutes, the file holds "
           "16.";
}

void TestHolterViews::summaryOfDamagedRecordingShowsNoValues()
{
    QFETCH(quint32, duration);
    QFETCH(QString, why);
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(16);
    b.minutes[4].flags = 0x4000;
    b.wave = QByteArray(7500 * 2, '\xFC'); // a minute of samples of 0xFCFC
    b.duration = duration;
    writeRecording(b);
    SummaryDlg dlg;
    // When the header does not agree with the file size, the whole load is refused: loadError says
    // why, and even the 16 valid summaries fill no field.
    QVERIFY(!dlg.setRecording(patient(), Sn, Checktime));
    QCOMPARE(dlg.loadError(), why);
    QVERIFY(!dlg.report());
    for (const char *field : {"editStrips", "editTotalTime", "editPause", "editMaxHR"})
        QCOMPARE(text(&dlg, field), QString());
    child<QCheckBox>(&dlg, "checkBoxPause")->setChecked(true);
    QCOMPARE(dlg.stripModel()->rowCount(), 0);
}

void TestHolterViews::summaryCountsStripsOfADay()
{
    // A day by its header and its summaries; no wave.
    HolterFileBuilder b;
    // 86400 s with 1440 default minutes; the time is then given in hours and minutes, "24h0m",
    // instead of "16m0s".
    b.duration = 86400;
    b.minutes.resize(1440);
    QScopedPointer<SummaryDlg> dlg(openSummary(b));
    QCOMPARE(text(dlg.data(), "editStrips"), QStringLiteral("1440 (1 minute)"));
    QCOMPARE(text(dlg.data(), "editTotalTime"), QStringLiteral("24h0m"));
}

void TestHolterViews::screeningLists()
{
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    auto *model = dlg->stripModel();
    // Only minute 1 (HR 50) is listed, not the minutes at 70, so the HR50 limit includes 50.
    child<QCheckBox>(dlg.data(), "checkBoxHR50")->setChecked(true);
    QCOMPARE(model->rowCount(), 1);
    // Items read day-month-year and the minute's start time.
    QCOMPARE(model->item(0)->text(), QStringLiteral("3-Jun-2016 10:01"));
    QCOMPARE(text(dlg.data(), "labelStrips"), QStringLiteral("1 strips found"));

    child<QCheckBox>(dlg.data(), "checkBoxPause")->setChecked(true);
    child<QCheckBox>(dlg.data(), "checkBoxHR120")->setChecked(true);
    child<QCheckBox>(dlg.data(), "checkBoxPVCs2")->setChecked(true);
    QStringList texts;
    QList<int> minutes;
    for (int r = 0; r < model->rowCount(); ++r) {
        texts << model->item(r)->text();
        // MinuteRole carries the minute index apart from the text; stripOpensItsMinute relies on
        // it.
        minutes << model->item(r)->data(SummaryDlg::MinuteRole).toInt();
        QVERIFY(!model->item(r)->isEditable());
    }
    // Four screens give minutes 1, 2 and 5 once each, in minute order; minute 3 (HR 9999) and
    // minute 4 are not listed.
    QCOMPARE(texts, (QStringList{"3-Jun-2016 10:01", "3-Jun-2016 10:02", "3-Jun-2016 10:05"}));
    QCOMPARE(minutes, (QList<int>{1, 2, 5}));
    QCOMPARE(text(dlg.data(), "labelStrips"), QStringLiteral("3 strips found"));

    // Unchecking every box empties the list again.
    for (const char *name : {"checkBoxHR50", "checkBoxPause", "checkBoxHR120", "checkBoxPVCs2"})
        child<QCheckBox>(dlg.data(), name)->setChecked(false);
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(text(dlg.data(), "labelStrips"), QStringLiteral("0 strips found"));
}

void TestHolterViews::stripOpensItsMinute()
{
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    child<QCheckBox>(dlg.data(), "checkBoxHR120")->setChecked(true);
    // The item's text no longer says which minute it is: the minute travels with the item.
    dlg->stripModel()->item(0)->setText(QStringLiteral("not a date"));
    auto *list = child<QListView>(dlg.data(), "listViewStrips");
    const QModelIndex index = dlg->stripModel()->index(0, 0);
    // Clicks the centre of the first item's visual rectangle in the viewport, the way a user
    // would.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    auto *detail = dlg->findChild<EcgDetailDlg *>();
    QVERIFY(detail);
    QVERIFY(detail->isModal());
    // The minute comes from MinuteRole even though the text was replaced.
    QCOMPARE(detail->minuteIndex(), 5);
    QCOMPARE(detail->windowTitle(), QStringLiteral("ECG@10:05"));
}

void TestHolterViews::editingSavesReportPatient()
{
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    QSignalSpy changed(dlg.data(), &SummaryDlg::userInfoChanged);
    auto *edit = child<QPushButton>(dlg.data(), "btnEdit");
    auto *name = child<QLineEdit>(dlg.data(), "editName");
    QCOMPARE(edit->toolTip(), QStringLiteral("Edit"));
    // The first click starts editing and turns the tooltip to "Save"; the second click saves.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(dlg->isEditing());
    QVERIFY(!name->isReadOnly());
    // Editable fields turn white, and read-only fields go back to #F0F0F0.
    QCOMPARE(name->styleSheet(), QStringLiteral("background-color:white"));
    QCOMPARE(edit->toolTip(), QStringLiteral("Save"));

    name->setText(QStringLiteral("Ann Lee"));
    child<QLineEdit>(dlg.data(), "editPhysician")->setText(QStringLiteral("Dr. Ho"));
    // "Male" is stored as sex 0.
    child<QLineEdit>(dlg.data(), "editGender")->setText(QStringLiteral("Male"));
    child<QPlainTextEdit>(dlg.data(), "editIndication")
        ->setPlainText(QStringLiteral("Palpitations"));
    child<QPlainTextEdit>(dlg.data(), "editRemarks")->setPlainText(QStringLiteral("Calm night"));
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(!dlg->isEditing());
    QVERIFY(name->isReadOnly());
    QCOMPARE(name->styleSheet(), QStringLiteral("background-color: #F0F0F0"));
    // One successful save emits userInfoChanged once.
    QCOMPARE(changed.count(), 1);

    QSqlQuery query(DbOperator::instance()->connection());
    // The flowid is the check time followed by the serial.
    QVERIFY(query.exec(
        QStringLiteral("select name, sex, medicalid, physician, indication, remarks, birthday from "
                       "tb_reportuser where flowid = '20160603100000HV0001'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("Ann Lee"));
    QCOMPARE(query.value(1).toInt(), 0);
    QCOMPARE(query.value(2).toString(), QStringLiteral("MED-7"));
    QCOMPARE(query.value(3).toString(), QStringLiteral("Dr. Ho"));
    QCOMPARE(query.value(4).toString(), QStringLiteral("Palpitations"));
    QCOMPARE(query.value(5).toString(), QStringLiteral("Calm night"));
    // The untouched birthday is stored as yyyyMMdd.
    QCOMPARE(query.value(6).toString(), QStringLiteral("19700506"));
    // A single save stores a single row.
    QVERIFY(!query.next());

    // A new summary of the same recording shows the saved block.
    QScopedPointer<SummaryDlg> again(openSummary(recording()));
    QCOMPARE(text(again.data(), "editName"), QStringLiteral("Ann Lee"));
    QCOMPARE(text(again.data(), "editIndication"), QStringLiteral("Palpitations"));
}

void TestHolterViews::refusedSaveKeepsEditing()
{
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    QSignalSpy changed(dlg.data(), &SummaryDlg::userInfoChanged);
    auto *edit = child<QPushButton>(dlg.data(), "btnEdit");
    QTest::mouseClick(edit, Qt::LeftButton);
    child<QLineEdit>(dlg.data(), "editName")->setText(QStringLiteral("Ann Lee"));
    // The store refuses the write: its table is gone for a moment.
    QSqlQuery query(DbOperator::instance()->connection());
    // Renaming the table makes the save fail.
    QVERIFY(query.exec(QStringLiteral("alter table tb_reportuser rename to tb_away")));
    DialogSeam::clear();
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(edit, Qt::LeftButton);
    // The table is restored straight after the click and before any assertion, so a failed check
    // cannot leave later tests without it.
    QVERIFY(query.exec(QStringLiteral("alter table tb_away rename to tb_reportuser")));

    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text,
             QStringLiteral("The patient information could not be saved."));
    QVERIFY(dlg->isEditing());
    QCOMPARE(text(dlg.data(), "editName"), QStringLiteral("Ann Lee"));
    // A refused save emits nothing, and the typed name stays.
    QCOMPARE(changed.count(), 0);
    // Once the store takes it, the same click saves.
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(!dlg->isEditing());
    QCOMPARE(changed.count(), 1);
}

void TestHolterViews::typedPatientFields_data()
{
    // Language (0 English, 1 Turkish, 2 German), the typed date of birth and gender, and
    // what the store must hold (yyyyMMdd, sex code), or "refused".
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("sex");
    // ISO dates are read in every language. An empty gender stores sex 2, and an empty date stores
    // 19000101; "3/3/48" is read as 1948.
    QTest::newRow("en ISO") << 0 << "1950-02-18"
                            << "Male"
                            << "19500218" << 0;
    QTest::newRow("en shown form") << 0 << "Mar 3, 1948"
                                   << "female"
                                   << "19480303" << 1;
    QTest::newRow("en short form") << 0 << "3/3/48"
                                   << ""
                                   << "19480303" << 2;
    QTest::newRow("en empty date") << 0 << ""
                                   << "Female"
                                   << "19000101" << 1;
    QTest::newRow("de shown form") << 2 << "18.02.1950"
                                   << "Weiblich"
                                   << "19500218" << 1;
    QTest::newRow("de ISO") << 2 << "1950-02-18"
                            << "Männlich"
                            << "19500218" << 0;
    QTest::newRow("tr shown form") << 1 << "18 Şub 1950"
                                   << "Kadın"
                                   << "19500218" << 1;
    QTest::newRow("tr short form") << 1 << "18.02.1950"
                                   << "Erkek"
                                   << "19500218" << 0;
    // A month or a day alone, an unreadable gender, or a date in another language's shown form is
    // refused.
    QTest::newRow("en month only") << 0 << "Mar"
                                   << "Male"
                                   << "refused" << -1;
    QTest::newRow("en day only") << 0 << "3"
                                 << "Male"
                                 << "refused" << -1;
    QTest::newRow("en gender unreadable") << 0 << "1950-02-18"
                                          << "X"
                                          << "refused" << -1;
    QTest::newRow("de English date") << 2 << "Feb 18, 1950"
                                     << "Weiblich"
                                     << "refused" << -1;
}

void TestHolterViews::typedPatientFields()
{
    QFETCH(int, language);
    QFETCH(QString, birth);
    QFETCH(QString, gender);
    QFETCH(QString, stored);
    QFETCH(int, sex);
    // The scope object lives until the test ends, so the dialog is built and read under that
    // language.
    const LanguageScope scope(language);
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    auto *edit = child<QPushButton>(dlg.data(), "btnEdit");
    QTest::mouseClick(edit, Qt::LeftButton);
    child<QLineEdit>(dlg.data(), "editBirth")->setText(birth);
    child<QLineEdit>(dlg.data(), "editGender")->setText(gender);
    DialogSeam::clear();
    // The Ok is used only by a refusal box; in accepted rows it stays queued until the clear at
    // the end.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(edit, Qt::LeftButton);

    QSqlQuery query(DbOperator::instance()->connection());
    QVERIFY(query.exec(QStringLiteral("select birthday, sex from tb_reportuser")));
    if (stored == QLatin1String("refused")) {
        // Refused in words that name the forms; nothing stored; the typed text stays.
        QCOMPARE(DialogSeam::requests().size(), 1);
        QVERIFY(dlg->isEditing());
        QVERIFY(!query.next());
        QCOMPARE(text(dlg.data(), "editBirth"), birth);
        DialogSeam::clear();
        return;
    }
    // An accepted save raises no message at all.
    QCOMPARE(DialogSeam::requests().size(), 0);
    QVERIFY(!dlg->isEditing());
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toString(), stored);
    QCOMPARE(query.value(1).toInt(), sex);
    DialogSeam::clear();
}

void TestHolterViews::closingWithUnsavedChangesAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("rows");
    // Save stores the typed remark and closes, Discard closes without storing it, and Cancel keeps
    // the dialog open with nothing stored.
    QTest::newRow("save") << int(QMessageBox::Save) << true << 1;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << 0;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << 0;
}

void TestHolterViews::closingWithUnsavedChangesAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(int, rows);
    // QPointer becomes null if closing deletes the dialog.
    QPointer<SummaryDlg> dlg(openSummary(recording()));
    // Key events need a shown, exposed window to reach the dialog.
    QVERIFY(QTest::qWaitForWindowExposed(dlg.data()));
    QTest::mouseClick(child<QPushButton>(dlg.data(), "btnEdit"), Qt::LeftButton);
    auto *remarks = child<QPlainTextEdit>(dlg.data(), "editRemarks");
    remarks->setFocus();
    QTest::keyClicks(remarks, QStringLiteral(" Slept well."));
    DialogSeam::clear();
    DialogSeam::queueAnswer(QMessageBox::StandardButton(answer));
    // Escape starts the close, which asks first because of the unsaved remark.
    QTest::keyClick(dlg.data(), Qt::Key_Escape);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text, QStringLiteral("Save the changes?"));
    QCOMPARE(DialogSeam::requests().first().buttons,
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // A closed dialog is either deleted already or hidden.
    QCOMPARE(!dlg || !dlg->isVisible(), closed);
    QSqlQuery query(DbOperator::instance()->connection());
    // The LIKE pattern matches any stored remark ending with the typed text.
    QVERIFY(query.exec(QStringLiteral("select count(*) from tb_reportuser where remarks like "
                                      "'%Slept well.'")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), rows);
    DialogSeam::clear();
    // Deleting a null pointer does nothing, so this is harmless when the close has already deleted
    // the dialog.
    delete dlg.data();
}

void TestHolterViews::textLimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");

    // Five hundred characters against a 400-character limit: a paste keeps the first 400 and puts
    // the cursor at 400.
    const QString a500 = QString(250, QLatin1Char('a')) + QString(250, QLatin1Char('b'));
    QTest::newRow("paste 500 into empty indication")
        << "editIndication" << QString() << 0 << a500 << a500.left(400) << 400;
    QTest::newRow("paste 500 into empty remarks")
        << "editRemarks" << QString() << 0 << a500 << a500.left(400) << 400;
    const QString full = QString(200, QLatin1Char('x')) + QString(200, QLatin1Char('y'));
    // A field already at 400 takes no more text, and the cursor stays where it was.
    QTest::newRow("typing into a full field at its middle")
        << "editIndication" << full << 200 << "ZZ" << full << 200;
    // With 399 characters, only "1" of "123" fits, and the cursor ends at 400.
    QTest::newRow("399 + 3 keeps the first of them")
        << "editRemarks" << full.left(399) << 399 << "123" << full.left(399) + "1" << 400;
}

void TestHolterViews::textLimit()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);

    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    QTest::mouseClick(child<QPushButton>(dlg.data(), "btnEdit"), Qt::LeftButton);
    auto *edit = dlg->findChild<QPlainTextEdit *>(field);
    edit->setPlainText(before);
    QTextCursor c = edit->textCursor();
    c.setPosition(cursor);
    edit->setTextCursor(c);
    edit->insertPlainText(typed); // as a paste does
    QCOMPARE(edit->toPlainText(), after);
    QCOMPARE(edit->textCursor().position(), cursorAfter);
}

void TestHolterViews::detailMinuteValues_data()
{
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("values"); // HR, PVCs, QT, QTc, QRS
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<bool>("pause");

    // Minute 0 holds the builder's plain values.
    QTest::newRow("ordinary") << 0 << "ECG@10:00"
                              << QStringList{"HR: 70", "PVCs: 0", "QT: 380", "QTc: 400", "QRS: 90"}
                              << false << false;
    QTest::newRow("flagged") << 2 << "ECG@10:02"
                             << QStringList{"HR: 70", "PVCs: 0", "QT: 380", "QTc: 400", "QRS: 90"}
                             << true << true;
    // Minute 3's HR 9999 and QT 65535 show as "--", while QTc is unaffected.
    QTest::newRow("absent values")
        << 3 << "ECG@10:03" << QStringList{"HR: --", "PVCs: 0", "QT: --", "QTc: 400", "QRS: 90"}
        << false << false;
    // Minute 4's all-ones flags show neither flag label.
    QTest::newRow("flags without data")
        << 4 << "ECG@10:04" << QStringList{"HR: 70", "PVCs: 0", "QT: 380", "QTc: 400", "QRS: 90"}
        << false << false;
}

void TestHolterViews::detailMinuteValues()
{
    QFETCH(int, minute);
    QFETCH(QString, title);
    QFETCH(QStringList, values);
    QFETCH(bool, irregular);
    QFETCH(bool, pause);

    HolterReport *report = loadReport(recording());
    QVERIFY(report);
    EcgDetailDlg dlg;
    // Any time within the minute opens it.
    dlg.setRecording(report, report->minuteStart(minute).addSecs(59));
    dlg.show();
    QCOMPARE(dlg.minuteIndex(), minute);
    QCOMPARE(dlg.windowTitle(), title);
    QCOMPARE((QStringList{text(&dlg, "labelHR"), text(&dlg, "labelPvcs"), text(&dlg, "labelQT"),
                          text(&dlg, "labelQTC"), text(&dlg, "labelQRS")}),
             values);
    // The irregular label is both hidden and taken out of the grid when its flag is absent.
    QCOMPARE(child<QLabel>(&dlg, "labelIrr")->isVisible(), irregular);
    QCOMPARE(child<QLabel>(&dlg, "labelPause")->isVisible(), pause);
    auto *grid = dlg.findChild<QGridLayout *>(QStringLiteral("gridCheckInfo"));
    QCOMPARE(grid->indexOf(child<QLabel>(&dlg, "labelIrr")) >= 0, irregular);
    if (pause)
        QCOMPARE(text(&dlg, "labelPause"), QStringLiteral("Pause(>3s) : Detected"));
}

void TestHolterViews::detailMinuteNavigation()
{
    // Three minutes: indexes 0 to 2.
    HolterReport *report = loadReport(recording(3));
    EcgDetailDlg dlg;
    dlg.setRecording(report, report->startTime());
    auto *prev = child<QPushButton>(&dlg, "btnPrevMinute");
    auto *next = child<QPushButton>(&dlg, "btnNextMinute");
    // Prev on the first minute and next on the last leave the index where it is.
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 0);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 2);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("ECG@10:02"));
    // labelTime shows the date and the minute's start and end.
    QCOMPARE(text(&dlg, "labelTime"), QStringLiteral("Jun 3, 2016 10:02-10:03"));
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 2);
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 1);
}

void TestHolterViews::detailPrintOpensStripReport()
{
    HolterReport *report = loadReport(recording(3));
    EcgDetailDlg dlg;
    dlg.setRecording(report, report->minuteStart(1));
    // Print opens the strip review as a modal child of the detail dialog that deletes itself on
    // close.
    QTest::mouseClick(child<QPushButton>(&dlg, "btnECGDetailPrint"), Qt::LeftButton);
    auto *review = dlg.findChild<DetailReportReview *>();
    QVERIFY(review);
    QVERIFY(review->isModal());
    QVERIFY(review->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(review->windowTitle(), QStringLiteral("ECG@10:01 Report"));
}

void TestHolterViews::detailStripNavigation()
{
    HolterReport *report = loadReport(recording());
    EcgDetailDlg dlg;
    dlg.setRecording(report, report->minuteStart(3));
    auto *prev = child<QPushButton>(&dlg, "btnPrevStrip");
    // The button name is spelled "btnnextStrip".
    auto *next = child<QPushButton>(&dlg, "btnnextStrip");
    // No screening yet: nothing happens.
    QTest::mouseClick(prev, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 3);

    report->screen(50, 120, -1, -1, -1, false, false); // minutes 1 and 5
    // From minute 3, next goes to the next listed minute, 5, and stays there; prev goes back to 1
    // and stays there.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 5);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 5);
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 1);
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(dlg.minuteIndex(), 1);
}

void TestHolterViews::ruler()
{
    HolterReport *report = loadReport(recording(3));
    EcgDetailDlg dlg;
    dlg.setRecording(report, report->startTime());
    // Room for a strip of exactly 1500 x 840 px: 150 px per second, 60 px per millivolt.
    dlg.resize(1700, 995);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // 1500 px over 10 s is 150 px per second, and 840 px at 60 px per mV is 14 mV.
    QCOMPARE(dlg.stripRect().size(), QSize(1500, 840));
    auto *x1 = child<CursorButton>(&dlg, "cursorX1");
    auto *x2 = child<CursorButton>(&dlg, "cursorX2");
    auto *y1 = child<CursorButton>(&dlg, "cursorY1");
    // Handles stay hidden until the ruler button is pressed.
    QVERIFY(!x1->isVisible());
    QTest::mouseClick(child<QPushButton>(&dlg, "btnRuler"), Qt::LeftButton);
    QVERIFY(dlg.isRulerShown());
    QVERIFY(x1->isVisible() && y1->isVisible());
    auto *timeDiff = child<QLabel>(&dlg, "labelTimeDiff");
    auto *voltDiff = child<QLabel>(&dlg, "labelVoltDiff");
    // The first readings are kept to compare with the readings after the drags.
    const QString time0 = timeDiff->text();
    const QString volt0 = voltDiff->text();

    // Each handle's centre sits on its value: x on the top edge, y on the left side.
    const QRect strip = dlg.stripRect();
    const int x1Centre = centre(x1).x();
    const int x2Centre = centre(x2).x();
    // The handle distance in pixels is the gap between the values in seconds times 150, rounded.
    QCOMPARE(x2Centre - x1Centre, qRound((dlg.handleValue(1) - dlg.handleValue(0)) * 150));
    // The time label gives seconds with two decimals.
    QCOMPARE(time0, QString::asprintf("%.2fs", (x2Centre - x1Centre) / 150.0));
    // The x handles sit just above the strip, their bottom one pixel above its top.
    QCOMPARE(x1->geometry().bottom(), strip.top() - 1);

    drag(x2, QPoint(300, 40)); // two seconds to the right; the y movement is ignored
    QCOMPARE(centre(x2).x(), x2Centre + 300);
    QCOMPARE(timeDiff->text(), QString::asprintf("%.2fs", (x2Centre + 300 - x1Centre) / 150.0));
    drag(x2, QPoint(5000, 0)); // stops at the right edge: 10 s
    QCOMPARE(centre(x2).x(), strip.right());
    drag(x1, QPoint(-5000, 0)); // stops at the left edge: 0 s
    QCOMPARE(centre(x1).x(), strip.left());
    // After both clamps the handles span the full strip width.
    QCOMPARE(timeDiff->text(), QString::asprintf("%.2fs", (strip.right() - strip.left()) / 150.0));

    const int y1Centre = centre(y1).y();
    drag(y1, QPoint(10, -120)); // 2 mV up
    QCOMPARE(centre(y1).y(), y1Centre - 120);
    // The y handle ignores sideways movement and stays 32 px left of the strip.
    QCOMPARE(y1->x(), strip.left() - 32);
    const int y2Centre = centre(child<CursorButton>(&dlg, "cursorY2")).y();
    // The voltage label is the y2 minus y1 gap in pixels over 60, in mV.
    QCOMPARE(voltDiff->text(), QString::asprintf("%.2fmv", (y2Centre - y1Centre + 120) / 60.0));
    QVERIFY(voltDiff->text() != volt0);

    // A new size keeps every value and puts the handles back on them.
    const double v0 = dlg.handleValue(0), v2 = dlg.handleValue(2);
    dlg.resize(1000, 700);
    // A shown window may take the new size a little later, hence the retrying compare.
    QTRY_COMPARE(dlg.size(), QSize(1000, 700));
    const QRect small = dlg.stripRect();
    QVERIFY(small.width() < 1500);
    QCOMPARE(dlg.handleValue(0), v0);
    QCOMPARE(dlg.handleValue(2), v2);
    // Pixels come back from values: x is left + v0 * width / 10 s and y is top + v2 * height / 14
    // mV.
    QCOMPARE(centre(x1).x(), small.left() + int(v0 * small.width() / 10));
    QCOMPARE(centre(y1).y(), small.top() + int(v2 * small.height() / 14));

    QTest::mouseClick(child<QPushButton>(&dlg, "btnRuler"), Qt::LeftButton);
    // The second ruler click hides the handles and the readouts.
    QVERIFY(!x1->isVisible() && !timeDiff->isVisible());
}

void TestHolterViews::pages_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("extraSeconds");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QStringList>("lastPageTimes");
    QTest::addColumn<int>("lastPageRows");

    // Labels 10:00 to 10:14 for the one-page rows.
    QStringList fifteen;
    for (int m = 0; m < 15; ++m)
        fifteen << QStringLiteral("10:%1").arg(m, 2, 10, QLatin1Char('0'));
    // Each minute fills two rows and a page holds 15 minutes (30 rows); a 16th minute spills onto
    // page 2 as 2 rows, the 30 extra seconds add no row, and 14 minutes fill 28 rows.
    QTest::newRow("16 minutes") << 16 << 0 << 2 << QStringList{"10:15"} << 2;
    QTest::newRow("15.5 minutes") << 15 << 30 << 1 << fifteen << 30;
    QTest::newRow("14 minutes") << 14 << 0 << 1 << QStringList(fifteen.mid(0, 14)) << 28;
}

void TestHolterViews::pages()
{
    QFETCH(int, minutes);
    QFETCH(int, extraSeconds);
    QFETCH(int, pageCount);
    QFETCH(QStringList, lastPageTimes);
    QFETCH(int, lastPageRows);

    HolterReport *report = loadReport(recording(minutes, extraSeconds));
    ViewAllEcgDlg dlg;
    dlg.resize(1100, 800);
    dlg.setRecording(report);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(dlg.pageCount(), pageCount);
    QCOMPARE(text(&dlg, "labelTotalPage"), QStringLiteral("/%1").arg(pageCount));
    QCOMPARE(dlg.currentPage(), 1);
    QCOMPARE(text(&dlg, "editCurPage"), QStringLiteral("1"));

    auto *prev = child<QPushButton>(&dlg, "btnPrevPage");
    // The button name is spelled "btnNexgPage".
    auto *next = child<QPushButton>(&dlg, "btnNexgPage");
    // Prev on page 1 and next on the last page leave the page where it is.
    QTest::mouseClick(prev, Qt::LeftButton);
    QCOMPARE(dlg.currentPage(), 1);
    for (int p = 1; p < pageCount; ++p)
        QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dlg.currentPage(), pageCount);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dlg.currentPage(), pageCount);
    QCOMPARE(text(&dlg, "editCurPage"), QString::number(pageCount));

    QStringList times;
    // The time buttons belong to the page now shown, which is the last one.
    for (TimeButton *b : dlg.timeButtons())
        times << b->text();
    QCOMPARE(times, lastPageTimes);
    auto *page = dlg.findChild<RecordingPageWidget *>(QStringLiteral("widget"));
    QCOMPARE(page->rows().size(), lastPageRows);
    // Every row holds a line, and the time mark of a minute sits beside its first row.
    for (const HolterPageRows::Row &row : page->rows())
        QVERIFY(!row.line.isEmpty());
    TimeButton *first = dlg.timeButtons().first();
    const QRect row0 = page->rows().first().area;
    const int buttonCentre = first->mapTo(&dlg, first->rect().center()).y();
    // The button's centre and its row's centre, both mapped to dialog coordinates, may differ by
    // at most one pixel.
    QVERIFY(qAbs(buttonCentre - page->mapTo(&dlg, row0.center()).y()) <= 1);
}

void TestHolterViews::pageEdit()
{
    // Forty minutes at 15 per page make 3 pages; page 3 starts at minute 30 (10:30).
    HolterReport *report = loadReport(recording(40));
    ViewAllEcgDlg dlg;
    dlg.setRecording(report);
    dlg.show();
    QCOMPARE(dlg.pageCount(), 3);
    auto *edit = dlg.findChild<PageEdit *>(QStringLiteral("editCurPage"));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("3"));
    QCOMPARE(edit->text(), QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dlg.currentPage(), 3);
    QCOMPARE(dlg.timeButtons().first()->text(), QStringLiteral("10:30"));
    // Out of range: the validator refuses the key.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("4"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dlg.currentPage(), 3);

    // Clearing the field and losing focus emits lostFocus once and puts back the current page, 3.
    QSignalSpy lost(edit, &PageEdit::lostFocus);
    edit->clear();
    // The focus-out is sent directly, with no real focus change.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edit, &focusOut);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(edit->text(), QStringLiteral("3"));
}

void TestHolterViews::timeButtonOpensDetail()
{
    HolterReport *report = loadReport(recording(20));
    ViewAllEcgDlg dlg;
    dlg.setRecording(report);
    dlg.show();
    // Page 2 of a 20-minute recording holds minutes 15 to 19, and their buttons are named by
    // minute index.
    QTest::mouseClick(child<QPushButton>(&dlg, "btnNexgPage"), Qt::LeftButton);
    auto *button = dlg.findChild<TimeButton *>(QStringLiteral("timeButton17"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("10:17"));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    // A time button opens its minute as a modal detail that deletes itself on close.
    QTest::mouseClick(button, Qt::LeftButton);
    auto *detail = dlg.findChild<EcgDetailDlg *>();
    QVERIFY(detail);
    QVERIFY(detail->isModal());
    QVERIFY(detail->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(detail->minuteIndex(), 17);
}

void TestHolterViews::summaryOpensFullRecording()
{
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    QTest::mouseClick(child<QPushButton>(dlg.data(), "btnViewEcg"), Qt::LeftButton);
    auto *view = dlg->findChild<ViewAllEcgDlg *>();
    QVERIFY(view);
    QVERIFY(view->isModal());
    // Sixteen minutes make two pages.
    QCOMPARE(view->pageCount(), 2);
}

void TestHolterViews::summaryOpensReport()
{
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    // An edit in progress is saved first.
    QTest::mouseClick(child<QPushButton>(dlg.data(), "btnEdit"), Qt::LeftButton);
    child<QLineEdit>(dlg.data(), "editName")->setText(QStringLiteral("Ann Report"));
    // The button name is spelled "btnReprot"; the click saves the pending edit, then opens the
    // viewer, whose report carries the new name.
    QTest::mouseClick(child<QPushButton>(dlg.data(), "btnReprot"), Qt::LeftButton);
    QVERIFY(!dlg->isEditing());
    auto *viewer = dlg->findChild<HolterReportViewer *>();
    QVERIFY(viewer);
    QVERIFY(viewer->isModal());
    QCOMPARE(dlg->report()->reportUser().name(), QStringLiteral("Ann Report"));
}

void TestHolterViews::summaryExportsEdf()
{
    QScopedPointer<SummaryDlg> dlg(openSummary(recording()));
    child<QCheckBox>(dlg.data(), "checkBoxHR50")->setChecked(true); // minute 1
    // The directory, and the EDF file in it, go away when the test returns.
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("holter.edf"));
    DialogSeam::clear();
    DialogSeam::queueFileName(path);
    QTest::mouseClick(child<QPushButton>(dlg.data(), "btnEdf"), Qt::LeftButton);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().title, QStringLiteral("Export EDF+"));
    QCOMPARE(DialogSeam::requests().first().filter, QStringLiteral("EDF+ File(*.edf)"));

    edf_hdr_struct header;
    // edflib returns 0 on a successful open; all annotations are read so that the screened strip's
    // mark is included.
    QCOMPARE(edfopen_file_readonly(QFile::encodeName(path).constData(), &header,
                                   EDFLIB_READ_ALL_ANNOTATIONS),
             0);
    QStringList annotations;
    QList<long long> onsets;
    for (int i = 0; i < header.annotations_in_file; ++i) {
        edf_annotation_struct a;
        // Annotations that fail to read are skipped.
        if (edf_get_annotation(header.handle, i, &a) == 0) {
            annotations << QString::fromUtf8(a.annotation);
            // edflib gives onsets in units of 100 ns, so dividing by 10^7 gives whole seconds.
            onsets << a.onset / 10000000LL; // seconds
        }
    }
    edfclose_file(header.handle);
    // 16 minutes at 125 samples per second from 2016-06-03 10:00:00.
    QCOMPARE(header.signalparam[0].smp_in_file, 16LL * 60 * 125);
    QCOMPARE(header.starttime_hour, 10);
    QCOMPARE(QByteArray(header.patient_name), QByteArray("Ann"));
    QCOMPARE(QByteArray(header.patientcode), QByteArray("MED-7"));
    // The screened strip; minute 2 irregular with a pause; minute 4 has no data; minute 5
    // holds two PVCs.
    QCOMPARE(annotations, (QStringList{"Screened strip", "Irregular R-R", "Pause", "PVCs: 2"}));
    // The screened minute 1 starts at 60 s, minute 2's two marks share 120 s, and minute 5's PVCs
    // are at 300 s.
    QCOMPARE(onsets, (QList<long long>{60, 120, 120, 300}));
}

QTEST_MAIN(TestHolterViews)
#include "tst_holterviews.moc"
