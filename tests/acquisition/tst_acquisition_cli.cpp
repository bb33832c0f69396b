// vexa-cli devices, download, import and records, run as a program against simulated
// monitors and compared with what the download dialog stores and places.
#include "AcquisitionFixture.h"
#include "FinishedRun.h"

#include "device/DeviceManager.h"
#include "device/widgets/SyncDlg.h"
#include "records/CheckType.h"
#include "store/DbOperator.h"
#include "ui/common/UiResources.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Path of the program under test, built from the build-directory macro; every cli() call and every
// QProcess started below runs this binary.
const QString kCli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");

// The number of rows of every table of the SQLite file at path, read with plain SQL.
QMap<QString, int> rowsPerTable(const QString &path)
{
    // A table whose count query fails maps to -1 instead of being left out, so comparing two maps
    // still notices it.
    QMap<QString, int> counts;
    {
        // A fixed connection name, so the connection must be removed before the next call can add
        // it again; the inner block destroys db and both queries first, since Qt warns about
        // removing a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "rowsPerTable");
        db.setDatabaseName(path);
        // Opened read-only, so counting rows never changes the store that cutDeviceBlock compares
        // before and after an import.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        // A file that cannot be opened gives an empty map.
        if (!db.open())
            return counts;
        QSqlQuery tables(db);
        tables.exec("select name from sqlite_master where type = 'table'");
        while (tables.next()) {
            const QString table = tables.value(0).toString();
            QSqlQuery rows(db);
            // The table name is put in double quotes so that a name which is an SQL keyword still
            // forms a valid query; a failed exec or a missing result row gives -1.
            counts[table] = rows.exec("select count(*) from \"" + table + '"') && rows.next()
                                ? rows.value(0).toInt()
                                : -1;
        }
    }
    QSqlDatabase::removeDatabase("rowsPerTable");
    return counts;
}

// Every report of a simulated monitor of the started program takes this long.
void slowMonitors(QProcess &process, int latencyUs)
{
    // Starts from the test's own environment and adds one variable, so the program still sees
    // everything else it would normally get.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEXA_SIM_REPORT_LATENCY_US", QString::number(latencyUs));
    // Must be set before start(): the environment only reaches a process started afterwards.
    // Callers pass 4000 to overlap two downloads, or 20000 to keep one running until it is killed
    // or signalled.
    process.setProcessEnvironment(env);
}

// Starts the program with args and waits through finished(); the returned Run carries the exit
// status and the stdout and stderr text the tests compare.
Run cli(const QStringList &args)
{
    QProcess process;
    process.start(kCli, args);
    return finished(process);
}

// Relative path and content hash of every file below dir.
QMap<QString, QByteArray> tree(const QString &dir)
{
    QMap<QString, QByteArray> files;
    // Keys are paths relative to dir, so two trees under different roots compare equal exactly
    // when the same names hold the same bytes.
    for (const QString &name : AcquisitionFixture::filesBelow(dir)) {
        QFile file(dir + "/" + name);
        file.open(QIODevice::ReadOnly);
        // Only a SHA-1 hash of each file is kept, which is enough to compare contents without
        // holding them in memory.
        files.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

} // namespace

// Each private slot is a test that QTest runs in declaration order; a slot ending in _data fills
// the rows for the test of the same name.
class TestAcquisitionCli : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, so the dialog built in downloadMatchesDialog has its
    // resources.
    void initTestCase() { vexa::initUiResources(); }

    void usageErrors_data();
    void usageErrors();
    void helpAndOptionsAnywhere();
    void devices();
    void devicesWithoutMonitor();
    void devicesWithMonitorThatCannotBeOpened();
    void downloadMatchesDialog();
    void progressIsRedrawnOnATerminal();
    void importMatchesDownload();
    void importOfALeftDownloadFolder();
    void recordsFilters();
    void failures_data();
    void failures();
    void cutDeviceBlock_data();
    void cutDeviceBlock();
    void twoDownloadsOfOneMonitor();
    void monitorHeldByTheBrowser();
    void killedRunIsClearedAtNextStart();
    void sharedStartTimesOnStderr();
    void damagedFilesAreCounted_data();
    void damagedFilesAreCounted();
    void stoppedBySignal_data();
    void stoppedBySignal();
};

