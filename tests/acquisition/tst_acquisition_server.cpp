// vexa-cli with the record store on a database server: a private PostgreSQL cluster started
// by the test, reached through its Unix socket.
#include "AcquisitionFixture.h"
#include "FileEventStop.h"
#include "FinishedRun.h"
#include "PgCluster.h"

#include "base/Resources.h"
#include "store/PostgresEngine.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

namespace {

const QString kCli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");
const QString kGen = QStringLiteral(VEXA_BINARY_DIR "/tools/vexa-monitor-gen");

// A workstation of its own: home and runtime folder (where monitor locks live) apart.
void workstation(QProcess &process, const QString &home, int latencyUs = 0)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QDir().mkpath(home + "/run");
    QFile::setPermissions(home + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", home + "/run");
    env.insert("XDG_CACHE_HOME", home + "/cache");
    if (latencyUs > 0)
        env.insert("VEXA_SIM_REPORT_LATENCY_US", QString::number(latencyUs));
    process.setProcessEnvironment(env);
}

Run cli(const QStringList &args)
{
    QProcess process;
    process.start(kCli, args);
    return finished(process);
}

QByteArray sha256Hex(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

int mode(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 07777);
}

// Every file below dir that holds needle (the file names, relative to dir).
QStringList filesHolding(const QString &dir, const QByteArray &needle)
{
    QStringList found;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            found << QDir(dir).relativeFilePath(file.fileName());
    }
    return found;
}

// Sets key of the settings of the workstation with home folder home, as the settings
// dialog saves it.
void setSetting(const QString &home, const QString &key, const QString &value)
{
    QSettings settings(home + "/AppData/Local/VexaBrowser/config.ini", QSettings::IniFormat);
    settings.setValue(key, value);
}

QString firstLine(const QString &text)
{
    return text.split('\n').filter("vexa-cli:").value(0);
}

} // namespace

class TestAcquisitionServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void initAndCheck();
    void addressRefused_data();
    void addressRefused();
    void connectionFailures_data();
    void connectionFailures();
    void schemaRefusals_data();
    void schemaRefusals();
    void foreignSchemasRefused();
    void upgradeAddsWhatIsMissing();
    void twoWorkstationsDownloadOneMonitor();
    void copyOfADataDirectory();
    void secondWorkstationReadsTheServersFiles_data();
    void secondWorkstationReadsTheServersFiles();
    void secondWorkstationExportsTheServersWaves();
    void serverOfTheSettings();
    void browserFollowsTheSettings();
    void passwordNeverWritten_data();
    void passwordNeverWritten();
    void serverStopsDuringAnExport_data();
    void serverStopsDuringAnExport();

private:
    // A new empty database and its URI.
    QString database(const QString &name);

    PgCluster m_server;
    QTemporaryDir m_generated; // a month of a monitor's records, written on first need
};

void TestAcquisitionServer::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
}

QString TestAcquisitionServer::database(const QString &name)
{
    if (!m_server.dropDatabase(name) || !m_server.createDatabase(name))
        return QString();
    return m_server.uri(name);
}

void TestAcquisitionServer::initAndCheck()
{
    const QString uri = database("practice");
    QVERIFY(!uri.isEmpty());
    const Run init = cli({"store", "init", uri});
    QCOMPARE(init.status, 0);
    QVERIFY2(init.out.startsWith("engine\tpostgresql\nlocation\t" + uri + "\nversion\t4\n"),
             qPrintable(init.out));
    QVERIFY(init.out.contains("\ntb_ecg\t0\n"));
    QString version;
    QVERIFY(m_server.psql("select version from vexa_schema", "practice", &version));
    QCOMPARE(version, QStringLiteral("4"));

    // An import through --store lands on the server, not in the data directory.
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("m", "SRV1");
    QTemporaryDir dir;
    const Run download =
        cli({"--data-dir", dir.path(), "--store", uri, "--simulate", image.dir(), "download"});
    QCOMPARE(download.status, 0);
    QVERIFY(!QFile::exists(dir.path() + "/db_vexa.db"));
    QString rows;
    QVERIFY(m_server.psql("select count(*) from tb_devcheck where sn = 'SRV1'", "practice", &rows));
    QCOMPARE(rows, QStringLiteral("11"));
    const Run check = cli({"--data-dir", dir.path(), "--store", uri, "store", "check"});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.contains("\ntb_devcheck\t11\n"), qPrintable(check.out));
    QCOMPARE(cli({"--data-dir", dir.path(), "--store", uri, "records"}).out.count('\n'), 11);
}

