/*
 * Drives vexa-cli backup and restore end to end against a data directory that initTestCase fills
 * once from a generated image, with one record moved to the trash. The archive m_archive, the
 * listings m_records and m_trash, and digests() of the data directory are the reference every test
 * compares against. Only killedBackupLeavesNoArchive writes to that archive, and only through
 * another backup. Damaged archives are made by unpacking with tar, changing the tree and packing
 * it again. Every refusal must leave the target directory holding at most the log.
 */
#include "CliRun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

// vexa-cli backup and restore: the archive opens with tar, a restore gives the same records
// and the same bytes, and a damaged, changed, newer or foreign archive is refused with
// nothing written.
namespace {

const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");
const QString Gen = QStringLiteral(VEXA_BINARY_DIR "/tools/vexa-monitor-gen");
const QString Sn = QStringLiteral("BACK1");

// Relative path: SHA-256 of every file below dir but the log.
QMap<QString, QByteArray> digests(const QString &dir)
{
    QMap<QString, QByteArray> sums;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(dir).relativeFilePath(path);
        // The prefix test also skips any companion file named after the store; the store is
        // compared through its records and an integrity check instead.
        if (name == "VexaBrowser.log" || name.startsWith("db_vexa.db"))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            sums.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
    }
    return sums;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// True only for a normal exit with status 0 within 120 s; stdout is kept only if output is given.
bool run(const QString &program, const QStringList &args, const QString &dir = QString(),
         QByteArray *output = nullptr)
{
    QProcess p;
    if (!dir.isEmpty())
        p.setWorkingDirectory(dir);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return false;
    if (output)
        *output = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

class TestCliBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archiveOpensWithTar();
    void restoreGivesTheSameRecordsAndBytes();
    void restoreRefuses_data();
    void restoreRefuses();
    void restoreNeedsAnEmptyDataDirectory();
    void killedBackupLeavesNoArchive();

private:
    // Every call puts --data-dir first and shares m_dir/run as its runtime directory.
    CliRun cli(const QString &dataDir, const QStringList &args)
    {
        return CliRun::run(m_dir.filePath("run"), Cli, QStringList{"--data-dir", dataDir} + args);
    }

    QTemporaryDir m_dir;
    QString m_data;
    QString m_archive;
    QString m_records;
    QString m_trash;
};

void TestCliBackup::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString image = m_dir.filePath("image");
    m_data = m_dir.filePath("data");
    QProcess gen;
    gen.start(Gen, {image, "--model", "3", "--sn", Sn, "--days", "5", "--holter-minutes", "5",
                    "--seed", "3"});
    QVERIFY(gen.waitForFinished(300000));
    QCOMPARE(gen.exitCode(), 0);
    // The download reads the generated image through --simulate and fills m_data.
    CliRun download = cli(m_data, {"--simulate", image, "download"});
    QVERIFY2(download.status == 0, qPrintable(download.err));
    // One record in the trash: a backup keeps it there.
    const QString first = cli(m_data, {"records", "--type", "1"}).out.section('\t', 0, 0);
    QVERIFY(!first.isEmpty());
    QCOMPARE(cli(m_data, {"delete", first}).status, 0);
    m_records = cli(m_data, {"records"}).out;
    m_trash = cli(m_data, {"trash"}).out;
    // One line per record; more than ten makes the comparisons below meaningful.
    QVERIFY2(m_records.count('\n') > 10, qPrintable(m_records));
    QCOMPARE(m_trash.section('\t', 0, 0), first);

    m_archive = m_dir.filePath("backup.tar");
    const CliRun backup = cli(m_data, {"backup", m_archive});
    QVERIFY2(backup.status == 0, qPrintable(backup.err));
    QCOMPARE(backup.out, "backup written to " + m_archive + "\n");
}

