/*
 * Tests the EDF+ export by building recordings from ECG report data or parsed Holter reports,
 * writing them with EdfWriter into a temporary folder, and reopening each file with EDFlib's
 * reader to check header fields, samples and annotations. ReadBack is the reading side: it opens a
 * file, reads every sample of the first signal as both physical and digital values, and collects
 * the annotation texts with their onsets. EcgFixture holds the record, analysis header, synthetic
 * wave and person that a test adjusts before calling data(). Each test writes under m_dir, which
 * initTestCase checks before any test uses it.
 */
#include "../holter/HolterFileBuilder.h"
#include "FileSizeLimit.h"

#include "export/EcgEdfBuilder.h"
#include "export/EdfWriter.h"
#include "export/HolterEdfBuilder.h"
#include "holter/HolterReport.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/EcgReportData.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <edflib.h>

#include <cmath>
#include <vector>

namespace {

// One microvolt step of the wave format: 1000 / 779.9732209273494 uV per sample unit.
constexpr double MicrovoltsPerUnit = 1000.0 / 779.9732209273494;

// An EDF+ file as EDFlib's own reader sees it.
struct ReadBack
{
    bool opened = false;
    // Zero-initialised so that a failed open leaves a blank header; opened then stays false and
    // both sample vectors stay empty, which is why every test verifies opened before reading
    // anything else.
    edf_hdr_struct header{};
    std::vector<double> physical;
    std::vector<int> digital;
    QStringList annotations;
    QVector<long long> onsets; // 100 ns units

    explicit ReadBack(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        if (edfopen_file_readonly(name.constData(), &header, EDFLIB_READ_ALL_ANNOTATIONS) != 0)
            return;
        opened = true;
        // Only signal 0 is read, since every export here has one signal; the long long count is
        // narrowed to int.
        const int n = int(header.signalparam[0].smp_in_file);
        physical.resize(size_t(n));
        digital.resize(size_t(n));
        edfread_physical_samples(header.handle, 0, n, physical.data());
        // Reading the physical samples moves the signal's read position to the end, so it is
        // rewound to the first sample; without the seek the digital read would start past the end.
        edfseek(header.handle, 0, 0, EDFSEEK_SET);
        edfread_digital_samples(header.handle, 0, n, digital.data());
        for (int i = 0; i < header.annotations_in_file; ++i) {
            edf_annotation_struct a;
            // An annotation that fails to load is skipped in both lists, so annotations[i] and
            // onsets[i] always belong together.
            if (edf_get_annotation(header.handle, i, &a) == 0) {
                annotations.append(QString::fromUtf8(a.annotation));
                onsets.append(a.onset);
            }
        }
        // The header struct was filled at open time, so its fields stay readable after the handle
        // is closed.
        edfclose_file(header.handle);
    }
};

// An ECG Recorder record of 2026-01-05 10:30:15 with `seconds` seconds of wave.
struct EcgFixture
{
    EcgRecord record;
    EcgWaveHeader header;
    QVector<qint16> samples;
    CheckUser user;

    explicit EcgFixture(int sampleCount)
    {
        record.recordTime = RecordTime::fromText(QStringLiteral("20260105103015"));
        // These two bits give the "High Heart Rate" and "Low Heart Rate" annotations that
        // ecgRecordReadsBack expects.
        header.result = 0x03; // bits 0 and 1
        samples.resize(sampleCount);
        // A sine of amplitude 2000 plus an offset of -3 to 3 from i % 7, so every value lies
        // within -2003..2003, inside the wave format's valid range.
        for (int i = 0; i < sampleCount; ++i)
            samples[i] = qint16(std::lround(2000.0 * std::sin(i / 20.0)) + (i % 7) - 3);
    }