void TestAcquisitionServer::addressRefused_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("password in the URI") << "postgresql://ann:secret@db.example/practice"
                                         << "password";
    QTest::newRow("password keyword") << "host=db.example password=secret"
                                      << "password";
    QTest::newRow("password parameter") << "postgresql://db.example/practice?password=secret"
                                        << "password";
    QTest::newRow("not an address") << "practice"
                                    << "is not a server address";
}

void TestAcquisitionServer::addressRefused()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const Run run = cli({"--data-dir", dir.path(), "--store", address, "records"});
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!run.err.contains("secret"));
    QVERIFY(!QFile::exists(dir.path() + "/config.ini"));
    QVERIFY(!QFile::exists(dir.path() + "/db_vexa.db"));
}

void TestAcquisitionServer::connectionFailures_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTemporaryDir nowhere;
    QTest::newRow("no server")
        << "postgresql:///practice?host=/nonexistent-socket-dir&user=vexa_admin"
        << "cannot be reached";
    QTest::newRow("no database") << m_server.uri("missing") << "has no database";
    QTest::newRow("unknown role") << m_server.uri("postgres", "mallory") << "refused the login";
}

void TestAcquisitionServer::connectionFailures()
{
    QFETCH(QString, address);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const Run run = cli({"--data-dir", dir.path(), "--store", address, "records"});
    QCOMPARE(run.status, 1);
    QVERIFY2(firstLine(run.err).contains(message), qPrintable(run.err));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestAcquisitionServer::schemaRefusals_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("newer") << "update vexa_schema set version = 99"
                           << "written by a newer version of this program";
    QTest::newRow("foreign table") << "create table invoices (id int)"
                                   << "is not a record store of this program";
}

void TestAcquisitionServer::schemaRefusals()
{
    QFETCH(QString, change);
    QFETCH(QString, message);
    const QString uri = database("refused");
    QCOMPARE(cli({"store", "init", uri}).status, 0);
    QVERIFY(m_server.psql("insert into tb_device (sn) values ('KEEP1')", "refused"));
    QVERIFY(m_server.psql(change, "refused"));
    const Run run = cli({"--store", uri, "store", "check"});
    QCOMPARE(run.status, 1);
    QVERIFY2(firstLine(run.err).contains(message), qPrintable(run.err));
    // Nothing was written to the refused database.
    QString rows;
    QVERIFY(m_server.psql("select count(*) || ' ' || (select max(version) from vexa_schema) "
                          "from tb_device",
                          "refused", &rows));
    QCOMPARE(rows, change.startsWith("update") ? QStringLiteral("1 99") : QStringLiteral("1 4"));
}

void TestAcquisitionServer::foreignSchemasRefused()
{
    // A database of another program that keeps its tables in a schema of its own (the
    // current schema is empty): refused, and not one table is created beside them.
    const QString uri = database("billing");
    QVERIFY(m_server.psql("create schema billing; create table billing.invoices (id int); "
                          "create table billing.customers (id int)",
                          "billing"));
    const Run init = cli({"store", "init", uri});
    QCOMPARE(init.status, 1);
    QVERIFY2(firstLine(init.err).contains("is not a record store of this program"),
             qPrintable(init.err));
    const Run check = cli({"--store", uri, "store", "check"});
    QCOMPARE(check.status, 1);
    QString tables;
    QVERIFY(m_server.psql("select string_agg(schemaname || '.' || tablename, ',' order by "
                          "tablename) from pg_tables where schemaname not in ('pg_catalog', "
                          "'information_schema')",
                          "billing", &tables));
    QCOMPARE(tables, QStringLiteral("billing.customers,billing.invoices"));
}