void TestCliBackup::archiveOpensWithTar()
{
    QByteArray listing;
    QVERIFY(run("tar", {"-tf", m_archive}, QString(), &listing));
    const QStringList names = QString::fromUtf8(listing).split('\n', Qt::SkipEmptyParts);
    // A finished archive starts with the store and ends with the manifest.
    QCOMPARE(names.first(), QString("db_vexa.db"));
    QCOMPARE(names.last(), QString("manifest.json"));
    QVERIFY(names.contains("settings.ini"));
    // Every record file of the data directory, under records/.
    const QMap<QString, QByteArray> files = digests(m_data);
    QVERIFY(files.size() > 10);
    for (const QString &name : files.keys())
        QVERIFY2(names.contains("records/" + name), qPrintable(name));
    // The three members beyond records/ are db_vexa.db, settings.ini and manifest.json. Together
    // with the containment check this rules out any other member.
    QCOMPARE(names.size(), files.size() + 3);

    // The manifest as a reader finds it, with the sums sha256sum gives.
    const QString out = m_dir.filePath("unpacked");
    QDir().mkpath(out);
    QVERIFY(run("tar", {"-xf", m_archive}, out));
    QFile manifestFile(out + "/manifest.json");
    QVERIFY(manifestFile.open(QIODevice::ReadOnly));
    const QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    QCOMPARE(manifest.value("schemaVersion").toInt(), 4);
    QCOMPARE(manifest.value("counts").toObject().value("trash").toInt(), 1);
    QCOMPARE(manifest.value("counts").toObject().value("records").toInt(), m_records.count('\n'));
    QCOMPARE(manifest.value("counts").toObject().value("files").toInt(), files.size());
    const QJsonArray listed = manifest.value("files").toArray();
    // The manifest lists every member but itself.
    QCOMPARE(listed.size(), names.size() - 1);
    for (const QJsonValue &value : listed) {
        const QString name = value.toObject().value("name").toString();
        QByteArray sum;
        // sha256sum runs in the unpacked tree with the member's relative name; its first 64
        // characters are the hex digest.
        QVERIFY(run("sha256sum", {name}, out, &sum));
        QCOMPARE(value.toObject().value("sha256").toString(), QString::fromLatin1(sum.left(64)));
    }
}

void TestCliBackup::restoreGivesTheSameRecordsAndBytes()
{
    const QString target = m_dir.filePath("restored");
    const CliRun restore =
        cli(m_dir.filePath("elsewhere"), {"restore", m_archive, "--data-dir", target});
    QVERIFY2(restore.status == 0, qPrintable(restore.err));
    QVERIFY(restore.out.startsWith("restored "));
    QCOMPARE(cli(target, {"records"}).out, m_records);
    QCOMPARE(cli(target, {"trash"}).out, m_trash);
    QCOMPARE(digests(target), digests(m_data));
    // The restored store is whole: SQLite's own check of the file.
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
    db.setDatabaseName(target + "/db_vexa.db");
    QVERIFY(db.open());
    QSqlQuery check(db);
    QVERIFY(check.exec("pragma integrity_check") && check.next());
    QCOMPARE(check.value(0).toString(), QString("ok"));
    check.finish();
    db.close();
    // The handle is cleared first, so removeDatabase finds no connection still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("check");
    // Nothing of the work left behind.
    for (const QString &name : entries(target))
        QVERIFY2(!name.startsWith(".vexa"), qPrintable(name));
}

void TestCliBackup::restoreRefuses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("cut off") << "truncated"
                             << "is damaged or cut off";
    QTest::newRow("a record file changed") << "changed"
                                           << "does not match its SHA-256 sum";
    QTest::newRow("newer schema") << "newer"
                                  << "was written by a newer version of this program";
    QTest::newRow("not an archive") << "text"
                                    << "is not a backup archive";
    QTest::newRow("another program's tar") << "foreign"
                                           << "is not a backup of this program";
}

