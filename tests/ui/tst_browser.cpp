/*
 * Drives the main window of the record browser from Qt Test against a temporary data directory and
 * a SQLite store that is emptied and filled again before every test. Each test opens a fresh
 * MainWindow and selects tree nodes through the fixture helpers. It then presses buttons, keys,
 * the mouse wheel or the pointer, and answers every prompt through answers queued in DialogSeam or
 * a watcher on the real modal box. Results are read back from four places: the tree model's text
 * and roles, the list's CheckListModel and item widgets, files in the data directory, and plain
 * SQL counts per flowid. init() resets units, window geometry and dialog state before each test;
 * cleanup() drops the window and undoes any transaction or trigger a failed deletion left behind.
 */
#include "../holter/HolterFileBuilder.h"
#include "BrowserFixture.h"
#include "BrowserWindow.h"
#include "CancelAtStep.h"
#include "HolterDurationTable.h"
#include "LanguageScope.h"

#include "base/ConfigHelper.h"
#include "base/LastBackup.h"
#include "device/widgets/DeviceWidget.h"
#include "holter/widgets/HolterWidget.h"
#include "records/CheckHelper.h"
#include "reports/widgets/ReportViewer.h"
#include "store/DbOperator.h"
#include "store/RecordTrash.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/MainWindow.h"
#include "ui/MyListWidget.h"
#include "ui/NoDataWidget.h"
#include "ui/ReviewSnapshot.h"
#include "ui/SettingDlg.h"
#include "ui/SoundPlay.h"
#include "ui/TrashDlg.h"
#include "ui/TreeModelHelper.h"
#include "ui/TreeViewST.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"
#include "ui/items/CheckItemBase.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>
#include <memory>
#include <sqlite3.h>

using namespace fixture;

// Lets data rows carry a QMessageBox::StandardButton through addColumn and QFETCH, as the delete
// tests do with the answer column.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestBrowser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, then init before and cleanup after each test slot, and runs
    // every foo slot once per row that the matching foo_data slot adds.
    void initTestCase();
    void init();
    void cleanup();

    void treeFromStore_data();
    void treeFromStore();
    void emptyStoreGivesEmptyTreeAndList();
    void selectionSetsFilter_data();
    void selectionSetsFilter();
    void deleteButtonAsksAndDeletes_data();
    void deleteButtonAsksAndDeletes();
    void deleteKeyDeletesFiveSelected();
    void undoBringsTheDeletionBackWhole();
    void trashDialogRestoresAndDeletesForGood();
    void expiredTrashDeletedAtStart();
    void backUpWritesAnArchiveAndTheReminder();
    void lastRecordLeavesNoDataAndZero();
    void holterListDeletesLikeEveryList();
    void damagedHolterRecordingSaysWhy();
    void holterItemDurationText_data();
    void holterItemDurationText();
    void enterWithoutReviewableContentDoesNothing();
    void connectionChangesIconsAndCard();
    void reviewOpensViewerThatHoldsBackSyncDialog_data();
    void reviewOpensViewerThatHoldsBackSyncDialog();
    void secondVoiceRequestWhilePlayingIgnored();
    void geometryKeptAcrossRuns_data();
    void geometryKeptAcrossRuns();
    void unitSwitchUpdatesItemsInPlace_data();
    void unitSwitchUpdatesItemsInPlace();
    void downloadEndRebuildsDevice();
    void editedPersonRefreshesItemsInPlace();
    void reviewDataOfRowsWithoutWidget();
    void onlyVisibleRowsHaveWidgets();
    void failedDeleteKeepsEverything_data();
    void failedDeleteKeepsEverything();
    void bulkDeleteIsOneTransaction_data();
    void bulkDeleteIsOneTransaction();
    void deletePromptIsOneSentence_data();
    void deletePromptIsOneSentence();
    void connectWithoutMonitorSaysSo();
    void hoverFollowsPointerAfterWheel();

private:
    void openWindow();
    // With only a serial number, as in node(snVexa), the lookup is used for the device node
    // itself. A check type and a user id narrow it to a check-type node or a person node below it.
    QModelIndex node(const QString &sn, int checkType = -1, const QString &userid = QString());
    QModelIndex nodeAt(const QString &path);
    void select(const QModelIndex &index);
    QLabel *label(QWidget *item, const char *name);
    // Counts through DbOperator, unlike rowsOf. After a move to the trash the deletion tests
    // expect this count to drop while rowsOf on tb_dailycheck still finds the rows.
    int storeCount(const QString &sn, int type);
    // A count by plain SQL: "select count(*) from <table> where flowid = ?" for each flowid.
    static int rowsOf(const char *table, const QStringList &flowids);
    MyListWidget *list() const;
    // Gives Bob `count` more Daily Check records and shows his list.
    void showManyOfBob(int count);

    // Serves as the data directory for the whole run. QTemporaryDir removes it, with the store and
    // every record file in it, when the test object is destroyed.
    QTemporaryDir m_dir;
    // Owned here, so cleanup can destroy the window before the next test opens a new one on a
    // freshly filled store.
    std::unique_ptr<MainWindow> m_window;
};

// Runs once before any test. The window, the store and the fixtures all depend on what it sets up.
void TestBrowser::initTestCase()
{
    vexa::initUiResources();
    // The expected texts hold US English time formats such as 10:02:00AM, so the default locale is
    // fixed. deletePromptIsOneSentence changes it and sets this same value back.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    // Pointed at the temporary directory before the store is opened, so the run never works in a
    // real data directory.
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QVERIFY(DbOperator::instance()->openDatabase());
}

// Gives every test the same starting state. A test may change units, window size, queued answers
// or records without affecting the next one.
void TestBrowser::init()
{
    // true is the metric side: unitSwitchUpdatesItemsInPlace expects Celsius and kilometres first,
    // and tempUnit() to read false after Fahrenheit is chosen.
    ConfigHelper::instance()->setTempUnit(true);
    ConfigHelper::instance()->setDistanceUnit(true);
    ConfigHelper::instance()->setMaxSize(false);
    // An empty size and the unmaximised flag drop whatever geometryKeptAcrossRuns stored. Without
    // this, later windows would open at its size and position.
    ConfigHelper::instance()->setMainwindowSize(QSize());
    // The once-only note about the monitor's copy has its own test.
    ConfigHelper::instance()->setDeleteNoteShown(true);
    // Drops answers that an earlier test queued but never used, and the requests it recorded, so
    // requests().size() counts only this test's prompts.
    DialogSeam::clear();
    // Clearing before filling also removes records that tests added themselves, such as the 300 or
    // 5000 extra Daily Check records for Bob or an inserted Holter recording. Every test therefore
    // starts from the same counts: three ECG records, five Daily Check records for Ann and two for
    // Bob.
    clearStore();
    fillStore();
}

// The window goes first, so none of its objects still use the store while the connection is
// cleaned.
void TestBrowser::cleanup()
{
    m_window.reset();
    DialogSeam::clear();
    // Undo what the failed-delete cases did to the store connection.
    QSqlQuery sql(DbOperator::instance()->connection());
    // The result is not checked: when no transaction is open the rollback simply fails and nothing
    // changes.
    sql.exec(QStringLiteral("rollback"));
    // The trigger from failedDeleteKeepsEverything lives in the database file. If that test stops
    // before dropping it, every later deletion through any connection would be refused.
    sql.exec(QStringLiteral("drop trigger if exists refuse_delete"));
}

void TestBrowser::openWindow()
{
    openMainWindow(m_window);
}

QModelIndex TestBrowser::node(const QString &sn, int checkType, const QString &userid)
{
    return treeNode(m_window.get(), sn, checkType, userid);
}

// Walks a path of row numbers separated by slashes, starting at the invisible root. For "1/7/0"
// that is top-level row 1, its row 7, then that node's row 0, which treeFromStore_data gives as
// Ann under Daily Check. A row that does not exist yields an invalid index, which the caller
// checks.
QModelIndex TestBrowser::nodeAt(const QString &path)
{
    QModelIndex index;
    for (const QString &part : path.split(QLatin1Char('/')))
        index = m_window->treeModel()->index(part.toInt(), 0, index);
    return index;
}

void TestBrowser::select(const QModelIndex &index)
{
    selectTreeNode(m_window.get(), index);
}

// A null item gives null instead of crashing, so a missing widget shows up as a failed comparison
// on the caller's side.
QLabel *TestBrowser::label(QWidget *item, const char *name)
{
    return item ? item->findChild<QLabel *>(QLatin1String(name)) : nullptr;
}

int TestBrowser::storeCount(const QString &sn, int type)
{
    return DbOperator::instance()->countChecks(sn, type);
}

// Table names cannot be bound parameters in SQL, so the table goes into the text and only the
// flowid is bound. Each flowid runs the same prepared statement once and the counts are summed. An
// empty list, a failed exec or an unknown table adds nothing, so such a count reads as 0.
int TestBrowser::rowsOf(const char *table, const QStringList &flowids)
{
    QSqlQuery sql(DbOperator::instance()->connection());
    sql.prepare(
        QStringLiteral("select count(*) from %1 where flowid = ?").arg(QLatin1String(table)));
    int rows = 0;
    for (const QString &flowid : flowids) {
        sql.addBindValue(flowid);
        if (sql.exec() && sql.next())
            rows += sql.value(0).toInt();
    }
    return rows;
}

// The window is opened after the insert, so the tree counts and the list already include the new
// records. Bob has two records from the fill, so showManyOfBob(300) gives a list of 302 rows.
void TestBrowser::showManyOfBob(int count)
{
    QVector<DailyRecord> many;
    for (int i = 0; i < count; ++i)
        many.append(recordAt<DailyRecord>(1000 + i));
    // The records start at recordAt(1000), which keeps them apart from the fill's records that
    // other checks name by their timeOf numbers.
    DbOperator::instance()->insertDaily(snVexa, snVexa + QStringLiteral("Bob"), many);
    openWindow();
    select(node(snVexa, 16, snVexa + QStringLiteral("Bob")));
}