void TestAcquisitionCli::usageErrors_data()
{
    // Each row is a command line the program must refuse as a usage error.
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"bogus"};
    QTest::newRow("data dir without value") << QStringList{"--data-dir"};
    // 3 is not among the codes the help lists (1, 2, 4 up to 512), so it must be refused.
    QTest::newRow("records unknown type") << QStringList{"records", "--type", "3"};
    QTest::newRow("records unknown option") << QStringList{"records", "--user", "x"};
    QTest::newRow("import without folder") << QStringList{"import"};
    QTest::newRow("download extra argument") << QStringList{"download", "now"};
    QTest::newRow("devices argument") << QStringList{"devices", "x"};
}

void TestAcquisitionCli::usageErrors()
{
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    // A fresh temporary data directory for each row, so a store left by another test cannot change
    // the result.
    const Run run = cli(QStringList{"--data-dir", dir.path()} + args);
    // Status 2 is kept for usage errors; other tests expect 1 for a failure and 3 for an import
    // that left records out.
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains("usage: vexa-cli"));
    // One line that says what is wrong and where to read more, not the whole help.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.trimmed().endsWith("vexa-cli --help for more)"), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}

void TestAcquisitionCli::helpAndOptionsAnywhere()
{
    // The help names every check-type code that --type takes.
    const Run help = cli({"--help"});
    QCOMPARE(help.status, 0);
    // Each code is right-aligned in five columns, two spaces, then the name; matching the whole
    // line with its newline pins both the code and the layout.
    for (const char *line :
         {"    1  ECG Recorder\n", "    2  Pulse Oximeter\n", "    4  Thermometer\n",
          "    8  Pedometer\n", "   16  Daily Check\n", "   32  Spot Check\n",
          "   64  Sleep Monitor\n", "  128  NIBP\n", "  256  HeartCheck\n", "  512  ECG Holter\n"})
        QVERIFY2(help.out.contains(line), line);
    // --data-dir after the command is the same option as before it.
    QTemporaryDir dir;
    const Run after = cli({"records", "--data-dir", dir.path()});
    QCOMPARE(after.status, 0);
    // The store file appearing in dir shows that the option after the command was honoured.
    QVERIFY(QFileInfo::exists(dir.filePath("db_vexa.db")));
    // The option as the last argument, with no value, must fail with status 2 and name the option.
    const Run missing = cli({"records", "--data-dir"});
    QCOMPARE(missing.status, 2);
    QVERIFY(missing.err.startsWith("vexa-cli: --data-dir needs a value"));
}

void TestAcquisitionCli::devices()
{
    AcquisitionFixture f;
    MonitorImageWriter a = f.image("a");
    // The first image gets serial DEVA; the second gets an empty serial, which the expected output
    // shows as 000000.
    a.writeDevice(3, "DEVA");
    MonitorImageWriter b = f.image("b");
    b.writeDevice(5, "", 0x00040100);
    const Run run =
        cli({"--data-dir", f.dataDir(), "--simulate", a.dir(), "--simulate", b.dir(), "devices"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("DEVA\t3\tVexa Plus\tV3.2\n000000\t5\tCardilo\tV4.1\n"));
}

void TestAcquisitionCli::devicesWithoutMonitor()
{
    // No simulated monitor: the USB backend, and no monitor of this kind is on a test machine.
    AcquisitionFixture f;
    const Run run = cli({"--data-dir", f.dataDir(), "devices"});
    // No monitor is not an error: status 0, nothing on stdout, the message on stderr only.
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("No monitor attached.\n"));
}

void TestAcquisitionCli::devicesWithMonitorThatCannotBeOpened()
{
    AcquisitionFixture f;
    MonitorImageWriter a = f.image("a");
    a.writeDevice(3, "DEVA");
    MonitorImageWriter locked = f.image("locked");
    locked.writeDevice(3, "LOCKED1");
    // An open-error file in an image makes that simulated monitor fail to open; its text is the
    // reason the log line checked below must end with.
    QFile marker(locked.dir() + "/open-error");
    QVERIFY(marker.open(QIODevice::WriteOnly));
    QVERIFY(marker.write("Permission denied\n") > 0);
    marker.close();

    const Run run = cli(
        {"--data-dir", f.dataDir(), "--simulate", a.dir(), "--simulate", locked.dir(), "devices"});
    // One monitor opens and is listed, yet the status is 1 because the other could not be opened;
    // that one appears as sim:2, the second --simulate, with "no access" in place of its details.
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QStringLiteral("DEVA\t3\tVexa Plus\tV3.2\nsim:2\tno access\n"));
    QCOMPARE(run.err,
             QStringLiteral("vexa-cli: A monitor is connected, but this user may not open it "
                            "(sim:2). Install the program's udev rule, then unplug and plug in "
                            "the monitor.\n"));

    QFile log(f.dataDir() + "/VexaBrowser.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    // Counted so the test fails if the open failure is logged more than once as well as if it is
    // not logged.
    int found = 0;
    for (const QByteArray &line : lines) {
        if (line.contains("cannot open device")) {
            ++found;
            QVERIFY2(line.trimmed().endsWith("cannot open device sim:2: Permission denied"),
                     line.constData());
        }
    }
    QCOMPARE(found, 1);
}

