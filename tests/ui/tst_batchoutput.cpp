/*
 * Drives the main window's PDF and Print buttons on selected records and checks what comes out.
 * Covered are the message shown when nothing reportable is selected, the default file name, the
 * page count, order and text of written PDFs, save and print failures, print ranges, cancelling,
 * and Holter recordings, which are saved as one PDF each into a chosen folder or printed as one
 * job. No dialog is shown: each test queues its answers on DialogSeam before clicking and then
 * checks the requests it recorded. PDFs are read back with the external pdfinfo and pdftotext
 * tools. One test reruns this program as a size-limited child, which runs saveBatchUnderLimit and
 * prints the messages shown.
 */
#include "../holter/HolterFileBuilder.h"
#include "BrowserFixture.h"
#include "BrowserWindow.h"
#include "CancelAtStep.h"
#include "FileSizeLimit.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "reports/widgets/ReportViewer.h"
#include "ui/CheckDispController.h"
#include "ui/MainWindow.h"
#include "ui/MyListWidget.h"
#include "ui/TreeModelHelper.h"
#include "ui/TreeViewST.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/UiResources.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>
#include <QtTest>
#include <functional>
#include <memory>

using namespace fixture;

// The main window's Print and Save as PDF of the selected records, through the buttons.
class TestBatchOutput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void nothingReportableIsTold_data();
    void nothingReportableIsTold();
    void defaultFileName_data();
    void defaultFileName();
    void spotCheckKeepsRecordsWithEcg_data();
    void spotCheckKeepsRecordsWithEcg();
    void pdfHoldsEveryRecordInListOrder();
    void everyEcgTypeWritesItsReport_data();
    void everyEcgTypeWritesItsReport();
    void unwritablePathReportsFailure();
    void fullDiskKeepsEarlierFile();
    void printGivesTheSamePages();
    void cancelledPrintPrintsNothing();
    void printsTheChosenPages();
    void lastSaveDirFollowsChoice();
    void editedDetailsStayInReports();
    void unknownPersonPrintedEmpty();
    void holterPdfPerRecording();
    void holterPdfFailureStopsTheBatch();
    void holterPdfShowsProgressAndStops_data();
    void holterPdfShowsProgressAndStops();
    void holterPrintIsOneJob();
    void holterPrintStopsBetweenRecordings();
    void holterUnreadableRecordingIsNamed_data();
    void holterUnreadableRecordingIsNamed();

private:
    // Each test calls this after init has refilled the store, so the tree and list show that fresh
    // data.
    void openWindow();
    QModelIndex node(const QString &sn, int checkType = -1, const QString &userid = QString());
    void select(const QModelIndex &index);
    // Ctrl+clicks each given list row, adding it to whatever is already selected.
    void selectRows(const QList<int> &rows);
    void click(const char *button);
    QString recordTimeText(int index) const;
    // The first `count` of three Holter recordings of Ann (16, 14 and 14 minutes, the later
    // ones older), all of them selected. The list shows the newest first.
    void selectHolterRecordings(int count = 2);
    // Runs action while watching the progress dialog called objectName: its title and
    // maximum, every label it shows; cancels it once cancelWhen() holds.
    static int pageCount(const QString &pdf);
    static QString pageText(const QString &pdf, int page);

    // Holds the data folder and database of the store, set up once for the whole run.
    QTemporaryDir m_dir;
    // Receives every written document; kept after the run when VEXA_KEEP_OUTPUT is set.
    QTemporaryDir m_out;
    // Reset in cleanup, so every test opens its own main window on the data init wrote.
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// A HeartCheck wave file: the 44-byte header and `samples` samples.
QByteArray heartCheckWave(int samples)
{
    // Diagnosis 0 and mode 1 are written as given, and only the data length depends on the
    // argument.
    HeartCheckWaveHeader h;
    // The data length counts bytes, two per 16-bit sample: seconds(20) is 5000 samples, so 10000.
    h.dataLength = quint32(samples * 2);
    h.diagnosis = 0;
    h.mode = 1;
    // The header struct is copied byte for byte, so the file follows the struct's memory layout
    // and the host byte order.
    QByteArray bytes(reinterpret_cast<const char *>(&h), sizeof(h));
    for (int i = 0; i < samples; ++i) {
        // A sawtooth from -500 to 496 in steps of 4 that restarts every 250 samples, one ramp per
        // second: i = 251 gives 1 * 4 - 500 = -496.
        const qint16 v = qint16((i % 250) * 4 - 500);
        bytes.append(reinterpret_cast<const char *>(&v), 2);
    }
    return bytes;
}

// Samples of a wave of the given whole seconds (250 per second).
constexpr int seconds(int s)
{
    // seconds(78) is 19500 samples, and seconds(36) is 9000.
    return s * 250;
}

} // namespace

void TestBatchOutput::initTestCase()
{
    vexa::initUiResources();
    // Texts such as "MMM d, yyyy" dates, "hh:mm:ssAP" times and "Feb 3, 1961" are compared as the
    // English (US) locale renders them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    QVERIFY(m_out.isValid());
    // To look at the written documents afterwards: VEXA_KEEP_OUTPUT=1.
    if (qEnvironmentVariableIsSet("VEXA_KEEP_OUTPUT")) {
        m_out.setAutoRemove(false);
        qInfo("documents kept in %s", qPrintable(m_out.path()));
    }
    // The override must be set before the database opens, so that the store and the wave files
    // live in m_dir.
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QVERIFY(DbOperator::instance()->openDatabase());
}