// Looked up by object name on every call, so it always returns the list of the window that exists
// at that moment, including one rebuilt inside a test.
MyListWidget *TestBrowser::list() const
{
    return m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
}

// Each row names a node by its nodeAt path and gives its display text, node kind, check type and
// child count. Leaf nodes add their record count after two spaces, as in "ECG Recorder  (3)".
// Group nodes such as Pedometer or Daily Check have no count of their own; their person children
// each have one.
void TestBrowser::treeFromStore_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    // The checkType numbers match the bit values the other tests pass to node(): 1 for ECG
    // Recorder, 16 for Daily Check, 512 for ECG Holter and so on.
    QTest::addColumn<int>("checkType");
    QTest::addColumn<int>("children");

    // The device inserted last comes first; a Cardilo supports HeartCheck only.
    QTest::newRow("cardilo") << "0"
                             << "Cardilo_CD0002" << 1 << 0 << 1;
    QTest::newRow("cardilo heartcheck") << "0/0"
                                        << "HeartCheck  (2)" << 2 << 256 << 0;
    QTest::newRow("vexa") << "1"
                          << "Vexa_VX0001" << 1 << 0 << 10;
    // The snVexa device shows HeartCheck with a count of 0, while the snCardilo device holds the
    // two HeartCheck records.
    QTest::newRow("heartcheck") << "1/0"
                                << "HeartCheck  (0)" << 2 << 256 << 0;
    QTest::newRow("ecg") << "1/1"
                         << "ECG Recorder  (3)" << 2 << 1 << 0;
    QTest::newRow("oxi") << "1/2"
                         << "Pulse Oximeter  (2)" << 2 << 2 << 0;
    QTest::newRow("temp") << "1/3"
                          << "Thermometer  (1)" << 2 << 4 << 0;
    QTest::newRow("slm") << "1/4"
                         << "Sleep Monitor  (0)" << 2 << 64 << 0;
    QTest::newRow("pedo") << "1/5"
                          << "Pedometer" << 3 << 8 << 2;
    QTest::newRow("pedo ann") << "1/5/0"
                              << "Ann  (1)" << 4 << 8 << 0;
    QTest::newRow("pedo bob") << "1/5/1"
                              << "Bob  (0)" << 4 << 8 << 0;
    QTest::newRow("nibp") << "1/6"
                          << "NIBP" << 3 << 128 << 2;
    QTest::newRow("daily") << "1/7"
                           << "Daily Check" << 3 << 16 << 2;
    QTest::newRow("daily ann") << "1/7/0"
                               << "Ann  (5)" << 4 << 16 << 0;
    QTest::newRow("daily bob") << "1/7/1"
                               << "Bob  (2)" << 4 << 16 << 0;
    // Spot Check lists the extended users, by medical id.
    QTest::newRow("spot") << "1/8"
                          << "Spot Check" << 3 << 32 << 1;
    QTest::newRow("spot cem") << "1/8/0"
                              << "MED-Cem  (1)" << 4 << 32 << 0;
    // The Holter group lists two person nodes even though the fill stores no Holter recording; the
    // Holter tests add one for Ann themselves.
    QTest::newRow("holter") << "1/9"
                            << "ECG Holter" << 3 << 512 << 2;
}

// The tree is built once for each data row and one node is checked against that row's
// expectations.
void TestBrowser::treeFromStore()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, checkType);
    QFETCH(int, children);

    openWindow();
    // Exactly two devices are at top level, so paths starting with 0 or 1 cover both of them.
    QCOMPARE(m_window->treeModel()->rowCount(), 2);
    const QModelIndex index = nodeAt(path);
    QVERIFY(index.isValid());
    QCOMPARE(index.data().toString(), text);
    QCOMPARE(index.data(TreeModelHelper::KindRole).toInt(), kind);
    QCOMPARE(m_window->treeModel()->rowCount(index), children);
    // Every node carries its device's serial number. Everything under top-level row 0 belongs to
    // the snCardilo device, everything else to snVexa.
    QCOMPARE(index.data(TreeModelHelper::SnRole).toString(),
             path.startsWith(QLatin1Char('0')) ? snCardilo : snVexa);
    // Device nodes carry no check type and start offline, because no connection has been reported
    // since the window opened.
    if (kind == TreeModelHelper::DeviceNode) {
        QVERIFY(!index.data(TreeModelHelper::CheckTypeRole).isValid());
        QCOMPARE(index.data(TreeModelHelper::OnlineRole).toBool(), false);
    } else {
        QCOMPARE(index.data(TreeModelHelper::CheckTypeRole).toInt(), checkType);
    }
    // Only person nodes carry a user id. Device, check-type and group nodes must leave the role
    // empty.
    QCOMPARE(index.data(TreeModelHelper::UserIdRole).isValid(),
             kind == TreeModelHelper::PersonNode);
}

// init has just filled the store, so it is cleared a second time before the window is opened.
void TestBrowser::emptyStoreGivesEmptyTreeAndList()
{
    clearStore();
    openWindow();
    // No device means no top-level rows, and so no current index in the tree.
    QCOMPARE(m_window->treeModel()->rowCount(), 0);
    auto *tree = m_window->findChild<TreeViewST *>(QStringLiteral("treeView"));
    QVERIFY(!tree->currentIndex().isValid());
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    // No record: the list's only card says what to do first.
    QVERIFY(!list->viewport()->findChild<NoDataWidget *>());
    QVERIFY(list->viewport()->findChild<QWidget *>(QStringLiteral("FirstStartWidget")));
    // The controller agrees with the empty list: it reports no records.
    QVERIFY(!m_window->controller()->hasRecords());
}

// An empty userid selects the check-type node. A user id is the serial number followed by the
// person's name, as in snVexa + "Bob". The records column is the expected list size. For Daily
// Check without a person it is 7, Ann's five records plus Bob's two. Sleep Monitor, type 64, has
// none and shows the NoDataWidget card.
void TestBrowser::selectionSetsFilter_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userid");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("itemName");

    QTest::newRow("ecg kind") << snVexa << 1 << QString() << 3 << "EcgWidget";
    QTest::newRow("daily kind: every person") << snVexa << 16 << QString() << 7 << "DailyWidget";
    QTest::newRow("daily bob") << snVexa << 16 << snVexa + "Bob" << 2 << "DailyWidget";
    QTest::newRow("nibp ann") << snVexa << 128 << snVexa + "Ann" << 1 << "NibpWidget";
    // The user id is built from the name Cem, while the tree shows that person by medical id as
    // MED-Cem.
    QTest::newRow("spot cem") << snVexa << 32 << snVexa + "Cem" << 1 << "SpotWidget";
    QTest::newRow("heartcheck") << snCardilo << 256 << QString() << 2 << "BodyCheckWidget";
    QTest::newRow("empty kind") << snVexa << 64 << QString() << 0 << "NoDataWidget";
}

// Selecting a node must set the controller's filter to exactly that node's serial number, check
// type and user id, and load the matching number of records.
void TestBrowser::selectionSetsFilter()
{
    QFETCH(QString, sn);
    QFETCH(int, checkType);
    QFETCH(QString, userid);
    QFETCH(int, records);
    QFETCH(QString, itemName);

    openWindow();
    select(node(sn, checkType, userid));
    CheckDispController *controller = m_window->controller();
    QCOMPARE(controller->sn(), sn);
    QCOMPARE(controller->checkType(), checkType);
    QCOMPARE(controller->userid(), userid);
    QCOMPARE(controller->model()->recordCount(), records);
    QCOMPARE(controller->hasRecords(), records > 0);
    QCOMPARE(m_window->currentSn(), sn);
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    // The item widget type is found by object name, so each check type must create its own kind of
    // item.
    QVERIFY(list->viewport()->findChild<QWidget *>(itemName));
    // Record items are shown only when there are records. An empty list stretches its single card
    // over the whole viewport instead.
    QCOMPARE(list->property("showCheck").toBool(), records > 0);
    QCOMPARE(list->stretch(), records == 0);
}

void TestBrowser::deleteButtonAsksAndDeletes_data()
{
    // NoButton: nothing queued, the real question box is answered with the Escape key.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
    QTest::newRow("escape") << QMessageBox::NoButton << false;
    // Only Yes deletes: any other answer (a box closed some other way) keeps the record.
    QTest::newRow("cancel") << QMessageBox::Cancel << false;
    QTest::newRow("close") << QMessageBox::Close << false;
}

