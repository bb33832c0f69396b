// Store files of every kind a user may have in the data directory (a good store, an empty
// file, random bytes, another program's SQLite file, a store of the schema before versions,
// a store of a newer version, a store another program holds locked), each tried through the
// store's open and through vexa-cli records and import.
#include "MonitorImageFixture.h"
#include "StoreLockerProcess.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "store/DbOperator.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace {

// The exact stdout line that vexa-cli records must print for the ECG row in kRows. Its
// tab-separated fields start with the flowid, the device and check type 1 (the tb_devCheck value),
// then the checktime.
const char *const kGoodRecord = "20160601101112GOOD1\tGOOD1\t1\t20160601101112\tab3xc8f4dde5p\n";
// The spot-check record of the earlier schema: its person's key upgraded to the spot-check form.
const char *const kSpotRecord = "20160602080000GOOD1\tGOOD1\t32\t20160602080000\tGOOD1#id=Ann\n";

// The result of one vexa-cli run. A status of -1 means the run timed out or did not exit normally,
// so it can never match an expected 0 or 1.
struct Run
{
    int status = -1;
    QString out;
    QString err;
    qint64 ms = 0;
};

// Runs vexa-cli from the build tree with --data-dir ahead of the command's own arguments. It waits
// up to 300000 ms (five minutes) for the process to finish. The elapsed time includes the process
// start, which the callers bound separately at 60 s.
Run cli(const QString &dataDir, const QStringList &args)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli"),
                  QStringList{"--data-dir", dataDir} + args);
    Run run;
    // On a timeout the process is killed and reaped, and the run is returned as it was first
    // built: status -1, empty output and ms 0.
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.ms = timer.elapsed();
    // A crash counts as -1 rather than the meaningless exit code that goes with it.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The output is read only after the process has finished, so all of it has been buffered by
    // then.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The line vexa-cli wrote about the failure (the last one on stderr).
QString failureLine(const Run &run)
{
    // trimmed() drops the trailing newline, so the last element is the last line of text. An empty
    // stderr still yields one empty string here, so last() is never called on an empty list.
    const QStringList lines = run.err.trimmed().split('\n');
    return lines.last();
}

