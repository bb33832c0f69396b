/*
 * Tests of the patient edit dialog EditDlg, of PatientFieldReader's birthday and sex parsing, and
 * of the Aboutme box. Most tests build a CheckUser with person(), pass its address to setUser(),
 * change fields found by object name through child(), then press a button-box button or Escape.
 * Results are read back from that same CheckUser, from the updateUser signal and from DialogSeam,
 * which records each message-box request and replies with answers queued beforehand. LanguageScope
 * switches the configured language for the tests that depend on it, and DialogSeam::clear() comes
 * right before the step under test so that only its requests are counted.
 */
#include "LanguageScope.h"

#include "records/CheckUser.h"
#include "ui/Aboutme.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/PatientFieldReader.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

namespace {

// Looks a widget up by its object name. qFatal ends the whole test run on a missing name, so a
// renamed widget stops the run at once instead of crashing later on a null pointer.
template <typename T> T *child(QWidget &parent, const char *name)
{
    T *w = parent.findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Presses a standard button of the dialog's "buttonBox" through click(), which emits the same
// signals as a user's click, so the dialog's own accept or reject handling runs.
void clickBox(EditDlg &dlg, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dlg, "buttonBox")->button(which)->click();
}

// Every field is set, so a test can check any of them. Sex 1 is index 1 of comboxSex, the remarks
// span two lines to test a multi-line round trip, and the birthday 1970-03-04 is what the refusal
// tests compare against to prove that nothing was stored.
CheckUser person()
{
    CheckUser user;
    user.setName(QStringLiteral("Ada Example"));
    user.setMedicalid(QStringLiteral("MID-1"));
    user.setSex(1);
    user.setBirthday(QDate(1970, 3, 4));
    user.setRemarks(QStringLiteral("first line\nsecond line"));
    return user;
}

} // namespace

class TestEditDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vexa::initUiResources(); }
    void showsPerson();
    void acceptWritesBack();
    void missingBirthdayStaysEmpty_data();
    void missingBirthdayStaysEmpty();
    void typedBirthdays_data();
    void typedBirthdays();
    void unreadableBirthdayRefused_data();
    void unreadableBirthdayRefused();
    void genders_data();
    void genders();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();
    void cancelLeavesPersonUntouched();
    void nameLimits_data();
    void nameLimits();
    void patientIdRows();
    void unknownSexKept();
    void aboutShowsShortVersionAndAddress();
};

void TestEditDlg::showsPerson()
{
    CheckUser user = person();
    EditDlg dlg;
    dlg.setUser(&user);
    // No LanguageScope is active here, so the birthday is expected in the English shown form.
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Edit"));
    QCOMPARE(child<QLineEdit>(dlg, "editName")->text(), QStringLiteral("Ada Example"));
    QCOMPARE(child<QLineEdit>(dlg, "editPatientID")->text(), QStringLiteral("MID-1"));
    QCOMPARE(child<QComboBox>(dlg, "comboxSex")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(dlg, "comboxSex")->itemText(0), QStringLiteral("Male"));
    QCOMPARE(child<QLineEdit>(dlg, "dateeditBirthday")->text(), QStringLiteral("Mar 4, 1970"));
    QCOMPARE(child<QTextEdit>(dlg, "editRemarks")->toPlainText(), user.remarks());
}

void TestEditDlg::acceptWritesBack()
{
    CheckUser user = person();
    EditDlg dlg;
    dlg.setUser(&user);
    QSignalSpy spy(&dlg, &EditDlg::updateUser);
    child<QLineEdit>(dlg, "editName")->setText(QStringLiteral("Bea"));
    child<QLineEdit>(dlg, "editPatientID")->setText(QStringLiteral("MID-2"));
    child<QComboBox>(dlg, "comboxSex")->setCurrentIndex(0);
    child<QLineEdit>(dlg, "dateeditBirthday")->setText(QStringLiteral("Jan 2, 1980"));
    child<QTextEdit>(dlg, "editRemarks")->setPlainText(QStringLiteral("none"));
    clickBox(dlg, QDialogButtonBox::Ok);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(user.name(), QStringLiteral("Bea"));
    QCOMPARE(user.medicalid(), QStringLiteral("MID-2"));
    QCOMPARE(user.sex(), 0);
    QCOMPARE(user.birthday(), QDate(1980, 1, 2));
    QCOMPARE(user.remarks(), QStringLiteral("none"));
    // person() reports isEmpty() as true in the cancel and refusal tests even though its fields
    // are set, while accepting makes it false, so isEmpty() follows the accept and not the field
    // contents.
    QVERIFY(!user.isEmpty());
}