// The record's row in tb_devCheck is what the list shows; moving it to the trash removes only that
// row. tb_ecg and the files stay so the record can be restored.
void TestBrowser::deleteButtonAsksAndDeletes()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, deleted);

    // The newest ECG record (10:02:00) with every file a record can have beside its wave
    // file and voice note, a file that is not one of them, and its older neighbour's files.
    const QString folder = dataDir() + QStringLiteral("/VX0001/");
    // own holds the record's own files; others holds a file that only shares its time stamp and
    // the files of the 10:01 record. The final loop checks that every one of them still exists
    // whatever the answer.
    const QStringList own = {"20160601100200", "20160601100200.wav", "20160601100200.o",
                             "20160601100200.jpg"};
    const QStringList others = {"20160601100200.txt", "20160601100100", "20160601100100.o",
                                "20160601100100.jpg"};
    // Only the extra files are written here, with a one-byte content.
    for (const char *name : {"20160601100200.o", "20160601100200.jpg", "20160601100200.txt",
                             "20160601100100.o", "20160601100100.jpg"})
        writeFile(folder + QLatin1String(name), "x");
    // A flowid is the record's check time followed by the device serial number.
    const QStringList flowid = {QStringLiteral("20160601100200VX0001")};
    // ECG Recorder records belong to the device: no person row in tb_check.
    const auto rows = [&flowid] {
        return QVector<int>{rowsOf("tb_ecg", flowid), rowsOf("tb_devCheck", flowid)};
    };
    // Before anything is asked, the record has one row in each table.
    QCOMPARE(rows(), (QVector<int>{1, 1}));

    openWindow();
    select(node(snVexa, 1));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    // Newest first: row 0 is the record with wave file and voice note.
    QWidget *item = list->viewport()->findChild<QWidget *>(QStringLiteral("EcgWidget"));
    QVERIFY(item);
    QCOMPARE(m_window->controller()->model()->entry(0).checktime(),
             QStringLiteral("20160601100200"));

    auto *button = item->findChild<QPushButton *>(QStringLiteral("btnDelete"));
    // The hover buttons stay hidden until the pointer is over the item.
    QVERIFY(!button->isVisible());
    act::hover(item);
    QVERIFY(button->isVisible());
    // Right edge 10 px inside the item, whatever width the style sheet gives the button.
    QCOMPARE(button->geometry().right(), item->width() - 10 - 1);
    QVERIFY(item->findChild<QPushButton *>(QStringLiteral("btnReview"))->isVisible());
    QVERIFY(item->findChild<QPushButton *>(QStringLiteral("btnVoice"))->isVisible());

    // For the NoButton row the real QMessageBox is shown. The watcher copies its text and presses
    // Escape, so the Escape path is tested on a real box. Every other row queues its answer in
    // DialogSeam.
    QString shown;
    std::unique_ptr<act::ModalAnswer> escape;
    if (answer == QMessageBox::NoButton) {
        escape = std::make_unique<act::ModalAnswer>([&shown](QWidget *box) {
            if (auto *question = qobject_cast<QMessageBox *>(box))
                shown = question->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
    } else {
        DialogSeam::queueAnswer(answer);
    }
    // The request is recorded in DialogSeam even when the real box answers, so title, text and
    // default button are checked the same way for every row.
    QVERIFY(act::pressButton(button));
    QTRY_COMPARE(DialogSeam::requests().size(), 1);
    const DialogSeam::Request request = DialogSeam::requests().first();
    QCOMPARE(request.title, QStringLiteral("Delete records"));
    QCOMPARE(request.text, QStringLiteral("Move the ECG Recorder record of 10:02:00AM Jun 1, "
                                          "2016 to the trash?"));
    // No is the default button, so pressing Enter on the question never deletes.
    QCOMPARE(request.defaultButton, QMessageBox::No);
    if (escape) {
        QTRY_VERIFY(escape->answered());
        QCOMPARE(shown, request.text);
        // After Escape no modal box may stay open.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The node is looked up again after the answer. QTRY below waits until the tree text shows the
    // new count.
    const QModelIndex ecgNode = node(snVexa, 1);
    if (deleted) {
        QTRY_COMPARE(ecgNode.data().toString(), QStringLiteral("ECG Recorder  (2)"));
        QCOMPARE(m_window->controller()->model()->recordCount(), 2);
        // With the newest record gone, row 0 is now the next older one, the timeOf(1) record.
        QCOMPARE(m_window->controller()->model()->entry(0).checktime(), timeOf(1).toText());
        // Into the trash: hidden from the list, its rows and files kept for an Undo.
        QCOMPARE(rows(), (QVector<int>{1, 0}));
        QCOMPARE(rowsOf("tb_trash", flowid), 1);
    } else {
        // The answer was handled when it was asked for; anything it queued runs now.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(ecgNode.data().toString(), QStringLiteral("ECG Recorder  (3)"));
        QCOMPARE(m_window->controller()->model()->recordCount(), 3);
        QCOMPARE(rows(), (QVector<int>{1, 1}));
    }
    // Moving to the trash keeps every file. A refused question must not touch them either.
    for (const QString &name : own + others)
        QVERIFY2(QFile::exists(folder + name), qPrintable(name));
}

// Ann's five Daily Check records are selected with a click and a Shift-click, from row 0 through
// row 4.
void TestBrowser::deleteKeyDeletesFiveSelected()
{
    openWindow();
    const QString ann = snVexa + QStringLiteral("Ann");
    select(node(snVexa, 16, ann));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    QCOMPARE(list->model()->rowCount(), 5);
    // The first row, then the last one with Shift held.
    QVERIFY(act::clickRow(list, list->model()->index(0, 0)));
    QVERIFY(act::clickRow(list, list->model()->index(4, 0), Qt::ShiftModifier));
    QCOMPARE(list->selectionModel()->selectedRows().size(), 5);

    DialogSeam::queueAnswer(QMessageBox::Yes);
    // The Delete key asks once for the whole selection. The prompt states the count, 5.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text,
             QStringLiteral("Move 5 selected records to the trash?"));
    QCOMPARE(DialogSeam::requests().first().defaultButton, QMessageBox::No);

    QTRY_COMPARE(node(snVexa, 16, ann).data().toString(), QStringLiteral("Ann  (0)"));
    // Bob's records stay, in store and tree.
    QCOMPARE(node(snVexa, 16, snVexa + "Bob").data().toString(), QStringLiteral("Bob  (2)"));
    // Only Bob's two records remain visible in the store count after Ann's five move to the trash.
    QCOMPARE(storeCount(snVexa, 16), 2);
    // In the trash the files stay.
    for (int i = 50; i < 56; ++i) {
        QVERIFY(QFile::exists(recordPath(snVexa, timeOf(i))));
        QVERIFY(QFile::exists(recordPath(snVexa, timeOf(i), QStringLiteral(".wav"))));
    }
    // Ann's node is still selected, now with no records, so the controller reports none and the
    // list shows the NoDataWidget card.
    QVERIFY(!m_window->controller()->hasRecords());
    QVERIFY(list->viewport()->findChild<NoDataWidget *>());
}

// Rows 1 to 3 of Ann's five are moved to the trash, leaving 2. Undo must bring all three back at
// once.
void TestBrowser::undoBringsTheDeletionBackWhole()
{
    openWindow();
    const QString ann = snVexa + QStringLiteral("Ann");
    select(node(snVexa, 16, ann));
    QVERIFY(act::clickRow(list(), list()->model()->index(1, 0)));
    QVERIFY(act::clickRow(list(), list()->model()->index(3, 0), Qt::ShiftModifier));
    DialogSeam::queueAnswer(QMessageBox::Yes);
    QTest::keyClick(list(), Qt::Key_Delete);
    QTRY_COMPARE(node(snVexa, 16, ann).data().toString(), QStringLiteral("Ann  (2)"));
    auto *notice = m_window->findChild<QLabel *>(QStringLiteral("labelTrashNotice"));
    // The notice counts what was moved and names the check type, in the plural.
    QCOMPARE(notice->text(), QStringLiteral("3 Daily Check records moved to the trash."));
    QVERIFY(notice->isVisible());

    // The Undo button of the message: the three come back, in tree, list and store.
    auto *undo = m_window->findChild<QPushButton *>(QStringLiteral("btnUndoDelete"));
    // Undo restores the whole deletion: Ann 5 in the tree and list, 7 in the store (Ann's 5 plus
    // Bob's 2), and an empty tb_trash.
    QVERIFY(act::pressButton(undo));
    QTRY_COMPARE(node(snVexa, 16, ann).data().toString(), QStringLiteral("Ann  (5)"));
    QCOMPARE(list()->model()->rowCount(), 5);
    QCOMPARE(storeCount(snVexa, 16), 7);
    QSqlQuery trash(DbOperator::instance()->connection());
    QVERIFY(trash.exec("select count(*) from tb_trash") && trash.next());
    QCOMPARE(trash.value(0).toInt(), 0);
    QVERIFY(!notice->isVisible());
    // The node shown before is shown again.
    QCOMPARE(m_window->findChild<QTreeView *>(QStringLiteral("treeView"))->currentIndex(),
             node(snVexa, 16, ann));
}

// Two ECG records are moved to the trash one at a time. The trash dialog then restores one and
// deletes the other for good, with no effect on the files of the remaining records.
void TestBrowser::trashDialogRestoresAndDeletesForGood()
{
    // The program's English, with its singular forms.
    const LanguageScope english(0);
    // Without the loaded translation the singular wording checked below would not be used.
    QVERIFY(english.isLoaded());
    openWindow();
    // Two ECG records into the trash, one after the other.
    select(node(snVexa, 1));
    // Row 0 is always the newest record left, so the first pass removes the 10:02 record and the
    // second the 10:01 record. The count drops from 3 to 2 - i: 2 after the first pass, 1 after
    // the second.
    for (int i = 0; i < 2; ++i) {
        QVERIFY(act::clickRow(list(), list()->model()->index(0, 0)));
        DialogSeam::queueAnswer(QMessageBox::Yes);
        QTest::keyClick(list(), Qt::Key_Delete);
        QTRY_COMPARE(node(snVexa, 1).data().toString(),
                     QStringLiteral("ECG Recorder  (%1)").arg(2 - i));
    }
    const QString folder = dataDir() + QStringLiteral("/VX0001/");
    // The 10:02 wave file is read now so it can be compared byte for byte after the 10:01 record
    // is deleted for good. It must not be empty, or the comparison would prove nothing.
    const QByteArray keptWave = [&] {
        QFile f(folder + "20160601100200");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!keptWave.isEmpty());

    // The dialog opens from the window's action and is found as a child of the window.
    QAction *open = m_window->findChild<QAction *>(QStringLiteral("actionDeletedRecords"));
    QVERIFY(open);
    open->trigger();
    auto *dialog = m_window->findChild<TrashDlg *>(QStringLiteral("TrashDlg"));
    QVERIFY(dialog);
    QTableWidget *table = dialog->table();
    // The columns are check time, check type and serial number, with the latest deletion first.
    QCOMPARE(table->rowCount(), 2);
    // Latest deletion first: the 10:01 record, then the 10:02 one.
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("10:01:00AM Jun 1, 2016"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("ECG Recorder"));
    QCOMPARE(table->item(0, 2)->text(), snVexa);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("10:02:00AM Jun 1, 2016"));
    auto *restore = dialog->findChild<QPushButton *>(QStringLiteral("btnRestore"));
    auto *forGood = dialog->findChild<QPushButton *>(QStringLiteral("btnDeleteForGood"));
    // Both buttons stay disabled until a row is selected.
    QVERIFY(!restore->isEnabled() && !forGood->isEnabled());

    // Row 1 is the 10:02 record. Restoring it raises the ECG count from 1 to 2 and leaves one row
    // in the table.
    table->selectRow(1);
    QVERIFY(act::pressButton(restore));
    QTRY_COMPARE(node(snVexa, 1).data().toString(), QStringLiteral("ECG Recorder  (2)"));
    QCOMPARE(table->rowCount(), 1);

    // Delete for good asks with the count; No keeps the record.
    table->selectRow(0);
    // No leaves both the table row and the record's wave file in place.
    DialogSeam::queueAnswer(QMessageBox::No);
    QVERIFY(act::pressButton(forGood));
    QCOMPARE(DialogSeam::requests().last().text,
             QStringLiteral("Delete 1 record for good? Its files are removed too, and a new "
                            "download does not bring it back. This cannot be undone."));
    QCOMPARE(DialogSeam::requests().last().defaultButton, QMessageBox::No);
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(QFile::exists(folder + "20160601100100"));
    DialogSeam::queueAnswer(QMessageBox::Yes);
    // Yes removes the record from tb_ecg, tb_devCheck and tb_trash, and writes its flowid to
    // tb_forgotten.
    QVERIFY(act::pressButton(forGood));
    QCOMPARE(table->rowCount(), 0);
    const QStringList gone = {QStringLiteral("20160601100100VX0001")};
    for (const char *table : {"tb_ecg", "tb_devCheck", "tb_trash"})
        QCOMPARE(rowsOf(table, gone), 0);
    QCOMPARE(rowsOf("tb_forgotten", gone), 1);
    // Deleting for good removes the record's wave file and its .wav.
    for (const char *suffix : {"", ".wav"})
        QVERIFY(!QFile::exists(folder + "20160601100100" + suffix));
    // The other records' files are as they were.
    QFile kept(folder + "20160601100200");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), keptWave);
    QVERIFY(QFile::exists(folder + "20160601100200.wav"));
    // The ECG count stays at 2, because the record deleted for good had already left the count
    // when it went to the trash.
    QCOMPARE(node(snVexa, 1).data().toString(), QStringLiteral("ECG Recorder  (2)"));
    dialog->close();
}