    // The returned data points into this fixture's members, so the fixture must outlive it and the
    // build call; withUser false leaves the user pointer null.
    EcgReportData data(bool withUser)
    {
        EcgReportData d;
        d.checkType = 1;
        d.record = &record;
        d.analysis = &header;
        d.samples = samples.constData();
        d.sampleCount = samples.size();
        d.user = withUser ? &user : nullptr;
        return d;
    }
};

// An unreadable or missing file yields an empty array, which differs from any expected content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// EDF+ export of ECG-bearing records, read back through EDFlib's reader.
class TestEdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ecgRecordReadsBack();
    void invalidSamplesAreTheDigitalMinimum();
    void recordWithoutPersonHasEmptyPatientFields();
    void verdictAnnotations_data();
    void verdictAnnotations();
    void holterRecordingReadsBack();
    void noBirthdayLeavesBirthDateUnknown_data();
    void noBirthdayLeavesBirthDateUnknown();
    void diskFullMidWriteLeavesNoFile();
    void refusalsSayWhy_data();
    void refusalsSayWhy();

private:
    // The temporary folder and every exported file in it are removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestEdf::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestEdf::ecgRecordReadsBack()
{
    // 7500 samples at 250 per second fill exactly 30 one-second data records, so no padding
    // appears.
    EcgFixture ecg(7500); // 30 s
    // The extremes ±30000 must reach the file unchanged as digital values, checked further down.
    ecg.samples[0] = 30000;
    ecg.samples[1] = -30000;
    ecg.user.setName(QStringLiteral("Ada Müller"));
    ecg.user.setSex(1);
    ecg.user.setBirthday(QDate(1961, 7, 14));
    ecg.user.setMedicalid(QStringLiteral("P-77"));
    // Without clearing the empty flag the person is treated as absent, as
    // recordWithoutPersonHasEmptyPatientFields shows.
    ecg.user.setIsEmpty(false);
    const QString path = m_dir.filePath(QStringLiteral("ecg.edf"));
    QString error;
    QVERIFY2(EdfWriter::write(path, EcgEdfBuilder::build(ecg.data(true), "Vexa Plus VX1"), &error),
             qPrintable(error));

    const ReadBack edf(path);
    QVERIFY(edf.opened);
    QCOMPARE(edf.header.filetype, EDFLIB_FILETYPE_EDFPLUS);
    QCOMPARE(edf.header.edfsignals, 1);
    QCOMPARE(edf.header.signalparam[0].smp_in_datarecord, 250);
    QCOMPARE(edf.header.datarecord_duration, 10000000LL); // one second in 100 ns
    QCOMPARE(edf.header.signalparam[0].smp_in_file, 7500LL);
    QCOMPARE(QByteArray(edf.header.signalparam[0].physdimension).trimmed(), QByteArray("uV"));
    QCOMPARE(edf.header.startdate_year, 2026);
    QCOMPARE(edf.header.startdate_month, 1);
    QCOMPARE(edf.header.startdate_day, 5);
    QCOMPARE(edf.header.starttime_hour, 10);
    QCOMPARE(edf.header.starttime_minute, 30);
    QCOMPARE(edf.header.starttime_second, 15);
    // EDF headers are ASCII: the umlaut loses its dots; EDFlib shows blanks for underscores.
    QCOMPARE(QByteArray(edf.header.patient_name), QByteArray("Ada Muller"));
    QCOMPARE(QByteArray(edf.header.patientcode), QByteArray("P-77"));
    QCOMPARE(QByteArray(edf.header.gender), QByteArray("Female"));
    QCOMPARE(edf.header.birthdate_year, 1961);
    QCOMPARE(edf.header.birthdate_month, 7);
    QCOMPARE(edf.header.birthdate_day, 14);
    QCOMPARE(QByteArray(edf.header.equipment), QByteArray("Vexa Plus VX1"));

    // Every sample within one digital step of its microvolt value.
    double worst = 0;
    // The tolerance is one sample unit, MicrovoltsPerUnit, about 1.28 uV.
    for (int i = 0; i < ecg.samples.size(); ++i)
        worst =
            qMax(worst, std::fabs(edf.physical[size_t(i)] - ecg.samples[i] * MicrovoltsPerUnit));
    QVERIFY2(worst <= MicrovoltsPerUnit, qPrintable(QString::number(worst)));
    // The digital values equal the raw wave values, so the wave units are written as EDF digital
    // units directly.
    QCOMPARE(edf.digital[0], 30000);
    QCOMPARE(edf.digital[1], -30000);
    QCOMPARE(edf.digital[100], int(ecg.samples[100]));

    // Result bits 0 and 1 of the ECG Recorder: its two verdict texts, at 0 s.
    QCOMPARE(edf.annotations, QStringList({"High Heart Rate", "Low Heart Rate"}));
    QCOMPARE(edf.onsets, QVector<long long>({0, 0}));
}

void TestEdf::invalidSamplesAreTheDigitalMinimum()
{
    // 10.5 s: the last second is padded; 30001 and -30001 are invalid in the wave format.
    EcgFixture ecg(2625);
    // All three values must read back as the digital minimum, while samples 9 and 13 around them
    // stay untouched.
    ecg.samples[10] = 30001;
    ecg.samples[11] = -30001;
    ecg.samples[12] = 32767;
    const QString path = m_dir.filePath(QStringLiteral("invalid.edf"));
    QVERIFY(EdfWriter::write(path, EcgEdfBuilder::build(ecg.data(false), QString())));
    const ReadBack edf(path);
    QVERIFY(edf.opened);
    // 2625 samples is 10.5 s, rounded up to 11 records of 250, giving 2750; samples 2625 to 2749
    // are padding.
    QCOMPARE(edf.header.signalparam[0].smp_in_file, 2750LL);
    QCOMPARE(edf.header.signalparam[0].dig_min, -32768);
    QCOMPARE(edf.digital[9], int(ecg.samples[9]));
    QCOMPARE(edf.digital[10], -32768);
    QCOMPARE(edf.digital[11], -32768);
    QCOMPARE(edf.digital[12], -32768);
    QCOMPARE(edf.digital[13], int(ecg.samples[13]));
    QCOMPARE(edf.digital[2624], int(ecg.samples[2624]));
    QCOMPARE(edf.digital[2625], -32768);
    QCOMPARE(edf.digital[2749], -32768);
}

void TestEdf::recordWithoutPersonHasEmptyPatientFields()
{
    // data(true) passes a user whose empty flag was never cleared, so the patient fields must read
    // as unknown.
    EcgFixture ecg(2500);
    // A device-bound record: the person of the report is empty, whatever defaults it holds.
    const QString path = m_dir.filePath(QStringLiteral("nobody.edf"));
    QVERIFY(EdfWriter::write(path, EcgEdfBuilder::build(ecg.data(true), QStringLiteral("M 1"))));
    const ReadBack edf(path);
    QVERIFY(edf.opened);
    // "X" is EDF+'s mark of a field that is not known; the reader gives no gender text then.
    QCOMPARE(QByteArray(edf.header.patient_name), QByteArray("X"));
    QCOMPARE(QByteArray(edf.header.gender), QByteArray());
    // A year of 0 is how the reader reports that no birth date was found.
    QCOMPARE(edf.header.birthdate_year, 0);
    QCOMPARE(QByteArray(edf.header.patientcode), QByteArray());
}

void TestEdf::verdictAnnotations_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<int>("result");     // ECG result byte, or the HeartCheck diagnosis code
    QTest::addColumn<int>("recordByte"); // Daily Check SpO2Face, Spot Check checkFunc
    QTest::addColumn<QStringList>("texts");

