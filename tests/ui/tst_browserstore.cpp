// The browser on a store that another program holds locked: the user is told why, once, the
// tree stays as it was, and the window keeps answering.
#include "BrowserFixture.h"
#include "BrowserWindow.h"
#include "StoreLockerProcess.h"

#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace fixture;

namespace {

const QString kLocked = QStringLiteral("the record store is locked by another program");

// Texts of every tree node, depth first.
QStringList treeTexts(QStandardItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        texts << index.data().toString() << treeTexts(model, index);
    }
    return texts;
}

// True once the window's event loop has run a posted call.
bool answers(QWidget *window)
{
    bool ran = false;
    QTimer::singleShot(0, window, [&ran] { ran = true; });
    return QTest::qWaitFor([&ran] { return ran; }, 10000);
}

} // namespace

class TestBrowserStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lockedWhileBrowsing();
    void lockedAtStart();

private:
    QString storeFile() const { return dataDir() + QStringLiteral("/db_vexa.db"); }

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestBrowserStore::initTestCase()
{
    vexa::initUiResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QVERIFY(DbOperator::instance()->openDatabase());
}

void TestBrowserStore::init()
{
    DialogSeam::clear();
    QVERIFY(DbOperator::instance()->openDatabase());
    clearStore();
    fillStore();
}

void TestBrowserStore::cleanup()
{
    m_window.reset();
    DialogSeam::clear();
}

void TestBrowserStore::lockedWhileBrowsing()
{
    openMainWindow(m_window);
    QStandardItemModel *model = m_window->treeModel();
    const QStringList before = treeTexts(model);
    QVERIFY(before.size() > 2);
    QCOMPARE(DialogSeam::requests().size(), 0);

    StoreLockerProcess locker(storeFile());
    QVERIFY2(locker.isLocked(), qPrintable(locker.errorText()));
    DialogSeam::queueAnswer(QMessageBox::Ok);
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 1, QString()));

    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().kind, DialogSeam::MessageBox);
    QCOMPARE(DialogSeam::requests().first().text, kLocked);
    QCOMPARE(treeTexts(model), before);
    QVERIFY(answers(m_window.get()));

    // A download that ends while the lock is held leaves the tree as it was, and says so.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    m_window->onDownloadEnd(snVexa);
    QCOMPARE(DialogSeam::requests().size(), 2);
    QCOMPARE(DialogSeam::requests().at(1).text, kLocked);
    QCOMPARE(treeTexts(model), before);
    QVERIFY(answers(m_window.get()));
}

void TestBrowserStore::lockedAtStart()
{
    // The store is opened afresh by the window while another program holds it.
    DbOperator::instance()->closeDatabase();
    std::unique_ptr<StoreLockerProcess> locker(new StoreLockerProcess(storeFile()));
    QVERIFY2(locker->isLocked(), qPrintable(locker->errorText()));
    QVERIFY(!DbOperator::instance()->openDatabase());

    DialogSeam::queueAnswer(QMessageBox::Ok);
    openMainWindow(m_window);
    QTRY_COMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text, kLocked);
    QCOMPARE(m_window->treeModel()->rowCount(), 0);
    QVERIFY(answers(m_window.get()));

    // Once the other program is done, the next rebuild reads the store.
    locker.reset();
    m_window->onDownloadEnd(snVexa);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QVERIFY(treeNode(m_window.get(), snVexa, -1, QString()).isValid());
}

QTEST_MAIN(TestBrowserStore)
#include "tst_browserstore.moc"