// The trash reads time through a clock that the test replaces. One record is aged past the keep
// period and one is not, then the window is opened and only the older one must be gone.
void TestBrowser::expiredTrashDeletedAtStart()
{
    // Deleted 40 and 10 days before the window opens; kept 30 days (the default).
    const QDateTime start(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
    QDateTime now = start.addDays(-40);
    // The clock reads now by reference, so each later assignment to now moves the trash's time.
    RecordTrash::setClock([&now] { return now; });
    // Puts the default clock back on every exit, including an early return from a failed check.
    const auto restoreClock = qScopeGuard([] { RecordTrash::setClock(nullptr); });
    const QString old = timeOf(1).toText() + snVexa;
    const QString recent = timeOf(2).toText() + snVexa;
    // moveToTrash must report something moved, checked here as a result above 0.
    QVERIFY(RecordTrash().moveToTrash({old}) > 0);
    now = start.addDays(-10);
    QVERIFY(RecordTrash().moveToTrash({recent}) > 0);
    // The clock stands at start when the window opens. The first record is then 40 days old, over
    // the 30-day period, and is deleted for good. The second is 10 days old and is kept.
    now = start;
    // The wave file still exists here, so the removal checked below happens when the window opens.
    QVERIFY(QFile::exists(recordPath(snVexa, timeOf(1))));

    openWindow();
    QCOMPARE(rowsOf("tb_trash", {old}), 0);
    QCOMPARE(rowsOf("tb_forgotten", {old}), 1);
    QCOMPARE(rowsOf("tb_ecg", {old}), 0);
    QVERIFY(!QFile::exists(recordPath(snVexa, timeOf(1))));
    QCOMPARE(rowsOf("tb_trash", {recent}), 1);
    QVERIFY(QFile::exists(recordPath(snVexa, timeOf(2))));
    // Of three ECG records, one is deleted for good and one is still in the trash, which leaves a
    // count of 1.
    QCOMPARE(node(snVexa, 1).data().toString(), QStringLiteral("ECG Recorder  (1)"));
}

// An invalid date records that no backup was ever made, so the reminder starts from its no-backup
// text.
void TestBrowser::backUpWritesAnArchiveAndTheReminder()
{
    QVERIFY(LastBackup::set(QDateTime()));
    openWindow();
    auto *label = m_window->findChild<QLabel *>(QStringLiteral("labelLastBackup"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("No backup made yet"));

    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("records.tar"));
    // The queued name answers the save dialog, so backUp writes to the temporary directory.
    DialogSeam::queueFileName(file);
    QVERIFY(m_window->backUp());
    QProcess tar;
    // The system tar lists the archive's entries, one per line, and must exit with 0. This shows
    // the file is a readable tar archive.
    tar.start(QStringLiteral("tar"), {QStringLiteral("-tf"), file});
    QVERIFY(tar.waitForFinished(60000));
    QCOMPARE(tar.exitCode(), 0);
    const QStringList names =
        QString::fromUtf8(tar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The database comes first and the manifest last, with record files under records/ and then
    // the serial folder.
    QCOMPARE(names.first(), QStringLiteral("db_vexa.db"));
    QCOMPARE(names.last(), QStringLiteral("manifest.json"));
    QVERIFY(names.contains(QStringLiteral("records/VX0001/20160601100200.wav")));
    // A successful backup sets the stored time, and the label switches to the last-backup wording.
    QVERIFY(LastBackup::when().isValid());
    QVERIFY2(label->text().startsWith(QStringLiteral("Last backup: ")), qPrintable(label->text()));
}

// Thermometer, type 4, has a single record. Deleting it leaves the node at 0 and the list showing
// its No Data card.
void TestBrowser::lastRecordLeavesNoDataAndZero()
{
    openWindow();
    select(node(snVexa, 4));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(act::clickRow(list, list->model()->index(0, 0)));
    DialogSeam::queueAnswer(QMessageBox::Yes);
    QTest::keyClick(list, Qt::Key_Delete);

    QTRY_COMPARE(node(snVexa, 4).data().toString(), QStringLiteral("Thermometer  (0)"));
    auto *noData = list->viewport()->findChild<NoDataWidget *>();
    QVERIFY(noData);
    QCOMPARE(noData->findChild<QLabel *>(QStringLiteral("labelText"))->text(),
             QStringLiteral("No Data"));
    QVERIFY(list->stretch());
    QCOMPARE(list->property("showCheck").toBool(), false);
    QCOMPARE(storeCount(snVexa, 4), 0);
    // The card fills the list (less the row's separator line), also after a resize.
    const auto fills = [list, noData] {
        return noData->width() == list->viewport()->width() &&
               qAbs(noData->height() - list->viewport()->height()) <= 1;
    };
    QTRY_VERIFY(fills());
    // onResize is a signal of the list. The spy makes QTRY wait until the resize has reached the
    // list before the size is checked again.
    QSignalSpy resized(list, &MyListWidget::onResize);
    m_window->resize(1200, 800);
    QTRY_VERIFY(!resized.isEmpty());
    QTRY_VERIFY(fills());
}

void TestBrowser::holterListDeletesLikeEveryList()
{
    // A 3661-second recording is 1 h, 1 min and 1 s. The item shows "1h1m", without seconds.
    const CheckUser ann = person(snVexa, QStringLiteral("Ann"));
    DbOperator::instance()->insertHolter(snVexa, ann, QStringLiteral("20160603100000"), 3661);
    openWindow();
    select(node(snVexa, 512, ann.userid()));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    auto *holter = list->viewport()->findChild<HolterWidget *>(QStringLiteral("HolterWidget"));
    QVERIFY(holter);
    QCOMPARE(label(holter, "labelTotalTime")->text(), QStringLiteral("Total Time: 1h1m"));
    QCOMPARE(label(holter, "labelName")->text(), QStringLiteral("Patient Name: Ann"));
    QCOMPARE(label(holter, "labelTime")->text(), QStringLiteral("10:00:00AM Jun 3, 2016"));
    auto *review = holter->findChild<QPushButton *>(QStringLiteral("btnReview"));
    auto *remove = holter->findChild<QPushButton *>(QStringLiteral("btnDelete"));
    // The hover buttons of the Holter item follow the same rules as other items: hidden until
    // hover, delete 10 px from the top and right edges, review below it after an 8 px gap.
    QVERIFY(!review->isVisible() && !remove->isVisible());
    act::hover(holter);
    QVERIFY(review->isVisible() && remove->isVisible());
    // Delete on top and review below it, as on the items of every other list.
    QCOMPARE(remove->geometry().right(), holter->width() - 10 - 1);
    QCOMPARE(remove->y(), 10);
    QCOMPARE(review->x(), remove->x());
    QCOMPARE(review->y(), 10 + remove->height() + 8);
    // The pointer leaves for the window's corner.
    QTest::mouseMove(m_window.get(), QPoint(1, 1));
    QVERIFY(!review->isVisible() && !remove->isVisible());

    QVERIFY(act::clickRow(list, list->model()->index(0, 0)));
    // With the one Holter recording, Ctrl+A selects a single row, so the Delete key asks about
    // exactly one record.
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    // The Delete key asks, as in every list; No keeps the recording.
    DialogSeam::queueAnswer(QMessageBox::No);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().defaultButton, QMessageBox::No);
    QCOMPARE(storeCount(snVexa, 512), 1);

    // Its own delete button asks in the Holter words. The real box, answered with Escape,
    // deletes nothing.
    const QStringList flowid = {QStringLiteral("20160603100000VX0001")};
    QCOMPARE(rowsOf("tb_holter", flowid), 1);
    QString shown;
    act::ModalAnswer escape([&shown](QWidget *box) {
        if (auto *question = qobject_cast<QMessageBox *>(box))
            shown = question->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // pressHoverButton is used instead of pressButton because the delete button of this item shows
    // only under the pointer.
    QVERIFY(act::pressHoverButton(holter, "btnDelete"));
    QTRY_VERIFY(escape.answered());
    QCOMPARE(shown, QStringLiteral("Move the ECG Holter record of 10:00:00AM Jun 3, 2016 to the "
                                   "trash?"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(rowsOf("tb_holter", flowid), 1);
    QCOMPARE(rowsOf("tb_check", flowid), 1);
    QCOMPARE(node(snVexa, 512, ann.userid()).data().toString(), QStringLiteral("Ann  (1)"));
    // Only Yes deletes: any other answer keeps the recording.
    for (const QMessageBox::StandardButton other : {QMessageBox::Cancel, QMessageBox::Close}) {
        DialogSeam::queueAnswer(other);
        QVERIFY(act::pressHoverButton(holter, "btnDelete"));
        QTRY_COMPARE(DialogSeam::pendingAnswers(), 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(rowsOf("tb_holter", flowid), 1);
        QCOMPARE(rowsOf("tb_check", flowid), 1);
    }

    // Yes removes the tb_devCheck row and adds a trash row. The recorded prompt must have the same
    // title and text as the real box that was answered with Escape.
    DialogSeam::queueAnswer(QMessageBox::Yes);
    QVERIFY(act::pressHoverButton(holter, "btnDelete"));
    QTRY_COMPARE(rowsOf("tb_devCheck", flowid), 0);
    QCOMPARE(rowsOf("tb_trash", flowid), 1);
    QCOMPARE(DialogSeam::requests().last().title, QStringLiteral("Delete records"));
    QCOMPARE(DialogSeam::requests().last().text, shown);
    QTRY_COMPARE(node(snVexa, 512, ann.userid()).data().toString(), QStringLiteral("Ann  (0)"));
}

// The recording's header claims more minutes than the file holds. Review must say so in a message
// and must not open a summary.
void TestBrowser::damagedHolterRecordingSaysWhy()
{
    const CheckUser ann = person(snVexa, QStringLiteral("Ann"));
    DbOperator::instance()->insertHolter(snVexa, ann, QStringLiteral("20160603100000"), 1200);
    // 16 summaries; the header claims 20 minutes.
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(16);
    // The wave data is cut to 500 samples.
    b.wave.resize(500);
    b.duration = 1200;
    writeFile(ConfigHelper::instance()->dataDir() + QStringLiteral("/") + snVexa +
                  QStringLiteral("/20160603100000"),
              b.bytes());
    openWindow();
    select(node(snVexa, 512, ann.userid()));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    auto *holter = list->viewport()->findChild<HolterWidget *>(QStringLiteral("HolterWidget"));
    QVERIFY(holter);
    // Ok is queued for the damage message, so the review path does not wait on a real box.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(act::pressHoverButton(holter, "btnReview"));
    QTRY_COMPARE(DialogSeam::requests().size(), 1);
    const DialogSeam::Request shown = DialogSeam::requests().first();
    QCOMPARE(shown.kind, DialogSeam::MessageBox);
    QCOMPARE(shown.text, QStringLiteral("The Holter recording is damaged: its header claims 20 "
                                        "minutes, the file holds 16."));
    // No summary of invented values behind it.
    QCoreApplication::sendPostedEvents();
    // No top-level SummaryDlg may be visible after the message.
    for (QWidget *top : QApplication::topLevelWidgets())
        QVERIFY(!(top->isVisible() && top->inherits("SummaryDlg")));
}

// One row per entry of the shared duration table. Each expected text gets the item's "Total Time:
// " prefix.
void TestBrowser::holterItemDurationText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    for (const holterDurations::Case &c : holterDurations::cases)
        QTest::addRow("%s", c.name)
            << c.seconds << QStringLiteral("Total Time: %1").arg(QLatin1String(c.text));
}

// QTEST compares the label with the row's text column, so only seconds needs fetching.
void TestBrowser::holterItemDurationText()
{
    QFETCH(int, seconds);
    const CheckUser ann = person(snVexa, QStringLiteral("Ann"));
    QVERIFY(DbOperator::instance()->insertHolter(snVexa, ann, QStringLiteral("20160603100000"),
                                                 seconds));
    openWindow();
    select(node(snVexa, 512, ann.userid()));
    auto *holter = list()->viewport()->findChild<HolterWidget *>(QStringLiteral("HolterWidget"));
    QVERIFY(holter);
    QTEST(label(holter, "labelTotalTime")->text(), "text");
}

// Review needs a wave file. On the oldest ECG record, Return, Enter and the hover buttons must
// open nothing and ask nothing.
void TestBrowser::enterWithoutReviewableContentDoesNothing()
{
    openWindow();
    select(node(snVexa, 1));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    // Row 2 is the oldest ECG record: it has no wave file.
    const QModelIndex oldest = list->model()->index(2, 0);
    QVERIFY(act::clickRow(list, oldest));
    QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{oldest});
    // The controller and the item must agree that row 2 cannot be reviewed.
    QVERIFY(!m_window->controller()->canReview(2));
    auto *item = dynamic_cast<CheckItemBase *>(list->indexWidget(oldest));
    QVERIFY(item);
    QVERIFY(!item->canReview());
    // Without a wave file the heart rate and QT values show as dashes and there is no result text.
    QCOMPARE(label(item->widget(), "labelHR")->text(), QStringLiteral("HR: --"));
    QCOMPARE(label(item->widget(), "labelQT")->text(), QStringLiteral("QT/QTc: --/--ms"));
    QCOMPARE(label(item->widget(), "labelResult")->text(), QString());
    act::hover(item->widget());
    // Delete stays offered on hover, review does not.
    QVERIFY(item->widget()->findChild<QPushButton *>(QStringLiteral("btnDelete"))->isVisible());
    QVERIFY(!item->widget()->findChild<QPushButton *>(QStringLiteral("btnReview"))->isVisible());

    // Counting top-level widgets before and after shows that neither key opened a window or
    // dialog.
    const int topLevels = QApplication::topLevelWidgets().size();
    QTest::keyClick(list, Qt::Key_Return);
    QTest::keyClick(list, Qt::Key_Enter);
    // The keys were handled when they were sent; anything they queued runs now.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(QApplication::topLevelWidgets().size(), topLevels);
    QVERIFY(!m_window->controller()->viewerOpen());
    QCOMPARE(DialogSeam::requests().size(), 0);
    // The list keeps its three rows, so Enter did not delete either.
    QCOMPARE(list->model()->rowCount(), 3);
}

// onConnectChanged takes the devices that went offline first and those that came online second.
// Both the tree icon and the device card's state text must follow it.
void TestBrowser::connectionChangesIconsAndCard()
{
    openWindow();
    const QModelIndex device = node(snVexa);
    select(device);
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    auto *card = list->viewport()->findChild<DeviceWidget *>(QStringLiteral("DeviceWidget"));
    QVERIFY(card);
    // Selecting a device node shows its card, stretched over the list.
    QVERIFY(list->stretch());
    QCOMPARE(label(card, "labelState")->text(), QStringLiteral("State: Offline"));
    QCOMPARE(label(card, "labelSN")->text(), QStringLiteral("Serial Number: VX0001"));

    // The two icons are compared as 24-pixel images. They must differ, or the comparisons below
    // would prove nothing.
    const QImage online = QIcon(QStringLiteral(":/treeOnline")).pixmap(24).toImage();
    const QImage offline = QIcon(QStringLiteral(":/treeOffline")).pixmap(24).toImage();
    QVERIFY(online != offline);
    QCOMPARE(device.data(Qt::DecorationRole).value<QIcon>().pixmap(24).toImage(), offline);

    m_window->onConnectChanged({}, {snVexa});
    QCOMPARE(device.data(TreeModelHelper::OnlineRole).toBool(), true);
    QCOMPARE(device.data(Qt::DecorationRole).value<QIcon>().pixmap(24).toImage(), online);
    QCOMPARE(label(card, "labelState")->text(), QStringLiteral("State: Connected"));
    // The other device is untouched.
    QCOMPARE(node(snCardilo).data(TreeModelHelper::OnlineRole).toBool(), false);

    m_window->onConnectChanged({snVexa}, {});
    QCOMPARE(device.data(TreeModelHelper::OnlineRole).toBool(), false);
    QCOMPARE(device.data(Qt::DecorationRole).value<QIcon>().pixmap(24).toImage(), offline);
    QCOMPARE(label(card, "labelState")->text(), QStringLiteral("State: Offline"));
}

// Each row opens the review viewer in a different way: Enter, double click or the review button.
// One row uses a Daily Check record instead of an ECG record.
void TestBrowser::reviewOpensViewerThatHoldsBackSyncDialog_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("checkType");
    QTest::newRow("enter, ecg") << "enter" << 1;
    QTest::newRow("double click, ecg") << "double click" << 1;
    QTest::newRow("review button, ecg") << "button" << 1;
    QTest::newRow("enter, daily check") << "enter" << 16;
}

// While the viewer is open, a newly connected monitor is shown online but the download dialog
// stays hidden. Once the viewer closes, the next connection shows the dialog.
void TestBrowser::reviewOpensViewerThatHoldsBackSyncDialog()
{
    QFETCH(QString, trigger);
    QFETCH(int, checkType);

    openWindow();
    select(node(snVexa, checkType));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    const QModelIndex first = list->model()->index(0, 0);
    QWidget *item = list->indexWidget(first);
    QVERIFY(item);
    if (trigger == QLatin1String("enter")) {
        QVERIFY(act::clickRow(list, first));
        QTest::keyClick(list, Qt::Key_Enter);
    } else if (trigger == QLatin1String("double click")) {
        // On the item's widgets: the item ignores clicks, so the list gets them.
        QVERIFY(act::clickRow(list, list->model()->index(1, 0)));
        QVERIFY(act::doubleClickRow(list, first));
        QCOMPARE(list->selectionModel()->selectedRows(), QModelIndexList{first});
    } else {
        QVERIFY(act::pressHoverButton(item, "btnReview"));
    }

    ReportViewer *viewer = m_window->findChild<ReportViewer *>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->isModal());
    // The viewer shows row 0's record, is modal, and the controller knows it is open.
    QCOMPARE(viewer->checktime(), m_window->controller()->model()->entry(0).checktime());
    QVERIFY(m_window->controller()->viewerOpen());

    // A monitor plugged in now shows online, but the download dialog stays hidden.
    QDialog *sync = m_window->syncDlg();
    QVERIFY(sync);
    QVERIFY(!sync->isVisible());
    m_window->onConnectChanged({}, {snVexa});
    QVERIFY(node(snVexa).data(TreeModelHelper::OnlineRole).toBool());
    QVERIFY(!sync->isVisible());

    viewer->close();
    // The viewer is gone once closed, not only hidden, so findChild no longer finds it.
    QTRY_VERIFY(!m_window->findChild<ReportViewer *>());
    QVERIFY(!m_window->controller()->viewerOpen());
    // The same device is reported again; now the download dialog shows, modal.
    m_window->onConnectChanged({}, {snVexa});
    QVERIFY(sync->isVisible());
    QVERIFY(sync->isModal());
    sync->hide();
}

// A second press while a note plays sends no new play request. Once playback ends, by playing or
// by failing, the next press plays again.
void TestBrowser::secondVoiceRequestWhilePlayingIgnored()
{
    openWindow();
    select(node(snVexa, 1));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    auto *item = dynamic_cast<CheckItemBase *>(list->indexWidget(list->model()->index(0, 0)));
    QVERIFY(item && item->hasVoice());
    CheckDispController *controller = m_window->controller();
    // requests counts play requests from the controller. finished counts ends reported by the
    // sound player.
    QSignalSpy requests(controller, &CheckDispController::playSound);
    QSignalSpy finished(controller->soundPlay(), &SoundPlay::playFinish);

    act::hover(item->widget());
    auto *voice = item->widget()->findChild<QPushButton *>(QStringLiteral("btnVoice"));
    QVERIFY(voice->isVisible());
    // Without an audio device each played note is answered by a message.
    for (int i = 0; i < 3; ++i)
        DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(act::pressButton(voice));
    QVERIFY(act::pressButton(voice));
    // The second press came while the first note was playing, so only one request was made.
    QCOMPARE(requests.size(), 1);
    // The request's first argument is the .wav path of row 0's record.
    QCOMPARE(requests.first().first().toString(),
             recordPath(snVexa, timeOf(2), QStringLiteral(".wav")));

    // The note ends (played, or failed without an audio device): the next click plays again.
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isPlaying(), 20000);
    QCOMPARE(finished.size(), 1);
    QVERIFY(act::pressButton(voice));
    QCOMPARE(requests.size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 20000);
    QVERIFY(!controller->isPlaying());

    // A missing file ends playback too, and says so. The message of a note that could not
    // be played is queued behind its end: shown now, before counting.
    QCoreApplication::sendPostedEvents();
    const int told = DialogSeam::requests().size();
    // The .wav is removed, so the third request must end with the missing-file message and leave
    // nothing playing.
    QVERIFY(QFile::remove(recordPath(snVexa, timeOf(2), QStringLiteral(".wav"))));
    QVERIFY(act::pressButton(voice));
    QCOMPARE(requests.size(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 3, 20000);
    QTRY_COMPARE(DialogSeam::requests().size(), told + 1);
    QCOMPARE(DialogSeam::requests().last().title, QStringLiteral("Message"));
    QCOMPARE(DialogSeam::requests().last().text,
             QStringLiteral("The voice note cannot be played. Its sound file is missing from the "
                            "data directory."));
    QVERIFY(!controller->isPlaying());
}

// Run once with the window in normal state and once maximised.
void TestBrowser::geometryKeptAcrossRuns_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

// The window's geometry is stored when it closes and must come back in a new MainWindow built from
// the saved configuration.
void TestBrowser::geometryKeptAcrossRuns()
{
    QFETCH(bool, maximised);

    openWindow();
    // A window is never larger than its screen: on a small screen (the offscreen test screen
    // is 800 x 600) the stored size is the largest the window may have there.
    const QSize screen = m_window->screen()->availableGeometry().size();
    // On a screen of at least 1200 x 900 the window is set to 1111 x 800. On a smaller screen the
    // minimum size is used, since any larger size could be cut back to fit.
    const QSize wanted = screen.width() >= 1200 && screen.height() >= 900 ? QSize(1111, 800)
                                                                          : m_window->minimumSize();
    if (maximised) {
        m_window->showMaximized();
        QTRY_COMPARE(m_window->frameGeometry(), m_window->screen()->availableGeometry());
    } else {
        m_window->move(40, 30);
        m_window->resize(wanted);
        // What the window system applied, not only what the widget asked for.
        const QWindow *platform = m_window->windowHandle();
        // Waits until the platform window really has the frame position and size, so the stored
        // values are what the window system applied.
        QTRY_VERIFY(platform->framePosition() == QPoint(40, 30) && platform->size() == wanted);
    }
    const QSize size = m_window->size();
    const QPoint pos = m_window->pos();
    // close must succeed, and the window is destroyed, before the configuration is read.
    QVERIFY(m_window->close());
    m_window.reset();

    ConfigHelper *config = ConfigHelper::instance();
    QCOMPARE(config->maxSize(), maximised);
    QCOMPARE(config->mainwindowSize(), size);
    QCOMPARE(config->mainwindowPos(), pos);
    // The store writes its file at exit; the next run reads what it wrote.
    config->save();

    // Built directly with no fixture helper, so the new window gets its size, position and
    // maximised state only from the saved configuration.
    m_window = std::make_unique<MainWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->isMaximized(), maximised);
    // A maximised window takes the screen's size, so size and position are compared only in normal
    // state.
    if (!maximised) {
        QCOMPARE(m_window->size(), wanted);
        QCOMPARE(m_window->pos(), QPoint(40, 30));
    }
}

// Each row names an item, the label that shows a unit, and its text in metric and imperial units.
// 36.5 degrees Celsius is 36.5 × 9 / 5 + 32 = 97.7 degrees Fahrenheit; 3.22 km / 1.609 is about
// 2.00 mi.
void TestBrowser::unitSwitchUpdatesItemsInPlace_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userid");
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<QString>("labelName");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("imperial");

    QTest::newRow("thermometer") << 4 << QString() << "TempWidget"
                                 << "labelTemp" << QString::fromUtf8("Body temperature: 36.5℃")
                                 << QString::fromUtf8("Body temperature: 97.7℉");
    QTest::newRow("pedometer") << 8 << QString() << "PedoWidget"
                               << "labelDistance"
                               << "Distance: 3.22km"
                               << "Distance: 2.00mi";
    QTest::newRow("spot check") << 32 << QString() << "SpotWidget"
                                << "labelTemp" << QString::fromUtf8("Temperature: 36.5℃")
                                << QString::fromUtf8("Temperature: 97.7℉");
}

