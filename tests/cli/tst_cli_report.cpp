/*
 * Tests vexa-cli's report command from the outside. initTestCase writes one device, two persons
 * and records of several kinds straight into the store, with wave files beside them in the serial
 * number's folder. Each test then starts the program as a child process and judges its exit
 * status, stderr and the PDF or JPEG it writes. Records are named by flowid, the record time
 * followed by the serial number. Successful reports are read back as page texts; failures must
 * exit 1 with one stderr line and leave no file; usage errors must exit 2 and print the usage. One
 * test runs the program under a file size limit to mimic a full disk.
 */
#include "../reports/PdfText.h"
#include "../reports/SyntheticEcg.h"
#include "FileSizeLimit.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "records/WaveHeaders.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Used for the wave folder and flowid suffixes. The failures rows spell "VX77" out, so changing it
// here breaks them.
const QString Sn = QStringLiteral("VX77");

// status stays -1 only if nothing fills it.
struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Copies the header, sets dataOffset to 0 and dataLength to the sample bytes, then appends the
// samples in native byte order. A 3-sample wave gives dataLength 6.
template <typename Header> QByteArray waveFile(const Header &header, const QVector<qint16> &wave)
{
    Header h = header;
    h.dataOffset = 0;
    h.dataLength = quint32(wave.size() * 2);
    QByteArray bytes(reinterpret_cast<const char *>(&h), sizeof(h));
    bytes.append(reinterpret_cast<const char *>(wave.constData()), wave.size() * 2);
    return bytes;
}

// Parses 14-digit yyyyMMddHHmmss text.
RecordTime at(const char *text)
{
    return RecordTime::fromText(QLatin1String(text));
}

} // namespace

class TestCliReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pdfOfEachType_data();
    void pdfOfEachType();
    void jpgOfThreePages();
    void failures_data();
    void failures();
    void fullDiskKeepsEarlierFile_data();
    void fullDiskKeepsEarlierFile();
    void usageErrors_data();
    void usageErrors();
    void dataDirDoesNotChangeConfiguration();

private:
    Run cli(const QStringList &args) const;
    QProcessEnvironment cliEnvironment() const;
    void writeWave(const char *checktime, const QByteArray &bytes) const;
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    QTemporaryDir m_dir;
};

// Shared by cli() and the size-limited run, so both start the program with the same environment.
// The folder is created again on each call, which is harmless once it exists.
QProcessEnvironment TestCliReport::cliEnvironment() const
{
    // A runtime directory of our own keeps Qt's notes about a missing one off stderr.
    const QString runtime = m_dir.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    // Owner-only access, because Qt also complains about a runtime directory that others may read.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The offscreen platform lets the program draw pages without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Sanitizer builds: the suppression statistics would add lines to stderr.
    if (env.contains(QStringLiteral("LSAN_OPTIONS")))
        env.insert(QStringLiteral("LSAN_OPTIONS"), env.value(QStringLiteral("LSAN_OPTIONS")) +
                                                       QStringLiteral(":print_suppressions=0"));
    return env;
}