void TestAcquisitionServer::upgradeAddsWhatIsMissing()
{
    // A database of the store before versions were kept: no version table, a table and a
    // column missing, rows present.
    const QString uri = database("earlier");
    QCOMPARE(cli({"store", "init", uri}).status, 0);
    QVERIFY(m_server.psql("drop table vexa_schema; drop table tb_holter; "
                          "alter table tb_ecg drop column voice; "
                          "insert into tb_ecg (flowid, checktime, way, face) "
                          "values ('20160601101112OLD1', '20160601101112', 1, 2)",
                          "earlier"));
    const Run check = cli({"--store", uri, "store", "check"});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.contains("\nversion\t4\n"), qPrintable(check.out));
    QVERIFY(check.out.contains("\ntb_holter\t0\n"));
    QString row;
    QVERIFY(m_server.psql("select flowid, way, face, coalesce(voice, -1) from tb_ecg", "earlier",
                          &row));
    QCOMPARE(row, QStringLiteral("20160601101112OLD1|1|2|-1"));
}

void TestAcquisitionServer::twoWorkstationsDownloadOneMonitor()
{
    // One monitor, two workstations (data directories and homes of their own), one server:
    // the server's lock lets one download and tells the other why.
    const QString uri = database("two");
    QCOMPARE(cli({"store", "init", uri}).status, 0);
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("m", "TWO1");
    QTemporaryDir first;
    QTemporaryDir second;
    const auto args = [&](const QTemporaryDir &dir) {
        return QStringList{"--data-dir", dir.path() + "/data", "--store", uri,
                           "--simulate", image.dir(),          "download"};
    };
    QProcess a;
    QProcess b;
    workstation(a, first.path() + "/home", 4000);
    workstation(b, second.path() + "/home");
    a.start(kCli, args(first));
    QVERIFY(a.waitForStarted());
    // The second starts once the first is fetching files.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(first.path() + "/data/temp_TWO1/usr.dat"), 60000);
    b.start(kCli, args(second));
    const Run lost = finished(b);
    const Run won = finished(a);
    QCOMPARE(won.status, 0);
    QCOMPARE(won.out, QStringLiteral("imported TWO1\n"));
    QCOMPARE(lost.status, 1);
    QCOMPARE(firstLine(lost.err),
             QStringLiteral("vexa-cli: TWO1 is being downloaded by another program"));
    QVERIFY(!QDir(second.path() + "/data/TWO1").exists());

    // Every record once.
    QString counts;
    QVERIFY(m_server.psql("select count(*) || ' ' || count(distinct flowid) from tb_devcheck",
                          "two", &counts));
    QCOMPARE(counts, QStringLiteral("11 11"));

    // Afterwards the other workstation may download: nothing is stored twice.
    QProcess again;
    workstation(again, second.path() + "/home");
    again.start(kCli, args(second));
    QCOMPARE(finished(again).status, 0);
    QVERIFY(m_server.psql("select count(*) || ' ' || count(distinct flowid) from tb_devcheck",
                          "two", &counts));
    QCOMPARE(counts, QStringLiteral("11 11"));
}