void TestEditDlg::missingBirthdayStaysEmpty_data()
{
    QTest::addColumn<QDate>("stored");
    QTest::newRow("1 January 1900") << QDate(1900, 1, 1);
    QTest::newRow("none") << QDate();
}

// Rows: a null QDate and 1 January 1900 both count as no birthday.
void TestEditDlg::missingBirthdayStaysEmpty()
{
    QFETCH(QDate, stored);

    // An unknown date of birth is an empty field, and accepting keeps it unknown: a report
    // never prints a birthday nobody entered.
    CheckUser user = person();
    user.setBirthday(stored);
    EditDlg dlg;
    dlg.setUser(&user);
    QCOMPARE(child<QLineEdit>(dlg, "dateeditBirthday")->text(), QString());
    clickBox(dlg, QDialogButtonBox::Ok);
    // Accepting an empty field writes back the stored value unchanged, so the 1900 row keeps 1900
    // and hasBirthday() stays false.
    QCOMPARE(user.birthday(), stored);
    QVERIFY(!user.hasBirthday());

    // A date the user types is kept, also 1 January 2000 itself.
    dlg.setUser(&user);
    child<QLineEdit>(dlg, "dateeditBirthday")->setText(QStringLiteral("2000-01-01"));
    clickBox(dlg, QDialogButtonBox::Ok);
    QCOMPARE(user.birthday(), QDate(2000, 1, 1));
}

void TestEditDlg::typedBirthdays_data()
{
    // Language code as configured (0 English, 1 Turkish, 2 German), the typed text and the
    // date that must be stored (as the store writes it, yyyyMMdd).
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Rows cover the form the dialog shows, ISO, and the locale's short and long forms. A
    // two-digit year such as "50" must be read as 1950.
    QTest::newRow("en shown form") << 0 << "Mar 3, 1948"
                                   << "19480303";
    QTest::newRow("en shown form, spaces") << 0 << "  Feb 18,  1950 "
                                           << "19500218";
    QTest::newRow("en ISO") << 0 << "1950-02-18"
                            << "19500218";
    QTest::newRow("en short form") << 0 << "2/18/50"
                                   << "19500218";
    QTest::newRow("en long form") << 0 << "Saturday, February 18, 1950"
                                  << "19500218";
    QTest::newRow("en last day of year") << 0 << "1969-12-31"
                                         << "19691231";
    QTest::newRow("en leap day") << 0 << "Feb 29, 1952"
                                 << "19520229";
    QTest::newRow("de shown form") << 2 << "18.02.1950"
                                   << "19500218";
    QTest::newRow("de ISO") << 2 << "1950-02-18"
                            << "19500218";
    QTest::newRow("de short form") << 2 << "18.02.50"
                                   << "19500218";
    QTest::newRow("de long form") << 2 << "Samstag, 18. Februar 1950"
                                  << "19500218";
    QTest::newRow("tr shown form") << 1 << "18 Şub 1950"
                                   << "19500218";
    QTest::newRow("tr ISO") << 1 << "1950-02-18"
                            << "19500218";
    QTest::newRow("tr short form") << 1 << "18.02.1950"
                                   << "19500218";
}

void TestEditDlg::typedBirthdays()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const LanguageScope scope(language);
    // Only English (code 0) needs no translation to be loaded.
    QVERIFY(scope.isLoaded() || language == 0);

    CheckUser user = person();
    EditDlg dlg;
    dlg.setUser(&user);
    child<QLineEdit>(dlg, "dateeditBirthday")->setText(typed);
    // Cleared right before Ok, so zero requests means the date was accepted without any warning.
    DialogSeam::clear();
    clickBox(dlg, QDialogButtonBox::Ok);
    QCOMPARE(DialogSeam::requests().size(), 0);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(user.birthday().toString(QStringLiteral("yyyyMMdd")), stored);

    // What the dialog shows next time is read back as the same date.
    EditDlg again;
    again.setUser(&user);
    const QString shown = child<QLineEdit>(again, "dateeditBirthday")->text();
    QDate read;
    QVERIFY(PatientFieldReader().readBirthday(shown, &read));
    QCOMPARE(read.toString(QStringLiteral("yyyyMMdd")), stored);
}