// The settings dialog switches to imperial units and Fahrenheit. The item that is already shown
// must update its label, without rebuilding the list.
void TestBrowser::unitSwitchUpdatesItemsInPlace()
{
    QFETCH(int, checkType);
    QFETCH(QString, userid);
    QFETCH(QString, itemName);
    QFETCH(QString, labelName);
    QFETCH(QString, metric);
    QFETCH(QString, imperial);

    openWindow();
    select(node(snVexa, checkType, userid));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    QWidget *item = list->viewport()->findChild<QWidget *>(itemName);
    QVERIFY(item);
    QLabel *value = label(item, qPrintable(labelName));
    QCOMPARE(value->text(), metric);

    // Imperial units chosen in the settings dialog.
    QVERIFY(act::pressButton(m_window->findChild<QPushButton *>(QStringLiteral("btnSetting"))));
    // QPointer turns into null if the dialog is deleted, so the checks after Ok cannot read
    // through a dangling pointer.
    QPointer<SettingDlg> settings = m_window->settingDlg();
    QVERIFY(settings && settings->isVisible());
    QVERIFY(act::pressButton(settings->findChild<QRadioButton *>(QStringLiteral("radioImperial"))));
    QVERIFY(
        act::pressButton(settings->findChild<QRadioButton *>(QStringLiteral("radioFahrenheight"))));
    auto *buttons = settings->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(act::pressButton(buttons->button(QDialogButtonBox::Ok)));
    QVERIFY(!settings->isVisible());
    // The Fahrenheit choice is saved as tempUnit false.
    QCOMPARE(ConfigHelper::instance()->tempUnit(), false);
    // The same widget, not a rebuilt list.
    QCOMPARE(list->viewport()->findChild<QWidget *>(itemName), item);
    QCOMPARE(value->text(), imperial);
}

