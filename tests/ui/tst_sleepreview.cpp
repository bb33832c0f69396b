/*
 * Drives the main window's Sleep Monitor list end to end, using a real database and record files
 * in temporary folders. Before every test, init rebuilds the store with three sleep records and
 * writes oximetry files for only the two newest. Each test opens the list through openSleepList,
 * then presses buttons or keys on its rows. File dialogs and message boxes go through DialogSeam:
 * a test queues the answer first, then acts, then reads the requests the seam recorded. Written
 * PDFs are read back page by page with pdfPageTexts, so the checks run on the text the reports
 * print.
 */
#include "../reports/PdfText.h"
#include "BrowserFixture.h"
#include "BrowserWindow.h"

#include "reports/paint/SlmReportHelper.h"
#include "reports/widgets/SlmReportViewer.h"
#include "reports/widgets/SlmReportWidget.h"
#include "ui/CheckDispController.h"
#include "ui/MainWindow.h"
#include "ui/MyListWidget.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace fixture;

// Sleep Monitor records in the browser: the review from the list and the main window's
// Print and Save as PDF of a selection.
class TestSleepReview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reviewOpensTheSleepReport();
    void recordWithoutOximetryFileIsNotReviewed();
    void unusableOximetryFileSaysWhy();
    void batchPdfHasOnePagePerRecordInListOrder();
    void batchPrintGivesTheSamePages();

private:
    void openSleepList();

    // Holds the store's data directory, which initTestCase sets as the override before the
    // database opens.
    QTemporaryDir m_dir;
    // Receives every PDF the tests write, and is also the folder of the last save path set in
    // init.
    QTemporaryDir m_out;
    // Owned here, so cleanup's reset also destroys a viewer that a failed test left open as the
    // window's child.
    std::unique_ptr<MainWindow> m_window;
    // Set by openSleepList. It points into m_window, so it is stale once cleanup resets the
    // window.
    MyListWidget *m_list = nullptr;
};

namespace {

// Sleep records at timeOf(80), (81), (82); the list shows them newest first.
constexpr int FirstSleep = 80;

// An oximetry file of n samples, SpO2 96 and pulse rate 60 + index / 100.
QByteArray oximetry(int n)
{
    QByteArray bytes;
    // Each sample is two bytes, SpO2 then pulse, so 900 samples make 1800 bytes. The last pulse,
    // at i = 899, is 60 + 8 = 68.
    for (int i = 0; i < n; ++i) {
        bytes.append(char(96));
        bytes.append(char(60 + i / 100));
    }
    return bytes;
}

// The measuring time of record timeOf(index), in the English display form.
QString measuringTime(int index)
{
    // The minute is index - 60, zero-padded to two digits: index 81 gives "Measuring Time:
    // 11:21:00AM Jun 1, 2016".
    return QStringLiteral("Measuring Time: 11:%1:00AM Jun 1, 2016")
        .arg(index - 60, 2, 10, QLatin1Char('0'));
}

} // namespace

void TestSleepReview::initTestCase()
{
    vexa::initUiResources();
    // The English US locale keeps report texts such as the AM/PM times of measuringTime exact.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    QVERIFY(m_out.isValid());
    // Set before openDatabase, so the store opens under m_dir.
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QVERIFY(DbOperator::instance()->openDatabase());
}

void TestSleepReview::init()
{
    ConfigHelper::instance()->setMaxSize(false);
    ConfigHelper::instance()->setMainwindowSize(QSize());
    // The last save path lies in m_out, so the batch Save As dialog's suggested name is expected
    // to start there.
    ConfigHelper::instance()->setLastSaveDir(m_out.path() + QStringLiteral("/x.pdf"));
    DialogSeam::clear();
    // Every test starts from the same fixture store, plus the three sleep records below.
    clearStore();
    fillStore();
    QVector<SlmRecord> records;
    for (int i = 0; i < 3; ++i) {
        SlmRecord r = recordAt<SlmRecord>(FirstSleep + i);
        // These are 3600, 7200 and 10800 seconds, which the reports print as Total Duration
        // 01:00:00, 02:00:00 and 03:00:00.
        r.totalTime = quint32(3600 * (i + 1));
        r.averageOxi = 95;
        r.lowestOxi = 88;
        records.append(r);
        // The oldest record has lost its oximetry file.
        if (i > 0)
            writeFile(recordPath(snVexa, r.recordTime), oximetry(900 * i));
    }
    // Inserts the database rows of all three records; only their files were written in the loop.
    QVERIFY(DbOperator::instance()->insertSlm(snVexa, records));
}

void TestSleepReview::cleanup()
{
    m_window.reset();
    DialogSeam::clear();
}

void TestSleepReview::openSleepList()
{
    openMainWindow(m_window);
    // Selects the monitor's node of check type 64, whose records then fill the list.
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 64, QString()));
    m_list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(m_list);
    // The rows are newest first: row 0 is timeOf(82), row 1 is timeOf(81), and row 2 is
    // timeOf(80), the record without a file.
    QCOMPARE(m_list->model()->rowCount(), 3);
}