// Waits with no timeout; status is the child's exit code, and stdout and stderr are decoded as
// UTF-8.
Run TestCliReport::cli(const QStringList &args) const
{
    QProcess p;
    p.setProcessEnvironment(cliEnvironment());
    p.start(QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli"),
            QStringList{QStringLiteral("--data-dir"), dataDir()} + args);
    p.waitForFinished(-1);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// The wave file is named by the check time inside data/VX77, which is where the report looks next
// to the stored record.
void TestCliReport::writeWave(const char *checktime, const QByteArray &bytes) const
{
    QDir().mkpath(dataDir() + QLatin1Char('/') + Sn);
    QFile f(dataDir() + QLatin1Char('/') + Sn + QLatin1Char('/') + QLatin1String(checktime));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void TestCliReport::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    DbOperator *store = DbOperator::instance();
    QVERIFY(store->openDatabase());

    DeviceFileBlock device;
    device.hwMajor = 1;
    device.setSerialNumber(Sn.toLatin1());
    QVERIFY(store->insertDevice(device));

    // The plain person supplies the Daily Check's name and birth date. The extended one supplies
    // the Spot Check's patient ID and name.
    CheckUser plain;
    plain.setUserid(Sn + QStringLiteral("Ada"));
    plain.setName(QStringLiteral("Ada Stored"));
    plain.setBirthday(QDate(1960, 5, 6));
    CheckUser extended;
    extended.setUserid(Sn + QStringLiteral("P-9"));
    extended.setName(QStringLiteral("Ben Spot"));
    extended.setMedicalid(QStringLiteral("P-9"));
    extended.setIsXUser(1);
    QVERIFY(store->insertUsers(Sn, {plain, extended}));

    EcgWaveHeader ecgHeader;
    ecgHeader.hr = 72;
    ecgHeader.qrs = 92;
    ecgHeader.st = -5;
    ecgHeader.qt = 380;
    ecgHeader.qtc = 410;

    // Four ECG records share one header and one hour apart: 10:30:15 has a 78 s wave (three
    // pages), 11:30:15 a 10 s wave and an edited report person, 12:30:15 no wave file ("is
    // missing"), and 13:30:15 a damaged one.
    EcgRecord ecg;
    ecg.recordTime = at("20260105103015");
    ecg.way = 3;
    EcgRecord edited = ecg;
    edited.recordTime = at("20260105113015");
    EcgRecord noWave = ecg;
    noWave.recordTime = at("20260105123015");
    EcgRecord damaged = ecg;
    damaged.recordTime = at("20260105133015");
    QVector<EcgRecord> ecgs;
    ecgs << ecg << edited << noWave << damaged;
    QVERIFY(store->insertEcg(Sn, ecgs));
    writeWave("20260105103015", waveFile(ecgHeader, syntheticEcg(78)));
    writeWave("20260105113015", waveFile(ecgHeader, syntheticEcg(10)));
    // Ten zero bytes, which the report must refuse as damaged.
    writeWave("20260105133015", QByteArray(10, '\0'));
    // A report person stored under the second ECG's flowid; its name replaces the stored one on
    // that report ("Name: Edited Name").
    CheckUser reportUser;
    reportUser.setName(QStringLiteral("Edited Name"));
    QVERIFY(store->insertReportUser(DbOperator::flowid(QStringLiteral("20260105113015"), Sn),
                                    reportUser));

    DailyRecord daily;
    daily.recordTime = at("20260106080000");
    daily.SpO2 = 97;
    daily.PI = 42;
    // Attached to Ada; a PI of 42 appears on the report as "PI: 4.2".
    QVERIFY(store->insertDaily(Sn, plain.userid(), {daily}));
    writeWave("20260106080000", waveFile(ecgHeader, syntheticEcg(30)));

    SpotRecord spot;
    spot.recordTime = at("20260107080000");
    spot.checkFunc = 3; // ECG and SpO2 taken
    spot.HR = 66;
    spot.Oxi = 99;
    QVERIFY(store->insertSpot(Sn, extended.userid(), {spot}));
    writeWave("20260107080000", waveFile(ecgHeader, syntheticEcg(30)));

    // Stored without a person. The HeartCheck row's lead and finding lines come from this wave
    // header's mode and diagnosis.
    DailyTactisRecord tactis;
    tactis.recordTime = at("20260108080000");
    tactis.HR = 80;
    tactis.PR = 79;
    QVERIFY(store->insertDailyTactis(Sn, {tactis}));
    HeartCheckWaveHeader heartHeader;
    heartHeader.diagnosis = 9;
    heartHeader.mode = 2;
    writeWave("20260108080000", waveFile(heartHeader, syntheticEcg(30)));

    // An oximeter record with no wave file, which the failures row expects to be refused as
    // carrying no ECG.
    OxiRecord oxi;
    oxi.recordTime = at("20260109080000");
    QVERIFY(store->insertOxi(Sn, {oxi}));
}

// Every text in firstPage must appear on page 1, and no text in notOnLastPage may appear on the
// last page. Every report's last page must also show "Date:".
void TestCliReport::pdfOfEachType_data()
{
    QTest::addColumn<QString>("checktime");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("firstPage");
    QTest::addColumn<QStringList>("notOnLastPage");
    QTest::newRow("ECG Recorder, 78 s")
        << "20260105103015" << 3
        << QStringList{"Measuring Time: 10:30:15AM Jan 5, 2026", "ST: -0.05mV", "1/3"}
        << QStringList{};
    QTest::newRow("ECG Recorder with edited person")
        << "20260105113015" << 1 << QStringList{"Name: Edited Name"} << QStringList{};
    QTest::newRow("Daily Check") << "20260106080000" << 1
                                 << QStringList{"Name: Ada Stored", "Date of birth: May 6, 1960",
                                                "SpO2: 97%", "PI: 4.2"}
                                 << QStringList{};
    QTest::newRow("Spot Check") << "20260107080000" << 1
                                << QStringList{"Patient ID: P-9", "Name: Ben Spot", "HR: 66/min",
                                               "SpO2: 99%"}
                                << QStringList{};
    QTest::newRow("HeartCheck")
        << "20260108080000" << 1
        << QStringList{"HR: 80/min", "PR: 80/min", "ECG LEAD: MODE II",
                       "Fast heart rate, tachycardia; Suspected Premature Beat(PVC)"}
        << QStringList{"Physician:"};
}

void TestCliReport::pdfOfEachType()
{
    QFETCH(QString, checktime);
    QFETCH(int, pages);
    QFETCH(QStringList, firstPage);
    QFETCH(QStringList, notOnLastPage);
    // The file is named by check time, so the rows write separate files.
    const QString pdf = m_dir.filePath(checktime + QStringLiteral(".pdf"));
    const Run run = cli({QStringLiteral("report"), checktime + Sn, QStringLiteral("--pdf"), pdf});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // A successful report must also leave stderr empty.
    QVERIFY(run.err.isEmpty());
    const QStringList texts = pdfPageTexts(pdf);
    QCOMPARE(texts.size(), pages);
    for (const QString &text : firstPage)
        QVERIFY2(texts.first().contains(text), qPrintable(text + " not in " + texts.first()));
    for (const QString &text : notOnLastPage)
        QVERIFY(!texts.last().contains(text));
    QVERIFY(texts.last().contains(QLatin1String("Date:")));
}

void TestCliReport::jpgOfThreePages()
{
    const QString jpg = m_dir.filePath(QStringLiteral("three.jpg"));
    const Run run = cli({QStringLiteral("report"), QStringLiteral("20260105103015") + Sn,
                         QStringLiteral("--jpg"), jpg});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QImageReader reader(jpg);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // One JPEG holds the whole three-page report: 4485 = 3 × 1495.
    QCOMPARE(reader.size(), QSize(1050, 4485));
}

void TestCliReport::failures_data()
{
    QTest::addColumn<QString>("flowid");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("message");
    QTest::newRow("wave file missing") << "20260105123015VX77"
                                       << "a.pdf"
                                       << "is missing";
    QTest::newRow("wave file damaged") << "20260105133015VX77"
                                       << "b.pdf"
                                       << "is damaged";
    QTest::newRow("unknown record") << "20200101000000VX77"
                                    << "c.pdf"
                                    << "no record";
    QTest::newRow("record without ECG") << "20260109080000VX77"
                                        << "d.pdf"
                                        << "carries no ECG";
    QTest::newRow("malformed key") << "2026VX77"
                                   << "e.pdf"
                                   << "not a record key";
    // A serial number carrying "../" must be refused as a malformed key.
    QTest::newRow("serial number with a path") << "20260105103015../x"
                                               << "f.pdf"
                                               << "not a record key";
    // The two rows that cannot write put the file in a folder that does not exist under the
    // temporary directory.
    QTest::newRow("output not writable") << "20260105103015VX77"
                                         << "missing-dir/g.pdf"
                                         << "cannot write the PDF";
    QTest::newRow("image not writable") << "20260105103015VX77"
                                        << "missing-dir/h.jpg"
                                        << "cannot write the image";
}

void TestCliReport::failures()
{
    QFETCH(QString, flowid);
    QFETCH(QString, output);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(output);
    // The output option follows the file's extension.
    const QString option =
        output.endsWith(QLatin1String(".jpg")) ? QStringLiteral("--jpg") : QStringLiteral("--pdf");
    const Run run = cli({QStringLiteral("report"), flowid, option, path});
    QCOMPARE(run.status, 1);
    // One newline means exactly one line of error text.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A failed run must leave no file, not even a partial one.
    QVERIFY(!QFile::exists(path));
}

void TestCliReport::fullDiskKeepsEarlierFile_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("earlierFile");
    QTest::addColumn<QString>("message");
    QTest::newRow("pdf over an earlier file") << "--pdf"
                                              << "r.pdf" << true << "cannot write the PDF";
    QTest::newRow("pdf, new file") << "--pdf"
                                   << "r.pdf" << false << "cannot write the PDF";
    QTest::newRow("jpg over an earlier file") << "--jpg"
                                              << "r.jpg" << true << "cannot write the image";
}