// A download of a known device rebuilds only that device's subtree. A download of a new device
// adds it at the top, online.
void TestBrowser::downloadEndRebuildsDevice()
{
    openWindow();
    const QModelIndex cardiloHeart = node(snCardilo, 256);
    select(cardiloHeart);
    // A new record of the known device: only its subtree is rebuilt, with fresh counts.
    DbOperator::instance()->insertEcg(snVexa, {recordAt<EcgRecord>(90)});
    m_window->onDownloadEnd(snVexa);
    QCOMPARE(node(snVexa, 1).data().toString(), QStringLiteral("ECG Recorder  (4)"));
    auto *tree = m_window->findChild<TreeViewST *>(QStringLiteral("treeView"));
    // The snCardilo HeartCheck node is still current. Its index at top-level row 0 stays valid
    // because only the other device's rows were rebuilt.
    QCOMPARE(tree->currentIndex(), QModelIndex(cardiloHeart));

    // A device not yet in the tree goes on top, online.
    DbOperator::instance()->insertDevice(device(QStringLiteral("NEW001"), 49));
    m_window->onDownloadEnd(QStringLiteral("NEW001"));
    const QModelIndex top = m_window->treeModel()->index(0, 0);
    QCOMPARE(top.data().toString(), QStringLiteral("Vexa_NEW001"));
    QCOMPARE(top.data(TreeModelHelper::OnlineRole).toBool(), true);
    // The new device starts with a single ECG Recorder node and a count of 0.
    QCOMPARE(m_window->treeModel()->rowCount(top), 1);
    QCOMPARE(m_window->treeModel()->index(0, 0, top).data().toString(),
             QStringLiteral("ECG Recorder  (0)"));
}