void TestSleepReview::reviewOpensTheSleepReport()
{
    openSleepList();
    // Row 1: timeOf(81), 900 samples, two hours; through its review button.
    QVERIFY(act::pressHoverButton(m_list->indexWidget(m_list->model()->index(1, 0)), "btnReview"));

    auto *viewer = m_window->findChild<SlmReportViewer *>();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->isModal());
    QVERIFY(m_window->controller()->viewerOpen());
    // The viewer's flow id joins the text of the record time with the serial number.
    QCOMPARE(viewer->flowid(), timeOf(FirstSleep + 1).toText() + snVexa);
    const SlmReportData &data = viewer->reportWidget()->helper().data();
    QCOMPARE(data.sampleCount, 900);
    // Sample 899's pulse is 60 + 899 / 100 = 68, which shows that all 900 samples were read.
    QCOMPARE(int(data.samples[899].pr), 68);
    QCOMPARE(int(data.record->totalTime), 7200);

    // The viewer writes what it shows.
    const QString path = m_out.filePath(QStringLiteral("reviewed.pdf"));
    // Queued before the click, so the viewer's save request receives this path.
    DialogSeam::queueFileName(path);
    viewer->findChild<QPushButton *>(QStringLiteral("btnPDF1"))->click();
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().contains(measuringTime(FirstSleep + 1)));
    QVERIFY(pages.first().contains(QLatin1String("Total Duration: 02:00:00")));

    viewer->close();
    // Polled, so the check waits until the close has reached the controller.
    QTRY_VERIFY(!m_window->controller()->viewerOpen());
}

void TestSleepReview::recordWithoutOximetryFileIsNotReviewed()
{
    openSleepList();
    const QModelIndex row = m_list->model()->index(2, 0);
    QWidget *item = m_list->indexWidget(row);
    QVERIFY(item);
    act::hover(item);
    QVERIFY(item->findChild<QPushButton *>(QStringLiteral("btnDelete"))->isVisible());
    // Row 2's record has no file. It can still be deleted, but it offers no review.
    QVERIFY(!item->findChild<QPushButton *>(QStringLiteral("btnReview"))->isVisible());
    QVERIFY(act::clickRow(m_list, row));
    // Enter on the selected row must not open a viewer either.
    QTest::keyClick(m_list, Qt::Key_Enter);
    QVERIFY(!m_window->findChild<SlmReportViewer *>());
    QVERIFY(!m_window->controller()->viewerOpen());
}

void TestSleepReview::unusableOximetryFileSaysWhy()
{
    // Row 1's file: 2^31 bytes (sparse), more than a monitor can hand over.
    const QString path = recordPath(snVexa, timeOf(FirstSleep + 1));
    // Growing the file to 2^31 = 2147483648 bytes makes it unusable by its size alone.
    QVERIFY(QFile(path).resize(qint64(1) << 31));
    openSleepList();
    // The Ok answer closes the message box that the review raises.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(act::pressHoverButton(m_list->indexWidget(m_list->model()->index(1, 0)), "btnReview"));
    QTRY_COMPARE(DialogSeam::requests().size(), 1);
    const QString text = DialogSeam::requests().first().text;
    QVERIFY2(text.startsWith(path + QStringLiteral(" is not a monitor file: it holds 2147483648 "
                                                   "bytes")),
             qPrintable(text));
    QVERIFY(!m_window->findChild<SlmReportViewer *>());
    QFile::remove(path);
}

void TestSleepReview::batchPdfHasOnePagePerRecordInListOrder()
{
    openSleepList();
    // Ctrl+A selects all three rows.
    QTest::keyClick(m_list, Qt::Key_A, Qt::ControlModifier);
    const QString path = m_out.filePath(QStringLiteral("batch.pdf"));
    DialogSeam::queueFileName(path);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnPDF")), Qt::LeftButton);

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().title, QStringLiteral("Save As"));
    QVERIFY(requests.first().dir.startsWith(m_out.path() + QStringLiteral("/VX0001_Report_")));
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Pages follow the list, newest first. Page 0 is timeOf(82), 3 hours, so "03:00:00". Page
        // 2 is timeOf(80), "01:00:00", and it gets a page even without a file.
        const int index = FirstSleep + 2 - i;
        QVERIFY2(pages.at(i).contains(measuringTime(index)), qPrintable(pages.at(i)));
        QVERIFY(pages.at(i).contains(
            QStringLiteral("Total Duration: 0%1:00:00").arg(index - FirstSleep + 1)));
    }
}

void TestSleepReview::batchPrintGivesTheSamePages()
{
    openSleepList();
    // The rows are clicked 2 then 0, yet the pages still come out in list order: timeOf(82) before
    // timeOf(80).
    QVERIFY(act::ctrlClickRows(m_list, {2, 0}));
    const QString path = m_out.filePath(QStringLiteral("printed.pdf"));
    // The print dialog is answered with print-to-file at this path, so the printed pages can be
    // read back as PDF.
    DialogSeam::queuePrintToFile(path);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnPrint")),
                      Qt::LeftButton);
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 2);
    QVERIFY(pages.at(0).contains(measuringTime(FirstSleep + 2)));
    QVERIFY(pages.at(1).contains(measuringTime(FirstSleep)));
}

QTEST_MAIN(TestSleepReview)
#include "tst_sleepreview.moc"