void TestAcquisitionCli::progressIsRedrawnOnATerminal()
{
    // script(1) gives the program a terminal: the bar is redrawn in place on one line.
    AcquisitionFixture f;
    MonitorImageWriter plus = f.fullImage("plus", "PLUS8");
    QTemporaryDir cliDir;
    QProcess process;
    // script -qec runs the command on a pseudo-terminal and copies its output to stdout; /dev/null
    // as the typescript file means nothing is written to disk. The terminal turns each newline
    // into \r\n, hence " done\r\n" below.
    process.start(
        "script",
        {"-qec",
         QStringList{kCli, "--data-dir", cliDir.path(), "--simulate", plus.dir(), "download"}.join(
             ' '),
         "/dev/null"});
    const Run run = finished(process);
    QCOMPARE(run.status, 0);
    // An empty bar is drawn first and a full bar of 30 signs later, each after a carriage return,
    // so they overwrite one another on one line.
    QVERIFY2(run.out.contains("\rPLUS8 [......"), qPrintable(run.out));
    QVERIFY2(run.out.contains("\rPLUS8 [##############################] "), qPrintable(run.out));
    QVERIFY(run.out.contains(" done\r\n"));
    // The "started" line only appears when stderr is not a terminal, as downloadMatchesDialog
    // checks.
    QVERIFY(!run.out.contains("started"));
}

void TestAcquisitionCli::downloadMatchesDialog()
{
    AcquisitionFixture f;
    MonitorImageWriter plus = f.fullImage("plus", "PLUS7");
    MonitorImageWriter tactis = f.image("tactis");
    tactis.writeDevice(5, "CARD7");
    // Four records one minute apart, so no two share a start time and all four are stored.
    for (int i = 0; i < 4; ++i)
        tactis.addTactis(QDateTime(QDate(2026, 1, 2), QTime(8, i, 0)));

    QTemporaryDir cliDir;
    const Run run = cli({"--data-dir", cliDir.path(), "--simulate", plus.dir(), "--simulate",
                         tactis.dir(), "download"});
    QCOMPARE(run.status, 0);
    // One "imported" line per monitor on stdout, in the order the monitors were given.
    QCOMPARE(run.out, QStringLiteral("imported PLUS7\nimported CARD7\n"));
    // stderr is a pipe here: one line per monitor at the start and one at the end, never a
    // bar redrawn with carriage returns.
    QVERIFY(!run.err.contains('\r'));
    const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QStringLiteral("PLUS7 started"));
    // The backreference requires the done count to equal the total: "PLUS7 10/10 files done"
    // matches, "PLUS7 9/10 files done" does not.
    QVERIFY2(QRegularExpression("^PLUS7 (\\d+)/\\1 files done$").match(lines.at(1)).hasMatch(),
             qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), QStringLiteral("CARD7 started"));
    QVERIFY2(QRegularExpression("^CARD7 (\\d+)/\\1 files done$").match(lines.at(3)).hasMatch(),
             qPrintable(lines.at(3)));

    // The same monitors through the dialog, into the fixture's data directory.
    f.attach(plus);
    f.attach(tactis);
    {
        // The manager is released into the dialog, which from here on is the only owner of it.
        SyncDlg dlg(nullptr, f.makeManager().release());
        // Refreshing fills the dialog's list before rows are selected from it.
        AcquisitionFixture::refresh(*dlg.manager());
        auto *list = dlg.findChild<QListWidget *>("listWidget");
        // One download per row, each waiting up to 120 s until the dialog is idle, since the next
        // cannot start while one is running.
        for (int row = 0; row < 2; ++row) {
            list->setCurrentRow(row);
            // The slot is invoked by name through the meta-object system, as a click on the button
            // would.
            QMetaObject::invokeMethod(&dlg, "on_btnDownload_clicked");
            QVERIFY(dlg.isDownloading());
            QTRY_VERIFY_WITH_TIMEOUT(!dlg.isDownloading(), 120000);
        }
    } // closing the dialog lets go of the monitors

    const Run cliRecords = cli({"--data-dir", cliDir.path(), "records"});
    const Run dlgRecords = cli({"--data-dir", f.dataDir(), "records"});
    QCOMPARE(cliRecords.status, 0);
    // The 11 records of the full image, listed in damagedFilesAreCounted_data, plus the 4 added
    // above.
    QCOMPARE(cliRecords.out.count('\n'), 11 + 4);
    QCOMPARE(cliRecords.out, dlgRecords.out);
    // Each monitor's folder must hold the same relative names with the same contents as the dialog
    // placed.
    for (const char *sn : {"PLUS7", "CARD7"})
        QCOMPARE(tree(cliDir.path() + "/" + sn), tree(f.dataDir() + "/" + sn));
    // A successful download leaves no temp_ working folder behind.
    QVERIFY(QDir(cliDir.path()).entryList({"temp_*"}, QDir::AllEntries).isEmpty());

    // Downloading again changes neither rows nor files.
    const QMap<QString, QByteArray> before = tree(cliDir.path() + "/PLUS7");
    // A second download of the same monitor, picked by --sn, must store no duplicate rows and
    // rewrite no file.
    QCOMPARE(
        cli({"--data-dir", cliDir.path(), "--simulate", plus.dir(), "download", "--sn", "PLUS7"})
            .status,
        0);
    QCOMPARE(cli({"--data-dir", cliDir.path(), "records"}).out, cliRecords.out);
    QCOMPARE(tree(cliDir.path() + "/PLUS7"), before);
}

