/*
 * Drives the main window's export paths end to end. Each test gets a fresh window over a refilled
 * store, queues file names and message answers through DialogSeam, clicks the button or triggers
 * the context-menu action, then checks the recorded dialog requests and the files on disk. EDF+
 * output is read back with EDFlib to count samples, CSV with a plain comma split, and FHIR as a
 * JSON Bundle whose Patient and Observation entries are counted. Cancellation goes through
 * CancelAtStep on a named progress dialog, after which each test checks that the dialog is gone.
 * Answers must be queued before the click or trigger that asks for them.
 */
#include "../holter/HolterFileBuilder.h"
#include "BrowserFixture.h"
#include "BrowserWindow.h"
#include "CancelAtStep.h"

#include "ui/MainWindow.h"
#include "ui/MyListWidget.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <edflib.h>

#include <memory>

using namespace fixture;

// The main window's open formats: the batch "Export EDF+" of the selected records, the
// "Export CSV…" and "Export FHIR…" of a tree node's context menu, through object names.
class TestOpenFormats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void batchEdfWritesRecordsWithEcg();
    void batchEdfShowsProgressAndStops();
    void batchEdfFailureNamesTheFile();
    void batchEdfWithoutEcgIsTold();
    void batchEdfOfHolterRecordings();
    void csvOfATreeNode_data();
    void csvOfATreeNode();
    void csvCancelWritesNothing();
    void deviceNodeHasNoCsv();
    void fhirOfATreeNode_data();
    void fhirOfATreeNode();
    void fhirCancelWritesNothing();

private:
    // Selects the node in the tree, then every row of the record list, which is what the EDF+
    // batch export acts on.
    void selectAll(const QModelIndex &node);
    // Clicks "Export EDF+" with dir as the chosen folder and OK for the closing message.
    void exportEdfInto(const QString &dir);

    // Data directory for the database and recording files, set once for the whole run.
    QTemporaryDir m_dir;
    // Receives exported files for every test, so each test writes into its own subfolder or file
    // name.
    QTemporaryDir m_out;
    // Rebuilt before each test and destroyed after it; held here so a test can also rebuild it
    // mid-way.
    std::unique_ptr<MainWindow> m_window;
};

namespace {

// Samples in an EDF+ file as EDFlib reads it; -1 when it cannot be opened.
long long edfSamples(const QString &path)
{
    // Only the first signal's sample count is read, so a file with several signals reports just
    // that one; annotations are skipped because only the count matters.
    edf_hdr_struct header;
    if (edfopen_file_readonly(QFile::encodeName(path).constData(), &header,
                              EDFLIB_DO_NOT_READ_ANNOTATIONS) != 0)
        return -1;
    const long long samples = header.signalparam[0].smp_in_file;
    edfclose_file(header.handle);
    return samples;
}

// The lines of a CSV file without quoted fields, split at commas.
QVector<QStringList> plainCsv(const QString &path)
{
    QFile file(path);
    QVector<QStringList> rows;
    // An unreadable file gives zero rows, so a caller's row-count check fails before any row is
    // touched.
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    const QString text = QString::fromUtf8(file.readAll());
    // Rows must end in CRLF to be split; empty lines, including the one after the final CRLF, are
    // dropped.
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        rows.append(line.split(QLatin1Char(',')));
    return rows;
}

} // namespace

void TestOpenFormats::initTestCase()
{
    vexa::initUiResources();
    // Fixes the locale so message texts and formatted times compare against literal strings on any
    // machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    QVERIFY(m_out.isValid());
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    // Opens the database inside the temporary data directory, once for all tests.
    QVERIFY(DbOperator::instance()->openDatabase());
}

