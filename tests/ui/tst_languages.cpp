/*
 * Checks the browser's German and Turkish wording for a sleep item, a Holter item and the Holter
 * delete question. initTestCase fills the store once with one sleep record and one Holter
 * recording for Ann. Each data row then sets its language, opens a new main window, selects the
 * sleep node and then Ann's Holter node, and compares label texts with the row. The delete
 * question is caught by a modal answer hook and answered No, and the record count afterwards shows
 * nothing was removed. cleanup resets the dialog seam and the default locale between rows.
 */
#include "BrowserFixture.h"
#include "BrowserWindow.h"

#include "LanguageScope.h"

#include "base/ConfigHelper.h"
#include "holter/widgets/HolterWidget.h"
#include "store/DbOperator.h"
#include "ui/MyListWidget.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace fixture;

// The browser as a German or Turkish reader meets it: whole sentences in the right order,
// numbers and dates in the language's own forms.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void browserSpeaksTheLanguage_data();
    void browserSpeaksTheLanguage();

private:
    static void screenshot(QWidget *w, const QString &name);
};

// The values are picked so the expected sentences can be worked out: lowOxiTime 600 s is shown as
// 00:10:00 and averageOxi 95 as "95 %" or "%95". The Holter length 3661 s is 1 h 1 min 1 s, shown
// without the seconds as "1 Std. 1 Min.", and "20240203140533" is the time the delete question
// names.
void TestLanguages::initTestCase()
{
    vexa::initUiResources();
    clearStore();
    fillStore();
    DbOperator *db = DbOperator::instance();
    SlmRecord sleep;
    sleep.recordTime = RecordTime::fromDateTime(QDateTime(QDate(2024, 2, 3), QTime(23, 10, 0)));
    sleep.totalTime = 7 * 3600 + 5 * 60;
    sleep.lowOxiCount = 3;
    sleep.lowOxiTime = 600;
    sleep.lowestOxi = 86;
    sleep.averageOxi = 95;
    sleep.smile = 1;
    QVERIFY(db->insertSlm(snVexa, {sleep}));
    QVERIFY(db->insertHolter(snVexa, person(snVexa, QStringLiteral("Ann")),
                             QStringLiteral("20240203140533"), 3661));
}

// Runs after each row, so a leftover modal answer or locale cannot affect the next row.
void TestLanguages::cleanup()
{
    DialogSeam::clear();
    QLocale::setDefault(QLocale::c());
}

// Does nothing unless VEXA_SCREENSHOT_DIR is set; the picture is saved in that directory under the
// given file name.
void TestLanguages::screenshot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("VEXA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(dir + QLatin1Char('/') + name);
}

void TestLanguages::browserSpeaksTheLanguage_data()
{
    QTest::addColumn<int>("language"); // configuration code
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("drops");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("duration");
    // German puts a no-break space between number and percent sign, while Turkish writes the
    // percent sign before the number, as in "%95".
    QTest::newRow("German") << 2 << "german"
                            << QString::fromUtf8(
                                   "SpO2 < 90 %: 3 Entsättigungen, Gesamtzeit: 00:10:00")
                            << QString::fromUtf8("Durchschnitt: 95\u00a0%")
                            << QString::fromUtf8("Langzeit-EKG-Datensatz vom 03.02.2024 14:05:33 "
                                                 "in den Papierkorb verschieben?")
                            << QStringLiteral("Gesamtzeit: 1 Std. 1 Min.");
    QTest::newRow("Turkish")
        << 1 << "turkish" << QString::fromUtf8("SpO2 <%90: 3 desatürasyon, toplam süre: 00:10:00")
        << QString::fromUtf8("Ortalama: %95")
        << QString::fromUtf8("3 Şub 2024 14:05:33 tarihli EKG Holter kaydı çöp kutusuna "
                             "taşınsın mı?")
        << QString::fromUtf8("Toplam Süre: 1 sa 1 dk");
}

void TestLanguages::browserSpeaksTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, name);
    // Kept until the end of the function, so every window and dialog below is built while this
    // language is set.
    const LanguageScope scope(language);
    QVERIFY(scope.isLoaded());
    // The once-only note about the monitor's copy is not part of this question.
    ConfigHelper::instance()->setDeleteNoteShown(true);

    std::unique_ptr<MainWindow> window;
    openMainWindow(window);
    auto *list = window->findChild<MyListWidget *>(QStringLiteral("listWidget"));

    // Node 64 with no person id is where the sleep item is expected, since the sleep record was
    // stored without a person.
    selectTreeNode(window.get(), treeNode(window.get(), snVexa, 64, QString()));
    QWidget *sleepItem = nullptr;
    // Polls until the item appears in the list's viewport; the assignment inside the condition
    // keeps the widget that was found.
    QTRY_VERIFY((sleepItem = list->viewport()->findChild<QWidget *>(QStringLiteral("SlmWidget"))));
    QTEST(sleepItem->findChild<QLabel *>(QStringLiteral("labelDrops"))->text(), "drops");
    QTEST(sleepItem->findChild<QLabel *>(QStringLiteral("labelAverage"))->text(), "average");
    screenshot(window.get(), QStringLiteral("mainwindow-sleep-%1.png").arg(name));

    selectTreeNode(window.get(), treeNode(window.get(), snVexa, 512,
                                          person(snVexa, QStringLiteral("Ann")).userid()));
    HolterWidget *holter = nullptr;
    QTRY_VERIFY(
        (holter = list->viewport()->findChild<HolterWidget *>(QStringLiteral("HolterWidget"))));
    QTEST(holter->findChild<QLabel *>(QStringLiteral("labelTotalTime"))->text(), "duration");
    screenshot(window.get(), QStringLiteral("mainwindow-holter-%1.png").arg(name));
    // The real question box: looked at (and pictured), then answered No.
    QString shown;
    // The text is copied before No is pressed, because pressing No ends the question box.
    act::ModalAnswer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        shown = box->text();
        screenshot(box, QStringLiteral("holter-delete-%1.png").arg(name));
        QVERIFY(act::pressButton(qobject_cast<QPushButton *>(box->button(QMessageBox::No))));
    });
    QVERIFY(act::pressHoverButton(holter, "btnDelete"));
    QTRY_VERIFY(answer.answered());
    QTEST(shown, "question");
    // One Holter check still stored for node 512 shows that answering No kept the recording.
    QCOMPARE(DbOperator::instance()->countChecks(snVexa, 512), 1);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