void TestBatchOutput::init()
{
    // Every test starts from the same settings, whatever an earlier test chose in a dialog or
    // changed in the configuration.
    ConfigHelper::instance()->setTempUnit(true);
    ConfigHelper::instance()->setMaxSize(false);
    ConfigHelper::instance()->setMainwindowSize(QSize());
    // defaultFileName expects the save dialog to start with m_out's path, and
    // lastSaveDirFollowsChoice expects lastSaveDir() to return a folder. So only the folder part
    // of this value is used.
    ConfigHelper::instance()->setLastSaveDir(m_out.path() + QStringLiteral("/x.pdf"));
    // Drops answers and requests left by an earlier test, because tests count requests from zero.
    DialogSeam::clear();
    clearStore();
    fillStore();
    // ECG Recorder rows, newest first: 1, 2 and 3 pages (the oldest has a wave here too).
    const int ecgSamples[] = {seconds(78), seconds(36), seconds(30)};
    for (int i = 0; i < 3; ++i) {
        EcgWaveHeader h = normalHeader();
        // Record i reports a heart rate of 60 + i. The tests recognise record 0 by "60/min" and
        // record 1 by "61/min".
        h.hr = quint16(60 + i);
        writeFile(recordPath(snVexa, timeOf(i)), ecgWave(h, ecgSamples[i]));
    }
    // HeartCheck rows: one page each.
    for (int i = 0; i < 2; ++i)
        writeFile(recordPath(snCardilo, timeOf(70 + i)), heartCheckWave(seconds(20)));
}

void TestBatchOutput::cleanup()
{
    // The window is destroyed before the seam is cleared, so nothing it still does on closing is
    // left recorded for the next test.
    m_window.reset();
    DialogSeam::clear();
}

void TestBatchOutput::openWindow()
{
    openMainWindow(m_window);
}

QModelIndex TestBatchOutput::node(const QString &sn, int checkType, const QString &userid)
{
    return treeNode(m_window.get(), sn, checkType, userid);
}

void TestBatchOutput::select(const QModelIndex &index)
{
    selectTreeNode(m_window.get(), index);
}

void TestBatchOutput::selectRows(const QList<int> &rows)
{
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(list);
    // Checking the size afterwards catches a click that missed a row or a row that was already
    // selected. A failed QVERIFY here only leaves this helper, and the calling test goes on.
    QVERIFY(act::ctrlClickRows(list, rows));
    QCOMPARE(list->selectionModel()->selectedRows().size(), rows.size());
}