    // 0x41 sets bits 0 and 6; bit 0 gives "High Heart Rate" here just as in the 0x03 fixture.
    QTest::newRow("ECG Recorder") << 1 << 0x41 << 0
                                  << QStringList{"High Heart Rate", "Suspected Premature Beat"};
    // A Daily Check's report prints no verdict: the texts of its list item, the ECG verdicts
    // and then the blood oxygen verdict.
    QTest::newRow("Daily Check, low oxygen")
        << 16 << 0x07 << 1 << QStringList{"High Heart Rate", "Low Heart Rate", "Low Blood Oxygen"};
    // The record byte is the SpO2Face value: 1 adds "Low Blood Oxygen", 0 "Normal Blood Oxygen"
    // and 2 "Unable to Analyze", always after the ECG texts.
    QTest::newRow("Daily Check, regular")
        << 16 << 0x00 << 0 << QStringList{"Regular ECG Rhythm", "Normal Blood Oxygen"};
    QTest::newRow("Daily Check, not analysable")
        << 16 << 0xFF << 2 << QStringList{"Unable to Analyze", "Unable to Analyze"};
    // The same result byte gives only one text for a Spot Check, and none at all once checkFunc is
    // 2.
    QTest::newRow("Spot Check with ECG") << 32 << 0x41 << 1 << QStringList{"High Heart Rate"};
    QTest::newRow("Spot Check without ECG") << 32 << 0x41 << 2 << QStringList();
    // The HeartCheck diagnosis 0x05 sets bits 0 and 2, one text for each.
    QTest::newRow("HeartCheck") << 256 << 0x05 << 0
                                << QStringList{"Fast heart rate, tachycardia",
                                               "Irregular heartbeat"};
}