void TestOpenFormats::init()
{
    ConfigHelper::instance()->setTempUnit(true);
    ConfigHelper::instance()->setMainwindowSize(QSize());
    ConfigHelper::instance()->setLastSaveDir(m_out.path() + QStringLiteral("/x.pdf"));
    DialogSeam::clear();
    // The store is emptied and refilled before every test function and data row, so records
    // written or inserted by one test never reach the next.
    clearStore();
    fillStore();
    // The window is opened only after the store is filled, so its tree shows the fresh records.
    openMainWindow(m_window);
}

void TestOpenFormats::cleanup()
{
    // The window goes first; the seam is then cleared so answers a test queued but never used
    // cannot reach the next test.
    m_window.reset();
    DialogSeam::clear();
}

void TestOpenFormats::selectAll(const QModelIndex &node)
{
    // The list is filled from the selected node, so the node must be selected before the rows are.
    selectTreeNode(m_window.get(), node);
    m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"))->selectAll();
}

void TestOpenFormats::exportEdfInto(const QString &dir)
{
    // Two items are queued: the folder for the "Select directory" request and Ok for the closing
    // message; tests expecting other dialogs queue their own.
    DialogSeam::queueFileName(dir);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnEdf")), Qt::LeftButton);
}

void TestOpenFormats::batchEdfWritesRecordsWithEcg()
{
    // Three ECG Recorder records; the oldest has no wave file.
    selectAll(treeNode(m_window.get(), snVexa, 1, QString()));
    const QString dir = m_out.filePath(QStringLiteral("edf"));
    QVERIFY(QDir().mkpath(dir));
    exportEdfInto(dir);

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    // Exactly two dialogs: the folder choice, then the summary; no error box appears for the
    // skipped record.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).kind, DialogSeam::ExistingDirectory);
    QCOMPARE(requests.at(0).title, QStringLiteral("Select directory"));
    QCOMPARE(requests.at(1).kind, DialogSeam::MessageBox);
    QCOMPARE(requests.at(1).text,
             QStringLiteral("EDF+ files saved: 2. Records without ECG skipped: 1.\nFolder: %1")
                 .arg(dir));
    const QStringList expected{QStringLiteral("VX0001_Report_%1.edf").arg(timeOf(1).toText()),
                               QStringLiteral("VX0001_Report_%1.edf").arg(timeOf(2).toText())};
    // Sorted by name, the listing must match the expected list exactly, so the record without a
    // wave leaves no file at all.
    QCOMPARE(QDir(dir).entryList(QDir::Files, QDir::Name), expected);
    for (const QString &name : expected)
        QCOMPARE(edfSamples(dir + QLatin1Char('/') + name), 7500LL);
}

void TestOpenFormats::batchEdfShowsProgressAndStops()
{
    // Ann's five Daily Checks, each with a wave of 2500 samples.
    selectAll(treeNode(m_window.get(), snVexa, 16, snVexa + QStringLiteral("Ann")));
    const QString dir = m_out.filePath(QStringLiteral("stopped"));
    QVERIFY(QDir().mkpath(dir));

    {
        // Cancel once the first file is done, before the second is begun.
        CancelAtStep cancel(m_window.get(), QStringLiteral("edfProgress"), 1);
        exportEdfInto(dir);
        QVERIFY(cancel.pressed());
        QCOMPARE(cancel.title(), QStringLiteral("Export EDF+"));
        // One progress step per selected record: five records give a maximum of 5.
        QCOMPARE(cancel.maximum(), 5);
        QCOMPARE(cancel.label(), QStringLiteral("Exporting EDF+ file 2 of 5..."));
    }
    // Exactly the newest record's file, whole.
    const QString written = QStringLiteral("VX0001_Report_%1.edf").arg(timeOf(54).toText());
    // Hidden entries are listed too, so a partial or temporary file left by the stop would show.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    QCOMPARE(edfSamples(dir + QLatin1Char('/') + written), 2500LL);
    // Still only two requests; the summary gains a stop line counting 5 selected minus 1 saved = 4
    // not written.
    QCOMPARE(DialogSeam::requests().size(), 2);
    QCOMPARE(DialogSeam::requests().at(1).text,
             QStringLiteral("EDF+ files saved: 1. Records without ECG skipped: 0.\nFolder: %1\n"
                            "Export stopped. Records not written: 4.")
                 .arg(dir));
    // The progress dialog is destroyed after the export, not just hidden.
    QVERIFY(!m_window->findChild<QProgressDialog *>(QStringLiteral("edfProgress")));
}