// Reads the current schema DDL from the Qt resources, which initTestCase registers through
// initCoreResources before any row runs. A leading byte-order mark is stripped so the text handed
// to SQLite starts with its first statement.
QString schemaScript()
{
    QFile file(QStringLiteral(":/res/db/db_vexa_ddl.sql"));
    file.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Runs sql (any number of statements) on a new SQLite file at path.
bool writeSqlite(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    // sqlite3_open creates the file when it is absent, which is why storeBytes removes any older
    // copy first.
    bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK;
    char *message = nullptr;
    // sqlite3_exec runs the statements in order and stops at the first one that fails. Its message
    // is logged so a broken script shows which statement failed.
    ok = ok && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (message)
        qWarning() << message;
    sqlite3_free(message);
    // Closed even when the open failed, since sqlite3_open hands back a handle in that case as
    // well.
    sqlite3_close(db);
    return ok;
}

// One device GOOD1, one ECG record whose flowid is its checktime followed by the serial, that
// record's link row with check type 1, and the person GOOD1Ann linked to the device. The good,
// locked, newer and earlier stores all share these rows.
const QString kRows =
    QStringLiteral("insert into tb_device (sn, dispname, hwMajor) values ('GOOD1', 'GOOD1', 2);"
                   "insert into tb_ecg (flowid, checktime, way, face, voice) "
                   "values ('20160601101112GOOD1', '20160601101112', 1, 0, 0);"
                   "insert into tb_devCheck values ('20160601101112GOOD1', 'GOOD1', 1);"
                   "insert into tb_user (userid, name, isXUser, medicalid) "
                   "values ('GOOD1Ann', 'Ann', 1, 'M1');"
                   "insert into tb_devUser values ('GOOD1', 'GOOD1Ann');");

// The bytes of a store file of the given kind (the locked kind is a good store).
QByteArray storeBytes(const QString &kind, const QString &scratch)
{
    // Each kind gets its own path, and any earlier copy is removed. Without that, rerunning the
    // script on an existing file would fail on tables that already exist.
    const QString path = scratch + "/" + kind + ".db";
    QFile::remove(path);
    // Zero bytes, which the table expects to open as a new, empty store.
    if (kind == "empty")
        return QByteArray();
    if (kind == "random") {
        // 8192 bytes from a fixed seed of 11, so every run sees the same bytes.
        QByteArray bytes(8192, '\0');
        QRandomGenerator generator(11);
        for (char &b : bytes)
            b = char(generator.bounded(256));
        return bytes;
    }
    QString sql;
    // A valid SQLite file whose only table has nothing to do with the schema.
    if (kind == "foreign") {
        sql = "create table people (name text, born text);"
              "insert into people values ('Ann', '1970-05-06');";
    } else if (kind == "earlier") {
        QString script = schemaScript();
        script.replace(QRegularExpression("voice tinyint,\\s*QT int,\\s*QTc int"), "voice tinyint");
        sql = script + kRows +
              "insert into tb_spotcheck (flowid, checktime, HR) "
              "values ('20160602080000GOOD1', '20160602080000', 61);"
              "insert into tb_devCheck values ('20160602080000GOOD1', 'GOOD1', 32);"
              "insert into tb_check values ('20160602080000GOOD1', 'GOOD1Ann');";
    } else {
        // Covers good, locked and newer: the current DDL and rows at user_version 1, or at 99 for
        // newer.
        sql = schemaScript() + kRows +
              (kind == "newer" ? "pragma user_version = 99;" : "pragma user_version = 1;");
    }
    // A marker that openStoreFile checks, so a failed script fails the row instead of testing some
    // other file.
    if (!writeSqlite(path, sql))
        return QByteArray("not written");
    // Returns the bytes rather than the path, so each of the three parts of a row starts from its
    // own copy.
    return MonitorImageFixture::readFile(path);
}

// Every file below dir with the hash of its bytes.
QMap<QString, QByteArray> filesBelow(const QString &dir)
{
    // Maps each path relative to dir onto the SHA-1 of its contents, including hidden files and
    // subfolders. Comparing two such maps catches any file that was added, removed or changed.
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(dir).relativeFilePath(path),
                     QCryptographicHash::hash(MonitorImageFixture::readFile(path),
                                              QCryptographicHash::Sha1));
    }
    return files;
}

// Reads the first column of the first row through its own Qt connection named "inspect". Any
// failure gives a null QVariant, whose toInt() is 0.
QVariant scalar(const QString &file, const QString &sql)
{
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "inspect");
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
    }
    // Called outside the block so that db has already been destroyed; Qt warns when a connection
    // still in use is removed.
    QSqlDatabase::removeDatabase("inspect");
    return value;
}

} // namespace

class TestStoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openStoreFile_data();
    void openStoreFile();
    void earlierSchemaIsUpgradedOnce();

private:
    // A data directory holding a db_vexa.db with the bytes of kind.
    QString dataDirWith(const QByteArray &bytes);

    // Holds the generated image and every data directory; all of it is removed with the object.
    QTemporaryDir m_dir;
    QString m_image;
    // A counter that gives each dataDirWith call a new folder: the first call makes data1, the
    // next data2.
    int m_dirs = 0;
};

// Generates a download folder for a model 2 monitor with serial IMG2: two days of 14 records each.
// Every row's import part then uses it.
void TestStoreFiles::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    m_image = m_dir.path() + "/image";
    QProcess gen;
    gen.start(VEXA_BINARY_DIR "/tools/vexa-monitor-gen",
              {m_image, "--model", "2", "--sn", "IMG2", "--days", "2", "--records-per-day", "14"});
    QVERIFY(gen.waitForFinished(120000));
    QCOMPARE(gen.exitCode(), 0);
    QVERIFY(QFile::exists(m_image + "/dev.dat"));
}

QString TestStoreFiles::dataDirWith(const QByteArray &bytes)
{
    // The increment happens before arg, so numbering starts at 1 and no two calls ever share a
    // folder.
    const QString dir = QStringLiteral("%1/data%2").arg(m_dir.path()).arg(++m_dirs);
    QDir().mkpath(dir);
    MonitorImageFixture::writeFile(dir + "/db_vexa.db", bytes);
    return dir;
}