void TestBatchOutput::click(const char *button)
{
    // Looked up by object name. A failed check leaves this helper without clicking, so the test
    // then fails on the requests it expected.
    auto *b = m_window->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

QString TestBatchOutput::recordTimeText(int index) const
{
    // The stamp that a one-record default file name carries for fixture record index.
    return timeOf(index).toText();
}

int TestBatchOutput::pageCount(const QString &pdf)
{
    QProcess p;
    // pdfinfo must be on the PATH; the test is given a minute before the result counts as failed.
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(p.readAllStandardOutput());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString TestBatchOutput::pageText(const QString &pdf, int page)
{
    QProcess p;
    // -f and -l equal to page extract that page alone, and -layout keeps labels and values on
    // their printed lines, which the regular expression in unknownPersonPrintedEmpty relies on.
    // "-" sends the text to standard output.
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
             QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A timeout gives an empty string, and the exit code is not checked, so a failed run only
    // shows as text missing from the result.
    if (!p.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestBatchOutput::nothingReportableIsTold_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<int>("checkType"); // -1: the device node
    QTest::addColumn<QString>("userid");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<bool>("print");

    // The userid of a person is the device serial followed by the name, as snVexa + "Ann".
    const QString ann = snVexa + QStringLiteral("Ann");
    for (bool print : {false, true}) {
        const char *how = print ? "print" : "pdf";
        // Each kind of node is tried with both buttons. The device node and the kinds without a
        // report must behave like an empty selection.
        QTest::addRow("device node, %s", how) << snVexa << -1 << QString() << true << print;
        QTest::addRow("pulse oximeter, %s", how) << snVexa << 2 << QString() << true << print;
        QTest::addRow("thermometer, %s", how) << snVexa << 4 << QString() << true << print;
        QTest::addRow("pedometer, %s", how) << snVexa << 8 << ann << true << print;
        QTest::addRow("nibp, %s", how) << snVexa << 128 << ann << true << print;
        // Here selectAll is false, so the ECG node is tested with its records present but none
        // selected.
        QTest::addRow("ecg, nothing selected, %s", how)
            << snVexa << 1 << QString() << false << print;
        // The HeartCheck kind of this device has no records ("No Data").
        QTest::addRow("no records, %s", how) << snVexa << 256 << QString() << true << print;
    }
}

void TestBatchOutput::nothingReportableIsTold()
{
    QFETCH(QString, sn);
    QFETCH(int, checkType);
    QFETCH(QString, userid);
    QFETCH(bool, selectAll);
    QFETCH(bool, print);

    openWindow();
    select(node(sn, checkType, userid));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    if (selectAll) {
        // Ctrl+A selects every row of the list.
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    } else {
        // The list selects its first record; a Ctrl+click on it leaves nothing selected.
        QVERIFY(act::clickRow(list, list->model()->index(0, 0), Qt::ControlModifier));
        QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    }
    // The answer is queued before the click, because the message box is asked for while the click
    // is handled.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    click(print ? "btnPrint" : "btnPDF");
    // No file or print dialog: one message says what to do.
    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    // Exactly one request means that neither a file dialog nor a print dialog came before the
    // message.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().kind, DialogSeam::MessageBox);
    QCOMPARE(requests.first().title, QStringLiteral("Message"));
    QCOMPARE(requests.first().text,
             QStringLiteral("Select one or more records that have a report."));
}

void TestBatchOutput::defaultFileName_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("recordTime"); // empty: the current time

    // The list shows newest first, so row 1 of the ECG node is fixture record 1. Row 0 of the
    // HeartCheck node is record 71, the newer of 70 and 71.
    QTest::newRow("one ecg record") << snVexa << 1 << QList<int>{1} << recordTimeText(1);
    QTest::newRow("one heartcheck record")
        << snCardilo << 256 << QList<int>{0} << recordTimeText(71);
    // With more than one record the stamp is the time of the click, not that of a record.
    QTest::newRow("several ecg records") << snVexa << 1 << QList<int>{0, 2} << QString();
    QTest::newRow("every daily check")
        << snVexa << 16 << QList<int>{0, 1, 2, 3, 4, 5, 6} << QString();
}

void TestBatchOutput::defaultFileName()
{
    QFETCH(QString, sn);
    QFETCH(int, checkType);
    QFETCH(QList<int>, rows);
    QFETCH(QString, recordTime);

    openWindow();
    select(node(sn, checkType));
    selectRows(rows);
    // An empty file name answers the save dialog as cancelled.
    DialogSeam::queueFileName(QString()); // cancel
    // The stamp has whole seconds. A click at 12:00:00.700 gives the stamp 12:00:00, which is
    // earlier than that moment, so the lower bound is moved back by 999 ms.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    click("btnPDF");
    const QDateTime after = QDateTime::currentDateTime();

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 1);
    const DialogSeam::Request &r = requests.first();
    QCOMPARE(r.kind, DialogSeam::SaveFileName);
    QCOMPARE(r.title, QStringLiteral("Save As"));
    QCOMPARE(r.filter, QStringLiteral("PDF File(*.pdf)"));
    // The expected default path is the last save folder, then the serial, "_Report_", a stamp and
    // ".pdf".
    const QString prefix = m_out.path() + QLatin1Char('/') + sn + QStringLiteral("_Report_");
    QVERIFY2(r.dir.startsWith(prefix), qPrintable(r.dir));
    QVERIFY(r.dir.endsWith(QStringLiteral(".pdf")));
    // The stamp is what lies between the prefix and the 4 characters of ".pdf".
    const QString stamp = r.dir.mid(prefix.size()).chopped(4);
    if (!recordTime.isEmpty()) {
        QCOMPARE(stamp, recordTime);
    } else {
        const QDateTime when = QDateTime::fromString(stamp, QStringLiteral("yyyyMMddHHmmss"));
        QVERIFY2(when.isValid(), qPrintable(stamp));
        QVERIFY(when >= before && when <= after);
    }
    // Cancelled: nothing written, nothing more asked.
    QCOMPARE(QDir(m_out.path()).entryList(QDir::Files).size(), 0);
}

void TestBatchOutput::spotCheckKeepsRecordsWithEcg_data()
{
    QTest::addColumn<bool>("print");
    QTest::newRow("pdf") << false;
    QTest::newRow("print") << true;
}

void TestBatchOutput::spotCheckKeepsRecordsWithEcg()
{
    QFETCH(bool, print);
    // Cem's userid, built the same way as Ann's.
    const QString cem = snVexa + QStringLiteral("Cem");

    // Cem's only Spot Check has no ECG: no dialog, only the message.
    openWindow();
    select(node(snVexa, 32, cem));
    QTest::keyClick(m_window->findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    click(print ? "btnPrint" : "btnPDF");
    // One request, the message, shows that no file or print dialog came before it.
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().kind, DialogSeam::MessageBox);
    // The first part ends here. A fresh window and an empty seam let the second part count its own
    // requests from zero.
    m_window.reset();
    DialogSeam::clear();

    // A newer Spot Check with ECG: selecting both writes that one alone.
    SpotRecord spot = recordAt<SpotRecord>(61);
    spot.checkFunc = 1;
    spot.HR = 77;
    spot.Oxi = 95;
    DbOperator::instance()->insertSpot(snVexa, cem, {spot});
    // The wave file is written under the spot record's own time, which is what gives this record
    // an ECG.
    writeFile(recordPath(snVexa, spot.recordTime), ecgWave(normalHeader(), seconds(40)));
    openWindow();
    select(node(snVexa, 32, cem));
    QTest::keyClick(m_window->findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    // Both spot checks are selected, yet only the one with a wave may reach the output.
    QCOMPARE(m_window->controller()->selectedRows(), (QList<int>{0, 1}));

    const QString out = m_out.path() + QStringLiteral("/spot.pdf");
    if (print) {
        // The print dialog is answered with output to a PDF file, so printed pages can be checked
        // like saved ones.
        DialogSeam::queuePrintToFile(out);
        click("btnPrint");
    } else {
        DialogSeam::queueFileName(out);
        click("btnPDF");
        // The default name is the one of a single record: the one with ECG.
        QCOMPARE(DialogSeam::requests().first().dir,
                 m_out.path() + QStringLiteral("/VX0001_Report_") + spot.recordTime.toText() +
                     QStringLiteral(".pdf"));
    }
    QCOMPARE(DialogSeam::requests().size(), 1);
    // The result holds only the report of the record with a 40 s wave, and its first page also
    // carries the Spot Check's temperature field.
    QCOMPARE(pageCount(out), 2);
    const QString first = pageText(out, 1);
    QVERIFY2(first.contains(QStringLiteral("77/min")), qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("Temperature:")));
}

void TestBatchOutput::pdfHoldsEveryRecordInListOrder()
{
    openWindow();
    select(node(snVexa, 1));
    QTest::keyClick(m_window->findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    const QString out = m_out.path() + QStringLiteral("/three.pdf");
    DialogSeam::queueFileName(out);
    click("btnPDF");
    QCOMPARE(DialogSeam::requests().size(), 1);

    // Rows newest first: 1 + 2 + 3 pages.
    QCOMPARE(pageCount(out), 6);
    // Expected for each page of the six: which record's report it belongs to, its page mark, and
    // whether it shows the header band or the footer.
    const struct
    {
        int page;
        int record;     // fixture index of the record whose report the page belongs to
        QString number; // page number within that report ("" on a one-page report)
        bool first;     // first page of its report: the header band
        bool last;      // last page of its report: the signature footer
    } pages[] = {{1, 2, "", true, true},      {2, 1, "1/2", true, false},
                 {3, 1, "2/2", false, true},  {4, 0, "1/3", true, false},
                 {5, 0, "2/3", false, false}, {6, 0, "3/3", false, true}};
    for (const auto &p : pages) {
        const QString text = pageText(out, p.page);
        QVERIFY2(text.contains(QStringLiteral("Report")), qPrintable(text));
        // "Measuring Time:" is in the header band, so it appears only on the first page of each
        // report.
        QCOMPARE(text.contains(QStringLiteral("Measuring Time:")), p.first);
        if (p.first) {
            const QDateTime when = timeOf(p.record).toDateTime();
            // The record's time and date are checked as the en_US locale formats them, for example
            // "10:00:00AM" and "Jun 3, 2016".
            QVERIFY2(text.contains(QLocale().toString(when, QStringLiteral("hh:mm:ssAP"))) &&
                         text.contains(QLocale().toString(when, QStringLiteral("MMM d, yyyy"))),
                     qPrintable(text));
            // init gave record i a heart rate of 60 + i, so page 1 (record 2) shows "62/min".
            QVERIFY2(text.contains(QStringLiteral("%1/min").arg(60 + p.record)), qPrintable(text));
        }
        if (!p.number.isEmpty())
            QVERIFY2(text.contains(p.number), qPrintable(text));
        // "Physician:" belongs to the signature footer, so only the last page of each report has
        // it.
        QCOMPARE(text.contains(QStringLiteral("Physician:")), p.last);
    }
}

void TestBatchOutput::everyEcgTypeWritesItsReport_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userid");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("headerText"); // a field of the type's header band

    // Bob's daily checks make 2 pages, and the HeartCheck node's two records make one page each.
    QTest::newRow("daily check, bob") << snVexa << 16 << snVexa + "Bob" << 2 << "SpO2:";
    QTest::newRow("heartcheck") << snCardilo << 256 << QString() << 2 << "ECG LEAD:";
}

void TestBatchOutput::everyEcgTypeWritesItsReport()
{
    QFETCH(QString, sn);
    QFETCH(int, checkType);
    QFETCH(QString, userid);
    QFETCH(int, pages);
    QFETCH(QString, headerText);

    openWindow();
    select(node(sn, checkType, userid));
    QTest::keyClick(m_window->findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    const QString out = m_out.path() + QStringLiteral("/type.pdf");
    DialogSeam::queueFileName(out);
    click("btnPDF");
    QCOMPARE(pageCount(out), pages);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pageText(out, page);
        // Every page, not just the first, must carry the type's header field and "Date:".
        QVERIFY2(text.contains(headerText), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Date:")));
    }
}

void TestBatchOutput::unwritablePathReportsFailure()
{
    openWindow();
    select(node(snVexa, 1));
    selectRows({0});
    // The folders "missing/dir" do not exist, so the file cannot be created.
    const QString out = m_out.path() + QStringLiteral("/missing/dir/report.pdf");
    DialogSeam::queueFileName(out);
    // Answers the failure message, which comes after the file dialog.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    click("btnPDF");

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    // Two requests: the save dialog and then the failure message.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).kind, DialogSeam::MessageBox);
    QCOMPARE(requests.at(1).title, QStringLiteral("Save failed"));
    // The message names the path and gives a reason. The reason is left unchecked because it comes
    // from the system.
    QVERIFY2(requests.at(1).text.startsWith(
                 QStringLiteral("The file %1 could not be saved.\nReason: ").arg(out)),
             qPrintable(requests.at(1).text));
    QCOMPARE(requests.at(1).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!QFile::exists(out));
    // Saving does not create the missing folders.
    QVERIFY(!QDir(m_out.path() + QStringLiteral("/missing")).exists());
}

void TestBatchOutput::fullDiskKeepsEarlierFile()
{
    // Six pages of ECG reports over an earlier file, written by a copy of the browser whose
    // files may not grow past 40,000 bytes: the user is told, the earlier file stays as it
    // was, and nothing else is left in the folder.
    const QString folder = m_out.path() + QStringLiteral("/full");
    const QByteArray earlier("the batch saved yesterday\n");
    // Creates the folder with three.pdf holding the earlier bytes and returns that file's path for
    // the child to overwrite.
    const QString target =
        filesizelimit::prepareTarget(folder, QStringLiteral("three.pdf"), earlier);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Tells the child which scenario to run. VEXA_LIMITED_TARGET and VEXA_LIMITED_DATA are read by
    // saveBatchUnderLimit, so the child saves onto the target using this test's store.
    env.insert(QLatin1String(filesizelimit::scenarioVariable()), QStringLiteral("batch pdf"));
    env.insert(QStringLiteral("VEXA_LIMITED_TARGET"), target);
    env.insert(QStringLiteral("VEXA_LIMITED_DATA"), dataDir());
    // The child is this same program, run with files limited to 40000 bytes.
    const filesizelimit::Result run =
        filesizelimit::run(QCoreApplication::applicationFilePath(), {}, 40000, env);
    QVERIFY2(run.finished, qPrintable(run.err));
    // The child returns 0 only after it has clicked Save and printed the messages. It returns 3 or
    // 4 if the store or the window failed.
    QCOMPARE(run.exitCode, 0);
    // The child writes each message text to standard output, so the failure message is read from
    // there.
    QVERIFY2(
        run.out.startsWith(QStringLiteral("The file %1 could not be saved.\nReason: ").arg(target)),
        qPrintable(run.out));
    QCOMPARE(filesizelimit::readFile(target), earlier);
    // Hidden files are listed too, so a temporary file left beside the target would fail this
    // check.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"three.pdf"});

    // The same six pages without the limit are far more than the limit.
    const QString whole = m_out.path() + QStringLiteral("/whole.pdf");
    openWindow();
    select(node(snVexa, 1));
    QTest::keyClick(m_window->findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    DialogSeam::queueFileName(whole);
    click("btnPDF");
    // Without the limit the same save gives a file over 40000 bytes, which shows the limit really
    // cut the child's save short.
    QVERIFY(QFileInfo(whole).size() > 40000);
}

void TestBatchOutput::printGivesTheSamePages()
{
    openWindow();
    select(node(snVexa, 1));
    QTest::keyClick(m_window->findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    const QString pdf = m_out.path() + QStringLiteral("/saved.pdf");
    const QString printed = m_out.path() + QStringLiteral("/printed.pdf");
    DialogSeam::queueFileName(pdf);
    click("btnPDF");
    // The second click follows the first, so the save dialog is request 0 and the print dialog is
    // request 1.
    DialogSeam::queuePrintToFile(printed);
    click("btnPrint");

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).kind, DialogSeam::Exec);
    QCOMPARE(pageCount(printed), 6);
    for (int page = 1; page <= 6; ++page) {
        // The same words; their spacing follows the font metrics of each resolution.
        const QRegularExpression space(QStringLiteral("\\s+"));
        const QStringList printedWords = pageText(printed, page).split(space, Qt::SkipEmptyParts);
        QVERIFY(printedWords.contains(QStringLiteral("Report")));
        QCOMPARE(printedWords, pageText(pdf, page).split(space, Qt::SkipEmptyParts));
    }
}

void TestBatchOutput::cancelledPrintPrintsNothing()
{
    openWindow();
    select(node(snVexa, 1));
    QTest::keyClick(m_window->findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    const QString out = m_out.path() + QStringLiteral("/cancelled.pdf");
    // The printer would write to out had anything been printed.
    DialogSeam::queueDialogResult(QDialog::Rejected, [out](QDialog *dialog) {
        auto *print = qobject_cast<QPrintDialog *>(dialog);
        QVERIFY(print);
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(out);
    });
    click("btnPrint");
    QCOMPARE(DialogSeam::requests().size(), 1);
    // Zero pending answers shows the print dialog was opened and took the queued result.
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    QVERIFY(!QFile::exists(out));
}

void TestBatchOutput::printsTheChosenPages()
{
    // Pages 2 to 4 of the six of the three ECG Recorder records (1 + 2 + 3 pages, newest
    // first): the second record's two pages and the first page of the third.
    openWindow();
    select(node(snVexa, 1));
    QTest::keyClick(m_window->findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    const QString out = m_out.path() + QStringLiteral("/range.pdf");
    // Pages 2 to 4 of the six are printed. Pages 2 and 3 are record 1's report and page 4 is the
    // first page of record 0's.
    DialogSeam::queuePrintToFile(out, 2, 4);
    click("btnPrint");
    QCOMPARE(pageCount(out), 3);
    const QStringList marks{"1/2", "2/2", "1/3"};
    for (int page = 1; page <= 3; ++page) {
        const QString text = pageText(out, page);
        QVERIFY2(text.contains(marks.at(page - 1)), qPrintable(text));
    }
    // Output page 1 is page 2 overall, the first page of record 1 at 60 + 1. Output page 3 is
    // record 0's first page, at 60.
    QVERIFY(pageText(out, 1).contains(QStringLiteral("61/min"))); // the second record's HR
    QVERIFY(pageText(out, 3).contains(QStringLiteral("60/min")));
}

void TestBatchOutput::lastSaveDirFollowsChoice()
{
    openWindow();
    select(node(snVexa, 1));
    selectRows({0});
    const QString folder = m_out.path() + QStringLiteral("/chosen");
    // The folder must exist before the seam's answer names a file in it.
    QVERIFY(QDir().mkpath(folder));
    DialogSeam::queueFileName(folder + QStringLiteral("/mine.pdf"));
    click("btnPDF");
    QVERIFY(QFile::exists(folder + QStringLiteral("/mine.pdf")));
    // The setting keeps the folder of the chosen file, not the file itself.
    QCOMPARE(ConfigHelper::instance()->lastSaveDir(), folder);

    // The next save dialog starts there.
    DialogSeam::queueFileName(QString());
    click("btnPDF");
    QCOMPARE(DialogSeam::requests().size(), 2);
    // The second save dialog starts in that folder, before the default name.
    QVERIFY(DialogSeam::requests().at(1).dir.startsWith(folder + QStringLiteral("/VX0001_")));
}

void TestBatchOutput::editedDetailsStayInReports()
{
    // The newest ECG record belongs to the device: its report starts without a person.
    openWindow();
    select(node(snVexa, 1));
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    // A click on row 0 selects the newest record, and Return then opens its report viewer.
    QVERIFY(act::clickRow(list, list->model()->index(0, 0)));
    QTest::keyClick(list, Qt::Key_Return);
    auto *viewer = m_window->findChild<ReportViewer *>();
    QVERIFY(viewer);
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("btnEdit")), Qt::LeftButton);
    EditDlg *edit = viewer->editDlg();
    QVERIFY(edit->isVisible());
    edit->findChild<QLineEdit *>(QStringLiteral("editName"))
        ->setText(QStringLiteral("Erika Muster"));
    // Index 1 of the sex combo box is expected to print as "Female".
    edit->findChild<QComboBox *>(QStringLiteral("comboxSex"))->setCurrentIndex(1);
    // Typed as "1961-02-03", the birthday is expected to print in en_US form as "Feb 3, 1961".
    edit->findChild<QLineEdit *>(QStringLiteral("dateeditBirthday"))
        ->setText(QStringLiteral("1961-02-03"));
    edit->findChild<QTextEdit *>(QStringLiteral("editRemarks"))
        ->setPlainText(QStringLiteral("after the stairs"));
    edit->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    viewer->close();
    // QTRY_VERIFY keeps checking until the closed viewer has left the window's children.
    QTRY_VERIFY(!m_window->findChild<ReportViewer *>());

    const QStringList edited = {QStringLiteral("Erika Muster"), QStringLiteral("Female"),
                                QStringLiteral("Feb 3, 1961"), QStringLiteral("after the stairs")};
    // Logs the first value missing from page 1 together with the page text, then fails. That way
    // the log shows which edit was lost.
    const auto showsEdits = [&edited](const QString &pdf) {
        const QString text = pageText(pdf, 1);
        for (const QString &value : edited) {
            if (!text.contains(value)) {
                qWarning("%s missing in:\n%s", qPrintable(value), qPrintable(text));
                return false;
            }
        }
        return true;
    };

    // Opened again (a fresh list, as after a restart), the viewer prints the edited details.
    m_window.reset();
    openWindow();
    select(node(snVexa, 1));
    list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    QVERIFY(act::clickRow(list, list->model()->index(0, 0)));
    QTest::keyClick(list, Qt::Key_Return);
    viewer = m_window->findChild<ReportViewer *>();
    QVERIFY(viewer);
    const QString printed = m_out.path() + QStringLiteral("/viewer.pdf");
    DialogSeam::queuePrintToFile(printed);
    // The viewer's own print button prints, through the queued print-to-file answer.
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("btnPrint1")),
                      Qt::LeftButton);
    QVERIFY(showsEdits(printed));
    viewer->close();
    QTRY_VERIFY(!m_window->findChild<ReportViewer *>());

    // So does the batch PDF of the main window, for the row with or without item widget.
    selectRows({0});
    const QString batch = m_out.path() + QStringLiteral("/batch.pdf");
    DialogSeam::queueFileName(batch);
    click("btnPDF");
    QVERIFY(showsEdits(batch));
    // The other records keep their own (empty) details.
    selectRows({1});
    const QString other = m_out.path() + QStringLiteral("/other.pdf");
    DialogSeam::queueFileName(other);
    click("btnPDF");
    QVERIFY(!pageText(other, 1).contains(QStringLiteral("Erika")));
}