void TestEdf::verdictAnnotations()
{
    QFETCH(int, checkType);
    QFETCH(int, result);
    QFETCH(int, recordByte);
    QFETCH(QStringList, texts);

    EcgFixture ecg(2500);
    // All three record types are built for every row, but only the one matching checkType is wired
    // into the report data; the ECG Recorder row keeps the fixture's own record and header.
    DailyRecord daily;
    daily.recordTime = ecg.record.recordTime;
    daily.SpO2Face = qint8(recordByte);
    SpotRecord spot;
    spot.recordTime = ecg.record.recordTime;
    spot.checkFunc = quint16(recordByte);
    HeartCheckWaveHeader heartCheck;
    heartCheck.diagnosis = quint32(result);
    // The result goes into both the HeartCheck diagnosis and the ECG header, so whichever analysis
    // is used sees it.
    ecg.header.result = quint8(result);

    EcgReportData data = ecg.data(false);
    data.checkType = checkType;
    if (checkType == 16)
        data.record = &daily;
    else if (checkType == 32)
        data.record = &spot;
    else if (checkType == 256)
        data.analysis = &heartCheck;

    const QString path = m_dir.filePath(QStringLiteral("verdicts.edf"));
    QVERIFY(EdfWriter::write(path, EcgEdfBuilder::build(data, QString())));
    const ReadBack edf(path);
    QVERIFY(edf.opened);
    QCOMPARE(edf.annotations, texts);
    // Every verdict annotation sits at onset 0, one per expected text.
    QCOMPARE(edf.onsets, QVector<long long>(texts.size(), 0));
}

void TestEdf::holterRecordingReadsBack()
{
    // Three minutes and 20 s from 2016-06-03 10:00:00, lead CC5. Minute 1 has an irregular
    // R-R rhythm, minute 2 a pause and 3 PVCs; the summary screened for PVCs >= 2.
    HolterFileBuilder file = HolterFileBuilder::plainMinutes(3, 20);
    // Lead 1 comes out as the signal label "ECG CC5".
    file.lead = 1;
    // Flags 0x800 on minute 1 and 0x4000 on minute 2 give the "Irregular R-R" and "Pause"
    // annotations expected below.
    file.minutes[1].flags = 0x800;
    file.minutes[2].flags = 0x4000;
    file.minutes[2].pvc = 3;
    // 200 s at 125 samples per second is 25000 samples.
    const int sampleCount = (3 * 60 + 20) * 125;
    QVector<qint16> wave(sampleCount);
    for (int i = 0; i < sampleCount; ++i) {
        wave[i] = qint16(std::lround(3000.0 * std::sin(i / 9.0)) + i % 5);
        // Each sample is written low byte first, replacing the ramp of plainMinutes so the test
        // knows every value.
        file.wave[2 * i] = char(wave[i] & 0xFF);
        file.wave[2 * i + 1] = char((wave[i] >> 8) & 0xFF);
    }
    HolterReport report;
    QVERIFY(report.parse(file.bytes()));
    CheckUser person;
    person.setName(QStringLiteral("Jan Kowalski"));
    person.setSex(0);
    person.setBirthday(QDate(1950, 2, 28));
    person.setIsEmpty(false);
    report.setUsers(person, person);
    // The screen call runs before the build; the expected "Screened strip" annotation lies at
    // minute 2, the only minute with 3 PVCs.
    report.screen(-1, -1, -1, -1, 2, false, false);

    const QString path = m_dir.filePath(QStringLiteral("holter.edf"));
    QString error;
    QVERIFY2(EdfWriter::write(path, HolterEdfBuilder::build(report, "Vexa Holter H1"), &error),
             qPrintable(error));
    const ReadBack edf(path);
    QVERIFY(edf.opened);
    QCOMPARE(edf.header.edfsignals, 1);
    // 200 s fill ten-second data records of 1250 samples: 125 per second.
    QCOMPARE(edf.header.datarecord_duration, 100000000LL); // ten seconds in 100 ns
    QCOMPARE(edf.header.signalparam[0].smp_in_datarecord, 1250);
    // 25000 samples are exactly 20 records of 1250, so no padding is added.
    QCOMPARE(edf.header.signalparam[0].smp_in_file, 25000LL);
    QCOMPARE(QByteArray(edf.header.signalparam[0].label).trimmed(), QByteArray("ECG CC5"));
    QCOMPARE(QByteArray(edf.header.signalparam[0].physdimension).trimmed(), QByteArray("uV"));
    QCOMPARE(edf.header.startdate_year, 2016);
    QCOMPARE(edf.header.startdate_month, 6);
    QCOMPARE(edf.header.startdate_day, 3);
    QCOMPARE(edf.header.starttime_hour, 10);
    QCOMPARE(edf.header.starttime_minute, 0);
    QCOMPARE(edf.header.starttime_second, 0);
    QCOMPARE(QByteArray(edf.header.patient_name), QByteArray("Jan Kowalski"));
    QCOMPARE(QByteArray(edf.header.gender), QByteArray("Male"));
    QCOMPARE(edf.header.birthdate_year, 1950);
    QCOMPARE(edf.header.birthdate_month, 2);
    QCOMPARE(edf.header.birthdate_day, 28);
    QCOMPARE(QByteArray(edf.header.equipment), QByteArray("Vexa Holter H1"));

    double worst = 0;
    for (int i = 0; i < sampleCount; ++i)
        worst = qMax(worst, std::fabs(edf.physical[size_t(i)] - wave[i] * MicrovoltsPerUnit));
    QVERIFY2(worst <= MicrovoltsPerUnit, qPrintable(QString::number(worst)));

    // Onsets in 100 ns: minute 1 at 60 s, minute 2 at 120 s.
    QCOMPARE(edf.annotations, QStringList({"Irregular R-R", "Screened strip", "Pause", "PVCs: 3"}));
    QCOMPARE(edf.onsets,
             QVector<long long>({600000000LL, 1200000000LL, 1200000000LL, 1200000000LL}));
}