void TestOpenFormats::batchEdfFailureNamesTheFile()
{
    // Ann's Daily Checks, newest first; a folder holds the name of the second one's file.
    selectAll(treeNode(m_window.get(), snVexa, 16, snVexa + QStringLiteral("Ann")));
    const QString dir = m_out.filePath(QStringLiteral("failing"));
    const QString blocked = dir + QStringLiteral("/VX0001_Report_%1.edf").arg(timeOf(53).toText());
    // mkpath creates the folder and, inside it, a directory bearing the exact name of the second
    // file, so creating that file fails.
    QVERIFY(QDir().mkpath(blocked));
    exportEdfInto(dir);

    // After the failure no stop line follows: the message is the failure, the blocked path, then
    // the counts with one file saved.
    QCOMPARE(DialogSeam::requests().size(), 2);
    QCOMPARE(
        DialogSeam::requests().at(1).text,
        QStringLiteral("Create file failed.\n") + blocked +
            QStringLiteral("\nEDF+ files saved: 1. Records without ECG skipped: 0.\nFolder: ") +
            dir);
    // The first file stays, the failed one left nothing, the rest were not tried.
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("VX0001_Report_%1.edf").arg(timeOf(54).toText())});
}

void TestOpenFormats::batchEdfWithoutEcgIsTold()
{
    // Nothing selected here has an ECG, so no folder is asked for and only the Ok of the message
    // box is queued.
    selectAll(treeNode(m_window.get(), snVexa, 2, QString()));
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnEdf")), Qt::LeftButton);
    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    // A single request proves the export ends at the message, before any folder dialog.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().kind, DialogSeam::MessageBox);
    QCOMPARE(requests.first().text, QStringLiteral("Select one or more records that have an ECG."));
}

void TestOpenFormats::batchEdfOfHolterRecordings()
{
    // Two recordings of Ann; the second one's file is gone.
    const CheckUser ann = person(snVexa, QStringLiteral("Ann"));
    // Two recordings are inserted straight into the database; only the first gets a data file
    // below.
    for (const char *checktime : {"20160603100000", "20160604100000"})
        QVERIFY(DbOperator::instance()->insertHolter(snVexa, ann, QLatin1String(checktime), 120));
    // Two minutes of plain data are written under the data directory at the device and check-time
    // path of the first recording.
    writeFile(dataDir() + QStringLiteral("/VX0001/20160603100000"),
              HolterFileBuilder::plainMinutes(2).bytes());
    // The window is rebuilt so its tree picks up the recordings inserted after init.
    m_window.reset();
    openMainWindow(m_window);
    selectAll(treeNode(m_window.get(), snVexa, 512, ann.userid()));
    const QString dir = m_out.filePath(QStringLiteral("holter"));
    QVERIFY(QDir().mkpath(dir));
    exportEdfInto(dir);
    QCOMPARE(DialogSeam::requests().size(), 2);
    QCOMPARE(DialogSeam::requests().at(1).text,
             QStringLiteral("EDF+ files saved: 1. Records without ECG skipped: 1.\nFolder: %1")
                 .arg(dir));
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"VX0001_Report_20160603100000.edf"});
    // 2 * 60 * 125 = 15000 samples are expected from the two minutes written above.
    QCOMPARE(edfSamples(dir + QStringLiteral("/VX0001_Report_20160603100000.edf")), 2LL * 60 * 125);
}