void TestEditDlg::unreadableBirthdayRefused_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expectedForm");
    // expectedForm is a sample date in the form the warning must mention for that language. The
    // "in the future" row uses tomorrow's date, computed at run time, so it never goes stale.
    QTest::newRow("en month only") << 0 << "Mar"
                                   << "Feb 18, 1950";
    QTest::newRow("en day only") << 0 << "3"
                                 << "1950-02-18";
    QTest::newRow("en no such day") << 0 << "Feb 30, 1950"
                                    << "Feb 18, 1950";
    QTest::newRow("en before 1900") << 0 << "1899-12-31"
                                    << "1950-02-18";
    QTest::newRow("en in the future")
        << 0 << QDate::currentDate().addDays(1).toString(Qt::ISODate) << "1950-02-18";
    QTest::newRow("de English form") << 2 << "Mar 3, 1948"
                                     << "18.02.1950";
    QTest::newRow("tr words") << 1 << "yarın"
                              << "18 Şub 1950";
}

void TestEditDlg::unreadableBirthdayRefused()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, expectedForm);
    const LanguageScope scope(language);

    CheckUser user = person();
    EditDlg dlg;
    dlg.setUser(&user);
    QSignalSpy spy(&dlg, &EditDlg::updateUser);
    child<QLineEdit>(dlg, "dateeditBirthday")->setText(typed);
    DialogSeam::clear();
    // The warning box is answered Ok through the queue, so the click returns with the dialog still
    // open.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    clickBox(dlg, QDialogButtonBox::Ok);
    // Refused with words that name the form it takes; nothing stored, the dialog stays.
    QCOMPARE(DialogSeam::requests().size(), 1);
    QVERIFY2(DialogSeam::requests().first().text.contains(expectedForm),
             qPrintable(DialogSeam::requests().first().text));
    QCOMPARE(spy.count(), 0);
    // After a refusal the birthday from person() is unchanged, no updateUser is emitted, and the
    // typed text stays in the field for the user to fix.
    QCOMPARE(user.birthday(), QDate(1970, 3, 4));
    QVERIFY(user.isEmpty());
    QCOMPARE(child<QLineEdit>(dlg, "dateeditBirthday")->text(), typed);
}

void TestEditDlg::genders_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sex");
    // A sex of -1 marks text that readSex() must reject. Empty text reads as 2, English words are
    // also accepted under German, and case and surrounding spaces are ignored.
    QTest::newRow("en Male") << 0 << "Male" << 0;
    QTest::newRow("en female, lower case") << 0 << " female " << 1;
    QTest::newRow("en empty") << 0 << "" << 2;
    QTest::newRow("de Männlich") << 2 << "Männlich" << 0;
    QTest::newRow("de weiblich") << 2 << "weiblich" << 1;
    QTest::newRow("de English word") << 2 << "Female" << 1;
    QTest::newRow("tr Erkek") << 1 << "Erkek" << 0;
    QTest::newRow("tr Kadın") << 1 << "Kadın" << 1;
    QTest::newRow("en unreadable") << 0 << "unknown" << -1;
    QTest::newRow("de unreadable") << 2 << "M" << -1;
}

void TestEditDlg::genders()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(int, sex);
    const LanguageScope scope(language);
    // Compared only when readSex() succeeds, so the starting -1 is never checked.
    int read = -1;
    const bool ok = PatientFieldReader().readSex(typed, &read);
    QCOMPARE(ok, sex >= 0);
    if (ok)
        QCOMPARE(read, sex);
}

void TestEditDlg::closingWithChangesAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("name");
    // The answer to "Save the changes?" decides the outcome: Save writes the new name and closes,
    // Discard closes and keeps the old name, Cancel keeps both the dialog and the old name.
    QTest::newRow("save") << int(QMessageBox::Save) << true << "Bea";
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << "Ada Example";
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << "Ada Example";
}

void TestEditDlg::closingWithChangesAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QString, name);
    CheckUser user = person();
    EditDlg dlg;
    dlg.setUser(&user);
    dlg.show();
    // Escape must reach a shown, exposed window, and isVisible() only means something for a dialog
    // that has been shown.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    child<QLineEdit>(dlg, "editName")->setText(QStringLiteral("Bea"));
    DialogSeam::clear();
    DialogSeam::queueAnswer(QMessageBox::StandardButton(answer));
    // Escape closes a QDialog through reject(). With the name changed, the dialog asks first and
    // acts on the queued answer.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text, QStringLiteral("Save the changes?"));
    QCOMPARE(DialogSeam::requests().first().buttons,
             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(dlg.isVisible(), !closed);
    QCOMPARE(user.name(), name);

    // Without changes nothing is asked.
    EditDlg untouched;
    untouched.setUser(&user);
    untouched.show();
    QVERIFY(QTest::qWaitForWindowExposed(&untouched));
    DialogSeam::clear();
    QTest::keyClick(&untouched, Qt::Key_Escape);
    QCOMPARE(DialogSeam::requests().size(), 0);
    QVERIFY(!untouched.isVisible());
}