void TestStoreFiles::openStoreFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("records"); // stdout of "records" when it succeeds
    QTest::addColumn<QString>("message"); // on stderr when refused

    QTest::newRow("good store") << "good" << true << int(StoreStatus::Ok) << QString(kGoodRecord)
                                << QString();
    QTest::newRow("empty file") << "empty" << true << int(StoreStatus::Ok) << QString()
                                << QString();
    QTest::newRow("random bytes") << "random" << false << int(StoreStatus::Damaged) << QString()
                                  << "db_vexa.db is damaged";
    QTest::newRow("unrelated SQLite file")
        << "foreign" << false << int(StoreStatus::Foreign) << QString()
        << "db_vexa.db is not a record store of this program";
    QTest::newRow("earlier schema") << "earlier" << true << int(StoreStatus::Ok)
                                    << QString(kGoodRecord) + kSpotRecord << QString();
    QTest::newRow("newer version") << "newer" << false << int(StoreStatus::Newer) << QString()
                                   << "db_vexa.db was written by a newer version of this program";
    QTest::newRow("locked by another program")
        << "locked" << false << int(StoreStatus::Locked) << QString()
        << "the record store is locked by another program";
}

void TestStoreFiles::openStoreFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QFETCH(int, code);
    QFETCH(QString, records);
    QFETCH(QString, message);

    // Built once per row and written into three fresh directories. The in-process open, records
    // and import therefore each start from identical bytes.
    const QByteArray bytes = storeBytes(kind, m_dir.path());
    QVERIFY(bytes != "not written");
    // The locked kind is a good store. Only the locker process held over it makes it refused.
    const bool locked = kind == "locked";

    // The store's open, in this process.
    {
        const QString dir = dataDirWith(bytes);
        const auto before = filesBelow(dir);
        // The before snapshot is taken without the locker running. The comparisons are made only
        // after the locker has been reset.
        std::unique_ptr<StoreLockerProcess> locker;
        if (locked) {
            locker.reset(new StoreLockerProcess(dir + "/db_vexa.db"));
            // Without a real lock, the Locked expectation would be testing nothing, so the row
            // fails here with the locker's error.
            QVERIFY2(locker->isLocked(), qPrintable(locker->errorText()));
        }
        // DbOperator is a process-wide singleton that keeps its last status. The order matters:
        // close the store of the previous row, point the data directory at the new folder, clear
        // the old status, and only then open.
        DbOperator *store = DbOperator::instance();
        store->closeDatabase();
        ConfigHelper::instance()->setDataDirOverride(dir);
        store->resetStatus();
        QCOMPARE(store->openDatabase(), opens);
        QCOMPARE(int(store->status().code()), code);
        // Both the current status and the status recorded at open must carry the row's code.
        QCOMPARE(int(store->openStatus().code()), code);
        if (!opens) {
            QVERIFY2(store->status().text().contains(message), qPrintable(store->status().text()));
            // Readers of a refused store fail and say why; they do not answer "nothing".
            store->resetStatus();
            // After the status is cleared, a read on the refused store must set the same code
            // again. An empty list alone would be indistinguishable from a store with no devices.
            QVERIFY(store->listDevices().isEmpty());
            QCOMPARE(int(store->status().code()), code);
            store->closeDatabase();
            locker.reset();
            // A refused open must leave every file byte for byte as it was.
            QCOMPARE(filesBelow(dir), before);
        } else {
            // Every accepted kind ends at version 4, whatever it started at: the empty file and
            // the earlier store from 0, the good store from 1. Each also ends with 23 tables, not
            // counting SQLite's internal ones.
            QCOMPARE(scalar(dir + "/db_vexa.db", "pragma user_version").toInt(), 4);
            QCOMPARE(scalar(dir + "/db_vexa.db",
                            "select count(*) from sqlite_master where type = 'table' and name "
                            "not like 'sqlite%'")
                         .toInt(),
                     23);
            store->closeDatabase();
        }
    }

    // vexa-cli records.
    {
        const QString dir = dataDirWith(bytes);
        const auto before = filesBelow(dir);
        std::unique_ptr<StoreLockerProcess> locker;
        // The lock is not verified again here; the in-process part has already shown it takes
        // hold.
        if (locked)
            locker.reset(new StoreLockerProcess(dir + "/db_vexa.db"));
        const Run run = cli(dir, {"records"});
        // The cli helper waits up to five minutes, so a refusal that hangs shows up here as a
        // failure that reports its time.
        QVERIFY2(run.ms < 60000, qPrintable(QString::number(run.ms)));
        if (opens) {
            QCOMPARE(run.status, 0);
            // Exact text, including the order of the lines; for the earlier store that is the ECG
            // line, then the spot-check line.
            QCOMPARE(run.out, records);
        } else {
            // A refused store gives exit code 1 and an empty stdout. Its last stderr line must
            // begin with "vexa-cli: " and hold the row's message.
            QCOMPARE(run.status, 1);
            QCOMPARE(run.out, QString());
            QVERIFY2(failureLine(run).startsWith("vexa-cli: ") &&
                         failureLine(run).contains(message),
                     qPrintable(run.err));
            locker.reset();
            // The start narrows the test's 0644 files to owner only and says so in the log;
            // the bytes of every file stay as they were.
            auto after = filesBelow(dir);
            after.remove(QStringLiteral("VexaBrowser.log"));
            QCOMPARE(after, before);
        }
    }

    // vexa-cli import of a download folder.
    {
        const QString dir = dataDirWith(bytes);
        const auto before = filesBelow(dir);
        std::unique_ptr<StoreLockerProcess> locker;
        if (locked)
            locker.reset(new StoreLockerProcess(dir + "/db_vexa.db"));
        const Run run = cli(dir, {"import", m_image});
        QVERIFY2(run.ms < 60000, qPrintable(QString::number(run.ms)));
        if (opens) {
            QCOMPARE(run.status, 0);
            // The command prints one line naming the imported serial.
            QCOMPARE(run.out, QString("imported IMG2\n"));
            // Lists IMG2's spot checks (type 32). There must be at least one line, and as many as
            // there are IMG2 spot-check rows with QT set. On the upgraded earlier store, that
            // needs the QT column to exist.
            const Run listed = cli(dir, {"records", "--sn", "IMG2", "--type", "32"});
            QCOMPARE(listed.status, 0);
            QVERIFY(listed.out.count('\n') > 0);
            QCOMPARE(listed.out.count('\n'),
                     scalar(dir + "/db_vexa.db", "select count(*) from tb_spotcheck where "
                                                 "flowid like '%IMG2' and QT is not null")
                         .toInt());
        } else {
            QCOMPARE(run.status, 1);
            QVERIFY2(failureLine(run).startsWith("vexa-cli: ") &&
                         failureLine(run).contains(message),
                     qPrintable(run.err));
            locker.reset();
            // Nothing placed, no folder left behind, the store file as it was (the log notes
            // the narrowed modes).
            auto after = filesBelow(dir);
            after.remove(QStringLiteral("VexaBrowser.log"));
            QCOMPARE(after, before);
            // No subfolder may be left in the data directory by a refused import.
            QCOMPARE(QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
        }
    }
}