void TestAcquisitionCli::importMatchesDownload()
{
    AcquisitionFixture f;
    MonitorImageWriter plus = f.fullImage("plus", "IMP1");
    // Snapshot of the source folder, to prove below that import only reads it.
    const QMap<QString, QByteArray> folderBefore = tree(plus.dir());

    QTemporaryDir downloaded;
    QCOMPARE(cli({"--data-dir", downloaded.path(), "--simulate", plus.dir(), "download"}).status,
             0);
    QTemporaryDir imported;
    const Run run = cli({"--data-dir", imported.path(), "import", plus.dir()});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("imported IMP1\n"));

    QCOMPARE(tree(plus.dir()), folderBefore);
    QCOMPARE(cli({"--data-dir", imported.path(), "records"}).out,
             cli({"--data-dir", downloaded.path(), "records"}).out);
    // Import must place exactly the files a download of the same monitor places.
    QCOMPARE(tree(imported.path() + "/IMP1"), tree(downloaded.path() + "/IMP1"));
    QVERIFY(QDir(imported.path()).entryList({"temp_*"}, QDir::AllEntries).isEmpty());
}

void TestAcquisitionCli::importOfALeftDownloadFolder()
{
    // The download folder an interrupted run left in the data directory is a FOLDER like any
    // other: imported, and not changed.
    AcquisitionFixture f;
    MonitorImageWriter plus = f.fullImage("plus", "LEFT1");
    QTemporaryDir dataDir;
    // temp_ followed by the serial is the working folder a download uses, as
    // twoDownloadsOfOneMonitor and killedRunIsClearedAtNextStart show.
    const QString left = dataDir.path() + "/temp_LEFT1";
    QVERIFY(QDir().mkpath(left));
    for (const QString &name : AcquisitionFixture::filesBelow(plus.dir()))
        QVERIFY(QFile::copy(plus.dir() + "/" + name, left + "/" + name));
    const QMap<QString, QByteArray> before = tree(left);

    const Run run = cli({"--data-dir", dataDir.path(), "import", left});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QStringLiteral("imported LEFT1\n"));
    // Though named like a leftover, the folder is neither cleared nor moved by the import.
    QCOMPARE(tree(left), before);
    QVERIFY(!cli({"--data-dir", dataDir.path(), "records", "--sn", "LEFT1"}).out.isEmpty());
}

