/*
 * Tests the `vexa-cli` `export` command and the `records` listing by running the built binary
 * against a temporary data folder that the test fills itself. `initTestCase` stores the records
 * and wave files through the `DbOperator` singleton. Each case then runs the binary with
 * `--data-dir` pointing at that folder and reads the output back independently: EDF+ through
 * EDFlib, CSV through `parseCsv` or Python's `csv` module, FHIR as JSON. Exit codes are checked as
 * 0 for success, 1 for a failed export and 2 for bad usage. Tests that add their own monitor use a
 * serial number no other test uses, so their records never appear in another test's table.
 */
#include "../holter/HolterFileBuilder.h"
#include "CliRun.h"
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
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <edflib.h>

namespace {

// Monitor with one stored ECG record that has a wave file, and one oximeter record that has none.
// The EDF test and the failure cases name records on it.
const QString Sn = QStringLiteral("EX9");
// The monitor whose records fill the CSV tables.
const QString ListSn = QStringLiteral("CS1");
// The binary path is fixed at compile time from the build directory macro, so the test runs the
// program built alongside it.
const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");

// RFC 4180 read independently of the writer: records end in CRLF, fields are separated by
// commas, a quoted field may hold commas, CRLF and doubled quotes. Returns no rows (and
// *ok false) for text that breaks these rules.
QVector<QStringList> parseCsv(const QByteArray &bytes, bool *ok)
{
    // The whole buffer is decoded as UTF-8 before splitting, so multi-byte characters such as the
    // degree sign in a header stay whole.
    const QString text = QString::fromUtf8(bytes);
    QVector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // Stays false on every early return, so a caller that ignores the empty result still sees the
    // failure.
    bool fieldStarted = false;
    *ok = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote. For example, `"b,""c"""`
            // followed by CRLF yields the field `b,"c"`.
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            // A quote after unquoted text in the same field, as in `ab"c`, breaks the rule that
            // only a whole field may be quoted.
            if (fieldStarted)
                return {};
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            row.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == '\r') {
            // A CR must be followed by LF. A lone CR, or a CR as the last character, rejects the
            // text.
            if (i + 1 >= text.size() || text.at(i + 1) != '\n')
                return {};
            // Skips the LF, then closes the last field of the record, so `a,b` followed by CRLF
            // becomes the row `{"a","b"}`.
            ++i;
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
            fieldStarted = false;
        } else if (c == '\n') {
            // A bare LF outside quotes is not a record end under the rule, so a writer that emits
            // plain newlines fails here.
            return {};
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The text must end exactly on a record's CRLF. A trailing field or open quote is rejected,
    // while empty text passes with no rows.
    if (quoted || !row.isEmpty() || !field.isEmpty())
        return {};
    *ok = true;
    return rows;
}

// Writes a wave file named by the record time inside the monitor's folder: the given header, then
// `sampleCount` 16-bit zero samples. Seven thousand five hundred samples, for example, add 15000
// bytes.
void writeWave(const QString &dir, const QString &checktime, const QByteArray &header,
               int sampleCount)
{
    QByteArray bytes = header;
    bytes.append(QByteArray(sampleCount * 2, '\0'));
    // Creates the monitor's folder first, since the database insert does not write any files.
    QDir().mkpath(dir);
    QFile file(dir + QLatin1Char('/') + checktime);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Returns the in-memory bytes of a plain struct, so a wave header is stored with the host's layout
// and byte order.
template <class T> QByteArray bytesOf(const T &value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof(value));
}

} // namespace

// vexa-cli export: a stored ECG record as EDF+, read back through EDFlib; the records of one
// check type as CSV, read back by a CSV reader of the test's own.
class TestCliExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ecgRecordAsEdf();
    void holterRecordingAsEdf();
    void failures_data();
    void failures();
    void usageErrors_data();
    void usageErrors();
    void csvOfEachKind_data();
    void csvOfEachKind();
    void csvToAFullDiskLeavesNoFile();
    void csvCellsASpreadsheetWouldRunAreText();
    void recordsAreOneLineEach();
    void userTakesTheIdRecordsPrints_data();
    void userTakesTheIdRecordsPrints();

private:
    void storeListRecords();

    // Each run gets `--data-dir` ahead of its own arguments, so the child process reads the same
    // database and wave files that `initTestCase` wrote. The `run` path inside the temporary
    // folder is handed to `CliRun::run` on every call.
    CliRun cli(const QStringList &args) const
    {
        return CliRun::run(m_dir.filePath(QStringLiteral("run")), Cli,
                           QStringList{QStringLiteral("--data-dir"), dataDir()} + args);
    }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    // Holds the database, the wave files and every exported file. `QTemporaryDir` removes it on
    // destruction by default.
    QTemporaryDir m_dir;
};

