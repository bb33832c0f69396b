/*
 * Seeds a fresh data folder for each zone row through the store in this process, then starts
 * vexa-cli as a child process against it and reads back each file it writes. Each row first sets
 * the C library's zone through TZ and tzset, then stores one device, one person, four
 * blood-pressure readings and a Daily Check. The Daily Check's wave file lies in the serial
 * number's folder, named by its record time. The database is closed before the first run, and the
 * checks then pass through trends, the record CSV, FHIR, EDF+ and the PDF report in turn.
 */
#include "../reports/PdfText.h"
#include "CliRun.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "records/WaveHeaders.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <edflib.h>

namespace {

const QString Sn = QStringLiteral("DST1");
const QString Ann = QStringLiteral("DST1ann");
const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");

// Builds a wave file as the raw bytes of the header struct followed by 2500 native-order 16-bit
// samples. The samples form a sawtooth that repeats every 50 samples: i = 0 gives -250, i = 49
// gives 240 and i = 50 gives -250 again.
QByteArray ecgWave()
{
    EcgWaveHeader h;
    h.hr = 72;
    h.qrs = 90;
    h.qt = 380;
    h.qtc = 410;
    // Byte count, not sample count: two bytes for each of the 2500 samples, 5000 in all.
    h.dataLength = 2 * 2500;
    QByteArray bytes(reinterpret_cast<const char *>(&h), sizeof(h));
    for (int i = 0; i < 2500; ++i) {
        const qint16 v = qint16((i % 50) * 10 - 250);
        bytes.append(reinterpret_cast<const char *>(&v), 2);
    }
    return bytes;
}

// Returns an empty list when the file cannot be opened. Splitting on CRLF with empty parts skipped
// keeps a trailing line break from adding an empty last line, so index 1 is the first row after
// the header.
QStringList csvLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

// Readings recorded in the hour the clocks skip and in the hour they repeat (monitors keep
// wall-clock time without daylight saving), under POSIX zone rules: no output loses them.
// Trends count them on their recorded day, the CSV and the report show the recorded time, the
// EDF+ file starts at it, and FHIR gives the offset in force before the change for the
// skipped hour and the first (summer) offset for the repeated one.
class TestCliRecordedTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vexa::initCoreResources(); }
    void noReadingIsLost_data();
    void noReadingIsLost();
};

void TestCliRecordedTime::noReadingIsLost_data()
{
    // POSIX rule strings carry their own transition rules, so the rows need no zone database entry
    // of those names.
    QTest::addColumn<QByteArray>("zone");
    // Recorded times: the day before the spring change at 23:30, a time in the skipped hour,
    // a time in the repeated hour, and the day after the autumn change at 12:00.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("skippedFhir");
    QTest::addColumn<QString>("repeatedFhir");

    QTest::newRow("Europe/Berlin") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << "20260328233000"
                                   << "20260329023000"
                                   << "20261025023000"
                                   << "20261026120000"
                                   << "2026-03-29T02:30:00+01:00"
                                   << "2026-10-25T02:30:00+02:00";
    // Clocks change at midnight: 00:00-00:59 on 2026-03-29 does not exist, 23:00-23:59 on
    // 2026-10-24 comes twice.
    QTest::newRow("Asia/Beirut") << QByteArray("EET-2EEST,M3.5.0/0,M10.5.0/0") << "20260328233000"
                                 << "20260329003000"
                                 << "20261024233000"
                                 << "20261025120000"
                                 << "2026-03-29T00:30:00+02:00"
                                 << "2026-10-24T23:30:00+03:00";
}