void TestCliBackup::restoreRefuses()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    const QString work = m_dir.filePath("refused-" + kind);
    // Cleared first, so a repeated run starts from an empty work directory.
    QDir(work).removeRecursively();
    QVERIFY(QDir().mkpath(work + "/tree"));
    const QString bad = work + "/bad.tar";
    QFile original(m_archive);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    if (kind == "truncated" || kind == "text") {
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(kind == "text" ? QByteArray("these are not the records you are looking for\n")
                                 : bytes.left(bytes.size() / 2));
    } else {
        const QString tree = work + "/tree";
        QVERIFY(run("tar", {"-xf", m_archive}, tree));
        if (kind == "changed") {
            // The first record file in sorted order.
            const QStringList files = digests(m_data).keys();
            QFile record(tree + "/records/" + files.first());
            QVERIFY(record.open(QIODevice::ReadWrite));
            QByteArray content = record.readAll();
            // Flips the lowest bit of the middle byte: the size stays the same and only the
            // SHA-256 sum differs.
            content[content.size() / 2] = char(content.at(content.size() / 2) ^ 0x01);
            record.seek(0);
            record.write(content);
        } else if (kind == "newer") {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
                db.setDatabaseName(tree + "/db_vexa.db");
                QVERIFY(db.open());
                QVERIFY(QSqlQuery(db).exec("pragma user_version = 99"));
                db.close();
            }
            QSqlDatabase::removeDatabase("newer");
            // The manifest agrees: only the version is refused.
            QFile manifestFile(tree + "/manifest.json");
            QVERIFY(manifestFile.open(QIODevice::ReadOnly));
            QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
            manifestFile.close();
            QJsonArray files = manifest.value("files").toArray();
            QFile db(tree + "/db_vexa.db");
            QVERIFY(db.open(QIODevice::ReadOnly));
            const QByteArray data = db.readAll();
            // The size and sum of the changed store are written back into its manifest entry, so
            // the manifest agrees with the archive.
            for (int i = 0; i < files.size(); ++i) {
                QJsonObject member = files.at(i).toObject();
                if (member.value("name").toString() == "db_vexa.db") {
                    member["size"] = double(data.size());
                    member["sha256"] = QString::fromLatin1(
                        QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
                    files[i] = member;
                }
            }
            manifest["files"] = files;
            QVERIFY(manifestFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
            manifestFile.write(QJsonDocument(manifest).toJson());
        } else if (kind == "foreign") {
            // Without a manifest the tar is still valid but carries nothing that marks this
            // program's backup.
            QVERIFY(QFile::remove(tree + "/manifest.json"));
        }
        QStringList members = entries(tree);
        // Packed from inside the tree, so member names stay relative, as in a real backup.
        QVERIFY(run("tar", QStringList{"-cf", bad} + members, tree));
    }

    const QString target = work + "/target";
    const CliRun restore = cli(work + "/cli", {"restore", bad, "--data-dir", target});
    QCOMPARE(restore.status, 1);
    QVERIFY2(restore.err.startsWith("vexa-cli: nothing was restored: " + bad),
             qPrintable(restore.err));
    QVERIFY2(restore.err.contains(message), qPrintable(restore.err));
    // Exactly one line on stderr: the refusal alone.
    QCOMPARE(restore.err.count('\n'), 1);
    // Nothing written: the data directory (made by --data-dir) holds no store, no record
    // folder and nothing of the work.
    QStringList left = entries(target);
    // The log may exist; anything else would mean part of the restore was written.
    left.removeAll("VexaBrowser.log");
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

void TestCliBackup::restoreNeedsAnEmptyDataDirectory()
{
    const QMap<QString, QByteArray> before = digests(m_data);
    const CliRun restore = cli(m_data, {"restore", m_archive});
    QCOMPARE(restore.status, 1);
    QVERIFY2(restore.err.contains("already holds records"), qPrintable(restore.err));
    // The refused restore leaves every record file byte for byte as before.
    QCOMPARE(digests(m_data), before);
    QCOMPARE(cli(m_data, {"records"}).out, m_records);
}

void TestCliBackup::killedBackupLeavesNoArchive()
{
    // A backup killed at several points (SIGKILL) leaves the earlier archive as it was.
    QFile original(m_archive);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray earlier = original.readAll();
    original.close();
    // Delays in milliseconds before the kill; the backup may already have finished at the longer
    // ones.
    for (const int afterMs : {0, 20, 60, 150}) {
        QProcess backup;
        backup.setProcessEnvironment(CliRun::environment(m_dir.filePath("run")));
        backup.start(Cli, {"--data-dir", m_data, "backup", m_archive});
        QVERIFY(backup.waitForStarted());
        QTest::qWait(afterMs);
        // Only a running child: a pid of 0 would signal this whole process group.
        const qint64 pid = backup.processId();
        if (backup.state() == QProcess::Running && pid > 0)
            ::kill(pid_t(pid), SIGKILL);
        backup.waitForFinished();
        QFile now(m_archive);
        QVERIFY(now.open(QIODevice::ReadOnly));
        // Either untouched or, had it finished first, a complete new archive.
        const QByteArray bytes = now.readAll();
        if (bytes != earlier) {
            QByteArray listing;
            QVERIFY(run("tar", {"-tf", m_archive}, QString(), &listing));
            // The manifest is the last member of a finished archive, so ending with it shows the
            // new archive is complete.
            QVERIFY(listing.endsWith("manifest.json\n"));
        }
    }
    // No other archive appeared (a killed run may leave its unfinished temporary file).
    for (const QString &name : entries(m_dir.path()))
        QVERIFY2(!name.endsWith(".tar") || name == "backup.tar", qPrintable(name));
}

QTEST_GUILESS_MAIN(TestCliBackup)
#include "tst_cli_backup.moc"