void TestCliExport::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    // Points this process at the same data folder that `cli()` passes to the binary, and is set
    // before the database is opened.
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    DbOperator *store = DbOperator::instance();
    QVERIFY(store->openDatabase());
    DeviceFileBlock device;
    device.hwMajor = 1;
    device.setSerialNumber(Sn.toLatin1());
    QVERIFY(store->insertDevice(device));

    EcgRecord ecg;
    ecg.recordTime = RecordTime::fromText(QStringLiteral("20260105103015"));
    // The record time text `20260105103015` is also the wave file's name below, which is how the
    // export finds the samples. `ecgRecordAsEdf` expects a start time of 10:30:15 from it.
    QVERIFY(store->insertEcg(Sn, {ecg}));
    EcgWaveHeader header;
    header.result = 0;
    header.dataOffset = 0;
    // The length is given in bytes: 2500 samples of 2 bytes each, which matches the 2500 samples
    // `ecgRecordAsEdf` expects in the EDF signal.
    header.dataLength = 2 * 2500;
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof(header));
    for (int i = 0; i < 2500; ++i) {
        // A sawtooth running from -250 up to 249 and repeating every 500 samples, five times in
        // all.
        const qint16 v = qint16(i % 500 - 250);
        bytes.append(reinterpret_cast<const char *>(&v), 2);
    }
    QVERIFY(QDir().mkpath(dataDir() + QLatin1Char('/') + Sn));
    QFile file(dataDir() + QLatin1Char('/') + Sn + QStringLiteral("/20260105103015"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    OxiRecord oxi;
    oxi.recordTime = RecordTime::fromText(QStringLiteral("20260109080000"));
    // An oximeter record with no wave file. The "record without ECG" failure case names it as
    // `20260109080000EX9`.
    QVERIFY(store->insertOxi(Sn, {oxi}));
    storeListRecords();
}

// Records of every kind on monitor CS1, values worked out by hand in csvOfEachKind_data().
void TestCliExport::storeListRecords()
{
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 2;
    device.setSerialNumber(ListSn.toLatin1());
    QVERIFY(store->insertDevice(device));
    CheckUser ann;
    ann.setUserid(ListSn + QStringLiteral("ann"));
    // The name holds a comma and double quotes, so every CSV row with a person checks that quoting
    // and quote doubling survive a round trip.
    ann.setName(QStringLiteral("Lee, Ann \"Nan\""));
    ann.setSex(1);
    ann.setBirthday(QDate(1970, 3, 4));
    // Shows up as the Patient ID column of the CSV export and as the EDF patient code in
    // `holterRecordingAsEdf`.
    ann.setMedicalid(QStringLiteral("M-1"));
    ann.setIsEmpty(false);
    QVERIFY(store->insertUsers(ListSn, {ann}));
    const QString waves = dataDir() + QLatin1Char('/') + ListSn;
    const auto time = [](const char *text) { return RecordTime::fromText(QLatin1String(text)); };

    EcgWaveHeader measured;
    measured.hr = 72;
    // Expected as `-0.05` in the ST (mV) column, so the stored value is in hundredths.
    measured.st = -5;
    measured.qrs = 96;
    measured.qt = 380;
    measured.qtc = 410;
    measured.result = 0;
    measured.filterMode = 1;
    // Seven thousand five hundred samples, which `csvOfEachKind` expects as a duration of 30 s,
    // that is 250 samples per second. The header is shared by the ECG, daily and spot waves below.
    measured.dataLength = 2 * 7500;

    EcgRecord ecgNew, ecgOld;
    ecgNew.recordTime = time("20260201090000");
    ecgNew.way = 3;
    ecgOld.recordTime = time("20260131080000"); // no wave file
    ecgOld.way = 2;
    // The two records are inserted newest first, yet the expected table lists the older one first,
    // so the export is checked to sort by time.
    QVERIFY(store->insertEcg(ListSn, {ecgNew, ecgOld}));
    writeWave(waves, QStringLiteral("20260201090000"), bytesOf(measured), 7500);

    OxiRecord oxiGood, oxiBad;
    oxiGood.recordTime = time("20260202070000");
    oxiGood.spo2 = 97;
    oxiGood.PR = 64;
    // Expected as `2.5`, so PI is stored in tenths. The daily 12 and the spot 30 below come out as
    // `1.2` and `3.0`.
    oxiGood.PI = 25;
    oxiGood.face = 0;
    oxiBad.recordTime = time("20260202060000");
    // These out-of-range readings are expected as blank cells, while the row's result column still
    // reads "Low Blood Oxygen".
    oxiBad.spo2 = -1;
    oxiBad.PR = 255;
    oxiBad.PI = 0;
    oxiBad.face = 1;
    QVERIFY(store->insertOxi(ListSn, {oxiGood, oxiBad}));

    TempRecord body, object;
    body.recordTime = time("20260203070000");
    body.target = 0;
    body.temp = 367;
    object.recordTime = time("20260203080000");
    object.target = 1;
    // The object reading is expected as a blank temperature cell, while the body reading of 367
    // comes out as `36.7`.
    object.temp = -1;
    QVERIFY(store->insertTemperature(ListSn, {body, object}));

    PedoRecord pedo;
    pedo.recordTime = time("20260204200000");
    pedo.Steps = 1234;
    // Expected as `2.50` km. Fat 1500 becomes `15.00` g and TotalCal 12345 becomes `123.45` kcal,
    // all hundredths, while AvgSpeed 45 becomes `4.5` km/h.
    pedo.Distance = 250;
    pedo.AvgSpeed = 45;
    pedo.TotalCal = 12345;
    pedo.Fat = 1500;
    // Expected as `01:02:05`, because 3725 = 3600 + 2·60 + 5.
    pedo.time = 3725;
    QVERIFY(store->insertPedo(ListSn, ann.userid(), {pedo}));

    DailyRecord daily;
    daily.recordTime = time("20260205070000");
    daily.SpO2 = 98;
    daily.PI = 12;
    daily.SpO2Face = 0;
    QVERIFY(store->insertDaily(ListSn, ann.userid(), {daily}));
    writeWave(waves, QStringLiteral("20260205070000"), bytesOf(measured), 7500);

    SpotRecord spot;
    spot.recordTime = time("20260206070000");
    spot.checkFunc = 3; // ECG and SpO2 taken, no temperature
    spot.Oxi = 96;
    spot.PI = 30;
    spot.OxiFace = 0;
    // All bits set, which the spot row is expected to show as an empty temperature cell.
    spot.temp = 0xFFFF;
    QVERIFY(store->insertSpot(ListSn, ann.userid(), {spot}));
    writeWave(waves, QStringLiteral("20260206070000"), bytesOf(measured), 7500);

    SlmRecord sleep;
    sleep.recordTime = time("20260207220000");
    // Expected as `08:00:00` (28800 / 3600 = 8). The 125 below becomes `00:02:05`.
    sleep.totalTime = 28800;
    sleep.lowOxiCount = 3;
    sleep.lowOxiTime = 125;
    sleep.lowestOxi = 85;
    sleep.averageOxi = 95;
    sleep.smile = 1;
    QVERIFY(store->insertSlm(ListSn, {sleep}));

    NibpRecord nibp;
    nibp.recordTime = time("20260208070000");
    nibp.sys = 145;
    nibp.dia = 85;
    nibp.pr = 70;
    QVERIFY(store->insertNibp(ListSn, ann.userid(), {nibp}));

    DailyTactisRecord heartCheck;
    heartCheck.recordTime = time("20260209070000");
    heartCheck.HR = 70;
    heartCheck.PR = 71;
    QVERIFY(store->insertDailyTactis(ListSn, {heartCheck}));

    // Stores a Holter record of 3600 s tied to the person, which fills the Name, Patient ID and
    // Total time columns of the type 512 table.
    QVERIFY(store->insertHolter(ListSn, ann, QStringLiteral("20260210080000"), 3600));
    // Its file: 3 minutes, the second with a pause.
    HolterFileBuilder holter = HolterFileBuilder::plainMinutes(3);
    holter.year = 2026;
    holter.month = 2;
    holter.day = 10;
    holter.hour = 8;
    // Index 1 is the second minute, so `holterRecordingAsEdf` expects its one annotation at an
    // onset of 60 s.
    holter.minutes[1].flags = 0x4000;
    QFile holterFile(waves + QStringLiteral("/20260210080000"));
    QVERIFY(holterFile.open(QIODevice::WriteOnly));
    holterFile.write(holter.bytes());
}

void TestCliExport::ecgRecordAsEdf()
{
    const QString path = m_dir.filePath(QStringLiteral("ecg.edf"));
    const CliRun run = cli({QStringLiteral("export"), QStringLiteral("20260105103015") + Sn,
                            QStringLiteral("--edf"), path});
    // The flow id given to `export` is the record time followed by the serial number, that is the
    // wave file's name and its folder.
    QVERIFY2(run.status == 0, qPrintable(run.err));
    edf_hdr_struct header;
    QCOMPARE(edfopen_file_readonly(QFile::encodeName(path).constData(), &header,
                                   EDFLIB_READ_ALL_ANNOTATIONS),
             0);
    const long long samples = header.signalparam[0].smp_in_file;
    edf_annotation_struct first;
    const int annotation = edf_get_annotation(header.handle, 0, &first);
    edfclose_file(header.handle);
    // The header is read with the file still open, but every value is copied out before
    // `edfclose_file`, so the checks do not depend on the closed handle.
    QCOMPARE(samples, 2500LL);
    QCOMPARE(header.starttime_hour, 10);
    QCOMPARE(header.starttime_second, 15);
    // Zero means the first annotation was read. Its text is the ECG result for a stored result of
    // 0.
    QCOMPARE(annotation, 0);
    QCOMPARE(QString::fromUtf8(first.annotation), QStringLiteral("Regular ECG Rhythm"));
}

void TestCliExport::holterRecordingAsEdf()
{
    const QString path = m_dir.filePath(QStringLiteral("holter.edf"));
    const CliRun run = cli({QStringLiteral("export"), QStringLiteral("20260210080000") + ListSn,
                            QStringLiteral("--edf"), path});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    edf_hdr_struct header;
    QCOMPARE(edfopen_file_readonly(QFile::encodeName(path).constData(), &header,
                                   EDFLIB_READ_ALL_ANNOTATIONS),
             0);
    const long long samples = header.signalparam[0].smp_in_file;
    const int perRecord = header.signalparam[0].smp_in_datarecord;
    edf_annotation_struct first;
    const int annotation = edf_get_annotation(header.handle, 0, &first);
    const long long annotations = header.annotations_in_file;
    edfclose_file(header.handle);
    // Three minutes at 125 samples per second gives 22500 samples, and 1250 per record makes each
    // data record 10 s.
    QCOMPARE(samples, 3LL * 60 * 125);
    QCOMPARE(perRecord, 1250); // ten-second data records
    QCOMPARE(header.startdate_day, 10);
    QCOMPARE(header.starttime_hour, 8);
    QCOMPARE(QByteArray(header.patientcode), QByteArray("M-1"));
    QCOMPARE(annotations, 1LL);
    QCOMPARE(annotation, 0);
    QCOMPARE(QString::fromUtf8(first.annotation), QStringLiteral("Pause"));
    QCOMPARE(first.onset, 60LL * 10000000); // 100 ns units
}

void TestCliExport::failures_data()
{
    QTest::addColumn<QString>("flowid");
    QTest::addColumn<QString>("message");
    // The oximeter record exists but has no ECG. The other case names a time that was never
    // stored.
    QTest::newRow("record without ECG") << "20260109080000EX9"
                                        << "carries no ECG";
    QTest::newRow("unknown record") << "20200101000000EX9"
                                    << "no record";
}

void TestCliExport::failures()
{
    QFETCH(QString, flowid);
    QFETCH(QString, message);
    const QString path = m_dir.filePath(QStringLiteral("failed.edf"));
    const CliRun run = cli({QStringLiteral("export"), flowid, QStringLiteral("--edf"), path});
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A failed export must not leave a partial file at the requested path.
    QVERIFY(!QFile::exists(path));
}

void TestCliExport::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    // Each row must end with status 2: a flow id missing for EDF, both outputs at once, CSV
    // without `--type`, CSV with a flow id, and a type outside the single-bit values 1 to 512 used
    // in `csvOfEachKind`.
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("edf without flowid") << QStringList{"--edf", "a.edf"};
    QTest::newRow("both outputs") << QStringList{"20260105103015EX9", "--edf", "a", "--csv", "b"};
    QTest::newRow("csv without type") << QStringList{"--csv", "a.csv"};
    QTest::newRow("csv with a flowid")
        << QStringList{"20260105103015EX9", "--type", "1", "--csv", "a"};
    QTest::newRow("csv of an unknown type") << QStringList{"--type", "3", "--csv", "a.csv"};
}