void TestOpenFormats::csvOfATreeNode_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userid");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("records");
    // records counts data rows after the header; firstRow is compared with the leading fields of
    // the first data row; an empty firstRow marks the failure row.
    QTest::addColumn<QStringList>("firstRow");

    // Ann's five Daily Checks (of seven): oldest first, her name, the wave's values.
    QTest::newRow("person node") << 16 << snVexa + QStringLiteral("Ann")
                                 << QStringLiteral("node-16.csv") << 5
                                 << QStringList{timeOf(50).toDateTime().toString(
                                                    QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
                                                snVexa, "Ann", "Female", "1970-05-06"};
    QTest::newRow("kind node") << 4 << QString() << QStringLiteral("node-4.csv") << 1
                               << QStringList{timeOf(20).toDateTime().toString(
                                                  QStringLiteral("yyyy-MM-ddTHH:mm:ss")),
                                              snVexa, "Body", "36.5"};
    // A target below a regular file cannot be created: no records expected, only the message.
    QTest::newRow("target below a file")
        << 16 << snVexa + QStringLiteral("Ann") << QStringLiteral("plain-file/node.csv") << 0
        << QStringList();
}

void TestOpenFormats::csvOfATreeNode()
{
    QFETCH(int, checkType);
    QFETCH(QString, userid);
    QFETCH(QString, target);
    QFETCH(int, records);
    QFETCH(QStringList, firstRow);

    const QModelIndex node = treeNode(m_window.get(), snVexa, checkType, userid);
    QVERIFY(node.isValid());
    std::unique_ptr<QMenu> menu(m_window->treeContextMenu(node));
    QVERIFY(menu);
    auto *action = menu->findChild<QAction *>(QStringLiteral("actionExportCsv"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Export CSV…"));
    QFile plain(m_out.filePath(QStringLiteral("plain-file")));
    // Opening with WriteOnly creates plain-file, or truncates it if an earlier row made it.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = m_out.filePath(target);
    DialogSeam::queueFileName(path);
    // Only the failure shows a message box, so Ok is queued only for that row; a success must
    // raise no dialog after the file name.
    if (firstRow.isEmpty())
        DialogSeam::queueAnswer(QMessageBox::Ok);
    action->trigger();

    // The first request is always the save dialog; its filter limits the choice to CSV.
    QCOMPARE(DialogSeam::requests().first().filter, QStringLiteral("CSV File(*.csv)"));
    if (firstRow.isEmpty()) {
        // The failure names the file, and nothing is left at it.
        QCOMPARE(DialogSeam::requests().size(), 2);
        QCOMPARE(DialogSeam::requests().at(1).kind, DialogSeam::MessageBox);
        QVERIFY2(DialogSeam::requests().at(1).text.startsWith(
                     QStringLiteral("The file %1 could not be saved.\nReason: ").arg(path)),
                 qPrintable(DialogSeam::requests().at(1).text));
        // Nothing is left at the path, not even a partial file.
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QCOMPARE(DialogSeam::requests().size(), 1);
    const QVector<QStringList> rows = plainCsv(path);
    // One header row plus one row per record, e.g. 1 + 5 = 6 rows for the person node.
    QCOMPARE(rows.size(), 1 + records);
    QCOMPARE(rows.first().first(), QStringLiteral("Start time"));
    // mid compares only the leading fields, so the columns after them are not pinned.
    QCOMPARE(rows.at(1).mid(0, firstRow.size()), firstRow);
}

void TestOpenFormats::csvCancelWritesNothing()
{
    // Cancel pressed once the records are read, before the file is written.
    const QModelIndex node = treeNode(m_window.get(), snVexa, 16, snVexa + QStringLiteral("Ann"));
    std::unique_ptr<QMenu> menu(m_window->treeContextMenu(node));
    QVERIFY(menu);
    const QString path = m_out.filePath(QStringLiteral("cancelled.csv"));
    DialogSeam::queueFileName(path);
    {
        // Step 0: cancel is pressed at the first progress step.
        CancelAtStep cancel(m_window.get(), QStringLiteral("csvProgress"), 0);
        menu->findChild<QAction *>(QStringLiteral("actionExportCsv"))->trigger();
        QVERIFY(cancel.pressed());
        QCOMPARE(cancel.title(), QStringLiteral("Export CSV…"));
        QCOMPARE(cancel.label(), QStringLiteral("Exporting CSV file..."));
    }
    // No message box follows a cancel, so only the file-name request is recorded.
    QCOMPARE(DialogSeam::requests().size(), 1); // the file name, no message
    QVERIFY(!QFileInfo::exists(path));
    // The pattern search, hidden files included, catches any temporary file whose name contains
    // the target's.
    QCOMPARE(
        QDir(m_out.path()).entryList({QStringLiteral("*cancelled*")}, QDir::Files | QDir::Hidden),
        QStringList());
    QVERIFY(!m_window->findChild<QProgressDialog *>(QStringLiteral("csvProgress")));
}

void TestOpenFormats::deviceNodeHasNoCsv()
{
    // A device node offers the FHIR export of all its records, a kind node only the CSV table.
    std::unique_ptr<QMenu> device(
        m_window->treeContextMenu(treeNode(m_window.get(), snVexa, -1, QString())));
    QVERIFY(device);
    QVERIFY(!device->findChild<QAction *>(QStringLiteral("actionExportCsv")));
    QVERIFY(device->findChild<QAction *>(QStringLiteral("actionExportFhir")));
    // The device menu also offers trends.
    QVERIFY(device->findChild<QAction *>(QStringLiteral("actionShowTrends")));
    std::unique_ptr<QMenu> kind(
        m_window->treeContextMenu(treeNode(m_window.get(), snVexa, 1, QString())));
    // Each menu is built for its node and deleted when its unique_ptr goes out of scope.
    QVERIFY(kind);
    QVERIFY(kind->findChild<QAction *>(QStringLiteral("actionExportCsv")));
    QVERIFY(!kind->findChild<QAction *>(QStringLiteral("actionExportFhir")));
}

void TestOpenFormats::fhirOfATreeNode_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("userid");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("patients");
    QTest::addColumn<int>("observations");

    // Every record of the monitor: Ann, Bob, Cem and the monitor's own records.
    QTest::newRow("device node") << -1 << QString() << QStringLiteral("device.json")
                                 << QStringList{"", "Ann", "Bob", "Cem"} << -1;
    // Bob's two Daily Checks: the ECG, SpO2 and perfusion index of each.
    QTest::newRow("person node") << 16 << snVexa + QStringLiteral("Bob")
                                 << QStringLiteral("bob.json") << QStringList{"Bob"} << 6;
    QTest::newRow("target below a file")
        << 16 << snVexa + QStringLiteral("Bob") << QStringLiteral("plain-file/bob.json")
        << QStringList() << 0;
}

void TestOpenFormats::fhirOfATreeNode()
{
    QFETCH(int, checkType);
    QFETCH(QString, userid);
    QFETCH(QString, target);
    QFETCH(QStringList, patients);
    QFETCH(int, observations);

    std::unique_ptr<QMenu> menu(
        m_window->treeContextMenu(treeNode(m_window.get(), snVexa, checkType, userid)));
    QVERIFY(menu);
    auto *action = menu->findChild<QAction *>(QStringLiteral("actionExportFhir"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Export FHIR…"));
    QFile plain(m_out.filePath(QStringLiteral("plain-file")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = m_out.filePath(target);
    DialogSeam::queueFileName(path);
    if (patients.isEmpty())
        DialogSeam::queueAnswer(QMessageBox::Ok);
    action->trigger();

    QCOMPARE(DialogSeam::requests().first().filter, QStringLiteral("FHIR File(*.json)"));
    // The message names the file: where it went, or why it is not there.
    if (patients.isEmpty()) {
        QCOMPARE(DialogSeam::requests().size(), 2);
        const QString message = DialogSeam::requests().at(1).text;
        // The FHIR message shows the path with native separators, unlike the CSV message, which
        // uses the path as given.
        QVERIFY2(message.startsWith(QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
                                    QStringLiteral(" could not be saved.\nReason: ")),
                 qPrintable(message));
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    // The success message is not a seam request; only the file name is.
    QCOMPARE(DialogSeam::requests().size(), 1);
    // The closing box remains a child of the window, so it is read and deleted here rather than
    // left for the next checks.
    auto *saved = m_window->findChild<QMessageBox *>(QStringLiteral("savedMessage"));
    QVERIFY(saved);
    const QString message = saved->text();
    delete saved;
    const QString savedLine = QStringLiteral("Saved: ") + QDir::toNativeSeparators(path) + '\n';
    QVERIFY2(message.startsWith(savedLine), qPrintable(message));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject bundle = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(bundle.value(QStringLiteral("resourceType")).toString(), QStringLiteral("Bundle"));
    QStringList names;
    int found = 0;
    // Patient entries add the text of their first name; Observation entries are only counted.
    for (const QJsonValue &entry : bundle.value(QStringLiteral("entry")).toArray()) {
        const QJsonObject resource = entry.toObject().value(QStringLiteral("resource")).toObject();
        const QString type = resource.value(QStringLiteral("resourceType")).toString();
        if (type == QLatin1String("Patient"))
            names << resource.value(QStringLiteral("name"))
                         .toArray()
                         .first()
                         .toObject()
                         .value(QStringLiteral("text"))
                         .toString();
        found += type == QLatin1String("Observation") ? 1 : 0;
    }
    // Sorting makes the comparison independent of the entry order in the bundle.
    names.sort();
    QCOMPARE(names, patients);
    // Skipped for the device row, whose observation total is not fixed here.
    if (observations >= 0)
        QCOMPARE(found, observations);
    // The closing message counts what the file holds.
    QVERIFY2(message.mid(savedLine.size()).startsWith(QStringLiteral("Records exported: ")),
             qPrintable(message));
    // The message must report the count found in the file, e.g. "observations: 6." for Bob.
    QVERIFY2(message.contains(QStringLiteral("observations: %1.").arg(found)), qPrintable(message));
}

void TestOpenFormats::fhirCancelWritesNothing()
{
    // Cancel pressed before the records are read: no file, no message.
    std::unique_ptr<QMenu> menu(
        m_window->treeContextMenu(treeNode(m_window.get(), snVexa, -1, QString())));
    QVERIFY(menu);
    const QString path = m_out.filePath(QStringLiteral("cancelled.json"));
    DialogSeam::queueFileName(path);
    {
        // Step 0 here cancels before any record is read, unlike the CSV case.
        CancelAtStep cancel(m_window.get(), QStringLiteral("fhirProgress"), 0);
        menu->findChild<QAction *>(QStringLiteral("actionExportFhir"))->trigger();
        QVERIFY(cancel.pressed());
        QCOMPARE(cancel.title(), QStringLiteral("Export FHIR…"));
        QCOMPARE(cancel.label(), QStringLiteral("Exporting FHIR file..."));
    }
    QCOMPARE(DialogSeam::requests().size(), 1); // the file name, no message
    QVERIFY(!QFileInfo::exists(path));
    // Neither a saved message nor the progress dialog may remain after the cancel.
    QVERIFY(!m_window->findChild<QMessageBox *>(QStringLiteral("savedMessage")));
    QVERIFY(!m_window->findChild<QProgressDialog *>(QStringLiteral("fhirProgress")));
}

// Creates the application and runs each private slot, with init and cleanup around every test
// function and data row.
QTEST_MAIN(TestOpenFormats)
#include "tst_openformats.moc"