void TestEdf::noBirthdayLeavesBirthDateUnknown_data()
{
    QTest::addColumn<QDate>("birthday");
    // The store and the monitors write 1 January 1900 for "no birthday".
    QTest::newRow("no-birthday marker") << QDate(1900, 1, 1);
    QTest::newRow("null date") << QDate();
}

void TestEdf::noBirthdayLeavesBirthDateUnknown()
{
    QFETCH(QDate, birthday);
    EcgFixture ecg(2500);
    ecg.user.setName(QStringLiteral("Eva"));
    ecg.user.setSex(1);
    ecg.user.setBirthday(birthday);
    ecg.user.setIsEmpty(false);
    const QString path = m_dir.filePath(QStringLiteral("nobirthday.edf"));
    QVERIFY(EdfWriter::write(path, EcgEdfBuilder::build(ecg.data(true), QString())));
    const ReadBack edf(path);
    QVERIFY(edf.opened);
    QCOMPARE(QByteArray(edf.header.patient_name), QByteArray("Eva"));
    QCOMPARE(edf.header.birthdate_year, 0);
    // The birth date text is empty as well as the year being 0.
    QCOMPARE(QByteArray(edf.header.birthdate), QByteArray());
}

void TestEdf::diskFullMidWriteLeavesNoFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/ecg.edf");
    // An earlier file at the target path, whose content must survive the failed write.
    filesizelimit::writeFile(path, "earlier export");
    // 15000 samples of two bytes each, about 30 KB, well above the 8 KiB limit below.
    EcgFixture ecg(250 * 60); // 30 KB of samples
    const EdfRecording recording = EcgEdfBuilder::build(ecg.data(false), QString());
    // The write runs in a child process with the 8 KiB limit; the lambda maps a failed write to
    // status 1.
    const int status = filesizelimit::runInChild(
        8 * 1024, [&] { return EdfWriter::write(path, recording) ? 0 : 1; });
    QCOMPARE(status, 1);
    QCOMPARE(readAll(path), QByteArray("earlier export"));
    // Hidden files are listed too, so no temporary file may be left beside the target.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"ecg.edf"});
}

void TestEdf::refusalsSayWhy_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // Two minutes of summaries and no wave at all.
    HolterFileBuilder noWave = HolterFileBuilder::plainMinutes(2);
    // Clearing the wave keeps only the header and the minute summaries.
    noWave.wave.clear();
    QTest::newRow("Holter recording without wave")
        << noWave.bytes() << "%1 not written: the recording holds no wave samples";
    // A start on February 30th.
    HolterFileBuilder badStart = HolterFileBuilder::plainMinutes(1);
    // February 30th is not a date, so the start time is rejected.
    badStart.month = 2;
    badStart.day = 30;
    QTest::newRow("start time that is no date")
        << badStart.bytes() << "the recording has no valid start time";
}

void TestEdf::refusalsSayWhy()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    HolterReport report;
    // Parsing still succeeds; the refusal has to come from HolterEdfBuilder::write.
    QVERIFY(report.parse(bytes));
    const QString path = m_dir.filePath(QStringLiteral("refused.edf"));
    QString error;
    QVERIFY(!HolterEdfBuilder::write(path, report, QStringLiteral("Vexa"), &error));
    // Messages with %1 are compared after the path is inserted; others are compared as they stand.
    QCOMPARE(error, why.contains(QLatin1String("%1")) ? why.arg(path) : why);
    QVERIFY(!QFile::exists(path));
    // No hidden file whose name begins with ".refused" may be left in the folder.
    QCOMPARE(
        QDir(m_dir.path()).entryList({QStringLiteral(".refused*")}, QDir::Files | QDir::Hidden),
        QStringList());
}

QTEST_MAIN(TestEdf)
#include "tst_edf.moc"