void TestCliExport::usageErrors()
{
    QFETCH(QStringList, args);
    const CliRun run = cli(QStringList{QStringLiteral("export")} + args);
    QCOMPARE(run.status, 2);
}

void TestCliExport::csvOfEachKind_data()
{
    // Default units (Celsius, metric). The person's name holds a comma and quotes.
    const QStringList person{"Lee, Ann \"Nan\"", "Female", "1970-03-04"};
    const QStringList ecgValues{"72", "96", "380", "410"};
    // Each type is a single bit, from 1 for the ECG recorder up to 512 for the Holter, and is
    // passed as `--type`.
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QVector<QStringList>>("rows");

    QTest::newRow("ECG Recorder")
        << 1 << QStringList{"Start time", "Serial number", "Duration (s)", "ECG lead",
                            "ECG cable",  "ECG bandwidth", "HR (/min)",    "QRS (ms)",
                            "QT (ms)",    "QTc (ms)",      "ST (mV)",      "ECG result"}
        << QVector<QStringList>{
               {"2026-01-31T08:00:00", "CS1", "", "LEAD II", "No", "", "", "", "", "", "", ""},
               QStringList{"2026-02-01T09:00:00", "CS1", "30", "LEAD I", "Yes", "Wide"} +
                   ecgValues + QStringList{"-0.05", "Regular ECG Rhythm"}};
    QTest::newRow("Pulse Oximeter")
        << 2 << QStringList{"Start time", "Serial number", "SpO2 (%)",
                            "PR (/min)",  "PI (%)",        "Oxygen result"}
        << QVector<QStringList>{
               {"2026-02-02T06:00:00", "CS1", "", "", "", "Low Blood Oxygen"},
               {"2026-02-02T07:00:00", "CS1", "97", "64", "2.5", "Normal Blood Oxygen"}};
    QTest::newRow("Thermometer")
        << 4 << QStringList{"Start time", "Serial number", "Measured", "Temperature (°C)"}
        << QVector<QStringList>{{"2026-02-03T07:00:00", "CS1", "Body", "36.7"},
                                {"2026-02-03T08:00:00", "CS1", "Object", ""}};
    QTest::newRow("Pedometer") << 8
                               << QStringList{"Start time",
                                              "Serial number",
                                              "Name",
                                              "Gender",
                                              "Date of birth",
                                              "Steps",
                                              "Distance (km)",
                                              "Fat (g)",
                                              "Speed (km/h)",
                                              "Total calorie (kcal)",
                                              "Total time (h:mm:ss)"}
                               << QVector<QStringList>{QStringList{"2026-02-04T20:00:00", "CS1"} +
                                                       person +
                                                       QStringList{"1234", "2.50", "15.00", "4.5",
                                                                   "123.45", "01:02:05"}};
    QTest::newRow("Daily Check") << 16 << QStringList{"Start time",   "Serial number", "Name",
                                                      "Gender",       "Date of birth", "HR (/min)",
                                                      "QRS (ms)",     "QT (ms)",       "QTc (ms)",
                                                      "ECG result",   "SpO2 (%)",      "PI (%)",
                                                      "Oxygen result"}
                                 << QVector<QStringList>{QStringList{"2026-02-05T07:00:00", "CS1"} +
                                                         person + ecgValues +
                                                         QStringList{"Regular ECG Rhythm", "98",
                                                                     "1.2", "Normal Blood Oxygen"}};
    QTest::newRow("Spot Check") << 32
                                << QStringList{"Start time", "Serial number", "Name",
                                               "Gender",     "Date of birth", "Patient ID",
                                               "HR (/min)",  "QRS (ms)",      "QT (ms)",
                                               "QTc (ms)",   "ECG result",    "SpO2 (%)",
                                               "PI (%)",     "Oxygen result", "Temperature (°C)"}
                                << QVector<QStringList>{QStringList{"2026-02-06T07:00:00", "CS1"} +
                                                        person + QStringList{"M-1"} + ecgValues +
                                                        QStringList{"Regular ECG Rhythm", "96",
                                                                    "3.0", "Normal Blood Oxygen",
                                                                    ""}};
    QTest::newRow("Sleep Monitor")
        << 64
        << QStringList{"Start time",
                       "Serial number",
                       "Total duration (h:mm:ss)",
                       "Drops below 90%",
                       "Time below 90% (h:mm:ss)",
                       "Average SpO2 (%)",
                       "Lowest SpO2 (%)",
                       "Result"}
        << QVector<QStringList>{{"2026-02-07T22:00:00", "CS1", "08:00:00", "3", "00:02:05", "95",
                                 "85", "Blood Oxygen drops detected"}};
    QTest::newRow("NIBP") << 128 << QStringList{"Start time", "Serial number", "Name",
                                                "Gender",     "Date of birth", "SYS (mmHg)",
                                                "DIA (mmHg)", "PR (/min)",     "Result"}
                          << QVector<QStringList>{
                                 QStringList{"2026-02-08T07:00:00", "CS1"} + person +
                                 QStringList{"145", "85", "70", "High range blood pressure"}};
    // A pulse rate within 2/min of the heart rate is shown as the heart rate.
    QTest::newRow("HeartCheck") << 256 << QStringList{"Start time",   "Serial number", "ECG lead",
                                                      "Duration (s)", "HR (/min)",     "PR (/min)"}
                                << QVector<QStringList>{
                                       {"2026-02-09T07:00:00", "CS1", "", "", "70", "70"}};
    QTest::newRow("ECG Holter") << 512
                                << QStringList{"Start time",    "Serial number", "Name",
                                               "Gender",        "Date of birth", "Patient ID",
                                               "Total time (s)"}
                                << QVector<QStringList>{QStringList{"2026-02-10T08:00:00", "CS1"} +
                                                        person + QStringList{"M-1", "3600"}};
}

