/*
 * Runs the vexa-cli binary as a child process against a temporary data folder and checks the
 * sleep-report command's outputs, exit statuses and stderr lines. initTestCase must run first. It
 * points the shared ConfigHelper and DbOperator singletons at that folder, registers one device,
 * and stores two sleep records: one with a 2000-sample oximetry file and one without any file. It
 * also stores a report user name and one oximetry record. Every later test goes through cli() or
 * filesizelimit::run with the same --data-dir, repeats one command per output option, and compares
 * status, stderr and the files left behind.
 */
#include "../reports/PdfText.h"
#include "CliRun.h"
#include "FileSizeLimit.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// Serial number shared by every stored record; each record key is a 14-digit start time followed
// by it.
const QString Sn = QStringLiteral("SL42");
const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");

// Returns an empty array when the file cannot be opened, so a missing output never equals expected
// content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// vexa-cli sleep-report: the sleep report of a stored record as PDF, JPG or CSV.
class TestCliSleep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eachOutput_data();
    void eachOutput();
    void failures_data();
    void failures();
    void usageErrors_data();
    void usageErrors();
    void unusableOximetryFileFailsEveryOutput_data();
    void unusableOximetryFileFailsEveryOutput();
    void outputFailuresSayWhy_data();
    void outputFailuresSayWhy();
    void diskFullMidWriteKeepsTheEarlierFile_data();
    void diskFullMidWriteKeepsTheEarlierFile();

private:
    // Puts --data-dir ahead of the given arguments so the child reads the store filled in
    // initTestCase; the "run" subfolder is passed as CliRun::run's first argument.
    CliRun cli(const QStringList &args) const;
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    QString out(const QString &name) const { return m_dir.filePath(QStringLiteral("out/") + name); }

    // Holds data/ (the store), out/ (report targets) and the per-option folders of the disk-full
    // test.
    QTemporaryDir m_dir;
};

CliRun TestCliSleep::cli(const QStringList &args) const
{
    return CliRun::run(m_dir.filePath(QStringLiteral("run")), Cli,
                       QStringList{QStringLiteral("--data-dir"), dataDir()} + args);
}

void TestCliSleep::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
    // Points the shared configuration at dataDir() before the database is opened, matching the
    // --data-dir that cli() gives the child.
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    DbOperator *store = DbOperator::instance();
    QVERIFY(store->openDatabase());
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(Sn.toLatin1());
    QVERIFY(store->insertDevice(device));

    // 2026-01-05 22:30:15, 2000 samples; 2026-01-06 22:00:00 without its oximetry file.
    SlmRecord night;
    night.recordTime = RecordTime::fromText(QStringLiteral("20260105223015"));
    night.totalTime = 3725;
    night.lowOxiCount = 3;
    night.lowOxiTime = 125;
    night.averageOxi = 67;
    night.lowestOxi = 66;
    // Copies every statistic of night and changes only the start time; no file is written for it,
    // which the "oximetry file missing" row of failures_data relies on.
    SlmRecord lost = night;
    lost.recordTime = RecordTime::fromText(QStringLiteral("20260106220000"));
    QVector<SlmRecord> records;
    records << night << lost;
    QVERIFY(store->insertSlm(Sn, records));
    // Each sample is two bytes, SpO2 then pulse rate, as the CSV rows show: 94,58 everywhere
    // except sample 1, whose SpO2 byte is 255.
    QByteArray samples;
    for (int i = 0; i < 2000; ++i)
        samples.append(char(i == 1 ? 255 : 94)).append(char(58));
    QVERIFY(QDir().mkpath(dataDir() + QLatin1Char('/') + Sn));
    // The oximetry file is named by the record's start time, inside a folder named by the serial
    // number.
    QFile file(dataDir() + QLatin1Char('/') + Sn + QStringLiteral("/20260105223015"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(samples);
    file.close();

    CheckUser edited;
    edited.setName(QStringLiteral("Night Owl"));
    // Keyed by the full record key; the PDF shows it as "Name: Night Owl".
    QVERIFY(store->insertReportUser(QStringLiteral("20260105223015") + Sn, edited));

    OxiRecord oxi;
    oxi.recordTime = RecordTime::fromText(QStringLiteral("20260109080000"));
    // An oximetry record, not a sleep record, which failures_data uses for the "is not a sleep
    // record" error.
    QVERIFY(store->insertOxi(Sn, {oxi}));
}

void TestCliSleep::eachOutput_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("pdf") << "--pdf";
    QTest::newRow("jpg") << "--jpg";
    QTest::newRow("csv") << "--csv";
}