void TestAcquisitionServer::copyOfADataDirectory()
{
    // A data directory with every kind of record of two monitors, copied onto a server.
    AcquisitionFixture f;
    MonitorImageWriter plus = f.fullImage("p", "COPY1");
    MonitorImageWriter card = f.fullImage("c", "COPY2");
    QTemporaryDir dir;
    QCOMPARE(cli({"--data-dir", dir.path(), "--simulate", plus.dir(), "--simulate", card.dir(),
                  "download"})
                 .status,
             0);
    const Run local = cli({"--data-dir", dir.path(), "records"});
    QCOMPARE(local.out.count('\n'), 22);
    const QString uri = database("moved");
    QVERIFY(!uri.isEmpty());

    const Run copy = cli({"--data-dir", dir.path(), "store", "copy", "--to", uri});
    QCOMPARE(copy.status, 0);
    // Per table: local rows, added, rows on the server.
    QVERIFY2(copy.out.contains("tb_devcheck\t22\t22\t22\n"), qPrintable(copy.out));
    QVERIFY(copy.out.contains("tb_device\t2\t2\t2\n"));
    for (const QString &line : copy.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields.at(1), fields.at(2));
    }
    // Row by row the same records, read through the store of each side.
    const Run server = cli({"--data-dir", dir.path(), "--store", uri, "records"});
    QCOMPARE(server.status, 0);
    QCOMPARE(server.out, local.out);
    QString persons;
    QVERIFY(m_server.psql("select string_agg(userid || ':' || name || ':' || birthday || ':' || "
                          "weight, ',' order by userid) from tb_user",
                          "moved", &persons));
    QVERIFY(persons.contains("COPY1"));

    // File by file: every record file of the data directory, with the digest of the bytes
    // the server keeps.
    QStringList localFiles;
    for (const QString &sn : {QStringLiteral("COPY1"), QStringLiteral("COPY2")}) {
        const QDir folder(dir.path() + "/" + sn);
        for (const QString &name : folder.entryList(QDir::Files)) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            localFiles.append(sn + "/" + name + " " + sha256Hex(file.readAll()));
        }
    }
    std::sort(localFiles.begin(), localFiles.end());
    QVERIFY(localFiles.size() > 10);
    QString serverFiles;
    QVERIFY(m_server.psql("select string_agg(sn || '/' || name || ' ' || "
                          "encode(sha256(data), 'hex'), ',' order by sn collate \"C\", "
                          "name collate \"C\") from tb_recordfile",
                          "moved", &serverFiles));
    QCOMPARE(serverFiles.trimmed(), localFiles.join(','));
    QVERIFY2(
        copy.out.contains(QStringLiteral("tb_recordfile\t%1\t%1\t%1\n").arg(localFiles.size())),
        qPrintable(copy.out));

    // Again: nothing is added twice.
    const Run again = cli({"--data-dir", dir.path(), "store", "copy", "--to", uri});
    QCOMPARE(again.status, 0);
    for (const QString &line : again.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.at(2), QStringLiteral("0"));
        QCOMPARE(fields.at(1), fields.at(3));
    }
    QCOMPARE(cli({"--data-dir", dir.path(), "--store", uri, "records"}).out, local.out);

    // A server that cannot be reached: a message, and the local store unchanged.
    const Run failed = cli({"--data-dir", dir.path(), "store", "copy", "--to",
                            "postgresql:///x?host=/nonexistent-socket-dir"});
    QCOMPARE(failed.status, 1);
    QVERIFY2(firstLine(failed.err).contains("cannot be reached"), qPrintable(failed.err));
    QCOMPARE(cli({"--data-dir", dir.path(), "records"}).out, local.out);

    // A local file that is not what the server holds under its name: the copy says so and
    // changes nothing on the server.
    const QString changed = localFiles.first().section(' ', 0, 0);
    QFile file(dir.path() + "/" + changed);
    QVERIFY(file.open(QIODevice::Append));
    file.write("more");
    file.close();
    const Run differs = cli({"--data-dir", dir.path(), "store", "copy", "--to", uri});
    QCOMPARE(differs.status, 1);
    QVERIFY2(firstLine(differs.err).contains(changed + " differs on the server"),
             qPrintable(differs.err));
    QVERIFY(m_server.psql("select string_agg(sn || '/' || name || ' ' || "
                          "encode(sha256(data), 'hex'), ',' order by sn collate \"C\", "
                          "name collate \"C\") from tb_recordfile",
                          "moved", &serverFiles));
    QCOMPARE(serverFiles.trimmed(), localFiles.join(','));
}