void TestBatchOutput::unknownPersonPrintedEmpty()
{
    // ECG Recorder records belong to the device: nobody's sex or birthday is known.
    openWindow();
    select(node(snVexa, 1));
    selectRows({0});
    const QString out = m_out.path() + QStringLiteral("/nobody.pdf");
    DialogSeam::queueFileName(out);
    click("btnPDF");
    const QString text = pageText(out, 1);
    // Both labels are still printed, even with no value known.
    QVERIFY2(text.contains(QStringLiteral("Gender:")) &&
                 text.contains(QStringLiteral("Date of Birth:")),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Male")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("2000")), qPrintable(text));
    // The label is followed by the next label on its line, not by a value.
    QVERIFY2(QRegularExpression(QStringLiteral("Gender:\\s+Date of Birth:\\s*\\n"))
                 .match(text)
                 .hasMatch(),
             qPrintable(text));
}

// The child of fullDiskKeepsEarlierFile: the main window on the parent's store saves every
// ECG Recorder record of VX0001 as one PDF to the target and prints each message shown.
static int saveBatchUnderLimit(const QString &)
{
    vexa::initUiResources();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The child opens the parent's store through the folder passed in VEXA_LIMITED_DATA.
    ConfigHelper::instance()->setDataDirOverride(qEnvironmentVariable("VEXA_LIMITED_DATA"));
    // Each way the child can fail gets its own exit code, and the parent checks for 0.
    if (!DbOperator::instance()->openDatabase())
        return 3;
    MainWindow window;
    // The window gets a fixed size and waits to be exposed before any click, like the windows of
    // the tests.
    window.resize(1300, 845);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 4;
    // Selects the ECG Recorder node (type 1) of the device and then every row, the same records as
    // in whole.pdf.
    fixture::selectTreeNode(&window, fixture::treeNode(&window, snVexa, 1, QString()));
    QTest::keyClick(window.findChild<MyListWidget *>(QStringLiteral("listWidget")), Qt::Key_A,
                    Qt::ControlModifier);
    // The save dialog answer is the parent's target. The OK answer is for the failure message that
    // follows.
    DialogSeam::queueFileName(qEnvironmentVariable("VEXA_LIMITED_TARGET"));
    DialogSeam::queueAnswer(QMessageBox::Ok);
    window.findChild<QPushButton *>(QStringLiteral("btnPDF"))->click();
    QTextStream out(stdout);
    // Writes only message box texts, one per line, so the parent can match its standard output
    // against the failure message.
    for (const DialogSeam::Request &request : DialogSeam::requests()) {
        if (request.kind == DialogSeam::MessageBox)
            out << request.text << '\n';
    }
    return 0;
}

VEXA_TEST_MAIN_WITH_CHILD(TestBatchOutput, saveBatchUnderLimit)
#include "tst_batchoutput.moc"

void TestBatchOutput::selectHolterRecordings(int count)
{
    // Ann is a person of the device, and the Holter recordings are stored under her userid.
    const CheckUser ann = person(snVexa, QStringLiteral("Ann"));
    const struct
    {
        const char *checktime;
        int minutes;
    } recordings[] = {{"20160603100000", 16}, {"20160604100000", 14}, {"20160602100000", 14}};
    for (int i = 0; i < count; ++i) {
        const auto &r = recordings[i];
        // The last argument is the length in seconds, so 16 minutes gives 960.
        QVERIFY(DbOperator::instance()->insertHolter(snVexa, ann, QLatin1String(r.checktime),
                                                     r.minutes * 60));
        // Each recording's file is stored as the serial folder followed by the check time, in the
        // data folder.
        writeFile(dataDir() + QLatin1Char('/') + snVexa + QLatin1Char('/') +
                      QLatin1String(r.checktime),
                  HolterFileBuilder::plainMinutes(r.minutes).bytes());
    }
    openWindow();
    // Type 512 is the Holter node, and it is filtered to Ann.
    select(node(snVexa, 512, ann.userid()));
    QList<int> rows;
    // Rows 0 to count - 1 cover every recording inserted above.
    for (int row = 0; row < count; ++row)
        rows.append(row);
    selectRows(rows);
}

void TestBatchOutput::holterPdfPerRecording()
{
    selectHolterRecordings();
    const QString dir = m_out.path() + QStringLiteral("/holter");
    QVERIFY(QDir().mkpath(dir));
    // The name queued here answers the folder chooser, since Holter PDFs are saved one per
    // recording into a folder.
    DialogSeam::queueFileName(dir);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    click("btnPDF");
    // Two requests: the folder chooser and the closing message.
    QCOMPARE(DialogSeam::requests().size(), 2);
    QCOMPARE(DialogSeam::requests().first().kind, DialogSeam::ExistingDirectory);
    QCOMPARE(DialogSeam::requests().first().title, QStringLiteral("Select directory"));
    // The message names the folder.
    QCOMPARE(DialogSeam::requests().at(1).text,
             QStringLiteral("PDF files saved: 2.\nFolder: %1").arg(dir));
    // A summary page and one wave page per 15 minutes.
    QCOMPARE(pageCount(dir + QStringLiteral("/VX0001_Report_20160604100000.pdf")), 2);
    QCOMPARE(pageCount(dir + QStringLiteral("/VX0001_Report_20160603100000.pdf")), 3);
    QVERIFY(pageText(dir + QStringLiteral("/VX0001_Report_20160603100000.pdf"), 1)
                .contains(QStringLiteral("Total Strips: 16 (1 minute)")));
    // Exactly the two recordings' files, with nothing else written to the folder.
    QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 2);
}

