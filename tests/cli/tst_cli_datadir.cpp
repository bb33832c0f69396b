#include "CliRun.h"
#include "FileEventStop.h"
#include "PlainRowCounts.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");
const QString Gen = QStringLiteral(VEXA_BINARY_DIR "/tools/vexa-monitor-gen");

// The record tables whose rows a move must keep.

// The settings a user has made, in the default config.ini; a move must keep them.
const QByteArray kSettings = "[General]\n"
                             "temp=false\n"
                             "distance=false\n"
                             "language=2\n"
                             "mainwindowSize=@Size(1234 777)\n"
                             "mainwindowPos=@Point(40 50)\n";

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Relative path -> SHA-256 of every record file below dir (the database, the log and the
// configuration are compared otherwise).
QMap<QString, QByteArray> recordFiles(const QString &dir)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = QDir(dir).relativeFilePath(it.next());
        if (relative.startsWith("db_vexa.db") || relative == "config.ini" ||
            relative == "VexaBrowser.log")
            continue;
        files.insert(relative,
                     QCryptographicHash::hash(readAll(it.filePath()), QCryptographicHash::Sha256));
    }
    return files;
}

QStringList entries(const QString &dir)
{
    QStringList list;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(dir).relativeFilePath(it.next());
    list.sort();
    return list;
}

// Row counts with plain SQL on a read-only connection of the test's own.
QMap<QString, int> rowCounts(const QString &dbPath)
{
    return plainRowCounts(dbPath, {"tb_device", "tb_user", "tb_check", "tb_ecg", "tb_oxi", "tb_slm",
                                   "tb_holter", "tb_dailycheck"});
}

// Key -> text of every key of an INI text, read by a plain parser of the test's own.
QMap<QString, QString> iniValues(const QByteArray &text)
{
    QMap<QString, QString> values;
    for (const QByteArray &line : text.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return values;
}

bool copyTree(const QString &from, const QString &to)
{
    QProcess cp;
    cp.start("cp", {"-a", from, to});
    return cp.waitForFinished(120000) && cp.exitStatus() == QProcess::NormalExit &&
           cp.exitCode() == 0;
}

} // namespace

// vexa-cli data-dir: where the data directory is, and its move, killed (SIGKILL) at each
// step and repaired by the next start.
class TestCliDataDir : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showsWhereTheDataDirComesFrom();
    void crashedMoveIsRepairedAtNextStart_data();
    void crashedMoveIsRepairedAtNextStart();
    void browserStartRepairsAMove_data();
    void browserStartRepairsAMove();
    void completeMoveAndBack();
    void refusals_data();
    void refusals();
    void moveWithDataDirOptionKeepsTheConfiguration();
    void commandSpanningAMoveKeepsItsConfiguration();
    void readOnlyCommandsNeverWriteTheConfiguration();
    void startRefusedDuringAMoveLeavesTheSourceAlone();
    void exportWhileTheDataDirMoves_data();
    void exportWhileTheDataDirMoves();

private:
    struct Home
    {
        QString home;
        QString defaultDir() const { return home + "/AppData/Local/VexaBrowser"; }
        QString ini() const { return defaultDir() + "/config.ini"; }
    };
    // A user's home whose default data directory holds the downloaded template store.
    Home newHome(const QString &name);
    CliRun cli(const Home &home, const QStringList &args,
               const QMap<QString, QString> &extraEnv = {}) const;
    QProcessEnvironment env(const Home &home, const QMap<QString, QString> &extraEnv) const;

    QTemporaryDir m_dir;
    QString m_template;
    QMap<QString, QByteArray> m_files;
    QMap<QString, int> m_rows;
    QString m_records; // what `records` prints for the template store
};