void TestCliSleep::eachOutput()
{
    QFETCH(QString, option);
    // The extension is the option without its dashes, e.g. --csv writes out/night.csv.
    const QString path = out(QStringLiteral("night.") + option.mid(2));
    const CliRun run =
        cli({QStringLiteral("sleep-report"), QStringLiteral("20260105223015") + Sn, option, path});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // A successful run writes nothing at all to stderr.
    QVERIFY(run.err.isEmpty());
    if (option == QLatin1String("--pdf")) {
        const QStringList pages = pdfPageTexts(path);
        QCOMPARE(pages.size(), 1);
        // The figures come from the stored record: totalTime 3725 s = 1 h 2 min 5 s, lowOxiTime
        // 125 s = 00:02:05, lowOxiCount 3 drops, averageOxi 67.
        for (const char *text :
             {"Name: Night Owl", "Measuring Time: 10:30:15PM Jan 5, 2026",
              "Total Duration: 01:02:05", "<90% Statistics: 3 drops, Total time: 00:02:05",
              "Average: 67% Lowest: --"}) {
            QVERIFY2(pages.first().contains(QLatin1String(text)),
                     qPrintable(QLatin1String(text) + " not in " + pages.first()));
        }
    } else if (option == QLatin1String("--jpg")) {
        QCOMPARE(QImageReader(path).size(), QSize(1050, 1485));
    } else {
        const QList<QByteArray> lines = readAll(path).split('\n');
        QCOMPARE(lines.size(), 2 + 2000 + 1); // the last line ends with "\n"
        // Every row, headers included, ends with a trailing comma.
        QCOMPARE(lines.at(0), QByteArray("Start time,\"10:30:15PM Jan 5, 2026\","));
        QCOMPARE(lines.at(1), QByteArray("Time,Spo2,PR,"));
        QCOMPARE(lines.at(2), QByteArray("\"10:30:15PM Jan 5, 2026\",94,58,"));
        // Samples are two seconds apart: sample 1 lies 2 s after the start and shows the raw 255
        // byte unchanged.
        QCOMPARE(lines.at(3), QByteArray("\"10:30:17PM Jan 5, 2026\",255,58,"));
        // Sample 1999: 3998 s = 1:06:38 later.
        QCOMPARE(lines.at(2001), QByteArray("\"11:36:53PM Jan 5, 2026\",94,58,"));
    }
}

void TestCliSleep::failures_data()
{
    QTest::addColumn<QString>("flowid");
    QTest::addColumn<QString>("message");
    // Each row pairs a record key with a substring expected in the single stderr line.
    QTest::newRow("oximetry file missing") << "20260106220000SL42"
                                           << "the oximetry file of record 20260106220000SL42 "
                                              "cannot be used: cannot read";
    QTest::newRow("unknown record") << "20200101000000SL42"
                                    << "no record";
    QTest::newRow("not a sleep record") << "20260109080000SL42"
                                        << "is not a sleep record";
    // Too short to be a 14-digit time followed by a serial number.
    QTest::newRow("malformed key") << "2026SL42"
                                   << "not a record key";
}

void TestCliSleep::failures()
{
    QFETCH(QString, flowid);
    QFETCH(QString, message);
    const QString path = out(QStringLiteral("failed.csv"));
    const CliRun run = cli({QStringLiteral("sleep-report"), flowid, QStringLiteral("--csv"), path});
    QCOMPARE(run.status, 1);
    // Exactly one newline: the error is reported as a single line.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A failed report must not leave even a partial output file.
    QVERIFY(!QFile::exists(path));
}

void TestCliSleep::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    const QString flowid = QStringLiteral("20260105223015SL42");
    // Each row is a usage error, exit status 2 with the usage text, unlike the status 1 failures
    // above.
    QTest::newRow("no output") << QStringList{flowid};
    QTest::newRow("two outputs") << QStringList{flowid, "--pdf", "a.pdf", "--csv", "a.csv"};
    QTest::newRow("no flowid") << QStringList{"--pdf", "a.pdf"};
    QTest::newRow("unknown option") << QStringList{flowid, "--png", "a.png"};
    // An empty output name counts as a usage error, not as a write failure.
    QTest::newRow("empty file name") << QStringList{flowid, "--csv", ""};
}

void TestCliSleep::usageErrors()
{
    QFETCH(QStringList, args);
    const CliRun run = cli(QStringList{QStringLiteral("sleep-report")} + args);
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains(QLatin1String("sleep-report FLOWID")));
}

void TestCliSleep::unusableOximetryFileFailsEveryOutput_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("why"); // after "<file> "
    // Both kinds of damage are tried with every output option.
    for (const char *option : {"--pdf", "--jpg", "--csv"}) {
        // 2^31 bytes: one more than the link can report for a monitor file.
        QTest::addRow("larger than any monitor file, %s", option)
            << "oversized" << option << "is not a monitor file: it holds 2147483648 bytes";
        // A file that is there but cannot be read: a folder in its place.
        QTest::addRow("unreadable, %s", option) << "folder" << option << "";
    }
}

