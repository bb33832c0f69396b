/*
 * Generates a simulated monitor image with vexa-monitor-gen, downloads it into a temporary store
 * through vexa-cli, and then drives delete, trash, restore, export and repeated downloads as child
 * processes, checking the record list after each step. Every call goes through cli(), which adds
 * --data-dir and, on the server run, the --store URI. usageAndUnknownKeys needs the store
 * unchanged and the trash empty after each row. deleteRestoreAndRedownload runs its steps in a
 * fixed order, each relying on the trash state the one before left. Checks on files are made only
 * on the SQLite run, where m_store is empty.
 */
#include "CliRun.h"
#include "PgCluster.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// vexa-cli delete, trash and download with deleted records, on the SQLite file and (when run
// as test_cli_trash_postgres) on a private PostgreSQL server: a record in the trash stays
// there when downloaded again, one deleted for good stays out unless --include-deleted.
namespace {

const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");
const QString Gen = QStringLiteral(VEXA_BINARY_DIR "/tools/vexa-monitor-gen");
const QString Sn = QStringLiteral("TRASH1");

// Hex SHA-256 of the whole file; an empty array when it cannot be opened, which the test reads as
// "no file".
QByteArray sha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
}

// The flowids of `records` output (first field of each line).
QStringList keysOf(const QString &lines)
{
    QStringList keys;
    // Skipping empty parts drops the piece after the final newline, so empty output gives an empty
    // list.
    for (const QString &line : lines.split('\n', Qt::SkipEmptyParts))
        keys.append(line.section('\t', 0, 0));
    return keys;
}

} // namespace

class TestCliTrash : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void usageAndUnknownKeys_data();
    void usageAndUnknownKeys();
    void deleteRestoreAndRedownload();

private:
    CliRun cli(const QStringList &args);
    QStringList records();
    // Where the SQLite run keeps a record's file: data/<serial>/<14-digit time>.
    QString filePath(const QString &checktime) const { return m_data + "/" + Sn + "/" + checktime; }

    QTemporaryDir m_dir;
    QString m_image;
    QString m_data;
    QStringList m_store; // --store URI on the server run
    // Started only when VEXA_TEST_STORE is "postgres".
    PgCluster m_server;
};

CliRun TestCliTrash::cli(const QStringList &args)
{
    return CliRun::run(m_dir.filePath("run"), Cli,
                       QStringList{"--data-dir", m_data} + m_store + args);
}

// Keys of every record of the serial; a failing run logs its stderr and still returns whatever
// keys were printed.
QStringList TestCliTrash::records()
{
    const CliRun run = cli({"records", "--sn", Sn});
    if (run.status != 0)
        qWarning("%s", qPrintable(run.err));
    return keysOf(run.out);
}

void TestCliTrash::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_image = m_dir.filePath("image");
    m_data = m_dir.filePath("data");
    QProcess gen;
    // 14 days with 5-minute holter recordings and a fixed seed, so each run gets the same image.
    gen.start(Gen, {m_image, "--model", "3", "--sn", Sn, "--days", "14", "--holter-minutes", "5",
                    "--seed", "11"});
    // Allows the generator up to 300000 ms = 5 minutes.
    QVERIFY(gen.waitForFinished(300000));
    QCOMPARE(gen.exitCode(), 0);
    // The store is chosen before the first download, so on the server run the initial records go
    // to the server.
    if (qgetenv("VEXA_TEST_STORE") == "postgres") {
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
        QVERIFY(m_server.createDatabase("trash"));
        m_store = QStringList{QStringLiteral("--store"), m_server.uri("trash")};
    }
    const CliRun download = cli({"--simulate", m_image, "download"});
    QVERIFY2(download.status == 0, qPrintable(download.err));
}

void TestCliTrash::usageAndUnknownKeys_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // Status 2 marks a usage error and 1 a key that matches nothing; either way the store must
    // stay as it was.
    QTest::newRow("delete nothing") << QStringList{"delete"} << 2 << "no FLOWID given";
    QTest::newRow("delete unknown") << QStringList{"delete", "20990101000000" + Sn} << 1
                                    << "no stored record 20990101000000TRASH1; nothing was deleted";
    QTest::newRow("restore nothing")
        << QStringList{"trash", "--restore"} << 2 << "--restore needs a FLOWID";
    QTest::newRow("restore unknown")
        << QStringList{"trash", "--restore", "20990101000000" + Sn} << 1
        << "not in the trash: 20990101000000TRASH1; nothing was restored";
    QTest::newRow("older than zero") << QStringList{"trash", "--empty", "--older-than", "0"} << 2
                                     << "--older-than needs a number of days (1 or more)";
    QTest::newRow("unknown option")
        << QStringList{"trash", "--purge"} << 2 << "unknown option --purge";
}

void TestCliTrash::usageAndUnknownKeys()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QStringList before = records();
    const CliRun run = cli(args);
    QCOMPARE(run.status, status);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("vexa-cli: " + message), qPrintable(run.err));
    QCOMPARE(records(), before);
    // Nothing may have reached the trash either; an empty trash prints nothing.
    QCOMPARE(cli({"trash"}).out, QString());
}