void TestCliReport::fullDiskKeepsEarlierFile()
{
    // The disk fills while the three-page report is written: exit 1 with one line, and the
    // folder holds what it held before.
    QFETCH(QString, option);
    QFETCH(QString, fileName);
    QFETCH(bool, earlierFile);
    QFETCH(QString, message);
    // A folder per data tag, so each row's listing sees only its own files.
    const QString folder = m_dir.filePath(QStringLiteral("full-") + QTest::currentDataTag());
    const QByteArray earlier = earlierFile ? QByteArray("an earlier report\n") : QByteArray();
    const QString target = filesizelimit::prepareTarget(folder, fileName, earlier);

    const filesizelimit::Result run =
        filesizelimit::run(QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli"),
                           {QStringLiteral("--data-dir"), dataDir(), QStringLiteral("report"),
                            QStringLiteral("20260105103015") + Sn, option, target},
                           40000, cliEnvironment());
    // finished is false when the child did not run to its end.
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.count(QLatin1Char('\n')) == 1, qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // Hidden files are listed too, so any leftover temporary file beside the target fails the
    // comparison.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             earlierFile ? QStringList{fileName} : QStringList{});
    if (earlierFile)
        QCOMPARE(filesizelimit::readFile(target), earlier);
}

// Each row lacks a required part or gives one too many; every row must exit 2.
void TestCliReport::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    const QString flowid = QStringLiteral("20260105103015VX77");
    QTest::newRow("no flowid") << QStringList{"report", "--pdf", "x.pdf"};
    QTest::newRow("no output") << QStringList{"report", flowid};
    QTest::newRow("both outputs") << QStringList{"report", flowid,  "--pdf",
                                                 "x.pdf",  "--jpg", "x.jpg"};
    QTest::newRow("missing file name") << QStringList{"report", flowid, "--pdf"};
    QTest::newRow("unknown option") << QStringList{"report", flowid, "--png", "x.png"};
    QTest::newRow("two flowids") << QStringList{"report", flowid, flowid, "--pdf", "x.pdf"};
}