void TestCliSleep::unusableOximetryFileFailsEveryOutput()
{
    QFETCH(QString, damage);
    QFETCH(QString, option);
    QFETCH(QString, why);
    DbOperator *store = DbOperator::instance();
    SlmRecord night;
    night.recordTime = RecordTime::fromText(QStringLiteral("20260110220000"));
    night.totalTime = 3600;
    // Each row stores its own sleep record at a start time not used by initTestCase.
    QVERIFY(store->insertSlm(Sn, {night}));
    const QString file = dataDir() + QLatin1Char('/') + Sn + QStringLiteral("/20260110220000");
    // Clears whatever an earlier row left at that path, a file or a folder, before this row's
    // damage is made.
    QFile::remove(file);
    QDir(file).removeRecursively();
    if (damage == QLatin1String("oversized")) {
        QFile sparse(file);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // Grows the empty file to 2^31 = 2147483648 bytes without writing any content.
        QVERIFY(sparse.resize(qint64(1) << 31));
    } else
        QVERIFY(QDir().mkpath(file));
    // Removes the damage even when a check below fails, so later rows start from an empty path.
    const auto cleanup = qScopeGuard([&] {
        QFile::remove(file);
        QDir(file).removeRecursively();
    });

    const QString path = out(QStringLiteral("unusable.") + option.mid(2));
    const CliRun run =
        cli({QStringLiteral("sleep-report"), QStringLiteral("20260110220000") + Sn, option, path});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    const QString prefix = QStringLiteral("vexa-cli: the oximetry file of record 20260110220000") +
                           Sn + QStringLiteral(" cannot be used: ");
    QVERIFY2(run.err.startsWith(prefix), qPrintable(run.err));
    if (!why.isEmpty())
        QVERIFY2(run.err.startsWith(prefix + file + QLatin1Char(' ') + why), qPrintable(run.err));
    else // the system's words after the file's name
        QVERIFY2(run.err.startsWith(prefix + QStringLiteral("cannot read ") + file +
                                    QStringLiteral(": ")) &&
                     run.err.size() > prefix.size() + file.size() + 16,
                 qPrintable(run.err));
    QVERIFY(!QFile::exists(path));
}

void TestCliSleep::outputFailuresSayWhy_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("target");
    // A folder cannot be opened as a file, and plain/night needs a folder where a regular file
    // stands.
    for (const char *option : {"--pdf", "--jpg", "--csv"}) {
        QTest::addRow("a folder, %s", option) << option << "folder";
        QTest::addRow("below a regular file, %s", option) << option << "plain/night";
    }
}

void TestCliSleep::outputFailuresSayWhy()
{
    QFETCH(QString, option);
    QFETCH(QString, target);
    // Repeated on every row: mkpath and the truncating open both succeed when the folder or file
    // already exists.
    QVERIFY(QDir().mkpath(out(QStringLiteral("folder"))));
    {
        QFile plain(out(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    const QString path = out(target);
    const CliRun run =
        cli({QStringLiteral("sleep-report"), QStringLiteral("20260105223015") + Sn, option, path});
    QCOMPARE(run.status, 1);
    // "cannot write <path>: <cause>", the cause in the file system's words.
    const QString prefix = QStringLiteral("vexa-cli: cannot write ") + path + QStringLiteral(": ");
    QVERIFY2(run.err.startsWith(prefix), qPrintable(run.err));
    // At least four characters of cause must follow the prefix once surrounding whitespace is
    // trimmed.
    QVERIFY2(run.err.trimmed().size() > prefix.size() + 3, qPrintable(run.err));
    // The folder named as output must still be a folder after the failed run.
    QVERIFY(QFileInfo(out(QStringLiteral("folder"))).isDir());
}

void TestCliSleep::diskFullMidWriteKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("pdf") << "--pdf";
    QTest::newRow("jpg") << "--jpg";
    QTest::newRow("csv") << "--csv";
}

void TestCliSleep::diskFullMidWriteKeepsTheEarlierFile()
{
    QFETCH(QString, option);
    // One folder per option, so the listing at the end sees only this row's files.
    const QString folder = m_dir.filePath(QStringLiteral("full-") + option.mid(2));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/night.") + option.mid(2);
    {
        // A previous report at the target; the failed write must leave its content as it was.
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier report");
    }
    // Every output of this record is larger than 16 KiB.
    const QStringList args{
        QStringLiteral("--data-dir"),          dataDir(), QStringLiteral("sleep-report"),
        QStringLiteral("20260105223015") + Sn, option,    path};
    // The child runs under a 16 KiB file size limit, with the environment CliRun builds for the
    // "run" folder.
    const filesizelimit::Result run = filesizelimit::run(
        Cli, args, 16 * 1024, CliRun::environment(m_dir.filePath(QStringLiteral("run"))));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    // The cause in the system's own words (EFBIG), after the file's name.
    QVERIFY2(run.err.contains(QStringLiteral("cannot write ") + path + QStringLiteral(": ")),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(qt_error_string(EFBIG)), qPrintable(run.err));
    QCOMPARE(readAll(path), QByteArray("earlier report"));
    // Only the target is listed, hidden files included, so no temporary or partial file remains
    // beside it.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{path.section('/', -1)});
}

QTEST_MAIN(TestCliSleep)
#include "tst_cli_sleep.moc"