void TestAcquisitionCli::recordsFilters()
{
    AcquisitionFixture f;
    MonitorImageWriter a = f.fullImage("a", "RECA");
    MonitorImageWriter b = f.fullImage("b", "RECB");
    QTemporaryDir dir;
    QCOMPARE(cli({"--data-dir", dir.path(), "import", a.dir()}).status, 0);
    QCOMPARE(cli({"--data-dir", dir.path(), "import", b.dir()}).status, 0);

    // 16 is Daily Check in the help's list; the full image holds two of them, 1dlc and 2dlc.
    const Run daily = cli({"--data-dir", dir.path(), "records", "--sn", "RECB", "--type", "16"});
    QCOMPARE(daily.status, 0);
    const QStringList lines = daily.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 5);
        // Field 0 must equal field 3 followed by the serial; fields 1 and 2 are the serial and the
        // type code, and field 4 starts with the serial.
        QCOMPARE(fields.at(0), fields.at(3) + "RECB");
        QCOMPARE(fields.at(1), QStringLiteral("RECB"));
        QCOMPARE(fields.at(2), QStringLiteral("16"));
        QVERIFY(fields.at(4).startsWith("RECB"));
    }
    // The type code is also accepted in hex: 0x200 is 512, ECG Holter; without --sn both images
    // give one each.
    const Run holter = cli({"--data-dir", dir.path(), "records", "--type", "0x200"});
    QCOMPARE(holter.out.count('\n'), 2);
    // An unknown serial filters everything out and prints nothing.
    QCOMPARE(cli({"--data-dir", dir.path(), "records", "--sn", "NONE"}).out, QString());
}

void TestAcquisitionCli::failures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("unknown serial number") << "sn";
    QTest::newRow("no monitor") << "none";
    QTest::newRow("import folder without dev.dat") << "nodev";
    QTest::newRow("import serial number with a path") << "path";
    QTest::newRow("download fails") << "unplug";
}

void TestAcquisitionCli::failures()
{
    QFETCH(QString, kind);
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("m", "FAIL1");
    QTemporaryDir dir;
    QStringList args{"--data-dir", dir.path()};
    if (kind == "sn") {
        // The only monitor has serial FAIL1, so asking for OTHER matches none.
        args << "--simulate" << image.dir() << "download"
             << "--sn"
             << "OTHER";
    } else if (kind == "none") {
        // An image with nothing written in it is not reported as a monitor.
        args << "--simulate" << f.image("empty").dir() << "download";
    } else if (kind == "nodev") {
        QFile::remove(image.dir() + "/dev.dat");
        args << "import" << image.dir();
    } else if (kind == "path") {
        // A serial made of parent-directory steps; the test expects the import to refuse it and
        // place nothing.
        image.writeDevice(3, "../../etc");
        args << "import" << image.dir();
    } else {
        // A monitor that counts no files fails its download.
        MonitorImageWriter empty = f.image("nofiles");
        empty.writeDevice(3, "NOFILES");
        args << "--simulate" << empty.dir() << "download";
    }
    const Run run = cli(args);
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.isEmpty());
    // Progress lines may also be on stderr, so only lines holding "vexa-cli:" are counted; exactly
    // one error message is expected.
    const QStringList errLines = run.err.split('\n', Qt::SkipEmptyParts).filter("vexa-cli:");
    QCOMPARE(errLines.size(), 1);
    // Nothing placed, nothing left behind.
    QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // The store and the log may exist after a failure; any other entry would be a leftover.
    entries.removeAll("db_vexa.db");
    entries.removeAll("VexaBrowser.log");
    QCOMPARE(entries, QStringList());
}

void TestAcquisitionCli::cutDeviceBlock_data()
{
    QTest::addColumn<qint64>("length");
    // dev.dat is a 30-byte block: one byte short, or cut inside the serial number. (A
    // simulated monitor answers its info request in a fixed-size report, so only an import
    // of a folder can meet a short block.)
    QTest::newRow("one byte short") << qint64(29);
    QTest::newRow("cut in the serial number") << qint64(12);
}

void TestAcquisitionCli::cutDeviceBlock()
{
    QFETCH(qint64, length);
    AcquisitionFixture f;
    QTemporaryDir dir;
    // A store that already holds another monitor's records.
    QCOMPARE(cli({"--data-dir", dir.path(), "import", f.fullImage("good", "GOOD1").dir()}).status,
             0);
    const QMap<QString, int> before = rowsPerTable(dir.path() + "/db_vexa.db");
    QVERIFY(before.value("tb_device") > 0);

    MonitorImageWriter image = f.fullImage("m", "CUT01");
    // resize cuts dev.dat in place to the row's length.
    QVERIFY(QFile(image.dir() + "/dev.dat").resize(length));
    const Run run = cli({"--data-dir", dir.path(), "import", image.dir()});
    QCOMPARE(run.status, 1);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.split('\n', Qt::SkipEmptyParts).filter("vexa-cli:"),
             QStringList{"vexa-cli: import of CUT01 failed: device block damaged"});
    // Not a row added, and no folder for the monitor.
    QCOMPARE(rowsPerTable(dir.path() + "/db_vexa.db"), before);
    QVERIFY(!QFileInfo::exists(dir.path() + "/CUT01"));
}