void TestAcquisitionServer::secondWorkstationExportsTheServersWaves()
{
    // The FHIR export and the trends of a workstation that holds none of the files equal
    // those of the computer that downloaded the monitor into a store of its own.
    const QString uri = database("waves");
    QCOMPARE(cli({"store", "init", uri}).status, 0);
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("w", "WAVE1");
    QTemporaryDir local;
    QCOMPARE(
        cli({"--data-dir", local.path() + "/data", "--simulate", image.dir(), "download"}).status,
        0);
    QTemporaryDir desk;
    QProcess download;
    workstation(download, desk.path() + "/home");
    download.start(kCli, {"--data-dir", desk.path() + "/data", "--store", uri, "--simulate",
                          image.dir(), "download"});
    QCOMPARE(finished(download).status, 0);

    QTemporaryDir review;
    const auto exported = [&](const QStringList &store, const QString &dir,
                              const QStringList &command, const QString &file) {
        QProcess process;
        workstation(process, dir + "/home");
        process.start(kCli, QStringList{"--data-dir", dir + "/data"} + store + command);
        const Run run = finished(process);
        QFile out(file);
        return run.status == 0 && out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
    };
    const QByteArray fhirLocal =
        exported({}, local.path(), {"export", "--fhir", local.path() + "/b.json", "--sn", "WAVE1"},
                 local.path() + "/b.json");
    QVERIFY(fhirLocal.count("\"valueSampledData\"") > 0);
    const QByteArray fhirServer =
        exported({"--store", uri}, review.path(),
                 {"export", "--fhir", review.path() + "/b.json", "--sn", "WAVE1"},
                 review.path() + "/b.json");
    QVERIFY(!QFileInfo::exists(review.path() + "/data/WAVE1"));
    QCOMPARE(fhirServer.count("\"valueSampledData\""), fhirLocal.count("\"valueSampledData\""));
    // Sample for sample: the bundles differ only in their ids and time of making.
    const auto samples = [](const QByteArray &json) {
        QByteArrayList data;
        int at = 0;
        while ((at = json.indexOf("\"data\"", at)) >= 0) {
            const int end = json.indexOf('"', json.indexOf('"', at + 7) + 1);
            data << json.mid(at, end - at);
            at = end;
        }
        return data;
    };
    QCOMPARE(samples(fhirServer), samples(fhirLocal));

    const QByteArray trendsLocal =
        exported({}, local.path(), {"trends", "--sn", "WAVE1", "--csv", local.path() + "/t.csv"},
                 local.path() + "/t.csv");
    const QByteArray trendsServer = exported(
        {"--store", uri}, review.path(),
        {"trends", "--sn", "WAVE1", "--csv", review.path() + "/t.csv"}, review.path() + "/t.csv");
    QVERIFY(trendsLocal.contains("Heart rate"));
    QCOMPARE(trendsServer, trendsLocal);
}

void TestAcquisitionServer::serverOfTheSettings()
{
    // A workstation whose settings name the server: vexa-cli uses it without --store, and
    // --store names another for one run.
    const QString uri = database("configured");
    const QString other = database("other");
    QCOMPARE(cli({"store", "init", uri}).status, 0);
    QVERIFY(m_server.psql("insert into tb_device (sn) values ('CONF1')", "configured"));
    QTemporaryDir desk;
    setSetting(desk.path() + "/home", "storeServer", uri);
    const auto run = [&](const QStringList &args) {
        QProcess process;
        workstation(process, desk.path() + "/home");
        process.start(kCli, args);
        return finished(process);
    };
    const Run check = run({"store", "check"});
    QCOMPARE(check.status, 0);
    QVERIFY2(check.out.startsWith("engine\tpostgresql\nlocation\t" + uri + "\n"),
             qPrintable(check.out));
    QVERIFY(check.out.contains("\ntb_device\t1\n"));
    const Run once = run({"--store", other, "store", "check"});
    QCOMPARE(once.status, 0);
    QVERIFY2(once.out.contains("\nlocation\t" + other + "\n"), qPrintable(once.out));
    QVERIFY(once.out.contains("\ntb_device\t0\n"));
    // No local store was made.
    QVERIFY(!QFile::exists(desk.path() + "/home/AppData/Local/VexaBrowser/db_vexa.db"));
}