// Ann's stored user is changed and the controller is told. The Daily Check item already on screen
// must show the new name and gender in place.
void TestBrowser::editedPersonRefreshesItemsInPlace()
{
    openWindow();
    const QString ann = snVexa + QStringLiteral("Ann");
    select(node(snVexa, 16, ann));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    QWidget *item = list->viewport()->findChild<QWidget *>(QStringLiteral("DailyWidget"));
    QVERIFY(item);
    QCOMPARE(label(item, "labelName")->text(), QStringLiteral("Name: Ann"));

    CheckUser edited = person(snVexa, QStringLiteral("Ann"));
    edited.setName(QStringLiteral("Ann-Marie"));
    // Sex 0 is shown as "Gender: Male".
    edited.setSex(0);
    DbOperator::instance()->insertUsers(snVexa, {edited});
    m_window->controller()->onUpdateUser();
    QCOMPARE(list->viewport()->findChild<QWidget *>(QStringLiteral("DailyWidget")), item);
    QCOMPARE(label(item, "labelName")->text(), QStringLiteral("Name: Ann-Marie"));
    QCOMPARE(label(item, "labelGender")->text(), QStringLiteral("Gender: Male"));
}

// Report data for a row that has no item widget is read straight from the model. Reading it must
// not create a widget.
void TestBrowser::reviewDataOfRowsWithoutWidget()
{
    openWindow();
    select(node(snVexa, 16));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    CheckDispController *controller = m_window->controller();
    // Daily Check without a person has seven records, so the last row is 6. It lies below the
    // visible part of the list and has no widget.
    const int last = controller->model()->recordCount() - 1;
    QCOMPARE(last, 6);
    QVERIFY(!list->indexWidget(list->model()->index(last, 0)));

    QObject owner;
    // The snapshot is created as a child of owner, so it is deleted with owner when the test
    // returns.
    ReviewSnapshot *data = controller->reviewSnapshot(last, &owner);
    QVERIFY(data);
    QCOMPARE(data->parent(), &owner);
    // The snapshot's record must match the model's record byte for byte.
    QCOMPARE(QByteArray(static_cast<const char *>(data->record()), sizeof(DailyRecord)),
             QByteArray(static_cast<const char *>(controller->model()->recordPointer(last)),
                        sizeof(DailyRecord)));
    QVERIFY(data->header());
    // The fixture wave for this record has a heart rate of 72 in its header and 2500 samples.
    QCOMPARE(static_cast<const EcgWaveHeader *>(data->header())->hr, quint16(72));
    QCOMPARE(data->sampleCount(), 2500);
    QCOMPARE(data->user()->name(), QStringLiteral("Ann"));
    // Still no widget: the data was read for the report only.
    QVERIFY(!list->indexWidget(list->model()->index(last, 0)));

    // The oldest ECG record has no wave file: nothing to report.
    select(node(snVexa, 1));
    // The oldest ECG record, row 2, has no wave file, so no snapshot is made. Row 0 has one, so a
    // snapshot is made.
    QVERIFY(!controller->reviewSnapshot(2, &owner));
    QVERIFY(controller->reviewSnapshot(0, &owner));
}

void TestBrowser::onlyVisibleRowsHaveWidgets()
{
    // 300 new records plus Bob's 2 make 302 rows.
    showManyOfBob(300);
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    // The first page at once, the rest from the event loop.
    QCOMPARE(list->model()->rowCount(), int(CheckListModel::FirstPage));
    QTRY_COMPARE(list->model()->rowCount(), 302);
    const int widgets =
        list->viewport()->findChildren<QWidget *>(QStringLiteral("DailyWidget")).size();
    QVERIFY(widgets > 0);
    // Only rows on screen get item widgets, and with 210-pixel rows fewer than 12 of them fit.
    QVERIFY2(widgets < 12, qPrintable(QString::number(widgets)));
    QCOMPARE(list->visualRect(list->model()->index(0, 0)).height(), 210);

    // Scrolled to the end, the last rows carry widgets and the first ones none.
    list->scrollToBottom();
    QTRY_VERIFY(list->indexWidget(list->model()->index(301, 0)));
    QVERIFY(!list->indexWidget(list->model()->index(0, 0)));
    QVERIFY(list->viewport()->findChildren<QWidget *>(QStringLiteral("DailyWidget")).size() < 12);
}

// Two ways for the store to refuse the deletion, each tried with a single record and with five
// selected records.
void TestBrowser::failedDeleteKeepsEverything_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("bulk");
    for (bool bulk : {false, true}) {
        const char *how = bulk ? "five selected" : "delete button";
        // The connection refuses every change.
        QTest::addRow("store locked by another program, %s", how) << "locked" << bulk;
        // The record's trash row is written, then the check list refuses to give up its row.
        QTest::addRow("refused midway, %s", how) << "refused" << bulk;
    }
}

// A deletion the store refuses must leave every row, file, count and list entry as it was, and say
// in one message that nothing was deleted.
void TestBrowser::failedDeleteKeepsEverything()
{
    QFETCH(QString, failure);
    QFETCH(bool, bulk);

    openWindow();
    const QString ann = snVexa + QStringLiteral("Ann");
    select(node(snVexa, 16, ann));
    QCOMPARE(list()->model()->rowCount(), 5);
    QStringList flowids;
    // Ann's five records have the times timeOf(50) through timeOf(54).
    for (int i = 50; i < 55; ++i)
        flowids << timeOf(i).toText() + snVexa;
    QCOMPARE(rowsOf("tb_dailycheck", flowids), 5);
    QCOMPARE(rowsOf("tb_check", flowids), 5);

    // The deletion runs on a connection of its own: the failure is made where every
    // connection meets it, another program's lock or a trigger in the file.
    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other-program"));
    other.setDatabaseName(DbOperator::instance()->databasePath());
    QVERIFY(other.open());
    // The handle is cleared before removeDatabase, because Qt warns when a connection is removed
    // while a QSqlDatabase still refers to it. sql is declared after this guard, so it is
    // destroyed first.
    const auto closeOther = qScopeGuard([&other] {
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other-program"));
    });
    QSqlQuery sql(other);
    if (failure == QLatin1String("locked")) {
        // An exclusive transaction holds the file's write lock until the rollback below.
        QVERIFY(sql.exec(QStringLiteral("begin exclusive")));
    } else {
        // The trigger aborts any delete on tb_devCheck. The trash row written before that must be
        // rolled back along with it.
        QVERIFY2(
            sql.exec(QStringLiteral("create trigger refuse_delete before delete on "
                                    "main.tb_devCheck begin select raise(abort, 'refused'); end")),
            qPrintable(sql.lastError().text()));
    }

    // Two prompts are expected: Yes answers the delete question, Ok closes the failure message.
    DialogSeam::queueAnswer(QMessageBox::Yes); // the question
    DialogSeam::queueAnswer(QMessageBox::Ok);  // the failure
    // The bulk rows select all five with a click and Ctrl+A and press the Delete key. The other
    // rows use the hover delete button of row 0.
    if (bulk) {
        QVERIFY(act::clickRow(list(), list()->model()->index(0, 0)));
        QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(list()->selectionModel()->selectedRows().size(), 5);
        QTest::keyClick(list(), Qt::Key_Delete);
    } else {
        QVERIFY(
            act::pressHoverButton(list()->indexWidget(list()->model()->index(0, 0)), "btnDelete"));
    }
    // The second request is the failure message.
    QTRY_COMPARE(DialogSeam::requests().size(), 2);
    const DialogSeam::Request told = DialogSeam::requests().last();
    QCOMPARE(told.kind, DialogSeam::MessageBox);
    QCOMPARE(told.title, QStringLiteral("Message"));
    QCOMPARE(told.text,
             QStringLiteral("Nothing was deleted: the record store did not accept the change."));

    // The failure was told after the deletion ended; anything it queued runs now.
    QCoreApplication::sendPostedEvents();
    // The lock and the trigger are removed before counting.
    sql.exec(QStringLiteral("rollback"));
    sql.exec(QStringLiteral("drop trigger if exists refuse_delete"));
    QCOMPARE(rowsOf("tb_dailycheck", flowids), 5);
    QCOMPARE(rowsOf("tb_check", flowids), 5);
    // The tb_devCheck rows, the ones the trigger protects, are all still there, and tb_trash holds
    // nothing, so the deletion was undone completely.
    QCOMPARE(rowsOf("tb_devCheck", flowids), 5);
    QCOMPARE(rowsOf("tb_trash", flowids), 0);
    QCOMPARE(node(snVexa, 16, ann).data().toString(), QStringLiteral("Ann  (5)"));
    QCOMPARE(list()->model()->rowCount(), 5);
    QVERIFY(!list()->viewport()->findChild<NoDataWidget *>());
    for (int i = 50; i < 55; ++i) {
        QVERIFY(QFile::exists(recordPath(snVexa, timeOf(i))));
        QVERIFY(QFile::exists(recordPath(snVexa, timeOf(i), QStringLiteral(".wav"))));
    }
}

// -1 lets the deletion finish. 2500 presses Cancel halfway through the 5000 records.
void TestBrowser::bulkDeleteIsOneTransaction_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::newRow("deleted") << -1;
    QTest::newRow("cancelled at record 2500") << 2500;
}

