// The summary for the doctor of a person across two monitors, written by vexa-cli and read
// back as a reader would (pdftotext): each section's heading and figures, worked out by hand
// from the fixture below, the strip only for the ECG whose verdict is not normal, the line of
// an empty section and the page numbers.
#include "../cli/CliRun.h"
#include "../holter/HolterFileBuilder.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "records/WaveHeaders.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");

// Anna on SUM1 (blood pressure) and on SUM2 (blood pressure too), and SUM2's own records
// assigned to her:
//   SUM1 Anna  2026-03-02 08:00  140/90 pulse 70 (morning)
//   SUM2 Anna  2026-03-03 20:00  130/80 pulse 66 (evening)
//   SUM2 ECG   2026-03-02 09:00  heart rate 64, verdict 0 (regular)
//   SUM2 ECG   2026-03-03 09:00  heart rate 112, verdict bit 1 (not normal): strip shown
//   SUM2 night 2026-03-02 23:00  8 h, 12 drops (1.5 per hour), 750 s below 90 %,
//                                lowest 85, average 94
//   SUM2 Anna  2026-03-05 07:00  a Holter recording of 3 minutes: lowest, mean and highest
//                                heart rate 50, 71, 120, 7 PVCs, a pause in the second
//                                minute, irregular R-R in the third (1 of 3 minutes, 33 %)
bool fill(const QString &dataDir)
{
    DbOperator *store = DbOperator::instance();
    CheckUser anna;
    anna.setName(QStringLiteral("Anna Berger"));
    anna.setSex(1);
    anna.setBirthday(QDate(1961, 4, 2));
    anna.setIsEmpty(false);
    for (const char *sn : {"SUM1", "SUM2"}) {
        DeviceFileBlock device;
        device.hwMajor = 3;
        device.setSerialNumber(sn);
        anna.setUserid(QLatin1String(sn) + QStringLiteral("Anna"));
        if (!store->insertDevice(device) || !store->insertUsers(QLatin1String(sn), {anna}))
            return false;
    }
    const auto nibp = [](const char *time, int sys, int dia, int pr) {
        NibpRecord r;
        r.recordTime = RecordTime::fromText(QLatin1String(time));
        r.sys = qint16(sys);
        r.dia = qint8(dia);
        r.pr = qint8(pr);
        return r;
    };
    QVector<NibpRecord> first;
    first.append(nibp("20260302080000", 140, 90, 70));
    QVector<NibpRecord> second;
    second.append(nibp("20260303200000", 130, 80, 66));
    if (!store->insertNibp("SUM1", "SUM1Anna", first) ||
        !store->insertNibp("SUM2", "SUM2Anna", second))
        return false;

    QDir().mkpath(dataDir + "/SUM2");
    QVector<EcgRecord> ecgs;
    for (const auto &[time, hr, result] :
         {std::make_tuple("20260302090000", 64, 0), std::make_tuple("20260303090000", 112, 2)}) {
        EcgRecord r;
        r.recordTime = RecordTime::fromText(QLatin1String(time));
        r.way = 1;
        ecgs.append(r);
        EcgWaveHeader header;
        header.hr = quint16(hr);
        header.result = quint8(result);
        header.dataLength = 2 * 7500;
        QByteArray wave(reinterpret_cast<const char *>(&header), sizeof(header));
        for (int i = 0; i < 7500; ++i) {
            const qint16 v = qint16(600 * std::sin(i * 2 * M_PI / 200));
            wave.append(reinterpret_cast<const char *>(&v), sizeof(v));
        }
        QFile file(dataDir + "/SUM2/" + QLatin1String(time));
        if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size())
            return false;
    }
    SlmRecord night;
    night.recordTime = RecordTime::fromText(QStringLiteral("20260302230000"));
    night.totalTime = 8 * 3600;
    night.lowOxiCount = 12;
    night.lowOxiTime = 750;
    night.lowestOxi = 85;
    night.averageOxi = 94;
    QVector<SlmRecord> nights;
    nights.append(night);
    HolterFileBuilder holter = HolterFileBuilder::plainMinutes(3);
    holter.year = 2026;
    holter.month = 3;
    holter.day = 5;
    holter.hour = 7;
    holter.minHr = 50;
    holter.avgHr = 71;
    holter.maxHr = 120;
    holter.pvcCount = 7;
    holter.minutes[1].flags = 0x4000; // a pause over 3 s
    holter.minutes[2].flags = 0x800;  // irregular R-R
    const QByteArray holterBytes = holter.bytes();
    QFile holterFile(dataDir + "/SUM2/20260305070000");
    if (!holterFile.open(QIODevice::WriteOnly) ||
        holterFile.write(holterBytes) != holterBytes.size())
        return false;
    anna.setUserid(QStringLiteral("SUM2Anna"));
    return store->insertEcg("SUM2", ecgs) && store->insertSlm("SUM2", nights) &&
           store->insertHolter("SUM2", anna, QStringLiteral("20260305070000"), 180);
}

} // namespace