void TestCliRecordedTime::noReadingIsLost()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, before);
    QFETCH(QString, skipped);
    QFETCH(QString, repeated);
    QFETCH(QString, after);
    QFETCH(QString, skippedFhir);
    QFETCH(QString, repeatedFhir);

    // tzset makes this process's C time functions follow the new TZ. It runs before any record
    // time is stored, so every conversion below uses this row's rules.
    qputenv("TZ", zone);
    tzset();
    // A directory per row, so the second zone starts from an empty store; the store singleton is
    // pointed at it and reopened, since the previous row closed it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString data = dir.filePath(QStringLiteral("data"));
    ConfigHelper::instance()->setDataDirOverride(data);
    DbOperator *store = DbOperator::instance();
    QVERIFY(store->openDatabase());

    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(Sn.toLatin1());
    QVERIFY(store->insertDevice(device));
    CheckUser ann;
    ann.setUserid(Ann);
    ann.setName(QStringLiteral("Ann"));
    ann.setIsEmpty(false);
    QVERIFY(store->insertUsers(Sn, {ann}));
    QVector<NibpRecord> pressures;
    int systolic = 120;
    // Systolic values 120 to 123 follow the order before, skipped, repeated, after.
    for (const QString &time : {before, skipped, repeated, after}) {
        NibpRecord r;
        r.recordTime = RecordTime::fromText(time);
        r.sys = qint16(systolic++);
        r.dia = 80;
        r.pr = 70;
        pressures.append(r);
    }
    QVERIFY(store->insertNibp(Sn, Ann, pressures));
    // A minute later: a record key is its time and the serial number.
    const QString ecgTime = skipped.left(10) + QStringLiteral("3100");
    DailyRecord daily;
    daily.recordTime = RecordTime::fromText(ecgTime);
    daily.SpO2 = 97;
    daily.PI = 20;
    QVERIFY(store->insertDaily(Sn, Ann, {daily}));
    // The wave file goes to data/DST1/<ecgTime>, beside the Daily Check of the same time.
    QVERIFY(QDir().mkpath(data + QLatin1Char('/') + Sn));
    QFile wave(data + QLatin1Char('/') + Sn + QLatin1Char('/') + ecgTime);
    QVERIFY(wave.open(QIODevice::WriteOnly));
    wave.write(ecgWave());
    wave.close();
    // Closed before any vexa-cli run below opens the same data folder.
    store->closeDatabase();

    // Each call starts vexa-cli with this row's data folder and a runtime folder inside the
    // temporary directory.
    const auto cli = [&](const QStringList &args) {
        return CliRun::run(dir.filePath(QStringLiteral("run")), Cli,
                           QStringList{QStringLiteral("--data-dir"), data} + args);
    };
    // "20260329023000" gives "2026-03-29", and iso gives "2026-03-29T02:30:00", the text the
    // trends First column and the CSV cells are compared with.
    const auto day = [](const QString &time) {
        return time.left(4) + QLatin1Char('-') + time.mid(4, 2) + QLatin1Char('-') + time.mid(6, 2);
    };
    const auto iso = [&](const QString &time) {
        return day(time) + QLatin1Char('T') + time.mid(8, 2) + QLatin1Char(':') + time.mid(10, 2) +
               QLatin1Char(':') + time.mid(12, 2);
    };

    // Trends: each day holds its own reading, counted; the whole range all four.
    const QString trends = dir.filePath(QStringLiteral("trends.csv"));
    // In both rows the four times fall on four different days, so a one-day range holds exactly
    // one reading.
    for (const QString &time : {before, skipped, repeated, after}) {
        const CliRun run =
            cli({QStringLiteral("trends"), QStringLiteral("--sn"), Sn, QStringLiteral("--user"),
                 Ann, QStringLiteral("--from"), day(time), QStringLiteral("--to"), day(time),
                 QStringLiteral("--csv"), trends});
        QVERIFY2(run.status == 0, qPrintable(time + QLatin1Char(' ') + run.err));
        const QStringList lines = csvLines(trends);
        // At least a header and one row, so lines.at(1) exists.
        QVERIFY(lines.size() > 1);
        // Quantity,Unit,Readings,Mean,SD,Min,Max,First,Last
        const QStringList systolicRow = lines.at(1).split(QLatin1Char(','));
        QCOMPARE(systolicRow.value(0), QStringLiteral("Systolic pressure"));
        QCOMPARE(systolicRow.value(2), QStringLiteral("1"));
        QCOMPARE(systolicRow.value(7), iso(time));
    }
    // With no --from or --to the range covers all four readings, so the Readings column must be 4.
    const CliRun all = cli({QStringLiteral("trends"), QStringLiteral("--sn"), Sn,
                            QStringLiteral("--user"), Ann, QStringLiteral("--csv"), trends});
    QCOMPARE(all.status, 0);
    QCOMPARE(csvLines(trends).value(1).split(QLatin1Char(',')).value(2), QStringLiteral("4"));

    // The record CSV: the recorded start times.
    const QString table = dir.filePath(QStringLiteral("nibp.csv"));
    QCOMPARE(cli({QStringLiteral("export"), QStringLiteral("--type"), QStringLiteral("128"),
                  QStringLiteral("--sn"), Sn, QStringLiteral("--csv"), table})
                 .status,
             0);
    // Joined with \n only for searching and the failure message. The comma after each time
    // requires a whole cell, not a prefix of a longer time.
    const QString csv = csvLines(table).join(QLatin1Char('\n'));
    QVERIFY2(csv.contains(iso(skipped) + QLatin1Char(',')), qPrintable(csv));
    QVERIFY2(csv.contains(iso(repeated) + QLatin1Char(',')), qPrintable(csv));

    // FHIR: every Observation has its effectiveDateTime, with the offsets above.
    const QString fhir = dir.filePath(QStringLiteral("bundle.json"));
    const CliRun exported =
        cli({QStringLiteral("export"), QStringLiteral("--fhir"), fhir, QStringLiteral("--sn"), Sn});
    QVERIFY2(exported.status == 0, qPrintable(exported.err));
    QFile json(fhir);
    QVERIFY(json.open(QIODevice::ReadOnly));
    QStringList effective;
    // Resources other than Observations are skipped. Any Observation without effectiveDateTime
    // fails the row.
    for (const QJsonValue &entry : QJsonDocument::fromJson(json.readAll())
                                       .object()
                                       .value(QStringLiteral("entry"))
                                       .toArray()) {
        const QJsonObject o = entry.toObject().value(QStringLiteral("resource")).toObject();
        if (o.value(QStringLiteral("resourceType")).toString() != QLatin1String("Observation"))
            continue;
        QVERIFY(o.contains(QStringLiteral("effectiveDateTime")));
        effective << o.value(QStringLiteral("effectiveDateTime")).toString();
    }
    QVERIFY2(effective.contains(skippedFhir), qPrintable(effective.join(QLatin1Char(' '))));
    QVERIFY2(effective.contains(repeatedFhir), qPrintable(effective.join(QLatin1Char(' '))));

    // EDF+ and the ECG report of the Daily Check recorded in the skipped hour.
    const QString flowid = ecgTime + Sn;
    const QString edf = dir.filePath(QStringLiteral("daily.edf"));
    const CliRun edfRun = cli({QStringLiteral("export"), flowid, QStringLiteral("--edf"), edf});
    QVERIFY2(edfRun.status == 0, qPrintable(edfRun.err));
    edf_hdr_struct header;
    // edflib returns 0 on success. Only header fields are checked, so the file is closed at once
    // and annotations are not read.
    QCOMPARE(edfopen_file_readonly(QFile::encodeName(edf).constData(), &header,
                                   EDFLIB_DO_NOT_READ_ANNOTATIONS),
             0);
    edfclose_file(header.handle);
    QCOMPARE(header.startdate_year, skipped.left(4).toInt());
    QCOMPARE(header.startdate_month, skipped.mid(4, 2).toInt());
    QCOMPARE(header.startdate_day, skipped.mid(6, 2).toInt());
    QCOMPARE(header.starttime_hour, skipped.mid(8, 2).toInt());
    // The minute comes from ecgTime's "31", not from the skipped reading's 30.
    QCOMPARE(header.starttime_minute, 31);

    const QString pdf = dir.filePath(QStringLiteral("daily.pdf"));
    const CliRun report = cli({QStringLiteral("report"), flowid, QStringLiteral("--pdf"), pdf});
    QVERIFY2(report.status == 0, qPrintable(report.err));
    // English form: "02:31:00AM Mar 29, 2026".
    const QString page = pdfPageTexts(pdf).value(0);
    // The report uses a 12-hour clock: Beirut's hour "00" is printed as 12 (12:31:00AM), while
    // Berlin's "02" stays 02:31:00AM. Both skipped times fall before noon and on Mar 29, 2026, so
    // AM and the date are fixed.
    const QString hour =
        skipped.mid(8, 2) == QLatin1String("00") ? QStringLiteral("12") : skipped.mid(8, 2);
    const QString measured = QStringLiteral("Measuring Time: %1:31:00AM Mar 29, 2026").arg(hour);
    QVERIFY2(page.contains(measured), qPrintable(page));
}

QTEST_MAIN(TestCliRecordedTime)
#include "tst_cli_recordedtime.moc"