void TestCliExport::csvOfEachKind()
{
    QFETCH(int, type);
    QFETCH(QStringList, header);
    QFETCH(QVector<QStringList>, rows);
    // One output file per type, so the data rows do not overwrite each other's tables.
    const QString path = m_dir.filePath(QStringLiteral("list-%1.csv").arg(type));
    const CliRun run =
        cli({QStringLiteral("export"), QStringLiteral("--type"), QString::number(type),
             QStringLiteral("--sn"), ListSn, QStringLiteral("--csv"), path});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    bool ok = false;
    // The file is read by the parser above rather than by the program's own reader, so CRLF
    // endings and quoting are checked against the rule itself.
    const QVector<QStringList> table = parseCsv(filesizelimit::readFile(path), &ok);
    QVERIFY(ok);
    QVERIFY(!table.isEmpty());
    QCOMPARE(table.first(), header);
    // Compares every data row, in order, after the header row.
    QCOMPARE(table.mid(1), rows);
}

void TestCliExport::csvToAFullDiskLeavesNoFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("full"));
    const QString path =
        filesizelimit::prepareTarget(folder, QStringLiteral("ecg.csv"), "earlier table");
    // The table of the two ECG records is about 250 bytes.
    const filesizelimit::Result run =
        filesizelimit::run(Cli,
                           {QStringLiteral("--data-dir"), dataDir(), QStringLiteral("export"),
                            QStringLiteral("--type"), QStringLiteral("1"), QStringLiteral("--sn"),
                            ListSn, QStringLiteral("--csv"), path},
                           100, CliRun::environment(m_dir.filePath(QStringLiteral("run"))));
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 1);
    // The error message must name the file it could not write.
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    QCOMPARE(filesizelimit::readFile(path), QByteArray("earlier table"));
    // The folder must hold only the earlier file. `QDir::Hidden` also lists dot-files, so a
    // leftover hidden temporary file would fail this check.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"ecg.csv"});
}

