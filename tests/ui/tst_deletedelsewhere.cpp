// Two workstations on one database server: this program has a record open, and the other
// workstation (a connection of its own, psql) deletes it. The next action that needs the
// record says so in words, writes nothing for it, and the list drops it.
#include "BrowserFixture.h"
#include "BrowserWindow.h"
#include "PgCluster.h"

#include "reports/widgets/ReportViewer.h"
#include "store/DbOperator.h"
#include "store/StoreLocation.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/MyListWidget.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace fixture;

namespace {
const QString kDeleted = QStringLiteral("This record was deleted on another workstation.");
const char *const kDatabase = "elsewhere";
} // namespace

class TestDeletedElsewhere : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void reportPatientEdit_data();
    void reportPatientEdit();
    void voiceNoteOfADeletedRecord();

private:
    // The other workstation deletes the record of checktime of snVexa.
    bool deleteElsewhere(const QString &checktime);
    QString count(const QString &sql);
    MyListWidget *list() const { return m_window->findChild<MyListWidget *>("listWidget"); }

    PgCluster m_server;
    std::unique_ptr<MainWindow> m_window;
};

void TestDeletedElsewhere::initTestCase()
{
    vexa::initUiResources();
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    QVERIFY(m_server.createDatabase(kDatabase));
    StoreLocation::setServer(m_server.uri(kDatabase));
    QVERIFY(DbOperator::instance()->openDatabase());
    QCOMPARE(DbOperator::instance()->engineKind(), StoreEngine::Postgres);
}

void TestDeletedElsewhere::init()
{
    clearStore();
    fillStore();
    DialogSeam::clear();
    openMainWindow(m_window);
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 1, QString()));
    QCOMPARE(m_window->controller()->model()->recordCount(), 3);
}

void TestDeletedElsewhere::cleanup()
{
    m_window.reset();
    DialogSeam::clear();
}

bool TestDeletedElsewhere::deleteElsewhere(const QString &checktime)
{
    const QString flowid = checktime + snVexa;
    return m_server.psql(QString("begin; delete from tb_ecg where flowid = '%1'; "
                                 "delete from tb_devcheck where flowid = '%1'; "
                                 "delete from tb_check where flowid = '%1'; commit")
                             .arg(flowid),
                         kDatabase);
}

QString TestDeletedElsewhere::count(const QString &sql)
{
    QString out;
    return m_server.psql(sql, kDatabase, &out) ? out : QString("failed");
}

void TestDeletedElsewhere::reportPatientEdit_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("record still there") << false;
    QTest::newRow("deleted at the other workstation") << true;
}

void TestDeletedElsewhere::reportPatientEdit()
{
    QFETCH(bool, deleted);
    // The second row: an ECG with its wave file.
    const QString checktime = m_window->controller()->model()->entry(1).checktime();
    QCOMPARE(checktime, timeOf(1).toText());
    QVERIFY(act::doubleClickRow(list(), list()->model()->index(1, 0)));
    ReportViewer *viewer = m_window->findChild<ReportViewer *>();
    QVERIFY(viewer);
    QCOMPARE(viewer->checktime(), checktime);

    if (deleted)
        QVERIFY(deleteElsewhere(checktime));
    QVERIFY(act::pressButton(viewer->findChild<QPushButton *>("btnEdit")));
    EditDlg *editor = viewer->editDlg();
    QVERIFY(editor->isVisible());
    editor->findChild<QLineEdit *>("editName")->setText("Ann Changed");
    if (deleted)
        DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(act::pressButton(
        editor->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)));

    const QString rows =
        count("select count(*) from tb_reportuser where flowid = '" + checktime + snVexa + "'");
    if (deleted) {
        QCOMPARE(DialogSeam::requests().size(), 1);
        QCOMPARE(DialogSeam::requests().first().text, kDeleted);
        QCOMPARE(rows, QString("0")); // nothing kept of a record that is gone
    } else {
        QVERIFY2(DialogSeam::requests().isEmpty(),
                 qPrintable(DialogSeam::requests().value(0).text));
        QCOMPARE(rows, QString("1"));
    }
    viewer->close();
    QTRY_VERIFY(!m_window->findChild<ReportViewer *>());

    // The list at its next refresh.
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, -1, QString()));
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 1, QString()));
    QCOMPARE(m_window->controller()->model()->recordCount(), deleted ? 2 : 3);
}

void TestDeletedElsewhere::voiceNoteOfADeletedRecord()
{
    // The newest ECG has a voice note. This workstation has no copy of it, and the other
    // one deletes the record before it is played.
    const QString checktime = m_window->controller()->model()->entry(0).checktime();
    QCOMPARE(checktime, timeOf(2).toText());
    QVERIFY(QFile::remove(recordPath(snVexa, timeOf(2), ".wav")));
    QVERIFY(deleteElsewhere(checktime));
    QWidget *item = list()->indexWidget(list()->model()->index(0, 0));
    QVERIFY(item);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(act::pressHoverButton(item, "btnVoice"));
    QTRY_COMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text, kDeleted);
    // The list drops it at once.
    QTRY_COMPARE(m_window->controller()->model()->recordCount(), 2);
    QCOMPARE(m_window->controller()->model()->entry(0).checktime(), timeOf(1).toText());
}

QTEST_MAIN(TestDeletedElsewhere)
#include "tst_deletedelsewhere.moc"