void TestCliTrash::deleteRestoreAndRedownload()
{
    const QStringList all = records();
    // ECG Recorder records (type 1) with their wave files.
    QStringList ecg;
    for (const QString &line :
         cli({"records", "--sn", Sn, "--type", "1"}).out.split('\n', Qt::SkipEmptyParts))
        ecg.append(line.section('\t', 0, 0));
    QVERIFY2(ecg.size() >= 3, qPrintable(ecg.join(',')));
    // Entries 1 and 2 are used, leaving the first record of this type alone.
    const QString trashed = ecg.at(1);
    const QString forgotten = ecg.at(2);
    // A key's first 14 characters are its start time, which also names its file.
    const auto timeOf = [](const QString &key) { return key.left(14); };
    const bool sqlite = m_store.isEmpty();
    QByteArray forgottenWave;
    if (sqlite) {
        forgottenWave = sha256(filePath(timeOf(forgotten)));
        QVERIFY(!forgottenWave.isEmpty());
        QVERIFY(!sha256(filePath(timeOf(trashed))).isEmpty());
    }
    // Hashed on both runs but compared only on the SQLite run.
    const QByteArray trashedWave = sha256(filePath(timeOf(trashed)));

    // Both into the trash as one deletion: gone from records and every output.
    CliRun run = cli({"delete", trashed, forgotten});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("2 records moved into the trash\n"));
    QStringList expected = all;
    expected.removeAll(trashed);
    expected.removeAll(forgotten);
    QCOMPARE(records(), expected);
    const QString edf = m_dir.filePath("out.edf");
    // A record in the trash cannot be exported, and no EDF is left behind.
    run = cli({"export", trashed, "--edf", edf});
    QCOMPARE(run.status, 1);
    QVERIFY(!QFile::exists(edf));
    run = cli({"trash"});
    QCOMPARE(run.status, 0);
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines) {
        const QStringList fields = line.split('\t');
        // Six tab-separated fields: key, serial, type 1, the key's start time, a field left
        // unchecked, and an ISO time ending in Z.
        QCOMPARE(fields.size(), 6);
        QVERIFY(fields.at(0) == trashed || fields.at(0) == forgotten);
        QCOMPARE(fields.at(1), Sn);
        QCOMPARE(fields.at(2), QString("1"));
        QCOMPARE(fields.at(3), fields.at(0).left(14));
        QVERIFY2(QDateTime::fromString(fields.at(5), Qt::ISODate).isValid(), qPrintable(line));
        QVERIFY(fields.at(5).endsWith('Z'));
    }

    // One of them deleted for good: nothing of it is left but its key.
    QCOMPARE(cli({"trash", "--restore", trashed}).status, 0);
    // Both were trashed moments ago, so neither is older than one day.
    QCOMPARE(cli({"trash", "--empty", "--older-than", "1"}).out,
             QString("0 records deleted for good\n"));
    run = cli({"trash", "--empty"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("1 record deleted for good\n"));
    if (sqlite) {
        // Neither the record's file nor a .wav beside it may remain.
        for (const char *suffix : {"", ".wav"})
            QVERIFY(!QFile::exists(filePath(timeOf(forgotten) + suffix)));
    }
    // trashed goes back into the trash, alone this time.
    QCOMPARE(cli({"delete", trashed}).status, 0);
    QCOMPARE(keysOf(cli({"trash"}).out), QStringList{trashed});

    // A new download: the trashed record stays in the trash with its file untouched, the one
    // deleted for good stays out (rows and file).
    run = cli({"--simulate", m_image, "download"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(records(), expected);
    QCOMPARE(keysOf(cli({"trash"}).out), QStringList{trashed});
    if (sqlite) {
        QVERIFY(!QFile::exists(filePath(timeOf(forgotten))));
        QCOMPARE(sha256(filePath(timeOf(trashed))), trashedWave);
    }
    // The record deleted for good cannot be exported.
    QCOMPARE(cli({"export", forgotten, "--edf", edf}).status, 1);

    // Asked for: the record deleted for good comes back, with its wave; the trash stays.
    run = cli({"--simulate", m_image, "download", "--include-deleted"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    expected = all;
    expected.removeAll(trashed);
    QCOMPARE(records(), expected);
    QCOMPARE(keysOf(cli({"trash"}).out), QStringList{trashed});
    if (sqlite)
        QCOMPARE(sha256(filePath(timeOf(forgotten))), forgottenWave);
    run = cli({"export", forgotten, "--edf", edf});
    QVERIFY2(run.status == 0, qPrintable(run.err));

    // Restored from the trash: every record is back, in the same order.
    QCOMPARE(cli({"trash", "--restore", trashed}).out, QString("1 record restored\n"));
    // Compared as ordered lists, so restored records must come back in their original places.
    QCOMPARE(records(), all);
    QCOMPARE(cli({"trash"}).out, QString());
    QCOMPARE(cli({"export", trashed, "--edf", edf}).status, 0);
}

QTEST_GUILESS_MAIN(TestCliTrash)
#include "tst_cli_trash.moc"