void TestCliReport::usageErrors()
{
    QFETCH(QStringList, args);
    const Run run = cli(args);
    QCOMPARE(run.status, 2);
    QVERIFY(run.err.contains(QLatin1String("report FLOWID (--pdf FILE | --jpg FILE)")));
    // x.pdf is relative, so it is looked for in the working directory the child inherits from this
    // process.
    QVERIFY(!QFile::exists(QStringLiteral("x.pdf")));
}

void TestCliReport::dataDirDoesNotChangeConfiguration()
{
    // The configuration is removed first so an earlier file cannot fail the check. If the run
    // writes none, there is nothing to check; if it does, the file must not mention the --data-dir
    // folder.
    const QString config =
        QDir::homePath() + QStringLiteral("/AppData/Local/VexaBrowser/config.ini");
    QFile::remove(config);
    const Run run = cli({QStringLiteral("report"), QStringLiteral("20260105113015") + Sn,
                         QStringLiteral("--pdf"), m_dir.filePath(QStringLiteral("cfg.pdf"))});
    QCOMPARE(run.status, 0);
    QFile f(config);
    if (f.open(QIODevice::ReadOnly))
        QVERIFY(!f.readAll().contains(dataDir().toUtf8()));
}

QTEST_MAIN(TestCliReport)
#include "tst_cli_report.moc"