QProcessEnvironment TestCliDataDir::env(const Home &home,
                                        const QMap<QString, QString> &extraEnv) const
{
    QProcessEnvironment e = CliRun::environment(home.home + "/run");
    e.insert("HOME", home.home);
    e.remove("VEXA_MOVE_CRASH_AT");
    e.remove("VEXA_MOVE_FORCE_COPY");
    for (auto it = extraEnv.cbegin(); it != extraEnv.cend(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

CliRun TestCliDataDir::cli(const Home &home, const QStringList &args,
                           const QMap<QString, QString> &extraEnv) const
{
    QProcess p;
    p.setProcessEnvironment(env(home, extraEnv));
    p.start(Cli, args);
    p.waitForFinished(300000);
    CliRun run{p.exitStatus() == QProcess::CrashExit ? -9 : p.exitCode(),
               QString::fromUtf8(p.readAllStandardOutput()),
               QString::fromUtf8(p.readAllStandardError())};
    return run;
}

void TestCliDataDir::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A monitor with persons, every kind of check over a few days, ECG waves, voice notes
    // and a Holter recording, downloaded into a store as a user's would be.
    const QString image = m_dir.filePath("image");
    QProcess gen;
    gen.start(Gen, {image, "--model", "3", "--sn", "MOVE1", "--days", "30", "--holter-minutes",
                    "20", "--seed", "7"});
    QVERIFY(gen.waitForFinished(300000));
    QCOMPARE(gen.exitCode(), 0);
    m_template = m_dir.filePath("template");
    const CliRun download = CliRun::run(
        m_dir.filePath("run"), Cli, {"--data-dir", m_template, "--simulate", image, "download"});
    QVERIFY2(download.status == 0, qPrintable(download.err));
    QFile::remove(m_template + "/VexaBrowser.log");
    m_files = recordFiles(m_template);
    m_rows = rowCounts(m_template + "/db_vexa.db");
    QVERIFY2(m_files.size() > 50, qPrintable(QString::number(m_files.size())));
    QVERIFY(m_rows.value("tb_ecg") > 0);
    QVERIFY(m_rows.value("tb_holter") > 0);
    QVERIFY(m_rows.value("tb_check") > 20);
    const CliRun records =
        CliRun::run(m_dir.filePath("run"), Cli, {"--data-dir", m_template, "records"});
    QCOMPARE(records.status, 0);
    m_records = records.out;
    QVERIFY(m_records.count('\n') > 20);
    QFile::remove(m_template + "/VexaBrowser.log");
}

TestCliDataDir::Home TestCliDataDir::newHome(const QString &name)
{
    Home home{m_dir.filePath("homes/" + name)};
    QDir(home.home).removeRecursively();
    QDir().mkpath(QFileInfo(home.defaultDir()).path());
    if (!copyTree(m_template, home.defaultDir()))
        qWarning("cannot copy the template store");
    writeAll(home.ini(), kSettings);
    return home;
}

void TestCliDataDir::showsWhereTheDataDirComesFrom()
{
    const Home home = newHome("show");
    CliRun run = cli(home, {"data-dir"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, home.defaultDir() + "\tdefault\n");

    const QString other = m_dir.filePath("show-other");
    QDir().mkpath(other);
    writeAll(home.ini(), kSettings + "dataDir=" + other.toUtf8() + "\n");
    run = cli(home, {"data-dir"});
    QCOMPARE(run.out, other + "\tconfiguration\n");

    const QString given = m_dir.filePath("show-given");
    run = cli(home, {"--data-dir", given, "data-dir"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, given + "\t--data-dir\n");

    // A configured folder that is gone: the default, as every start does.
    writeAll(home.ini(), kSettings + "dataDir=" + m_dir.filePath("gone").toUtf8() + "\n");
    run = cli(home, {"data-dir"});
    QCOMPARE(run.out, home.defaultDir() + "\tdefault\n");

    QCOMPARE(cli(home, {"data-dir", "--move"}).status, 2);
    QCOMPARE(cli(home, {"data-dir", "extra"}).status, 2);
}

void TestCliDataDir::crashedMoveIsRepairedAtNextStart_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("copy");        // every file copied, as to another file system
    QTest::addColumn<bool>("arrives");     // the move is completed (else undone)
    QTest::addColumn<bool>("partialCopy"); // an incomplete copy was left behind
    QTest::newRow("before the first rename") << "prepared" << false << false << false;
    QTest::newRow("in the middle of the renames") << "file:40" << false << false << false;
    QTest::newRow("after the last rename") << "database" << false << false << false;
    QTest::newRow("after the journals say committed") << "committed" << false << true << false;
    QTest::newRow("after the pointer switched") << "switched" << false << true << false;
    QTest::newRow("while removing the sources") << "cleaning" << true << true << false;
    QTest::newRow("during a copy to another file system") << "copy" << true << false << true;
    QTest::newRow("in the middle of the copies") << "file:40" << true << false << false;
    QTest::newRow("copies, after the pointer switched") << "switched" << true << true << false;
}

void TestCliDataDir::crashedMoveIsRepairedAtNextStart()
{
    QFETCH(QString, step);
    QFETCH(bool, copy);
    QFETCH(bool, arrives);
    QFETCH(bool, partialCopy);
    const Home home = newHome(QString("crash-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    const QString dest = home.home + "/elsewhere/vexa data";
    QMap<QString, QString> hooks{{"VEXA_MOVE_CRASH_AT", step}};
    if (copy)
        hooks.insert("VEXA_MOVE_FORCE_COPY", "1");

    const CliRun crashed = cli(home, {"data-dir", "--move", dest}, hooks);
    QVERIFY2(crashed.status == -9, qPrintable(crashed.err)); // killed, not ended
    QVERIFY(QFile::exists(dest + "/vexa-move.journal"));
    if (partialCopy) {
        QStringList parts;
        for (const QString &entry : entries(dest))
            if (entry.endsWith(".vexa-part"))
                parts << entry;
        QCOMPARE(parts.size(), 1);
    }

    // The next start (any command) repairs the move before it reads the store.
    const CliRun next = cli(home, {"records"});
    QVERIFY2(next.status == 0, qPrintable(next.err));
    QVERIFY2(next.err.contains("Interrupted move of the data dir from " + home.defaultDir() +
                               " to " + dest + ": " + (arrives ? "finished" : "undone")),
             qPrintable(next.err));
    QCOMPARE(next.out, m_records);

    const QString inUse = arrives ? dest : home.defaultDir();
    const QString other = arrives ? home.defaultDir() : dest;
    const CliRun where = cli(home, {"data-dir"});
    QCOMPARE(where.out, inUse + (arrives ? "\tconfiguration\n" : "\tdefault\n"));
    // Every record and every file in exactly one data directory.
    QCOMPARE(rowCounts(inUse + "/db_vexa.db"), m_rows);
    QCOMPARE(recordFiles(inUse), m_files);
    QCOMPARE(entries(other), arrives ? QStringList{"config.ini"} : QStringList());
    QVERIFY(!QFile::exists(inUse + "/vexa-move.journal"));
    QVERIFY(readAll(inUse + "/VexaBrowser.log").contains("Interrupted move of the data dir"));

    // The settings are kept; "dataDir" names the folder in use.
    QSettings ini(home.ini(), QSettings::IniFormat);
    QCOMPARE(ini.value("temp").toString(), QString("false"));
    QCOMPARE(ini.value("language").toInt(), 2);
    QCOMPARE(ini.value("mainwindowSize").toSize(), QSize(1234, 777));
    if (arrives)
        QCOMPARE(ini.value("dataDir").toString(), dest);
    else
        QVERIFY(!ini.contains("dataDir"));

    // A third start has nothing left to repair.
    const CliRun third = cli(home, {"records"});
    QCOMPARE(third.status, 0);
    QVERIFY2(!third.err.contains("Interrupted"), qPrintable(third.err));
}

void TestCliDataDir::browserStartRepairsAMove_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("arrives");
    QTest::newRow("killed in the middle of the renames") << "file:40" << false;
    QTest::newRow("killed after the pointer switched") << "switched" << true;
}

void TestCliDataDir::browserStartRepairsAMove()
{
    QFETCH(QString, step);
    QFETCH(bool, arrives);
    const Home home = newHome(QString("browser-%1").arg(arrives));
    const QString dest = home.home + "/moved";
    QCOMPARE(cli(home, {"data-dir", "--move", dest}, {{"VEXA_MOVE_CRASH_AT", step}}).status, -9);

    // The desktop program repairs the move before it opens the store.
    QProcess browser;
    browser.setProcessEnvironment(env(home, {}));
    browser.start(VEXA_BROWSER, QStringList());
    QVERIFY(browser.waitForStarted(60000));
    const QString inUse = arrives ? dest : home.defaultDir();
    const QString other = arrives ? home.defaultDir() : dest;
    QTRY_VERIFY_WITH_TIMEOUT(readAll(inUse + "/VexaBrowser.log").contains("Vexa Browser start."),
                             120000);
    const QByteArray log = readAll(inUse + "/VexaBrowser.log");
    QVERIFY2(log.contains(QString("Interrupted move of the data dir from %1 to %2: %3")
                              .arg(home.defaultDir(), dest, arrives ? "finished" : "undone")
                              .toUtf8()),
             log.constData());
    QVERIFY(log.contains(("Data dir:" + inUse).toUtf8()));
    browser.kill();
    QVERIFY(browser.waitForFinished(60000));

    QCOMPARE(rowCounts(inUse + "/db_vexa.db"), m_rows);
    QCOMPARE(recordFiles(inUse), m_files);
    QCOMPARE(entries(other), arrives ? QStringList{"config.ini"} : QStringList());
    QCOMPARE(QSettings(home.ini(), QSettings::IniFormat).value("language").toInt(), 2);
}

void TestCliDataDir::completeMoveAndBack()
{
    const Home home = newHome("complete");
    const QString dest = home.home + "/moved";
    CliRun run = cli(home, {"data-dir", "--move", dest});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // Not a terminal: one line at the start, one at the end.
    QCOMPARE(run.err.count('\n'), 2);
    QVERIFY(run.err.startsWith("vexa-cli: moving the data directory " + home.defaultDir() + " to " +
                               dest + "\n"));
    QVERIFY(run.err.contains(QString("moved %1 files").arg(m_files.size() + 2))); // + db, log
    QCOMPARE(rowCounts(dest + "/db_vexa.db"), m_rows);
    QCOMPARE(recordFiles(dest), m_files);
    QCOMPARE(entries(home.defaultDir()), QStringList{"config.ini"});
    // The settings as they were, and "dataDir" naming the new place.
    QMap<QString, QString> expected = iniValues(kSettings);
    expected.insert("dataDir", dest);
    QCOMPARE(iniValues(readAll(home.ini())), expected);
    QCOMPARE(cli(home, {"data-dir"}).out, dest + "\tconfiguration\n");

    // Back into the default folder, where the configuration stays.
    run = cli(home, {"data-dir", "--move", home.defaultDir()});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(recordFiles(home.defaultDir()), m_files);
    QCOMPARE(rowCounts(home.defaultDir() + "/db_vexa.db"), m_rows);
    QCOMPARE(entries(dest), QStringList());
    QCOMPARE(cli(home, {"data-dir"}).out, home.defaultDir() + "\tdefault\n");
    QCOMPARE(QSettings(home.ini(), QSettings::IniFormat).value("language").toInt(), 2);
}

void TestCliDataDir::refusals_data()
{
    QTest::addColumn<QString>("dest");     // relative to the home
    QTest::addColumn<QString>("existing"); // a file already in dest
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("inside the data directory")
        << "AppData/Local/VexaBrowser/sub" << QString() << 1 << "lies inside the data directory";
    QTest::newRow("a folder with a database") << "other"
                                              << "db_vexa.db" << 1 << "db_vexa.db is already there";
    QTest::newRow("a folder with a record file of the same name")
        << "other"
        << "MOVE1/placeholder" << 1 << "is already there";
    QTest::newRow("the data directory itself")
        << "AppData/Local/VexaBrowser" << QString() << 0 << "nothing to move";
}

void TestCliDataDir::refusals()
{
    QFETCH(QString, dest);
    QFETCH(QString, existing);
    const Home home = newHome("refused");
    const QString target = home.home + "/" + dest;
    QString clash = existing;
    if (clash == "MOVE1/placeholder")
        clash = m_files.firstKey();
    if (!clash.isEmpty())
        QVERIFY(writeAll(target + "/" + clash, "someone else's file"));
    const QByteArray iniBefore = readAll(home.ini());
    const QStringList targetBefore = entries(target);
    const CliRun run = cli(home, {"data-dir", "--move", target});
    QTEST(run.status, "status");
    QFETCH(QString, message);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(recordFiles(home.defaultDir()), m_files);
    QCOMPARE(rowCounts(home.defaultDir() + "/db_vexa.db"), m_rows);
    QCOMPARE(readAll(home.ini()), iniBefore);
    // Nothing arrived there (the log of the run itself aside, when target is the data dir).
    QCOMPARE(entries(target).filter(QRegularExpression("^(?!VexaBrowser\\.log$)")),
             targetBefore.filter(QRegularExpression("^(?!VexaBrowser\\.log$)")));
}

void TestCliDataDir::moveWithDataDirOptionKeepsTheConfiguration()
{
    const Home home = newHome("option");
    const QString demo = home.home + "/demo";
    QVERIFY(copyTree(m_template, demo));
    const QByteArray iniBefore = readAll(home.ini());
    const QString dest = home.home + "/demo-moved";
    const CliRun run = cli(home, {"--data-dir", demo, "data-dir", "--move", dest});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(recordFiles(dest), m_files);
    QCOMPARE(rowCounts(dest + "/db_vexa.db"), m_rows);
    QCOMPARE(entries(demo), QStringList());
    // The user's own setting and data are where they were.
    QCOMPARE(readAll(home.ini()), iniBefore);
    QCOMPARE(cli(home, {"data-dir"}).out, home.defaultDir() + "\tdefault\n");
    QCOMPARE(recordFiles(home.defaultDir()), m_files);

    // Killed after the commit: the next run with that folder finishes the move and works
    // in the destination; the configuration is still untouched.
    const QString again = home.home + "/demo-again";
    const CliRun crashed = cli(home, {"--data-dir", dest, "data-dir", "--move", again},
                               {{"VEXA_MOVE_CRASH_AT", "committed"}});
    QCOMPARE(crashed.status, -9);
    const CliRun next = cli(home, {"--data-dir", dest, "data-dir"});
    QCOMPARE(next.status, 0);
    QCOMPARE(next.out, again + "\t--data-dir\n");
    QCOMPARE(recordFiles(again), m_files);
    QCOMPARE(readAll(home.ini()), iniBefore);
}

void TestCliDataDir::commandSpanningAMoveKeepsItsConfiguration()
{
    const Home home = newHome("span");
    // A command that runs for a while: a slow simulated monitor.
    const QString image = m_dir.filePath("slow-image");
    if (!QFileInfo::exists(image + "/dev.dat")) {
        QProcess gen;
        gen.start(Gen, {image, "--model", "3", "--sn", "SLOW1", "--days", "1", "--seed", "3"});
        QVERIFY(gen.waitForFinished(300000));
        QCOMPARE(gen.exitCode(), 0);
    }
    QProcess slow;
    slow.setProcessEnvironment(env(home, {{"VEXA_SIM_REPORT_LATENCY_US", "400000"}}));
    slow.start(Cli, {"--simulate", image, "devices"});
    QVERIFY(slow.waitForStarted());
    // It has read the configuration once it has started talking to the monitor.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(home.defaultDir() + "/VexaBrowser.log").contains("SLOW1") ||
                                 slow.state() == QProcess::NotRunning,
                             60000);
    QCOMPARE(slow.state(), QProcess::Running);

    const QString dest = home.home + "/moved";
    const CliRun move = cli(home, {"data-dir", "--move", dest});
    QVERIFY2(move.status == 0, qPrintable(move.err));
    const QByteArray written = readAll(home.ini());
    QVERIFY(written.contains("dataDir=" + dest.toUtf8()));
    QCOMPARE(slow.state(), QProcess::Running); // the move happened while it ran

    QVERIFY(slow.waitForFinished(300000));
    QCOMPARE(readAll(home.ini()), written);
    QCOMPARE(cli(home, {"data-dir"}).out, dest + "\tconfiguration\n");
}

void TestCliDataDir::readOnlyCommandsNeverWriteTheConfiguration()
{
    const Home home = newHome("readonly");
    QFile::remove(home.ini());
    for (const QStringList &args :
         {QStringList{"records"}, QStringList{"data-dir"},
          QStringList{"export", "--type", "16", "--csv", home.home + "/daily.csv"}}) {
        const CliRun run = cli(home, args);
        QVERIFY2(run.status == 0, qPrintable(args.join(' ') + ": " + run.err));
        QVERIFY2(!QFile::exists(home.ini()), qPrintable(args.join(' ')));
    }
    writeAll(home.ini(), kSettings);
    const QDateTime before = QFileInfo(home.ini()).lastModified();
    QCOMPARE(cli(home, {"records"}).status, 0);
    QCOMPARE(readAll(home.ini()), kSettings);
    QCOMPARE(QFileInfo(home.ini()).lastModified(), before);
}

void TestCliDataDir::startRefusedDuringAMoveLeavesTheSourceAlone()
{
    // vexa-cli and the desktop program started while another program moves the data
    // directory are refused and write nothing (no log) into the folder the move is emptying;
    // the move then ends, and a move back succeeds.
    const Home home = newHome("refused-start");
    const QString dest = home.home + "/moved";
    QVERIFY(QDir().mkpath(dest));
    FileEventStop stop(dest, IN_CREATE | IN_MOVED_TO);
    QVERIFY(stop.isValid());
    QProcess mover;
    mover.setProcessEnvironment(env(home, {}));
    mover.start(Cli, {"data-dir", "--move", dest});
    QVERIFY(mover.waitForStarted());
    // Stopped once the log has gone over: a start that wrote a log now would leave one
    // behind in the source.
    QVERIFY(stop.stopAtFirstEvent(mover.processId(), 120000, "VexaBrowser.log"));
    const QStringList source = entries(home.defaultDir());
    QVERIFY(!source.contains("VexaBrowser.log"));
    QVERIFY(QFileInfo::exists(dest + "/VexaBrowser.log"));

    const CliRun refused = cli(home, {"records"});
    QProcess browser;
    browser.setProcessEnvironment(env(home, {{"VEXA_AUTO_ANSWER", "Ok"}}));
    browser.start(VEXA_BROWSER, QStringList());
    const bool browserEnded = browser.waitForFinished(120000);
    const QStringList after = entries(home.defaultDir());
    FileEventStop::resume(mover.processId());
    QVERIFY(mover.waitForFinished(300000));
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains("still running in another program"), qPrintable(refused.err));
    QVERIFY(browserEnded);
    QCOMPARE(browser.exitCode(), 1);
    QCOMPARE(after, source);
    QCOMPARE(mover.exitCode(), 0);

    const CliRun back = cli(home, {"data-dir", "--move", home.defaultDir()});
    QVERIFY2(back.status == 0, qPrintable(back.err));
    QCOMPARE(recordFiles(home.defaultDir()), m_files);
    QCOMPARE(rowCounts(home.defaultDir() + "/db_vexa.db"), m_rows);
}

void TestCliDataDir::exportWhileTheDataDirMoves_data()
{
    QTest::addColumn<QStringList>("command"); // OUT stands for the output file
    // The record whose wave file the command reads first: the oldest of the types with a
    // wave, the newest ECG (the CSV reads newest first), the oldest ECG.
    QTest::addColumn<QString>("types");
    QTest::addColumn<bool>("newest");
    QTest::addColumn<QString>("user"); // of the record; empty: any
    QTest::newRow("FHIR") << QStringList{"export", "--fhir", "OUT", "--sn", "MOVE1"}
                          << "1 16 32 256" << false << QString();
    QTest::newRow("CSV of the ECG records")
        << QStringList{"export", "--type", "1", "--sn", "MOVE1", "--csv", "OUT"} << "1" << true
        << QString();
    QTest::newRow("trends") << QStringList{"trends", "--sn", "MOVE1", "--csv", "OUT"} << "1"
                            << false << QString();
    // A person of the program: the spot-check person Lukas Vogt's records, newest first.
    QTest::newRow("CSV of a person")
        << QStringList{"export", "--type", "32", "--person", "Lukas Vogt", "--csv", "OUT"} << "32"
        << true << "MOVE1#id=MID-183566";
    QTest::newRow("summary for the doctor")
        << QStringList{"summary", "--person", "Lukas Vogt", "--pdf", "OUT"} << "32" << true
        << "MOVE1#id=MID-183566";
}

void TestCliDataDir::exportWhileTheDataDirMoves()
{
    // An export has read the store's rows and begun on the records' wave files when another
    // program moves the data directory away: it fails naming a record and the moved folder,
    // and writes no file, rather than a table whose values are blank. The first wave file it
    // reads is made a FIFO, so that it waits there, at a known point, while the move runs.
    QFETCH(QStringList, command);
    QFETCH(QString, types);
    QFETCH(bool, newest);
    QFETCH(QString, user);
    const Home home = newHome("export-move");
    const QString out = m_dir.filePath("export-move.out");
    QFile::remove(out);
    command.replaceInStrings(QRegularExpression("^OUT$"), out);
    QStringList times;
    for (const QString &line : m_records.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        if (types.split(' ').contains(fields.value(2)) &&
            (user.isEmpty() || fields.value(4) == user) &&
            QFileInfo::exists(home.defaultDir() + "/MOVE1/" + fields.value(3)))
            times << fields.value(3);
    }
    std::sort(times.begin(), times.end());
    QVERIFY(times.size() > 2);
    const QString first = home.defaultDir() + "/MOVE1/" + (newest ? times.last() : times.first());
    const QByteArray wave = readAll(first);
    QVERIFY(QFile::remove(first));
    QCOMPARE(::mkfifo(QFile::encodeName(first).constData(), 0600), 0);

    QProcess exporter;
    exporter.setProcessEnvironment(env(home, {}));
    exporter.start(Cli, command);
    QVERIFY(exporter.waitForStarted());
    // The write end opens once the exporter is there to read; it then waits for the bytes.
    int fifo = -1;
    QElapsedTimer waited;
    waited.start();
    while (fifo < 0 && waited.elapsed() < 120000 && exporter.state() == QProcess::Running) {
        fifo = ::open(QFile::encodeName(first).constData(), O_WRONLY | O_NONBLOCK);
        if (fifo < 0)
            QTest::qWait(5);
    }
    QVERIFY2(fifo >= 0, exporter.readAllStandardError().constData());
    const QString dest = m_dir.filePath("export-move-dest");
    QDir(dest).removeRecursively();
    const CliRun move = cli(home, {"data-dir", "--move", dest});
    const bool written = ::write(fifo, wave.constData(), size_t(wave.size())) == wave.size();
    ::close(fifo);
    QVERIFY2(move.status == 0, qPrintable(move.err));
    QVERIFY(written);
    QVERIFY(exporter.waitForFinished(300000));
    const QString err = QString::fromUtf8(exporter.readAllStandardError());
    QCOMPARE(exporter.exitCode(), 1);
    QVERIFY(!QFileInfo::exists(out));
    // In the configured language (German): the record, the folder and that it moved.
    QVERIFY2(err.contains(QRegularExpression("Datensatzes \\d{14}MOVE1 ")), qPrintable(err));
    QVERIFY2(err.contains("Datenverzeichnis " + home.defaultDir() + " wurde verschoben"),
             qPrintable(err));
}

QTEST_GUILESS_MAIN(TestCliDataDir)
#include "tst_cli_datadir.moc"