void TestCliExport::csvCellsASpreadsheetWouldRunAreText()
{
    // People whose names and ids a spreadsheet would run as formulas, each with a Holter
    // recording; the recordings' total times are numbers the program writes, one negative.
    struct Case
    {
        const char *text;  // name and id as stored
        const char *shown; // the cell as a spreadsheet should get it
        int seconds;
    };
    // Every text starting with `=`, `@`, `+`, `-`, a tab or a CR is expected with a leading
    // apostrophe, while plain text is unchanged. The numbers in the total time column, including
    // the negative one, are expected without one.
    const Case cases[] = {
        {"=HYPERLINK(\"http://e/\")", "'=HYPERLINK(\"http://e/\")", 60},
        {"=cmd|\"/C calc\"!A", "'=cmd|\"/C calc\"!A", 61},
        {"@SUM(1,2)", "'@SUM(1,2)", 62},
        {"+1+2", "'+1+2", 63},
        {"-2+3", "'-2+3", 64},
        {"\tTab", "'\tTab", 65},
        {"\rReturn", "'\rReturn", 66},
        {"Ann Lee", "Ann Lee", -5},
    };
    const QString evil = QStringLiteral("EVIL1");
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(evil.toLatin1());
    QVERIFY(store->insertDevice(device));
    // Fills the last two digits of the record time, so the records fall at 08:00:00 through
    // 08:00:07 in case order. The same value also keeps every user id distinct.
    int minute = 0;
    for (const Case &c : cases) {
        CheckUser user;
        user.setUserid(evil + QString::number(minute));
        user.setName(QString::fromUtf8(c.text));
        // Name and medical id hold the same text, so the Name and Patient ID cells of each row
        // must both come out as `shown`.
        user.setMedicalid(QString::fromUtf8(c.text));
        user.setIsXUser(1);
        user.setIsEmpty(false);
        QVERIFY(store->insertUsers(evil, {user}));
        QVERIFY(store->insertHolter(
            evil, user, QStringLiteral("202603010800%1").arg(minute, 2, 10, QLatin1Char('0')),
            c.seconds));
        ++minute;
    }
    const QString path = m_dir.filePath(QStringLiteral("hostile.csv"));
    const CliRun run =
        cli({QStringLiteral("export"), QStringLiteral("--type"), QStringLiteral("512"),
             QStringLiteral("--sn"), evil, QStringLiteral("--csv"), path});
    QVERIFY2(run.status == 0, qPrintable(run.err));

    // Read back by Python's csv module, as a spreadsheet import would split it.
    QProcess python;
    // Needs `python3` on the PATH. `newline=''` keeps CRs inside quoted fields, so the `\rReturn`
    // case reaches the comparison intact.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  path});
    QVERIFY(python.waitForFinished(60000));
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray table = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // One header row plus one row per case: 9 in all.
    QCOMPARE(table.size(), 1 + int(sizeof(cases) / sizeof(cases[0])));
    const QJsonArray header = table.at(0).toArray();
    // Columns are found by their header text, so the check does not depend on column order.
    const int name = header.toVariantList().indexOf(QStringLiteral("Name"));
    const int id = header.toVariantList().indexOf(QStringLiteral("Patient ID"));
    const int total = header.toVariantList().indexOf(QStringLiteral("Total time (s)"));
    QVERIFY(name >= 0 && id >= 0 && total >= 0);
    for (int i = 0; i < table.size() - 1; ++i) {
        const QJsonArray row = table.at(1 + i).toArray();
        // Every row must split into as many cells as the header, which fails if a tab or CR inside
        // a cell breaks the record.
        QCOMPARE(row.size(), header.size());
        // Oldest first: the rows are in the order of the cases.
        QCOMPARE(row.at(name).toString(), QString::fromUtf8(cases[i].shown));
        QCOMPARE(row.at(id).toString(), QString::fromUtf8(cases[i].shown));
        QCOMPARE(row.at(total).toString(), QString::number(cases[i].seconds));
    }
}