void TestAcquisitionServer::browserFollowsTheSettings()
{
    // The desktop program at its start: the server of the settings is used; an address
    // holding a password (written by hand) is refused with a message and never used.
    const QString uri = database("desktop");
    QTemporaryDir desk;
    const QString home = desk.path() + "/home";
    const QString log = home + "/AppData/Local/VexaBrowser/VexaBrowser.log";
    const auto browser = [&](QProcess &process) {
        workstation(process, home);
        QProcessEnvironment env = process.processEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VEXA_AUTO_ANSWER", "Ok");
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VEXA_BINARY_DIR "/src/vexa-browser"), QStringList());
        QVERIFY(process.waitForStarted());
    };

    QString withPassword = uri;
    withPassword.replace("postgresql://", "postgresql://vexa_admin:Hand-Typed-9931@");
    setSetting(home, "storeServer", withPassword);
    QProcess refused;
    browser(refused);
    const Run run = finished(refused);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains("holds a password"), qPrintable(run.err));
    QVERIFY2(run.err.contains("auto-answered"), qPrintable(run.err)); // the user was told
    QVERIFY(!run.err.contains("Hand-Typed-9931"));
    QCOMPARE(filesHolding(home + "/AppData", "Hand-Typed-9931"),
             QStringList{"Local/VexaBrowser/config.ini"});

    setSetting(home, "storeServer", uri);
    QProcess started;
    browser(started);
    // Its store is the server's: the schema is made there, nothing in the data directory.
    QTRY_VERIFY_WITH_TIMEOUT(m_server.psql("select version from vexa_schema", "desktop"), 60000);
    const auto logged = [&] {
        QFile lines(log);
        return lines.open(QIODevice::ReadOnly) &&
               lines.readAll().contains("Records on the database server:" + uri.toUtf8());
    };
    QTRY_VERIFY_WITH_TIMEOUT(logged(), 60000);
    started.kill();
    started.waitForFinished();
    QVERIFY(!QFile::exists(home + "/AppData/Local/VexaBrowser/db_vexa.db"));
}

void TestAcquisitionServer::passwordNeverWritten_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("form"); // where the address hides the password
    QTest::addColumn<QString>("pgpass");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const QString secret = QStringLiteral("Wrong-Secret-4411");
    // "user:password@" before the host; a URI whose host part swallowed a "/" of the
    // password, so that the password reads as part of the database name; a percent-encoded
    // connection string as the database name, which libpq expands.
    for (const QString form : {"userinfo", "malformed", "dbname"}) {
        QTest::addRow("refused address (%s) given with --store", qPrintable(form))
            << "option" << form << QString() << 2 << "holds a password";
        QTest::addRow("refused address (%s) in config.ini", qPrintable(form))
            << "setting" << form << QString() << 1
            << "database server of the settings cannot be used";
    }
    QTest::newRow("failed connection, wrong password in .pgpass")
        << "pgpass" << QString() << secret << 1 << "refused the login";
    QTest::newRow("connection with the password of .pgpass")
        << "pgpass" << QString() << QStringLiteral("Right-Horse-7734") << 0 << QString();
}