void TestBatchOutput::holterPdfFailureStopsTheBatch()
{
    selectHolterRecordings();
    // The second recording's file cannot be created: a folder of that name is in the way.
    const QString dir = m_out.path() + QStringLiteral("/holter-fail");
    // A folder with the name of the 0603 recording's PDF is in the way. The 0604 file is written
    // first, because the newest comes first.
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/VX0001_Report_20160603100000.pdf")));
    DialogSeam::queueFileName(dir);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    click("btnPDF");
    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).kind, DialogSeam::MessageBox);
    // The failed file is named, and the one saved before it counted.
    QCOMPARE(requests.at(1).text,
             QStringLiteral("Create PDF file failed.\n%1/VX0001_Report_20160603100000.pdf\n"
                            "PDF files saved: 1.\nFolder: %1")
                 .arg(dir));
    // The recording before it keeps its file; nothing else was written.
    QCOMPARE(pageCount(dir + QStringLiteral("/VX0001_Report_20160604100000.pdf")), 2);
    // Nothing was attempted after the failure, so only the first file is there.
    QCOMPARE(QDir(dir).entryList(QDir::Files).size(), 1);
}

void TestBatchOutput::holterPrintIsOneJob()
{
    selectHolterRecordings();
    const QString printed = m_out.path() + QStringLiteral("/holter-printed.pdf");
    DialogSeam::queuePrintToFile(printed);
    click("btnPrint");
    // One print job holds 2 + 3 pages. Page 3 is the summary of the 16-minute recording.
    QCOMPARE(pageCount(printed), 5);
    QVERIFY(pageText(printed, 3).contains(QStringLiteral("Total Strips: 16 (1 minute)")));
}