void TestAcquisitionCli::twoDownloadsOfOneMonitor()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("m", "TWO1");
    QTemporaryDir dir;
    const QStringList args{"--data-dir", dir.path(), "--simulate", image.dir(), "download"};
    // Slow enough that the first is still at work when the second starts.
    QProcess first;
    QProcess second;
    // Only the first run is slowed; the second runs at normal speed.
    slowMonitors(first, 4000);
    first.start(kCli, args);
    QVERIFY(first.waitForStarted());
    // The second starts once the first is fetching files into its folder.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.path() + "/temp_TWO1/usr.dat"), 60000);
    second.start(kCli, args);
    const Run a = finished(first);
    const Run b = finished(second);

    // Exactly one of the two may succeed; which one depends on timing, so the winner and loser are
    // picked from the status.
    QCOMPARE(QList<int>({a.status, b.status}).count(0), 1);
    const Run &won = a.status == 0 ? a : b;
    const Run &lost = a.status == 0 ? b : a;
    QCOMPARE(won.out, QStringLiteral("imported TWO1\n"));
    QCOMPARE(lost.status, 1);
    QCOMPARE(lost.err.split('\n').filter("vexa-cli:"),
             QStringList{"vexa-cli: TWO1 is being downloaded by another program"});

    // Every record once, every file in place.
    const QStringList lines =
        cli({"--data-dir", dir.path(), "records"}).out.split('\n', Qt::SkipEmptyParts);
    // 11 records with 11 distinct first fields: each record stored once, though two programs
    // fetched it.
    QCOMPARE(lines.size(), 11);
    QStringList flowids;
    for (const QString &line : lines)
        flowids.append(line.section('\t', 0, 0));
    flowids.removeDuplicates();
    QCOMPARE(flowids.size(), 11);
    // The 10 files of the full image, all placed.
    QCOMPARE(AcquisitionFixture::filesBelow(dir.path() + "/TWO1").size(), 10);
    QVERIFY(QDir(dir.path()).entryList({"temp_*"}, QDir::AllEntries).isEmpty());
}

void TestAcquisitionCli::monitorHeldByTheBrowser()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("m", "HELD2");
    f.attach(image);
    auto manager = f.makeManager(); // as the browser: it has the monitor open
    f.refresh(*manager);
    QCOMPARE(manager->devices().size(), 1);
    QTemporaryDir dir;

    // Both without and with --sn: either way the program must not take the monitor from the
    // browser.
    for (const QStringList &extra : {QStringList{}, QStringList{"--sn", "HELD2"}}) {
        const Run run = cli(
            QStringList{"--data-dir", dir.path(), "--simulate", image.dir(), "download"} + extra);
        QCOMPARE(run.status, 1);
        QCOMPARE(run.err.split('\n').filter("vexa-cli:"),
                 QStringList{"vexa-cli: HELD2 is in use by another program"});
    }
    // The monitor was left alone: the browser's worker still answers its pings.
    f.refresh(*manager);
    QCOMPARE(manager->devices().size(), 1);
    // Nothing was stored by either refused download.
    QCOMPARE(cli({"--data-dir", dir.path(), "records"}).out, QString());
}

void TestAcquisitionCli::killedRunIsClearedAtNextStart()
{
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("m", "KILL1");
    QTemporaryDir dir;
    QProcess killed;
    slowMonitors(killed, 20000);
    killed.start(kCli, {"--data-dir", dir.path(), "--simulate", image.dir(), "download"});
    QVERIFY(killed.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.path() + "/temp_KILL1/usr.dat"), 60000);
    // kill() sends SIGKILL, so the run cannot clean up; the lock file next to the folder shows it
    // ended uncleanly.
    killed.kill();
    QVERIFY(killed.waitForFinished());
    QVERIFY(QFile::exists(dir.path() + "/temp_KILL1.lock"));

    // The next start of either command clears what the killed run left.
    MonitorImageWriter other = f.fullImage("other", "OTHER1");
    // An import of another monitor, not a download, is what finds and clears the killed run's
    // leftovers.
    const Run run = cli({"--data-dir", dir.path(), "import", other.dir()});
    QCOMPARE(run.status, 0);
    // The temp_* pattern covers both the folder and temp_KILL1.lock.
    QCOMPARE(QDir(dir.path()).entryList({"temp_*"}, QDir::AllEntries), QStringList());
}