void TestAcquisitionServer::passwordNeverWritten()
{
    // The password reaches libpq from ~/.pgpass only; whatever happens, it is in no file of
    // ours: not the log, not config.ini, not the data directory, not the messages.
    QFETCH(QString, how);
    QFETCH(QString, form);
    QFETCH(QString, pgpass);
    QFETCH(int, status);
    QFETCH(QString, message);
    QVERIFY2(m_server.requirePassword("guarded", "ann", "Right-Horse-7734"),
             qPrintable(m_server.error()));
    const QString secret = pgpass.isEmpty() ? QStringLiteral("Wrong-Secret-4411") : pgpass;
    const QString plain = m_server.uri("guarded", "ann");
    QString withPassword = plain;
    if (form == "malformed")
        withPassword = "postgresql://ann:a/" + secret + "@/guarded";
    else if (form == "dbname")
        withPassword += (plain.contains('?') ? "&" : "?") +
                        QStringLiteral("dbname=dbname%3Dguarded%20password%3D") + secret;
    else
        withPassword.replace("postgresql://", "postgresql://ann:" + secret + "@");
    QVERIFY(PostgresEngine::hasPassword(withPassword));

    QTemporaryDir desk;
    const QString home = desk.path() + "/home";
    const QString data = desk.path() + "/data";
    QDir().mkpath(home);
    // Another setting, so that config.ini is there to be looked at.
    setSetting(home, "language", "2");
    if (how == "setting")
        setSetting(home, "storeServer", withPassword);
    if (!pgpass.isEmpty()) {
        QFile file(home + "/.pgpass");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(("*:*:guarded:ann:" + pgpass + "\n").toUtf8());
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("g", "PASS1");
    QStringList args{"--data-dir", data};
    if (how == "option")
        args << "--store" << withPassword;
    else if (how == "pgpass")
        args << "--store" << plain;
    args << "--simulate" << image.dir() << "download";
    QProcess process;
    workstation(process, home);
    process.start(kCli, args);
    const Run run = finished(process);
    QCOMPARE(run.status, status);
    if (!message.isEmpty())
        QVERIFY2(firstLine(run.err).contains(message), qPrintable(run.err));
    QVERIFY(!run.err.contains(secret));
    QVERIFY(!run.out.contains(secret));
    if (status == 0) {
        QString rows;
        QVERIFY(
            m_server.psql("select count(*) from tb_devcheck where sn = 'PASS1'", "guarded", &rows));
        QCOMPARE(rows, QStringLiteral("11"));
        // The download wrote its lines to the log.
        QVERIFY(QFileInfo(data + "/VexaBrowser.log").size() > 0);
    }
    const QString ini = home + "/AppData/Local/VexaBrowser/config.ini";
    QVERIFY(QFile::exists(ini));
    QCOMPARE(filesHolding(data, secret.toUtf8()), QStringList());
    // config.ini holds it only where the test put it there by hand, and vexa-cli never
    // writes it.
    QStringList holding = filesHolding(home + "/AppData", secret.toUtf8());
    QCOMPARE(holding,
             how == "setting" ? QStringList{"Local/VexaBrowser/config.ini"} : QStringList());
    // The server kept nothing of it either: its log (a password appears in no statement).
    QCOMPARE(filesHolding(m_server.socketDir(), "ann:" + secret.toUtf8()), QStringList());
}

QTEST_GUILESS_MAIN(TestAcquisitionServer)
#include "tst_acquisition_server.moc"

void TestAcquisitionServer::secondWorkstationReadsTheServersFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("checktime");
    QTest::addColumn<QString>("monitorFile");
    QTest::newRow("ECG wave") << "report"
                              << "20260314092653"
                              << "20260314092653";
    QTest::newRow("sleep recording") << "sleep-report"
                                     << "20260314093053"
                                     << "20260314093053";
}