class TestSummary : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sectionsAndFigures();
    void periodWithoutRecordings();
    void german();
    void failures_data();
    void failures();

private:
    CliRun cli(const QStringList &args) const
    {
        return CliRun::run(m_dir.filePath("run"), Cli, QStringList{"--data-dir", dataDir()} + args);
    }
    QString dataDir() const { return m_dir.filePath("data"); }
    // The text of the summary of args written to name, one string per page.
    QStringList summary(const QString &name, const QStringList &args);

    QTemporaryDir m_dir;
};

void TestSummary::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    QVERIFY(DbOperator::instance()->openDatabase());
    QVERIFY(fill(dataDir()));
    DbOperator::instance()->closeDatabase();
    // People: 1 Anna of SUM1, 2 Anna of SUM2; one person with the records of SUM2.
    QCOMPARE(cli({"people", "link", "1", "SUM2Anna"}).status, 0);
    QCOMPARE(cli({"people", "assign", "1", "20260302090000SUM2", "20260303090000SUM2",
                  "20260302230000SUM2"})
                 .status,
             0);
}

QStringList TestSummary::summary(const QString &name, const QStringList &args)
{
    const QString path = m_dir.filePath(name);
    const CliRun run = cli(QStringList{"summary", "--pdf", path} + args);
    if (run.status != 0) {
        qWarning().noquote() << run.err;
        return {};
    }
    // The text as laid out on the page, so a table reads row by row.
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    p.waitForFinished(-1);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

void TestSummary::sectionsAndFigures()
{
    const QStringList pages = summary("anna.pdf", {"--person", "Anna Berger"});
    QVERIFY(!pages.isEmpty());
    const QString all = pages.join(' ');
    for (int i = 0; i < pages.size(); ++i) {
        QVERIFY2(pages.at(i).contains("Summary for the doctor"), qPrintable(pages.at(i)));
        QVERIFY(pages.at(i).contains("Anna Berger"));
        QVERIFY(pages.at(i).contains(QString("Page %1 of %2").arg(i + 1).arg(pages.size())));
    }
    // The person, the period and the monitors.
    QVERIFY2(all.contains("Sex: Female"), qPrintable(all));
    QVERIFY(all.contains("Monitors: Vexa Plus SUM1, Vexa Plus SUM2"));
    // Without --from and --to: from the first record to the last (locale's short form).
    QVERIFY(all.contains("Period: 3/2/26 to 3/5/26"));
    // Readings: two of each pressure, mean of 140 and 130, sample SD sqrt(50) = 7.1.
    QVERIFY(all.contains("Readings"));
    QVERIFY(all.contains("Systolic pressure mmHg 2 135.0 7.1 130 140"));
    QVERIFY(all.contains("Diastolic pressure mmHg 2 85.0 7.1 80 90"));
    QVERIFY(all.contains("Pulse rate /min 2 68.0 2.8 66 70"));
    // ECG recordings: both rows, the strip of the second only.
    QVERIFY(all.contains("ECG recordings"));
    QVERIFY(all.contains("64/min"));
    QVERIFY(all.contains("112/min"));
    QCOMPARE(all.count("25 mm/s, 10 mm/mV"), 1);
    // Nights: 8 h, 12 drops, 1.5 per hour, 12 min 30 s below 90 %.
    QVERIFY(all.contains("Nights"));
    QVERIFY(all.contains("08:00:00 12 00:12:30 1.5"));
    // Holter: 3 minutes, 50/71/120, 7 PVCs, 1 pause, irregular R-R in 1 of 3 minutes.
    QVERIFY(all.contains("Holter recordings Start Duration Lowest HR Mean HR Highest HR PVCs "
                         "Pauses Irregular R-R"));
    QVERIFY(all.contains("00:03:00 50/min 71/min 120/min 7 1 33%"));

    // Up to the day before the recording: one line says there is none.
    const QString before = summary("before.pdf", {"--person", "1", "--to", "2026-03-04"}).join(' ');
    QVERIFY(before.contains("Period: 3/2/26 to 3/4/26"));
    QVERIFY(before.contains("Holter recordings No Holter recordings in this period."));
    QVERIFY(before.contains("112/min"));
}

void TestSummary::periodWithoutRecordings()
{
    const QStringList pages =
        summary("empty.pdf", {"--person", "1", "--from", "2027-01-01", "--to", "2027-01-31"});
    QCOMPARE(pages.size(), 1);
    const QString all = pages.first();
    QVERIFY(all.contains("No readings in this period."));
    QVERIFY(all.contains("No ECG recordings in this period."));
    QVERIFY(all.contains("No nights in this period."));
    QVERIFY(all.contains("No Holter recordings in this period."));
    QVERIFY(all.contains("Page 1 of 1"));
}

void TestSummary::german()
{
    const QString config = QDir::homePath() + "/AppData/Local/VexaBrowser/config.ini";
    QDir().mkpath(QFileInfo(config).path());
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nlanguage=2\n");
    file.close();
    const QStringList pages = summary("anna-de.pdf", {"--person", "1", "--to", "2026-03-04"});
    QFile::remove(config);
    QVERIFY(!pages.isEmpty());
    const QString all = pages.join(' ');
    QVERIFY2(all.contains("Zusammenfassung f\u00fcr den Arzt"), qPrintable(all));
    QVERIFY(all.contains(QString("Seite 1 von %1").arg(pages.size())));
    QVERIFY(all.contains("Zeitraum: 02.03.26 bis 04.03.26"));
    QVERIFY(all.contains("Geschlecht: Weiblich"));
    QVERIFY(all.contains("EKG-Aufzeichnungen Zeit Art Herzfrequenz Befund"));
    QVERIFY(all.contains("Keine Holter-Aufzeichnungen in diesem Zeitraum."));
}

void TestSummary::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown person") << QStringList{"--person", "Zoe", "--pdf", "x.pdf"} << 1
                                    << "vexa-cli: There is no person Zoe.";
    QTest::newRow("no person") << QStringList{"--pdf", "x.pdf"} << 2
                               << "vexa-cli: --person P is required";
    QTest::newRow("no file") << QStringList{"--person", "1"} << 2
                             << "vexa-cli: --pdf FILE is required";
    QTest::newRow("days the wrong way round")
        << QStringList{"--person", "1",          "--from", "2026-03-05",
                       "--to",     "2026-03-01", "--pdf",  "x.pdf"}
        << 2 << "vexa-cli: --from is later than --to";
}

void TestSummary::failures()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    const CliRun run = cli(QStringList{"summary"} + args);
    QCOMPARE(run.status, status);
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    QVERIFY(!QFile::exists(m_dir.filePath("run/x.pdf")));
}

QTEST_GUILESS_MAIN(TestSummary)
#include "tst_summary.moc"