void TestAcquisitionCli::sharedStartTimesOnStderr()
{
    AcquisitionFixture f;
    const QDateTime time(QDate(2026, 3, 14), QTime(9, 26, 53));
    MonitorImageWriter image = f.image("m");
    image.writeDevice(3, "SAME2");
    image.addUser(1, "Ada");
    image.addEcg(time, false);
    image.addOxi(time); // another type in the same second
    image.addTemp(time.addSecs(60));
    QTemporaryDir dir;

    const Run run = cli({"--data-dir", dir.path(), "--simulate", image.dir(), "download"});
    // Status 3: the monitor was imported, but some records were left out.
    QCOMPARE(run.status, 3); // imported, records left out
    QCOMPARE(run.out, QStringLiteral("imported SAME2\n"));
    QCOMPARE(run.err.split('\n', Qt::SkipEmptyParts).filter("vexa-cli:"),
             QStringList{"vexa-cli: SAME2: 1 records share a start time with another record "
                         "and were not stored"});
    // The ECG came first and stays; the temperature of another second is stored too.
    const QStringList records =
        cli({"--data-dir", dir.path(), "records"}).out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(records.size(), 2);
    // The third field is the type code: 1 for the ECG that came first, 4 for the temperature a
    // minute later; the oximeter record of the same second is the one not stored.
    QCOMPARE(records.filter("\tSAME2\t1\t").size(), 1);
    QCOMPARE(records.filter("\tSAME2\t4\t").size(), 1);
}

void TestAcquisitionCli::damagedFilesAreCounted_data()
{
    // The full image: Ada (1) and Ben (2) in usr.dat own 4 records (1dlc, 2dlc, 1nibp,
    // 2ped), Cleo (7) in xusr.dat 1 (7spc); ecg.dat 2, oxi, tmp, slm 1 each.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("message"); // on stderr; empty: none, exit 0
    QTest::addColumn<QString>("logged");  // a line of the log holds this

    // No damage: all 11 records stored, status 0, nothing on stderr and no log line checked.
    QTest::newRow("intact") << "none" << 11 << ""
                            << "";
    QTest::newRow("usr.dat empty")
        << "usr.dat empty" << 7
        << "DMG1: 4 records could not be read (damaged file usr.dat); see the log"
        << "1dlc.dat holds them, but usr.dat names no person 1";
    // Ada cut off in usr.dat counts too: 1 + her and Ben's 4 records.
    QTest::newRow("usr.dat cut to 26 bytes")
        << "usr.dat cut" << 7
        << "DMG1: 5 records could not be read (damaged file usr.dat); see the log"
        << "2ped.dat holds them, but usr.dat names no person 2";
    QTest::newRow("usr.dat garbage")
        << "usr.dat garbage" << 7
        << "DMG1: 4 records could not be read (damaged file usr.dat); see the log"
        << "1nibp.dat holds them, but usr.dat names no person 1";
    QTest::newRow("xusr.dat empty")
        << "xusr.dat empty" << 10
        << "DMG1: 1 records could not be read (damaged file xusr.dat); see the log"
        << "7spc.dat holds them, but xusr.dat names no person 7";
    // Nine lists garbled leave only the Holter recording; the message names every damaged list in
    // the order shown.
    QTest::newRow("every list garbage")
        << "lists garbage" << 1 // the Holter recording has no list
        << "DMG1: 10 records could not be read (damaged files ecg.dat, oxi.dat, tmp.dat, "
           "slm.dat, 2ped.dat, 1nibp.dat, 1dlc.dat, 2dlc.dat, 7spc.dat); see the log"
        << "is not a valid date";
    // One extra record of twelve zero bytes is appended to oxi.dat; the 11 good records are still
    // stored and only that one is counted.
    QTest::newRow("a record with an invalid date")
        << "invalid date" << 11
        << "DMG1: 1 records could not be read (damaged file oxi.dat); see the log"
        << "oxi.dat of DMG1: 1 record(s) could not be read: its time 0-0-0 0:0:0 is not a "
           "valid date";
    // Cutting 3 bytes from 1dlc.dat breaks only its last record, so 10 are stored.
    QTest::newRow("a list cut in its last record")
        << "list cut" << 10
        << "DMG1: 1 records could not be read (damaged file 1dlc.dat); see the log"
        << "1dlc.dat of DMG1: 1 record(s) could not be read: its last record is cut off";
}