void TestCliExport::recordsAreOneLineEach()
{
    // A person whose id (serial number + name) holds a tab, a line feed, a carriage return
    // and a backslash.
    const QString sn = QStringLiteral("TAB1");
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(sn.toLatin1());
    QVERIFY(store->insertDevice(device));
    // The serial number is followed by a tab, a line feed, a carriage return and a backslash.
    const QString userid = sn + QStringLiteral("An\tn\nB\re\\l");
    CheckUser user;
    user.setUserid(userid);
    user.setName(userid.mid(sn.size()));
    user.setIsEmpty(false);
    QVERIFY(store->insertUsers(sn, {user}));
    NibpRecord first;
    first.recordTime = RecordTime::fromText(QStringLiteral("20260301070000"));
    NibpRecord second = first;
    second.recordTime = RecordTime::fromText(QStringLiteral("20260301080000"));
    QVERIFY(store->insertNibp(sn, userid, {first, second}));

    const CliRun run = cli({QStringLiteral("records"), QStringLiteral("--sn"), sn});
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // Dropping empty parts discards the piece after the final newline, so only real records are
    // counted.
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (const QString &line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // An unescaped tab in the id would add a field here, and an unescaped line feed would add
        // a line above.
        QCOMPARE(fields.size(), 5);
        QCOMPARE(fields.at(1), sn);
        // The second field is the record type, matching the NIBP value used in the CSV tests.
        QCOMPARE(fields.at(2), QStringLiteral("128"));
        // Tab, LF, CR and backslash are each printed as a backslash and a letter, with the
        // backslash itself doubled.
        QCOMPARE(fields.at(4), QStringLiteral("TAB1An\\tn\\nB\\re\\\\l"));
    }
}