void TestEditDlg::cancelLeavesPersonUntouched()
{
    CheckUser user = person();
    EditDlg dlg;
    dlg.setUser(&user);
    QSignalSpy spy(&dlg, &EditDlg::updateUser);
    child<QLineEdit>(dlg, "editName")->setText(QStringLiteral("Changed"));
    // Cancel neither emits updateUser nor writes any field back into the user.
    clickBox(dlg, QDialogButtonBox::Cancel);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(user.name(), QStringLiteral("Ada Example"));
    QVERIFY(user.isEmpty());
}

void TestEditDlg::nameLimits_data()
{
    QTest::addColumn<bool>("patientId");
    QTest::addColumn<int>("limit");
    // The name takes 24 characters, but only 20 while the patient ID row is shown. The patient ID
    // itself takes 20.
    QTest::newRow("plain person") << false << 24;
    QTest::newRow("person with patient id") << true << 20;
}

void TestEditDlg::nameLimits()
{
    QFETCH(bool, patientId);
    QFETCH(int, limit);
    CheckUser user;
    EditDlg dlg;
    dlg.setUser(&user);
    dlg.showPatientID(patientId);
    auto *name = child<QLineEdit>(dlg, "editName");
    // Typing 30 characters through key clicks applies the limit as it would for a user typing.
    QTest::keyClicks(name, QString(30, QLatin1Char('x')));
    QCOMPARE(name->text().size(), limit);
    if (patientId) {
        auto *id = child<QLineEdit>(dlg, "editPatientID");
        QTest::keyClicks(id, QString(30, QLatin1Char('7')));
        QCOMPARE(id->text().size(), 20);
    }
}

void TestEditDlg::patientIdRows()
{
    CheckUser user = person();
    EditDlg dlg;
    dlg.setUser(&user);
    // Shown first, because isVisible() is false for every child of an unshown window. The patient
    // ID row and the birthday row replace each other.
    dlg.show();
    dlg.showPatientID(true);
    QVERIFY(child<QLabel>(dlg, "labelID")->isVisible());
    QVERIFY(child<QLineEdit>(dlg, "editPatientID")->isVisible());
    QVERIFY(!child<QLabel>(dlg, "labelBirthday")->isVisible());
    QVERIFY(!child<QLineEdit>(dlg, "dateeditBirthday")->isVisible());
    dlg.showPatientID(false);
    QVERIFY(!child<QLineEdit>(dlg, "editPatientID")->isVisible());
    QVERIFY(child<QLineEdit>(dlg, "dateeditBirthday")->isVisible());
}

void TestEditDlg::unknownSexKept()
{
    CheckUser user = person();
    user.setSex(2);
    EditDlg dlg;
    dlg.setUser(&user);
    // Sex 2 survives an accept unchanged, so the combo box never turns it into one of its listed
    // sexes.
    clickBox(dlg, QDialogButtonBox::Ok);
    QCOMPARE(user.sex(), 2);
}

void TestEditDlg::aboutShowsShortVersionAndAddress()
{
    // shortVersion() keeps the first three dot-separated parts, and a one-part string comes back
    // unchanged. The version label shows the short form of the application version.
    QCOMPARE(Aboutme::shortVersion(QStringLiteral("2.0.0.0")), QStringLiteral("2.0.0"));
    QCOMPARE(Aboutme::shortVersion(QStringLiteral("3")), QStringLiteral("3"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0.0"));
    Aboutme about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    QCOMPARE(child<QLabel>(about, "labelVersion")->text(), QStringLiteral("Vexa Browser v2.0.0"));
    const QString url = child<QLabel>(about, "labelURL")->text();
    QVERIFY(url.contains(QLatin1String("<a href=\"https://vexa-browser.example.org\">")));
    QVERIFY(!child<QLabel>(about, "labelLogo")->pixmap(Qt::ReturnByValue).isNull());
}

QTEST_MAIN(TestEditDlg)
#include "tst_editdlg.moc"