void TestAcquisitionServer::secondWorkstationReadsTheServersFiles()
{
    // One workstation downloads; another (data directory and home of its own) makes reports
    // of what only the server holds.
    QFETCH(QString, command);
    QFETCH(QString, checktime);
    QFETCH(QString, monitorFile);
    const QString uri = database("shared");
    QCOMPARE(cli({"store", "init", uri}).status, 0);
    AcquisitionFixture f;
    MonitorImageWriter image = f.fullImage("s", "SHARE1");
    QTemporaryDir desk;
    QTemporaryDir review;
    QProcess download;
    workstation(download, desk.path() + "/home");
    download.start(kCli, {"--data-dir", desk.path() + "/data", "--store", uri, "--simulate",
                          image.dir(), "download"});
    QCOMPARE(finished(download).status, 0);

    QFile source(image.dir() + "/" + monitorFile);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    const QString cacheFolder = review.path() + "/home/cache/vexa/records";
    const QString cached = cacheFolder + "/" + sha256Hex(bytes);
    const auto report = [&](const QString &pdf) {
        QProcess process;
        workstation(process, review.path() + "/home");
        process.start(kCli, {"--data-dir", review.path() + "/data", "--store", uri, command,
                             checktime + "SHARE1", "--pdf", pdf});
        return finished(process);
    };

    const Run first = report(review.path() + "/first.pdf");
    QVERIFY2(first.status == 0, qPrintable(first.err));
    QVERIFY(QFileInfo(review.path() + "/first.pdf").size() > 0);
    QVERIFY(!QFileInfo::exists(review.path() + "/data/SHARE1"));
    // The copy in the cache is the monitor's file, for this user's eyes only.
    QFile copy(cached);
    QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(cached));
    QVERIFY(copy.readAll() == bytes);
    copy.close();
    QCOMPARE(mode(cacheFolder), 0700);
    QCOMPARE(mode(cached), 0600);

    // A copy spoilt in the cache is fetched again rather than shown.
    QVERIFY(copy.open(QIODevice::ReadWrite));
    copy.seek(bytes.size() / 2);
    copy.write("spoilt");
    copy.close();
    const Run second = report(review.path() + "/second.pdf");
    QVERIFY2(second.status == 0, qPrintable(second.err));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(copy.readAll() == bytes);
    QCOMPARE(QDir(cacheFolder).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestAcquisitionServer::serverStopsDuringAnExport_data()
{
    QTest::addColumn<QStringList>("command"); // OUT stands for the output file
    QTest::newRow("FHIR") << QStringList{"export", "--fhir", "OUT", "--sn", "STOP1"};
    QTest::newRow("CSV of the ECG records")
        << QStringList{"export", "--type", "1", "--sn", "STOP1", "--csv", "OUT"};
    QTest::newRow("trends") << QStringList{"trends", "--sn", "STOP1", "--csv", "OUT"};
}

void TestAcquisitionServer::serverStopsDuringAnExport()
{
    // A workstation without files of its own fetches the records' wave files from the server
    // while it exports; the server stops after the first has begun to arrive. The export
    // fails with the lost connection, naming the record, and writes no file, rather than a
    // complete-looking file whose values are left out.
    QFETCH(QStringList, command);
    const QString image = m_generated.filePath("image");
    if (!QFileInfo::exists(image + "/dev.dat")) {
        QProcess gen;
        gen.start(kGen, {image, "--model", "3", "--sn", "STOP1", "--days", "30", "--holter-minutes",
                         "20", "--seed", "5"});
        QVERIFY(gen.waitForFinished(300000));
        QCOMPARE(gen.exitCode(), 0);
    }
    const QString uri = database("stopping");
    QCOMPARE(cli({"store", "init", uri}).status, 0);
    QTemporaryDir desk;
    QProcess download;
    workstation(download, desk.path() + "/home");
    download.start(kCli, {"--data-dir", desk.path() + "/data", "--store", uri, "--simulate", image,
                          "download"});
    const Run downloaded = finished(download);
    QVERIFY2(downloaded.status == 0, qPrintable(downloaded.err));

    QTemporaryDir review;
    const QString home = review.path() + "/home";
    const QString cache = home + "/cache/vexa/records";
    QVERIFY(QDir().mkpath(cache));
    const QString out = review.path() + "/out";
    command.replaceInStrings(QRegularExpression("^OUT$"), out);
    FileEventStop stop(cache, IN_CREATE | IN_MOVED_TO);
    QVERIFY(stop.isValid());
    QProcess exporter;
    workstation(exporter, home);
    exporter.start(kCli,
                   QStringList{"--data-dir", review.path() + "/data", "--store", uri} + command);
    QVERIFY(exporter.waitForStarted());
    const bool stopped = stop.stopAtFirstEvent(exporter.processId(), 120000);
    const bool serverStopped = stopped && m_server.stop();
    FileEventStop::resume(exporter.processId());
    const Run run = finished(exporter);
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    QVERIFY(stopped);
    QVERIFY(serverStopped);
    QCOMPARE(run.status, 1);
    QVERIFY(!QFileInfo::exists(out));
    QVERIFY(!QFileInfo::exists(review.path() + "/data/STOP1"));
    // One line, and no noise of the database driver beside it (that goes to the log).
    QVERIFY2(run.err.count('\n') == 1 && run.err.startsWith("vexa-cli: "), qPrintable(run.err));
    const QString line = firstLine(run.err);
    QVERIFY2(line.contains(QRegularExpression("record \\d{14}STOP1")), qPrintable(run.err));
    QVERIFY2(line.contains("the connection to the database server") && line.contains("was lost"),
             qPrintable(run.err));
}