void TestAcquisitionCli::damagedFilesAreCounted()
{
    QFETCH(QString, damage);
    QFETCH(int, stored);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("m", "DMG1");
    const QString dir = image.dir() + "/";
    const auto garbage = [&](const QString &name) {
        QFile file(dir + name);
        // The size is read before opening, since opening with Truncate empties the file; the
        // garbage keeps the original length so only the content is damaged.
        const qint64 size = file.size();
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(int(size), '\xEE'));
    };
    if (damage == "usr.dat empty")
        QVERIFY(QFile(dir + "usr.dat").resize(0));
    else if (damage == "usr.dat cut")
        QVERIFY(QFile(dir + "usr.dat").resize(26));
    else if (damage == "usr.dat garbage")
        garbage("usr.dat");
    else if (damage == "xusr.dat empty")
        QVERIFY(QFile(dir + "xusr.dat").resize(0));
    else if (damage == "invalid date")
        image.appendRaw("oxi.dat", QByteArray(12, '\0'));
    else if (damage == "list cut")
        QVERIFY(QFile(dir + "1dlc.dat").resize(QFile(dir + "1dlc.dat").size() - 3));
    else if (damage == "lists garbage") {
        for (const char *list : {"ecg.dat", "oxi.dat", "tmp.dat", "slm.dat", "1dlc.dat", "2dlc.dat",
                                 "1nibp.dat", "2ped.dat", "7spc.dat"})
            garbage(list);
    }
    QTemporaryDir data;
    const Run run = cli({"--data-dir", data.path(), "import", image.dir()});
    // The imported line appears even when records were lost; the loss shows only in the status and
    // on stderr.
    QCOMPARE(run.out, QStringLiteral("imported DMG1\n"));
    QCOMPARE(run.status, message.isEmpty() ? 0 : 3);
    const QStringList said = run.err.split('\n', Qt::SkipEmptyParts).filter("vexa-cli:");
    QCOMPARE(said, message.isEmpty() ? QStringList() : QStringList{"vexa-cli: " + message});
    const QStringList records =
        cli({"--data-dir", data.path(), "records"}).out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(records.size(), stored);
    // Rows with no logged text skip the log check.
    if (!logged.isEmpty()) {
        QFile log(data.path() + "/VexaBrowser.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.contains(logged), qPrintable(text));
    }
}

void TestAcquisitionCli::stoppedBySignal_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << int(SIGINT);
    QTest::newRow("terminated") << int(SIGTERM);
}

void TestAcquisitionCli::stoppedBySignal()
{
    QFETCH(int, signal);
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("m", "SIG1");
    QTemporaryDir dir;
    QProcess run;
    slowMonitors(run, 20000); // the whole download would take minutes
    run.start(kCli, {"--data-dir", dir.path(), "--simulate", image.dir(), "download"});
    QVERIFY(run.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.path() + "/temp_SIG1/usr.dat"), 60000);
    // ::kill sends the row's signal directly, since QProcess only offers terminate (SIGTERM) and
    // kill (SIGKILL), not SIGINT.
    QCOMPARE(::kill(pid_t(run.processId()), signal), 0);
    const Run stopped = finished(run);

    // A stopped download ends with status 1, like a failure, and says nothing was stored.
    QCOMPARE(stopped.status, 1);
    QVERIFY(stopped.out.isEmpty());
    QCOMPARE(stopped.err.split('\n', Qt::SkipEmptyParts).filter("vexa-cli:"),
             QStringList{"vexa-cli: download of SIG1 stopped; nothing of it was stored"});
    // No working folder or lock left: the signalled run cleaned up, unlike the killed run in
    // killedRunIsClearedAtNextStart.
    QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    entries.removeAll("db_vexa.db");
    entries.removeAll("VexaBrowser.log");
    QCOMPARE(entries, QStringList());
    const Run records = cli({"--data-dir", dir.path(), "records"});
    QCOMPARE(records.status, 0);
    QCOMPARE(records.out, QString());
}

// Generates main(), which runs every test slot; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestAcquisitionCli)
#include "tst_acquisition_cli.moc"