void TestBatchOutput::holterPdfShowsProgressAndStops_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    // Cancel once the first PDF is done, before the second is begun.
    QTest::newRow("after the first file") << 1 << 0 << QStringLiteral("Saving PDF file 2 of 3...");
    // Cancel after the first page of the first PDF: that file is still finished; nothing after
    // it is started.
    QTest::newRow("while the first file is written")
        << -1 << 1 << QStringLiteral("Saving PDF file 1 of 3...");
}

void TestBatchOutput::holterPdfShowsProgressAndStops()
{
    QFETCH(int, step);
    QFETCH(int, page);
    QFETCH(QString, label);
    selectHolterRecordings(3);
    // Each data row writes to its own folder, named after its tag with dashes for spaces.
    const QString dir =
        m_out.path() + QStringLiteral("/holter-stopped-") +
        QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    QVERIFY(QDir().mkpath(dir));
    const QString first = dir + QStringLiteral("/VX0001_Report_20160604100000.pdf");
    DialogSeam::queueFileName(dir);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    {
        // Kept in a block so the watcher goes out of scope before the folder and messages are
        // checked.
        CancelAtStep cancel(m_window.get(), QStringLiteral("holterPdfProgress"), step, page);
        click("btnPDF");
        QVERIFY(cancel.pressed());
        QCOMPARE(cancel.title(), QStringLiteral("Save as PDF"));
        // The progress maximum is the number of recordings, three.
        QCOMPARE(cancel.maximum(), 3);
        QCOMPARE(cancel.label(), label);
    }
    // Exactly the first recording's file, complete (summary and one wave page), and no
    // temporary file left beside it.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("VX0001_Report_20160604100000.pdf")});
    QCOMPARE(pageCount(first), 2);
    QCOMPARE(DialogSeam::requests().size(), 2);
    QCOMPARE(DialogSeam::requests().at(1).text,
             QStringLiteral("PDF files saved: 1.\nFolder: %1\nSaving stopped. Recordings not "
                            "written: 2.")
                 .arg(dir));
    // The progress dialog is gone once the batch has stopped.
    QVERIFY(!m_window->findChild<QProgressDialog *>(QStringLiteral("holterPdfProgress")));
}

