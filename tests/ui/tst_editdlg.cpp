#include "records/CheckUser.h"
#include "ui/Aboutme.h"
#include "ui/EditDlg.h"
#include "ui/UiResources.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

namespace {

template <typename T> T *child(QWidget &parent, const char *name)
{
    T *w = parent.findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

void clickBox(EditDlg &dlg, QDialogButtonBox::StandardButton which)
{
    child<QDialogButtonBox>(dlg, "buttonBox")->button(which)->click();
}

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
    void missingBirthdayShownAs2000_data();
    void missingBirthdayShownAs2000();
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
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Edit"));
    QCOMPARE(child<QLineEdit>(dlg, "editName")->text(), QStringLiteral("Ada Example"));
    QCOMPARE(child<QLineEdit>(dlg, "editPatientID")->text(), QStringLiteral("MID-1"));
    QCOMPARE(child<QComboBox>(dlg, "comboxSex")->currentIndex(), 1);
    QCOMPARE(child<QComboBox>(dlg, "comboxSex")->itemText(0), QStringLiteral("Male"));
    auto *date = child<QDateEdit>(dlg, "dateeditBirthday");
    QCOMPARE(date->date(), QDate(1970, 3, 4));
    QCOMPARE(date->displayFormat(), QStringLiteral("MMM d, yyyy"));
    QCOMPARE(date->minimumDate(), QDate(1900, 1, 1));
    QCOMPARE(date->maximumDate(), QDate::currentDate());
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
    child<QDateEdit>(dlg, "dateeditBirthday")->setDate(QDate(1980, 1, 2));
    child<QTextEdit>(dlg, "editRemarks")->setPlainText(QStringLiteral("none"));
    clickBox(dlg, QDialogButtonBox::Ok);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(user.name(), QStringLiteral("Bea"));
    QCOMPARE(user.medicalid(), QStringLiteral("MID-2"));
    QCOMPARE(user.sex(), 0);
    QCOMPARE(user.birthday(), QDate(1980, 1, 2));
    QCOMPARE(user.remarks(), QStringLiteral("none"));
    QVERIFY(!user.isEmpty());
}

void TestEditDlg::missingBirthdayShownAs2000_data()
{
    QTest::addColumn<QDate>("stored");
    QTest::newRow("1 January 1900") << QDate(1900, 1, 1);
    QTest::newRow("none") << QDate();
}

void TestEditDlg::missingBirthdayShownAs2000()
{
    QFETCH(QDate, stored);

    // The editor starts at 1 January 2000, but accepting without touching the date keeps it
    // unknown: a report never prints a birthday nobody entered.
    CheckUser user = person();
    user.setBirthday(stored);
    EditDlg dlg;
    dlg.setUser(&user);
    QCOMPARE(child<QDateEdit>(dlg, "dateeditBirthday")->date(), QDate(2000, 1, 1));
    clickBox(dlg, QDialogButtonBox::Ok);
    QCOMPARE(user.birthday(), stored);
    QVERIFY(!user.hasBirthday());

    // A date the user picks is kept, also 1 January 2000 itself.
    dlg.setUser(&user);
    child<QDateEdit>(dlg, "dateeditBirthday")->setDate(QDate(1999, 12, 31));
    child<QDateEdit>(dlg, "dateeditBirthday")->setDate(QDate(2000, 1, 1));
    clickBox(dlg, QDialogButtonBox::Ok);
    QCOMPARE(user.birthday(), QDate(2000, 1, 1));
}

void TestEditDlg::cancelLeavesPersonUntouched()
{
    CheckUser user = person();
    EditDlg dlg;
    dlg.setUser(&user);
    QSignalSpy spy(&dlg, &EditDlg::updateUser);
    child<QLineEdit>(dlg, "editName")->setText(QStringLiteral("Changed"));
    clickBox(dlg, QDialogButtonBox::Cancel);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(user.name(), QStringLiteral("Ada Example"));
    QVERIFY(user.isEmpty());
}

void TestEditDlg::nameLimits_data()
{
    QTest::addColumn<bool>("patientId");
    QTest::addColumn<int>("limit");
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
    dlg.show();
    dlg.showPatientID(true);
    QVERIFY(child<QLabel>(dlg, "labelID")->isVisible());
    QVERIFY(child<QLineEdit>(dlg, "editPatientID")->isVisible());
    QVERIFY(!child<QLabel>(dlg, "labelBirthday")->isVisible());
    QVERIFY(!child<QDateEdit>(dlg, "dateeditBirthday")->isVisible());
    dlg.showPatientID(false);
    QVERIFY(!child<QLineEdit>(dlg, "editPatientID")->isVisible());
    QVERIFY(child<QDateEdit>(dlg, "dateeditBirthday")->isVisible());
}

void TestEditDlg::unknownSexKept()
{
    CheckUser user = person();
    user.setSex(2);
    EditDlg dlg;
    dlg.setUser(&user);
    clickBox(dlg, QDialogButtonBox::Ok);
    QCOMPARE(user.sex(), 2);
}

void TestEditDlg::aboutShowsShortVersionAndAddress()
{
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