// Runs on its own data directory, so the rows of openStoreFile play no part.
void TestStoreFiles::earlierSchemaIsUpgradedOnce()
{
    // The upgrade adds QT and QTc and keeps the rows; a second open finds the current
    // version and leaves the file's bytes alone.
    const QString dir = dataDirWith(storeBytes("earlier", m_dir.path()));
    const QString file = dir + "/db_vexa.db";
    DbOperator *store = DbOperator::instance();
    store->closeDatabase();
    ConfigHelper::instance()->setDataDirOverride(dir);
    // The first open performs the upgrade and is closed at once, so the file is read while no
    // connection holds it.
    QVERIFY(store->openDatabase());
    store->closeDatabase();
    // The spot-check row written before the upgrade keeps its HR of 61.
    QCOMPARE(scalar(file, "select HR from tb_spotcheck").toInt(), 61);
    QCOMPARE(scalar(file, "select count(*) from pragma_table_info('tb_spotcheck') "
                          "where name in ('QT', 'QTc')")
                 .toInt(),
             2);
    // The bytes after the upgrade, which a second open must not change.
    const QByteArray upgraded = MonitorImageFixture::readFile(file);
    QVERIFY(store->openDatabase());
    // The upgraded spot check is readable through the store: exactly one check of type 32 for
    // GOOD1.
    QCOMPARE(store->queryChecks("GOOD1", 32, QString()).size(), 1);
    store->closeDatabase();
    QCOMPARE(MonitorImageFixture::readFile(file), upgraded);
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestStoreFiles)
#include "tst_storefiles.moc"