void TestBatchOutput::holterPrintStopsBetweenRecordings()
{
    // Three recordings in one print job; Cancel while the second is about to be painted.
    selectHolterRecordings(3);
    const QString printed = m_out.path() + QStringLiteral("/holter-print-stopped.pdf");
    DialogSeam::queuePrintToFile(printed);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    {
        // Step 1 cancels once the first recording has been painted.
        CancelAtStep cancel(m_window.get(), QStringLiteral("holterPrintProgress"), 1);
        click("btnPrint");
        QVERIFY(cancel.pressed());
        QCOMPARE(cancel.title(), QStringLiteral("Print"));
        QCOMPARE(cancel.maximum(), 3);
        QCOMPARE(cancel.label(), QStringLiteral("Printing recording 2 of 3..."));
    }
    // Only the newest recording, whole: its summary and one wave page.
    QCOMPARE(pageCount(printed), 2);
    QVERIFY(pageText(printed, 1).contains(QStringLiteral("Total Strips: 14 (1 minute)")));
    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    // The last message counts the two recordings that were never printed.
    QCOMPARE(requests.last().text, QStringLiteral("Printing stopped. Recordings not printed: 2."));
}

void TestBatchOutput::holterUnreadableRecordingIsNamed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    // The time named, 10:00:00AM Jun 3, 2016, is the 20160603100000 recording in en_US form.
    QTest::newRow("print") << QStringLiteral("btnPrint")
                           << QStringLiteral("Recordings not printed, their files could not be "
                                             "read: 10:00:00AM Jun 3, 2016");
    QTest::newRow("pdf") << QStringLiteral("btnPDF")
                         << QStringLiteral("PDF files saved: 2.\nFolder: %1\nRecordings not "
                                           "saved, their files could not be read: 10:00:00AM "
                                           "Jun 3, 2016");
}