void TestCliExport::userTakesTheIdRecordsPrints_data()
{
    QTest::addColumn<QString>("sn");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("spotCheck");  // a spot-check person (named by medical id)
    QTest::addColumn<QString>("userArg"); // empty: the id as `records` prints it
    QTest::newRow("tab") << "USR1"
                         << "An\tn" << false << QString();
    // A literal backslash followed by `n`, which must come back as those two characters and not as
    // a line feed.
    QTest::newRow("backslash before n") << "USR2"
                                        << "Be\\n"
                                        << false << QString();
    QTest::newRow("line feed") << "USR3"
                               << "Cem\nX" << false << QString();
    QTest::newRow("all of them") << "USR4"
                                 << "D\t\\\n\\\\" << false << QString();
    QTest::newRow("spot-check person") << "USR5"
                                       << "MID-5" << true << QString();
    // The id a spot-check person had before the two kinds of person were kept apart.
    QTest::newRow("spot-check person, earlier id") << "USR6"
                                                   << "MID-6" << true << "USR6MID-6";
}

void TestCliExport::userTakesTheIdRecordsPrints()
{
    // Every id `records` prints is taken back by --user of trends and of the FHIR export.
    QFETCH(QString, sn);
    QFETCH(QString, name);
    QFETCH(bool, spotCheck);
    QFETCH(QString, userArg);
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(sn.toLatin1());
    QVERIFY(store->insertDevice(device));
    CheckUser user;
    // Each row uses its own serial number, so `records` prints exactly one line for that monitor.
    user.setUserid(spotCheck ? CheckUser::spotCheckUserKey(sn, name)
                             : CheckUser::plainUserKey(sn, name));
    user.setName(spotCheck ? QStringLiteral("Eve") : name);
    user.setMedicalid(spotCheck ? name : QString());
    user.setIsXUser(spotCheck ? 1 : 0);
    user.setIsEmpty(false);
    QVERIFY(store->insertUsers(sn, {user}));
    if (spotCheck) {
        SpotRecord spot;
        spot.recordTime = RecordTime::fromText(QStringLiteral("20260301070000"));
        spot.Oxi = 97;
        // The spot record gives the trends table an SpO2 column to find, while the NIBP record
        // below gives it a Systolic column.
        spot.checkFunc = 3; // ECG and SpO2 taken
        QVERIFY(store->insertSpot(sn, user.userid(), {spot}));
    } else {
        NibpRecord nibp;
        nibp.recordTime = RecordTime::fromText(QStringLiteral("20260301070000"));
        nibp.sys = 121;
        nibp.dia = 79;
        nibp.pr = 66;
        QVERIFY(store->insertNibp(sn, user.userid(), {nibp}));
    }

    const CliRun records = cli({QStringLiteral("records"), QStringLiteral("--sn"), sn});
    QCOMPARE(records.status, 0);
    // With a single record, trimming the final newline leaves one tab-separated line.
    const QStringList fields = records.out.trimmed().split(QLatin1Char('\t'));
    QCOMPARE(fields.size(), 5);
    const QString printed = fields.at(4);
    QVERIFY(!printed.contains('\n') && !printed.contains('\t'));
    // A row with `userArg` replaces the printed id with that string, checking that this form of
    // the id is accepted too.
    const QString id = userArg.isEmpty() ? printed : userArg;

    const QString csv = m_dir.filePath(sn + QStringLiteral(".csv"));
    const CliRun trends = cli({QStringLiteral("trends"), QStringLiteral("--sn"), sn,
                               QStringLiteral("--user"), id, QStringLiteral("--csv"), csv});
    QVERIFY2(trends.status == 0, qPrintable(trends.err));
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QVERIFY(table.readAll().contains(spotCheck ? "SpO2" : "Systolic"));

    const QString json = m_dir.filePath(sn + QStringLiteral(".json"));
    const CliRun fhir = cli({QStringLiteral("export"), QStringLiteral("--fhir"), json,
                             QStringLiteral("--sn"), sn, QStringLiteral("--user"), id});
    QVERIFY2(fhir.status == 0, qPrintable(fhir.err));
    QFile bundle(json);
    QVERIFY(bundle.open(QIODevice::ReadOnly));
    QStringList names;
    const QJsonArray entries =
        QJsonDocument::fromJson(bundle.readAll()).object().value(QStringLiteral("entry")).toArray();
    // Collects the display name of every Patient resource in the bundle. The check below requires
    // exactly one, with the person's name or "Eve" for a spot-check person.
    for (const QJsonValue &entry : entries) {
        const QJsonObject resource = entry.toObject().value(QStringLiteral("resource")).toObject();
        if (resource.value(QStringLiteral("resourceType")).toString() == QLatin1String("Patient"))
            names << resource.value(QStringLiteral("name"))
                         .toArray()
                         .at(0)
                         .toObject()
                         .value(QStringLiteral("text"))
                         .toString();
    }
    QCOMPARE(names, QStringList{spotCheck ? QStringLiteral("Eve") : name});

    // One form: a raw id with a backslash is read as the printed form, so it names no one.
    if (user.userid().contains('\\')) {
        const CliRun raw =
            cli({QStringLiteral("trends"), QStringLiteral("--sn"), sn, QStringLiteral("--user"),
                 user.userid(), QStringLiteral("--csv"), csv});
        QVERIFY(raw.status != 0);
    }
    // A backslash before anything but \\, t, r or n is no id of that form.
    const CliRun stray =
        cli({QStringLiteral("trends"), QStringLiteral("--sn"), sn, QStringLiteral("--user"),
             sn + QStringLiteral("\\x"), QStringLiteral("--csv"), csv});
    // An unknown escape such as `\x` is a usage error (2), not just a person who is not found.
    QCOMPARE(stray.status, 2);
}

// Runs every private slot in declaration order after `initTestCase`, feeding each test that has a
// `_data` slot one row at a time.
QTEST_MAIN(TestCliExport)
#include "tst_cli_export.moc"
