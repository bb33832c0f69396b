// vexa-cli people: two monitors of one family downloaded from simulated images, their
// persons listed, linked, unlinked and given records, and all of it kept by new downloads.
#include "CliRun.h"
#include "MonitorImageWriter.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kCli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");
const QDateTime kStart(QDate(2026, 3, 2), QTime(8, 0));

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
}

} // namespace

class TestCliPeople : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listLinkAssignAndDownloadAgain();
    void refusals_data();
    void refusals();

private:
    CliRun cli(const QStringList &args) const
    {
        return CliRun::run(m_dir.filePath("run"), kCli,
                           QStringList{"--data-dir", m_dir.filePath("data")} + args);
    }
    // Downloads monitor image name; its records are new or already stored.
    void download(const QString &name);

    QTemporaryDir m_dir;
    QString m_ecg;   // FAM1's ECG
    QString m_night; // FAM2's sleep record
    QString m_bp;    // Ben's blood pressure on FAM1
};

void TestCliPeople::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // FAM1, blood pressure and ECG of the house: Anna and Ben, two readings of Anna, one of
    // Ben, an ECG and an oximeter reading of nobody.
    MonitorImageWriter first(m_dir.filePath("FAM1"));
    first.writeDevice(3, "FAM1");
    first.addUser(1, "Anna");
    first.addUser(2, "Ben");
    first.addNibp(1, kStart);
    first.addNibp(1, kStart.addDays(1));
    m_bp = first.addNibp(2, kStart.addSecs(600)) + "FAM1";
    m_ecg = first.addEcg(kStart.addSecs(3600), false) + "FAM1";
    first.addOxi(kStart.addSecs(4000));
    // FAM2, the sleep monitor Anna also uses: Anna (same name and birth date), one reading
    // and a night.
    MonitorImageWriter second(m_dir.filePath("FAM2"));
    second.writeDevice(3, "FAM2");
    second.addUser(1, "Anna");
    second.addNibp(1, kStart.addDays(2));
    m_night = second.addSlm(kStart.addDays(2).addSecs(15 * 3600)) + "FAM2";
    download("FAM1");
    download("FAM2");
}

void TestCliPeople::download(const QString &name)
{
    const CliRun run = cli({"--simulate", m_dir.filePath(name), "download"});
    QVERIFY2(run.status == 0, qPrintable(run.err));
}

void TestCliPeople::listLinkAssignAndDownloadAgain()
{
    // Each monitor person is a person of their own: the second Anna is not linked unasked.
    CliRun run = cli({"people"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QString("1\tAnna\tFAM1Anna\t2\n"
                              "2\tBen\tFAM1Ben\t1\n"
                              "3\tAnna\tFAM2Anna\t1\n"));

    // Two people answer to "Anna": the number decides.
    run = cli({"people", "link", "Anna", "FAM2Anna"});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err, QString("vexa-cli: Several people are named Anna; give the person's "
                              "number.\n"));
    run = cli({"people", "link", "1", "FAM2Anna"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    // Now one Anna: her ECG and her night from the two monitors.
    run = cli({"people", "assign", "Anna", m_ecg, m_night});
    QCOMPARE(run.status, 0);
    const QString linked = "1\tAnna\tFAM1Anna,FAM2Anna\t5\n"
                           "2\tBen\tFAM1Ben\t1\n";
    QCOMPARE(cli({"people"}).out, linked);

    // New downloads of both monitors keep the links and the assignments.
    download("FAM1");
    download("FAM2");
    QCOMPARE(cli({"people"}).out, linked);

    // Unassigned and unlinked again: FAM2's Anna is a person of her own, with a new number.
    QCOMPARE(cli({"people", "unassign", m_night}).status, 0);
    QCOMPARE(cli({"people", "unlink", "Anna", "FAM2Anna"}).status, 0);
    QCOMPARE(cli({"people"}).out, QString("1\tAnna\tFAM1Anna\t3\n"
                                          "2\tBen\tFAM1Ben\t1\n"
                                          "4\tAnna\tFAM2Anna\t1\n"));
    QCOMPARE(cli({"people", "link", "1", "FAM2Anna"}).status, 0);
    QCOMPARE(cli({"people", "assign", "1", m_night}).status, 0);
    QCOMPARE(cli({"people"}).out, linked);

    // Her blood pressure across both monitors as one CSV table, oldest first; the ECG she
    // was given as the ECG table's one row.
    const QString csv = m_dir.filePath("anna.csv");
    QCOMPARE(cli({"export", "--type", "128", "--person", "Anna", "--csv", csv}).status, 0);
    QStringList rows = readLines(csv);
    QCOMPARE(rows.size(), 4);
    QVERIFY(rows.at(1).startsWith("2026-03-02T08:00:00,FAM1,"));
    QVERIFY(rows.at(2).startsWith("2026-03-03T08:00:00,FAM1,"));
    QVERIFY(rows.at(3).startsWith("2026-03-04T08:00:00,FAM2,"));
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY2(rows.at(i).contains(",Anna,"), qPrintable(rows.at(i)));
    QCOMPARE(cli({"export", "--type", "1", "--person", "1", "--csv", csv}).status, 0);
    rows = readLines(csv);
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows.at(1).startsWith("2026-03-02T09:00:00,FAM1,"));

    // Her ECG in the trash counts no more; restored, it is hers again.
    QCOMPARE(cli({"delete", m_ecg}).status, 0);
    QCOMPARE(cli({"people"}).out.section('\n', 0, 0), QString("1\tAnna\tFAM1Anna,FAM2Anna\t4"));
    QCOMPARE(cli({"trash", "--restore", m_ecg}).status, 0);
    QCOMPARE(cli({"people"}).out, linked);
}

void TestCliPeople::refusals_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown person")
        << QStringList{"link", "Zoe", "FAM1Ben"} << 1 << "There is no person Zoe.";
    QTest::newRow("unknown number")
        << QStringList{"assign", "99", "x"} << 1 << "There is no person 99.";
    QTest::newRow("unknown user id")
        << QStringList{"link", "2", "FAM9Zoe"} << 1 << "No monitor person has the user id FAM9Zoe.";
    QTest::newRow("unknown record") << QStringList{"assign", "2", "20990101000000FAM1"} << 1
                                    << "There is no record 20990101000000FAM1.";
    QTest::newRow("unassign unknown record") << QStringList{"unassign", "20990101000000FAM1"} << 1
                                             << "There is no record 20990101000000FAM1.";
    QTest::newRow("unknown action")
        << QStringList{"merge", "1", "2"} << 2 << "unknown people action merge";
    QTest::newRow("link without user id")
        << QStringList{"link", "1"} << 2 << "people link needs a person and user ids";
    QTest::newRow("unassign nothing")
        << QStringList{"unassign"} << 2 << "people unassign needs records";
}

void TestCliPeople::refusals()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString before = cli({"people"}).out;
    const CliRun run = cli(QStringList{"people"} + args);
    QCOMPARE(run.status, status);
    // A usage error goes on to name the command's usage on the same line.
    QVERIFY2(run.err.startsWith("vexa-cli: " + message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(cli({"people"}).out, before);
}

QTEST_GUILESS_MAIN(TestCliPeople)
#include "tst_cli_people.moc"