// 5000 records are moved to the trash in a single transaction with a progress dialog. Cancelling
// halfway leaves everything as it was. Finishing resets the model once, without removing rows one
// by one.
void TestBrowser::bulkDeleteIsOneTransaction()
{
    QFETCH(int, cancelAt);
    const QString bob = snVexa + QStringLiteral("Bob");
    const int count = 5000;
    QVector<DailyRecord> many;
    QStringList flowids;
    for (int i = 0; i < count; ++i) {
        DailyRecord r = recordAt<DailyRecord>(2000 + i);
        many.append(r);
        flowids << r.recordTime.toText() + snVexa;
        // Files are written only for every 500th record, ten records in all, which is enough to
        // check that files survive without writing ten thousand of them.
        if (i % 500 == 0) {
            writeFile(recordPath(snVexa, r.recordTime), ecgWave(normalHeader(), 250));
            writeFile(recordPath(snVexa, r.recordTime, QStringLiteral(".wav")), wav(10));
        }
    }
    QVERIFY(DbOperator::instance()->insertDaily(snVexa, bob, many));

    openWindow();
    select(node(snVexa, 16, bob));
    CheckListModel *model = m_window->controller()->model();
    // With 5002 rows the model loads in the background. The wait allows up to 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(!model->isLoading(), 30000);
    QCOMPARE(model->recordCount(), count + 2);
    // Everything (Ctrl+A) but Bob's two older records (the last rows, Ctrl-clicked away).
    QVERIFY(act::clickRow(list(), model->index(0, 0)));
    QTest::keyClick(list(), Qt::Key_A, Qt::ControlModifier);
    // The list is newest first, so rows 5000 and 5001 are Bob's two older records. Ctrl-clicking
    // removes them from the Ctrl+A selection and leaves exactly 5000 selected.
    for (int row : {count, count + 1})
        QVERIFY(act::clickRow(list(), model->index(row, 0), Qt::ControlModifier));
    QCOMPARE(m_window->controller()->selectedRows().size(), count);

    // These spies count how the model reported the change: one reset, or removals of row ranges.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(model, &QAbstractItemModel::rowsRemoved);
    if (cancelAt >= 0) {
        // Cancel pressed halfway: the deletion is rolled back whole.
        CancelAtStep cancel(m_window.get(), QStringLiteral("deleteProgress"), cancelAt);
        DialogSeam::queueAnswer(QMessageBox::Yes);
        QTest::keyClick(list(), Qt::Key_Delete);
        QVERIFY(cancel.pressed());
        // Cancelling is not a failure, so the question remains the only prompt.
        QCOMPARE(DialogSeam::requests().size(), 1); // the question, no failure
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removals.size(), 0);
        QCOMPARE(rowsOf("tb_dailycheck", flowids), count);
        QCOMPARE(rowsOf("tb_check", flowids), count);
        QCOMPARE(rowsOf("tb_devCheck", flowids), count);
        for (int i = 0; i < count; i += 500) {
            QVERIFY(QFile::exists(recordPath(snVexa, timeOf(2000 + i))));
            QVERIFY(QFile::exists(recordPath(snVexa, timeOf(2000 + i), QStringLiteral(".wav"))));
        }
        // The model, the selection and the tree count all stay at their values from before the
        // deletion.
        QCOMPARE(model->recordCount(), count + 2);
        QCOMPARE(m_window->controller()->selectedRows().size(), count);
        QCOMPARE(node(snVexa, 16, bob).data().toString(),
                 QStringLiteral("Bob  (%1)").arg(count + 2));
        QVERIFY(!m_window->findChild<QProgressDialog *>(QStringLiteral("deleteProgress")));
        return;
    }
    DialogSeam::queueAnswer(QMessageBox::Yes);
    QTest::keyClick(list(), Qt::Key_Delete);

    QCOMPARE(DialogSeam::requests().size(), 1); // the question, no failure
    // A finished bulk deletion reloads the model with a single reset and sends no rowsRemoved.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(removals.size(), 0);
    // Into the trash whole: hidden, rows and files kept.
    QCOMPARE(rowsOf("tb_dailycheck", flowids), count);
    QCOMPARE(rowsOf("tb_check", flowids), count);
    QCOMPARE(rowsOf("tb_devCheck", flowids), 0);
    QCOMPARE(rowsOf("tb_trash", flowids), count);
    for (int i = 0; i < count; i += 500) {
        QVERIFY(QFile::exists(recordPath(snVexa, timeOf(2000 + i))));
        QVERIFY(QFile::exists(recordPath(snVexa, timeOf(2000 + i), QStringLiteral(".wav"))));
    }
    // Bob's two older records stay, in the list, the store, the tree and on disk.
    QCOMPARE(model->recordCount(), 2);
    // Bob's newest remaining record is timeOf(56). The store count of 7 is Ann's 5 plus Bob's 2,
    // since records in the trash are not counted.
    QCOMPARE(model->entry(0).checktime(), timeOf(56).toText());
    QCOMPARE(storeCount(snVexa, 16), 7);
    QTRY_COMPARE(node(snVexa, 16, bob).data().toString(), QStringLiteral("Bob  (2)"));
    QCOMPARE(node(snVexa, 16, snVexa + "Ann").data().toString(), QStringLiteral("Ann  (5)"));
    QVERIFY(QFile::exists(recordPath(snVexa, timeOf(56))));
    QVERIFY(!m_window->findChild<QProgressDialog *>(QStringLiteral("deleteProgress")));
}

// Each row loads a translation and a locale. The delete prompt must be one translated sentence
// with the check type and the locale's own date format built into it.
void TestBrowser::deletePromptIsOneSentence_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("english") << ":/translations/english.qm" << QLocale(QLocale::English)
                             << "Move the ECG Recorder record of 10:02:00AM Jun 1, 2016 to the "
                                "trash?";
    QTest::newRow("german") << ":/translations/german.qm"
                            << QLocale(QLocale::German, QLocale::Germany)
                            << QString::fromUtf8(
                                   "EKG-Rekorder-Datensatz vom 01.06.2016 10:02:00 in den "
                                   "Papierkorb verschieben?");
    QTest::newRow("turkish") << ":/translations/turkish.qm"
                             << QLocale(QLocale::Turkish, QLocale::Turkey)
                             << QString::fromUtf8(
                                    "1 Haz 2016 10:02:00 tarihli EKG Kaydedici kaydı çöp kutusuna "
                                    "taşınsın mı?");
}

void TestBrowser::deletePromptIsOneSentence()
{
    QFETCH(QString, translation);
    QFETCH(QLocale, locale);
    QFETCH(QString, prompt);

    // The translator, the default locale and CheckHelper's texts are switched before the window
    // opens, so every text the window builds uses the new language.
    QTranslator translator;
    QVERIFY(translator.load(translation));
    QApplication::installTranslator(&translator);
    QLocale::setDefault(locale);
    CheckHelper::retranslate();
    // Puts back English, the US locale set in initTestCase and CheckHelper's texts on every exit,
    // including a failed check.
    const auto restore = qScopeGuard([&translator] {
        QApplication::removeTranslator(&translator);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        CheckHelper::retranslate();
    });

    openWindow();
    select(node(snVexa, 1));
    // No is queued, so the prompt is only recorded and all three ECG records stay.
    DialogSeam::queueAnswer(QMessageBox::No);
    QVERIFY(act::pressHoverButton(list()->indexWidget(list()->model()->index(0, 0)), "btnDelete"));
    QTRY_COMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text, prompt);
    QCOMPARE(storeCount(snVexa, 1), 3);
}

// Connecting with no monitor attached opens the download dialog with a note saying so. Download
// then explains in a message why nothing happens.
void TestBrowser::connectWithoutMonitorSaysSo()
{
    openWindow();
    QDialog *sync = m_window->syncDlg();
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnConn")),
                      Qt::LeftButton);
    QVERIFY(sync->isVisible());
    auto *noMonitor = sync->findChild<QLabel *>(QStringLiteral("labelNoMonitor"));
    QVERIFY(noMonitor);
    QVERIFY(noMonitor->isVisible());
    QCOMPARE(noMonitor->text(),
             QStringLiteral("No monitor found. Connect a monitor with its USB cable."));
    // Download then says why nothing happens.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(sync->findChild<QPushButton *>(QStringLiteral("btnDownload")),
                      Qt::LeftButton);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text,
             QStringLiteral("No monitor is attached. Connect a monitor with its USB cable and "
                            "switch it on; it appears in the list."));
    // The dialog is hidden again before the window is destroyed in cleanup.
    sync->hide();
}

// After each wheel step the rows slide under a pointer that does not move. Only the row now under
// the pointer may show its hover buttons.
void TestBrowser::hoverFollowsPointerAfterWheel()
{
    // 40 new records plus Bob's 2 give 42 rows, enough to scroll.
    showManyOfBob(40);
    CheckDispController *controller = m_window->controller();
    QTRY_VERIFY(!controller->model()->isLoading());
    QWidget *viewport = list()->viewport();
    // Rows whose item shows its hover buttons.
    const auto hoveredRows = [controller] {
        QList<int> rows;
        for (CheckItemBase *item : controller->itemWidgets()) {
            if (item->widget()->findChild<QPushButton *>(QStringLiteral("btnDelete"))->isVisible())
                rows.append(item->row());
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    };

    const QPoint at(viewport->width() / 2, 150);
    QTest::mouseMove(viewport, at);
    QTRY_VERIFY(viewport->underMouse());
    // Before scrolling, exactly the row under the pointer shows its buttons.
    QTRY_COMPARE(hoveredRows(), QList<int>{list()->indexAt(at).row()});
    const int startRow = list()->indexAt(at).row();

    // One row per wheel step: the rows on screen keep their item widgets and move under a
    // pointer that does not move (no enter or leave event reaches them).
    const int wheelLines = QApplication::wheelScrollLines();
    // With one line per step each wheel notch moves one row, so the row under the pointer changes
    // on every step.
    QApplication::setWheelScrollLines(1);
    const auto restore =
        qScopeGuard([wheelLines] { QApplication::setWheelScrollLines(wheelLines); });
    // Three wheel steps down, then two up.
    for (int delta : {-120, -120, -120, 120, 120}) {
        // The event has no pixel delta, only an angle delta, and is sent at the fixed point, like
        // a real mouse wheel over the viewport.
        QWheelEvent wheel(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        // Lets the scroll's queued work run before indexAt reads the row now under the pointer.
        QApplication::processEvents();
        const int under = list()->indexAt(at).row();
        QVERIFY(under >= 0);
        QTRY_COMPARE(hoveredRows(), QList<int>{under});
    }
    QVERIFY(list()->indexAt(at).row() != startRow);
}

// Builds the QApplication and runs every slot. The moc include is needed because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestBrowser)
#include "tst_browser.moc"