void TestBatchOutput::holterUnreadableRecordingIsNamed()
{
    QFETCH(QString, button);
    QFETCH(QString, message);
    // Three recordings listed newest first; the middle one's wave file is gone.
    selectHolterRecordings(3);
    // Removing its file makes the middle recording unreadable while it stays in the list.
    QVERIFY(QFile::remove(dataDir() + QStringLiteral("/VX0001/20160603100000")));
    const QString dir =
        m_out.path() + QStringLiteral("/unreadable-") + QLatin1String(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir));
    const QString printed = dir + QStringLiteral("/printed.pdf");
    if (button == QStringLiteral("btnPrint"))
        DialogSeam::queuePrintToFile(printed);
    else
        DialogSeam::queueFileName(dir);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    // The button's object name is taken from the data row.
    click(button.toLatin1().constData());

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.last().kind, DialogSeam::MessageBox);
    // Only the PDF message names the folder, through its "%1".
    QCOMPARE(requests.last().text,
             message.contains(QLatin1String("%1")) ? message.arg(dir) : message);
    // The other two are written whole, each a summary and one wave page.
    if (button == QStringLiteral("btnPrint")) {
        // The two readable 14-minute recordings make 2 pages each, so pages 1 and 3 are their
        // summaries.
        QCOMPARE(pageCount(printed), 4);
        QVERIFY(pageText(printed, 1).contains(QStringLiteral("Total Strips: 14 (1 minute)")));
        QVERIFY(pageText(printed, 3).contains(QStringLiteral("Total Strips: 14 (1 minute)")));
    } else {
        // entryList sorts by name, so the older file comes first.
        QCOMPARE(QDir(dir).entryList(QDir::Files),
                 (QStringList{QStringLiteral("VX0001_Report_20160602100000.pdf"),
                              QStringLiteral("VX0001_Report_20160604100000.pdf")}));
        QCOMPARE(pageCount(dir + QStringLiteral("/VX0001_Report_20160602100000.pdf")), 2);
        QCOMPARE(pageCount(dir + QStringLiteral("/VX0001_Report_20160604100000.pdf")), 2);
    }
}
