/*
 * Checks the FHIR export of vexa-cli end to end. initTestCase points the shared DbOperator store
 * at a temporary data folder, writes records and wave files for monitor FH1 through storeRecords,
 * and runs the export once into m_bundle, which most later slots only read. Helpers in the
 * anonymous namespace pick resources, Observations and components out of a Bundle by type,
 * effective time and LOINC code or code text. Qt Test runs the private slots in their declared
 * order, and some rely on it: fullUrlsAreStable reads the ann.json that personAndDays wrote, and
 * personAcrossMonitors and namesOfAnyBytesAndInvalidSamples add monitor FH2's data to the same
 * store. Every successful export adds its path to m_written, which filesMatchTheSchema hands to
 * the validator near the end.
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
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <ctime>

namespace {

// Serial number of the monitor that storeRecords fills. The user ids below start with it, and
// record names such as 20260201090000FH1 join a record time to it.
const QString Sn = QStringLiteral("FH1");
const QString Ann = QStringLiteral("FH1ann");
const QString Bob = QStringLiteral("FH1bob");
// VEXA_BINARY_DIR and VEXA_FHIR_SCHEMA_DIR are macros the build must define. Both paths are fixed
// when this file is compiled.
const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");
const QString SchemaDir = QStringLiteral(VEXA_FHIR_SCHEMA_DIR);

// Coding systems the checks expect. Loinc prefixes codes in the "system|code" lookups below, and
// Ucum is the expected system of every valueQuantity checked in values.
const QString Loinc = QStringLiteral("http://loinc.org");
const QString Ucum = QStringLiteral("http://unitsofmeasure.org");

// Central European time as a POSIX rule (glibc needs no time zone files for it): +01:00 in
// winter, +02:00 from the last Sunday of March to the last Sunday of October.
const char *const TimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";

// Copies the raw in-memory image of value, in host byte order and with any padding. storeRecords
// and the invalid-sample case build wave files from exactly these bytes: a header image followed
// by sample images.
template <class T> QByteArray bytesOf(const T &value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), sizeof(value));
}

// The ECG wave: 2500 samples, sample i = (i mod 7) * 10 - 30.
qint16 ecgSample(int i)
{
    // For example, i = 0 gives -30, i = 3 gives 0 and i = 6 gives 30, and i = 7 starts again at
    // -30. Since 2499 is 7 × 357, the last sample, i = 2499, is -30 as well.
    return qint16((i % 7) * 10 - 30);
}

// Returns an empty object both when the file cannot be opened and when its text is not a JSON
// object. Callers test isEmpty rather than tell the two cases apart.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Collects the resources of one resourceType from bundle.entry, in entry order. A Bundle without
// an entry array gives an empty result.
QJsonArray resources(const QJsonObject &bundle, const QString &type)
{
    QJsonArray out;
    for (const QJsonValue &entry : bundle.value(QStringLiteral("entry")).toArray()) {
        const QJsonObject resource = entry.toObject().value(QStringLiteral("resource")).toObject();
        if (resource.value(QStringLiteral("resourceType")).toString() == type)
            out.append(resource);
    }
    return out;
}

QStringList codesOf(const QJsonObject &concept)
{
    QStringList codes;
    for (const QJsonValue &c : concept.value(QStringLiteral("coding")).toArray())
        codes << c.toObject().value(QStringLiteral("system")).toString() + QLatin1Char('|') +
                     c.toObject().value(QStringLiteral("code")).toString();
    return codes;
}

// Prefers effectiveDateTime and falls back to effectivePeriod.start. An Observation with neither
// yields an empty string, which matches none of the timestamps used here.
QString effectiveOf(const QJsonObject &o)
{
    if (o.contains(QStringLiteral("effectiveDateTime")))
        return o.value(QStringLiteral("effectiveDateTime")).toString();
    return o.value(QStringLiteral("effectivePeriod"))
        .toObject()
        .value(QStringLiteral("start"))
        .toString();
}

// The Observations taken at effective (start of the period for recordings).
QVector<QJsonObject> observationsAt(const QJsonObject &bundle, const QString &effective)
{
    QVector<QJsonObject> out;
    for (const QJsonValue &v : resources(bundle, QStringLiteral("Observation"))) {
        if (effectiveOf(v.toObject()) == effective)
            out.append(v.toObject());
    }
    return out;
}

// The Observation at effective whose code is LOINC code or has the text.
QJsonObject observation(const QJsonObject &bundle, const QString &effective, const QString &code)
{
    // Returns the first match in Bundle order, by a LOINC coding or by code.text, so rows such as
    // "Perfusion index" can be looked up by their text. No match gives an empty object, which
    // callers check with isEmpty.
    for (const QJsonObject &o : observationsAt(bundle, effective)) {
        const QJsonObject concept = o.value(QStringLiteral("code")).toObject();
        if (codesOf(concept).contains(Loinc + QLatin1Char('|') + code) ||
            concept.value(QStringLiteral("text")).toString() == code)
            return o;
    }
    return {};
}

// Uses the same matching as observation, applied to the component array of one Observation: for
// example "8480-6" in the blood pressure reading or "QT interval" in the ECG. An absent component
// gives an empty object, whose valueQuantity reads as 0 or an empty string.
QJsonObject componentOf(const QJsonObject &o, const QString &codeOrText)
{
    for (const QJsonValue &v : o.value(QStringLiteral("component")).toArray()) {
        const QJsonObject concept = v.toObject().value(QStringLiteral("code")).toObject();
        if (codesOf(concept).contains(Loinc + QLatin1Char('|') + codeOrText) ||
            concept.value(QStringLiteral("text")).toString() == codeOrText)
            return v.toObject();
    }
    return {};
}

QStringList fullUrls(const QJsonObject &bundle)
{
    QStringList urls;
    for (const QJsonValue &entry : bundle.value(QStringLiteral("entry")).toArray())
        urls << entry.toObject().value(QStringLiteral("fullUrl")).toString();
    // Sorted so that two exports compare as sets of URLs, whatever order their entries were
    // written in.
    urls.sort();
    return urls;
}

} // namespace

// vexa-cli export --fhir: a monitor's records (of a person, of some days) as a FHIR R4 Bundle,
// checked against values worked out by hand and against the official FHIR R4 JSON schema.
class TestCliFhir : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bundleOfAMonitor();
    void values_data();
    void values();
    void bloodPressure();
    void ecgRecording();
    void recordings();
    void sentinelsGiveNoObservation();
    void personAndDays();
    void fullUrlsAreStable();
    void personAcrossMonitors();
    void usageErrors_data();
    void usageErrors();
    void failures_data();
    void failures();
    void fullDiskLeavesNoFile();
    void namesOfAnyBytesAndInvalidSamples();
    // Last: every file the export wrote above.
    void filesMatchTheSchema();
    void schemaCheckFindsFaults();

private:
    void storeRecords();
    QString exportTo(const QString &name, const QStringList &extra = {});

    // Every run gets --data-dir before its own arguments, so the CLI reads the same store that
    // this process wrote through DbOperator. usageErrors looks for a relative a.json in the run
    // folder.
    CliRun cli(const QStringList &args) const
    {
        return CliRun::run(m_dir.filePath(QStringLiteral("run")), Cli,
                           QStringList{QStringLiteral("--data-dir"), dataDir()} + args);
    }
    // Folder of the store and of the wave files. initTestCase also gives it to ConfigHelper, so
    // the in-process DbOperator and the CLI share it.
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    // Runs the schema validator on files; its output in *report.
    bool validate(const QStringList &files, QString *report) const;

    // Holds every file written here: the data folder, the run folder and each exported or
    // deliberately broken JSON file. QTemporaryDir removes it when the object is destroyed.
    QTemporaryDir m_dir;
    // Bundle of the whole monitor FH1, exported by initTestCase. It never contains records stored
    // later. schemaCheckFindsFaults modifies a copy of it.
    QJsonObject m_bundle;
    // Trimmed standard output of the monitor.json export only, compared word for word in
    // bundleOfAMonitor.
    QString m_summary;
    // Paths of successful exports, in the order they were made. filesMatchTheSchema expects
    // exactly six by the time it runs.
    QStringList m_written;
};

void TestCliFhir::initTestCase()
{
    // TZ must be set, and tzset called, before any local time is worked out in this process. This
    // makes the expected offsets, +01:00 in February and +02:00 in July, independent of the
    // machine's zone.
    qputenv("TZ", TimeZone);
    tzset();
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    // The override comes before openDatabase, so the database opens inside the temporary folder.
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    QVERIFY(DbOperator::instance()->openDatabase());
    // The export runs only after every record and wave file is stored. A failed export leaves path
    // empty, and the QVERIFY below stops the whole test case.
    storeRecords();
    const QString path = exportTo(QStringLiteral("monitor.json"));
    QVERIFY(!path.isEmpty());
    m_bundle = readJson(path);
    QVERIFY(!m_bundle.isEmpty());
}

// Monitor FH1 with records of every kind that has values, worked out by hand in the tests.
void TestCliFhir::storeRecords()
{
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 0; // "Vexa Pro"
    // (2 << 16) | (3 << 8) is 0x020300; bundleOfAMonitor expects the Device version "V2.3" from
    // it.
    device.appVer = (2u << 16) | (3u << 8);
    device.setSerialNumber(Sn.toLatin1());
    QVERIFY(store->insertDevice(device));

    // Ann carries every person field. Sex 1 is expected as gender "female", the birthday as
    // "1970-03-04" and M-1 as the Patient identifier. Her name has a comma and a non-ASCII letter,
    // and both must come through unchanged.
    CheckUser ann;
    ann.setUserid(Ann);
    ann.setName(QStringLiteral("Lee, Ann \u00e9"));
    ann.setSex(1);
    ann.setBirthday(QDate(1970, 3, 4));
    ann.setMedicalid(QStringLiteral("M-1"));
    ann.setIsEmpty(false);
    // Bob has sex 0, expected as "male", no medical id and the store's empty birthday. His Patient
    // must therefore carry neither an identifier nor a birthDate.
    CheckUser bob;
    bob.setUserid(Bob);
    bob.setName(QStringLiteral("Bob"));
    bob.setSex(0);
    bob.setBirthday(QDate(1900, 1, 1)); // the store's "no birthday"
    bob.setIsEmpty(false);
    QVERIFY(store->insertUsers(Sn, {ann, bob}));

    // Wave files live in a folder named after the serial number inside the data folder, one file
    // per record, named by its record time.
    const QString waves = dataDir() + QLatin1Char('/') + Sn;
    QVERIFY(QDir().mkpath(waves));
    // The times are local times in the TZ set by initTestCase. The expected timestamps carry the
    // offset in force on each day.
    const auto time = [](const char *text) { return RecordTime::fromText(QLatin1String(text)); };

    EcgWaveHeader measured;
    measured.hr = 72;
    measured.st = -5;
    measured.qrs = 96;
    measured.qt = 380;
    measured.qtc = 410;
    measured.result = 0;
    // The length counts bytes: 2500 samples of two bytes each, appended right after the header
    // image.
    measured.dataLength = 2 * 2500;
    QByteArray wave = bytesOf(measured);
    for (int i = 0; i < 2500; ++i)
        wave.append(bytesOf(ecgSample(i)));
    QFile waveFile(waves + QStringLiteral("/20260201090000"));
    QVERIFY(waveFile.open(QIODevice::WriteOnly));
    waveFile.write(wave);
    waveFile.close();

    // ecgWithoutWave gets no file under waves, so nothing may appear at its July time.
    EcgRecord ecg, ecgWithoutWave;
    ecg.recordTime = time("20260201090000");
    ecg.way = 3; // lead I with cable: ST shown
    ecgWithoutWave.recordTime = time("20260715103000");
    ecgWithoutWave.way = 2;
    // These records, like the oximeter, temperature and sleep records below, are stored without a
    // user. They belong to the monitor's own Patient, the one with no name.
    QVERIFY(store->insertEcg(Sn, {ecg, ecgWithoutWave}));

    OxiRecord oxi, oxiNotMeasured, oxiSummer;
    oxi.recordTime = time("20260202070000");
    oxi.spo2 = 97;
    oxi.PR = 64;
    oxi.PI = 25;
    oxi.face = 0;
    oxiNotMeasured.recordTime = time("20260202060000");
    // With spo2 -1 and PR 255, this reading must give no Observation. oxi, at 07:00 on the same
    // day, gives three.
    oxiNotMeasured.spo2 = -1;
    oxiNotMeasured.PR = 255;
    oxiNotMeasured.PI = 0;
    oxiNotMeasured.face = 1;
    oxiSummer.recordTime = time("20260716120000");
    // 91 is expected with interpretation L, "Low Blood Oxygen", while oxi's 97 is expected with N.
    // The July date also checks the +02:00 offset.
    oxiSummer.spo2 = 91;
    oxiSummer.PR = 80;
    oxiSummer.PI = 10;
    oxiSummer.face = 1;
    QVector<OxiRecord> oxis;
    oxis << oxi << oxiNotMeasured << oxiSummer;
    QVERIFY(store->insertOxi(Sn, oxis));

    TempRecord body, object;
    body.recordTime = time("20260203070000");
    body.target = 0;
    body.temp = 367;
    object.recordTime = time("20260203080000");
    object.target = 1;
    // Target 1 is an object, not the person, so this reading is left out and counted separately in
    // the summary. body's 367 is expected as 36.7 Cel.
    object.temp = 215;
    QVERIFY(store->insertTemperature(Sn, {body, object}));

    NibpRecord nibp;
    nibp.recordTime = time("20260208070000");
    nibp.sys = 145;
    nibp.dia = 85;
    nibp.pr = 70;
    // This blood pressure is stored under Ann. It appears in her own export and in her person
    // export, as a reading with two components plus a separate pulse.
    QVERIFY(store->insertNibp(Sn, Ann, {nibp}));

    PedoRecord walk, notCounted;
    walk.recordTime = time("20260204200000");
    walk.Steps = 1234;
    // Expected values are scaled: Distance 250 gives 2.5 km and TotalCal 12345 gives 123.45 kcal,
    // while Steps 1234 stays as it is.
    walk.Distance = 250;
    walk.AvgSpeed = 45;
    walk.TotalCal = 12345;
    walk.Fat = 1500;
    walk.time = 3725;
    notCounted.recordTime = time("20260205200000");
    notCounted.Steps = -1;
    notCounted.Distance = -1;
    notCounted.AvgSpeed = -1;
    notCounted.TotalCal = -1;
    notCounted.Fat = -1;
    notCounted.time = -1;
    QVector<PedoRecord> walks;
    walks << walk << notCounted;
    // Both walks belong to Bob. notCounted has every field at -1 and must give no Observation.
    QVERIFY(store->insertPedo(Sn, Bob, walks));

    SlmRecord sleep;
    sleep.recordTime = time("20260207220000");
    // 28800 s is 8 hours, so the sleep period that starts at 22:00 on 7 February ends at 06:00 on
    // the 8th, as recordings expects. lowOxiTime 125 is expected as 125 s.
    sleep.totalTime = 28800;
    sleep.lowOxiCount = 3;
    sleep.lowOxiTime = 125;
    sleep.lowestOxi = 85;
    sleep.averageOxi = 95;
    sleep.smile = 1;
    QVERIFY(store->insertSlm(Sn, {sleep}));

    // Stored under Ann with the record name 20260210080000, the same name as the file written
    // below.
    QVERIFY(store->insertHolter(Sn, ann, QStringLiteral("20260210080000"), 180));
    // Three plain minutes make the recording's period end at 08:03. qrsCount 215 and avgHr 71 are
    // the values that recordings and values look for.
    HolterFileBuilder holter = HolterFileBuilder::plainMinutes(3);
    holter.year = 2026;
    holter.month = 2;
    holter.day = 10;
    holter.hour = 8;
    holter.avgHr = 71;
    holter.maxHr = 120;
    holter.minHr = 50;
    holter.qrsCount = 215;
    holter.minutes[1].flags = 0x4000; // a pause
    QFile holterFile(waves + QStringLiteral("/20260210080000"));
    QVERIFY(holterFile.open(QIODevice::WriteOnly));
    // holterFile closes when it leaves scope at the end of this function, so its bytes are
    // complete before initTestCase runs the export.
    holterFile.write(holter.bytes());
}

// Exports all of FH1, plus the extra arguments, into name under m_dir and returns the path. When
// the exit code is not 0, it logs stderr and returns an empty string; only successful runs are
// added to m_written.
QString TestCliFhir::exportTo(const QString &name, const QStringList &extra)
{
    const QString path = m_dir.filePath(name);
    const CliRun run = cli(QStringList{QStringLiteral("export"), QStringLiteral("--fhir"), path,
                                       QStringLiteral("--sn"), Sn} +
                           extra);
    if (run.status != 0) {
        qWarning().noquote() << run.err;
        return QString();
    }
    // Only the whole-monitor export keeps its summary; later exports leave m_summary unchanged.
    if (name == QLatin1String("monitor.json"))
        m_summary = run.out.trimmed();
    m_written << path;
    return path;
}

void TestCliFhir::bundleOfAMonitor()
{
    // A collection Bundle, with a timestamp that must carry an explicit offset like +01:00; a
    // trailing Z would not match the pattern.
    QCOMPARE(m_bundle.value(QStringLiteral("resourceType")).toString(), QStringLiteral("Bundle"));
    QCOMPARE(m_bundle.value(QStringLiteral("type")).toString(), QStringLiteral("collection"));
    // An instant with the zone offset.
    QVERIFY(QRegularExpression(
                QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                .match(m_bundle.value(QStringLiteral("timestamp")).toString())
                .hasMatch());

    // Every entry is a urn:uuid of its resource's id; every reference points at an entry.
    QSet<QString> urls;
    for (const QJsonValue &entry : m_bundle.value(QStringLiteral("entry")).toArray()) {
        const QString url = entry.toObject().value(QStringLiteral("fullUrl")).toString();
        const QJsonObject resource = entry.toObject().value(QStringLiteral("resource")).toObject();
        QVERIFY2(url.startsWith(QStringLiteral("urn:uuid:")), qPrintable(url));
        // url.mid(9) drops "urn:uuid:", which is nine characters, leaving exactly the resource id.
        QCOMPARE(url.mid(9), resource.value(QStringLiteral("id")).toString());
        // A URL seen twice fails here, so every entry needs its own id.
        QVERIFY2(!urls.contains(url), qPrintable(url));
        urls.insert(url);
    }
    for (const QJsonValue &v : resources(m_bundle, QStringLiteral("Observation"))) {
        const QJsonObject o = v.toObject();
        QCOMPARE(o.value(QStringLiteral("status")).toString(), QStringLiteral("final"));
        // Subject and device must each name a fullUrl collected above, so a reference that is not
        // an urn:uuid of an entry fails.
        QVERIFY(urls.contains(o.value(QStringLiteral("subject"))
                                  .toObject()
                                  .value(QStringLiteral("reference"))
                                  .toString()));
        QVERIFY(urls.contains(o.value(QStringLiteral("device"))
                                  .toObject()
                                  .value(QStringLiteral("reference"))
                                  .toString()));
    }

    // One Device for the single monitor, however many persons its records belong to.
    const QJsonArray devices = resources(m_bundle, QStringLiteral("Device"));
    QCOMPARE(devices.size(), 1);
    const QJsonObject device = devices.first().toObject();
    QCOMPARE(device.value(QStringLiteral("serialNumber")).toString(), Sn);
    const QJsonObject name =
        device.value(QStringLiteral("deviceName")).toArray().first().toObject();
    QCOMPARE(name.value(QStringLiteral("name")).toString(), QStringLiteral("Vexa Pro"));
    QCOMPARE(name.value(QStringLiteral("type")).toString(), QStringLiteral("model-name"));
    QCOMPARE(device.value(QStringLiteral("version"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("value"))
                 .toString(),
             QStringLiteral("V2.3"));

    // Ann (NIBP, Holter), Bob (pedometer) and the monitor's own records.
    const QJsonArray patients = resources(m_bundle, QStringLiteral("Patient"));
    // Ann for NIBP and Holter, Bob for the pedometer, and the monitor's own Patient.
    QCOMPARE(patients.size(), 3);
    QJsonObject ann, bob, monitor;
    // Patients are told apart by name text: "Bob" is Bob, an empty text is the monitor's Patient,
    // which has no name, and any other text is Ann.
    for (const QJsonValue &p : patients) {
        const QString text = p.toObject()
                                 .value(QStringLiteral("name"))
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("text"))
                                 .toString();
        (text == QStringLiteral("Bob") ? bob : text.isEmpty() ? monitor : ann) = p.toObject();
    }
    QCOMPARE(ann.value(QStringLiteral("name"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("text"))
                 .toString(),
             QStringLiteral("Lee, Ann \u00e9"));
    QCOMPARE(ann.value(QStringLiteral("gender")).toString(), QStringLiteral("female"));
    QCOMPARE(ann.value(QStringLiteral("birthDate")).toString(), QStringLiteral("1970-03-04"));
    QCOMPARE(ann.value(QStringLiteral("identifier"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("value"))
                 .toString(),
             QStringLiteral("M-1"));
    QCOMPARE(bob.value(QStringLiteral("gender")).toString(), QStringLiteral("male"));
    QVERIFY(!bob.contains(QStringLiteral("birthDate")));
    QVERIFY(!bob.contains(QStringLiteral("identifier")));
    // The monitor's Patient has neither a name nor a birth date; its only identifier is the serial
    // number FH1.
    QVERIFY(!monitor.contains(QStringLiteral("name")));
    QVERIFY(!monitor.contains(QStringLiteral("birthDate")));
    QCOMPARE(monitor.value(QStringLiteral("identifier"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("value"))
                 .toString(),
             Sn);

    // 12 records; observations: ECG 1, oximeter 3 + 3, body temperature 1, blood pressure and
    // its pulse 2, walk 6, sleep 5, Holter 5. Left out: the ECG without wave 4, the oximeter
    // reading without values 3, the uncounted walk 6, the Holter's PVC count 1.
    QCOMPARE(resources(m_bundle, QStringLiteral("Observation")).size(), 26);
    // The 14 is the sum of the left-out counts listed above: 4 + 3 + 6 + 1.
    QCOMPARE(m_summary, QStringLiteral("Records exported: 12, observations: 26. Values shown as "
                                       "\"--\" and left out: 14. Object temperatures left out "
                                       "(not the person's): 1."));
}

void TestCliFhir::values_data()
{
    // effective and code pick one Observation through observation(). An empty interpretation or
    // category column means the Observation must have none at all.
    QTest::addColumn<QString>("effective");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("interpretation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("category");

    const QString vital = QStringLiteral("vital-signs");
    // For this row, values also checks that both LOINC codings appear, in order.
    QTest::newRow("SpO2") << "2026-02-02T07:00:00+01:00"
                          << "59408-5" << 97.0 << "%"
                          << "N"
                          << "Normal Blood Oxygen" << vital;
    QTest::newRow("SpO2 in summer time") << "2026-07-16T12:00:00+02:00"
                                         << "59408-5" << 91.0 << "%"
                                         << "L"
                                         << "Low Blood Oxygen" << vital;
    QTest::newRow("oximeter pulse") << "2026-02-02T07:00:00+01:00"
                                    << "8867-4" << 64.0 << "/min"
                                    << ""
                                    << "" << vital;
    // Rows whose code is not a LOINC code are found by code.text. PI 25 is expected as 2.5 %.
    QTest::newRow("perfusion index") << "2026-02-02T07:00:00+01:00"
                                     << "Perfusion index" << 2.5 << "%"
                                     << ""
                                     << ""
                                     << "";
    QTest::newRow("body temperature") << "2026-02-03T07:00:00+01:00"
                                      << "8310-5" << 36.7 << "Cel"
                                      << ""
                                      << "" << vital;
    QTest::newRow("pulse of the blood pressure") << "2026-02-08T07:00:00+01:00"
                                                 << "8867-4" << 70.0 << "/min"
                                                 << ""
                                                 << "" << vital;
    QTest::newRow("steps") << "2026-02-04T20:00:00+01:00"
                           << "55423-8" << 1234.0 << "{steps}"
                           << ""
                           << ""
                           << "";
    QTest::newRow("distance") << "2026-02-04T20:00:00+01:00"
                              << "Distance walked" << 2.5 << "km"
                              << ""
                              << ""
                              << "";
    QTest::newRow("calories") << "2026-02-04T20:00:00+01:00"
                              << "Calories burned" << 123.45 << "kcal"
                              << ""
                              << ""
                              << "";
    QTest::newRow("sleep average SpO2") << "2026-02-07T22:00:00+01:00"
                                        << "Average SpO2 during sleep" << 95.0 << "%"
                                        << ""
                                        << ""
                                        << "";
    QTest::newRow("sleep lowest SpO2") << "2026-02-07T22:00:00+01:00"
                                       << "Lowest SpO2 during sleep" << 85.0 << "%"
                                       << ""
                                       << ""
                                       << "";
    QTest::newRow("sleep time below 90%") << "2026-02-07T22:00:00+01:00"
                                          << "Time with SpO2 below 90%" << 125.0 << "s"
                                          << ""
                                          << ""
                                          << "";
    QTest::newRow("Holter mean heart rate") << "2026-02-10T08:00:00+01:00"
                                            << "Mean heart rate" << 71.0 << "/min"
                                            << ""
                                            << ""
                                            << "";
}

void TestCliFhir::values()
{
    QFETCH(QString, effective);
    QFETCH(QString, code);
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, interpretation);
    QFETCH(QString, text);
    QFETCH(QString, category);

    const QJsonObject o = observation(m_bundle, effective, code);
    QVERIFY2(!o.isEmpty(), qPrintable(code + QLatin1Char(' ') + effective));
    const QJsonObject quantity = o.value(QStringLiteral("valueQuantity")).toObject();
    // The absolute tolerance of 1e-9 accepts scaled values like 123.45 or 36.7, which may not be
    // exact in binary.
    QVERIFY(std::abs(quantity.value(QStringLiteral("value")).toDouble() - value) < 1e-9);
    QCOMPARE(quantity.value(QStringLiteral("system")).toString(), Ucum);
    QCOMPARE(quantity.value(QStringLiteral("code")).toString(), unit);
    const QJsonArray verdicts = o.value(QStringLiteral("interpretation")).toArray();
    if (interpretation.isEmpty()) {
        QVERIFY(verdicts.isEmpty());
    } else {
        QCOMPARE(codesOf(verdicts.first().toObject()),
                 QStringList{"http://terminology.hl7.org/CodeSystem/v3-ObservationInterpretation|" +
                             interpretation});
        QCOMPARE(verdicts.first().toObject().value(QStringLiteral("text")).toString(), text);
    }
    const QJsonArray categories = o.value(QStringLiteral("category")).toArray();
    if (category.isEmpty()) {
        QVERIFY(categories.isEmpty());
    } else {
        QCOMPARE(
            codesOf(categories.first().toObject()),
            QStringList{"http://terminology.hl7.org/CodeSystem/observation-category|" + category});
    }
    // Only SpO2 must carry exactly two codings. The other rows only need their code somewhere in
    // the list.
    if (code == QLatin1String("59408-5")) {
        QCOMPARE(codesOf(o.value(QStringLiteral("code")).toObject()),
                 (QStringList{Loinc + "|59408-5", Loinc + "|2708-6"}));
    }
}

void TestCliFhir::bloodPressure()
{
    const QJsonObject o = observation(m_bundle, QStringLiteral("2026-02-08T07:00:00+01:00"),
                                      QStringLiteral("85354-9"));
    QVERIFY(!o.isEmpty());
    QVERIFY(!o.contains(QStringLiteral("valueQuantity")));
    // Exactly two components, systolic and diastolic. The pulse of this reading is a separate
    // Observation, checked in values.
    QCOMPARE(o.value(QStringLiteral("component")).toArray().size(), 2);
    const QJsonObject sys = componentOf(o, QStringLiteral("8480-6"));
    const QJsonObject dia = componentOf(o, QStringLiteral("8462-4"));
    QCOMPARE(sys.value(QStringLiteral("valueQuantity"))
                 .toObject()
                 .value(QStringLiteral("value"))
                 .toDouble(),
             145.0);
    QCOMPARE(sys.value(QStringLiteral("valueQuantity"))
                 .toObject()
                 .value(QStringLiteral("code"))
                 .toString(),
             QStringLiteral("mm[Hg]"));
    QCOMPARE(dia.value(QStringLiteral("valueQuantity"))
                 .toObject()
                 .value(QStringLiteral("value"))
                 .toDouble(),
             85.0);
    QCOMPARE(dia.value(QStringLiteral("valueQuantity"))
                 .toObject()
                 .value(QStringLiteral("code"))
                 .toString(),
             QStringLiteral("mm[Hg]"));
    // 145 systolic is high.
    const QJsonObject verdict =
        o.value(QStringLiteral("interpretation")).toArray().first().toObject();
    // section(…, 1) keeps the part after "|", so a coding ending in "|H" compares as "H".
    QCOMPARE(codesOf(verdict).first().section(QLatin1Char('|'), 1), QStringLiteral("H"));
    QCOMPARE(verdict.value(QStringLiteral("text")).toString(),
             QStringLiteral("High range blood pressure"));
}

void TestCliFhir::ecgRecording()
{
    const QJsonObject o = observation(m_bundle, QStringLiteral("2026-02-01T09:00:00+01:00"),
                                      QStringLiteral("11524-6"));
    QVERIFY(!o.isEmpty());
    const QJsonObject lead = o.value(QStringLiteral("component")).toArray().first().toObject();
    QCOMPARE(codesOf(lead.value(QStringLiteral("code")).toObject()),
             QStringList{QStringLiteral("urn:oid:2.16.840.1.113883.6.24|131329")});
    const QJsonObject data = lead.value(QStringLiteral("valueSampledData")).toObject();
    QCOMPARE(data.value(QStringLiteral("period")).toDouble(), 4.0); // 250 samples per second
    QCOMPARE(data.value(QStringLiteral("dimensions")).toInt(), 1);
    QCOMPARE(
        data.value(QStringLiteral("origin")).toObject().value(QStringLiteral("value")).toDouble(),
        0.0);
    QCOMPARE(
        data.value(QStringLiteral("origin")).toObject().value(QStringLiteral("code")).toString(),
        QStringLiteral("uV"));
    // 779.9732209273494 units make one millivolt.
    QVERIFY(std::abs(data.value(QStringLiteral("factor")).toDouble() - 1000.0 / 779.9732209273494) <
            1e-12);
    // Samples come as one space-separated string. 2500 of them matches the 5000-byte dataLength
    // written by storeRecords.
    const QStringList samples =
        data.value(QStringLiteral("data")).toString().split(QLatin1Char(' '));
    QCOMPARE(samples.size(), 2500);
    // The first nine trace ecgSample: i = 0 to 6 give -30 to 30 in steps of 10, and i = 7 and 8
    // wrap to -30 and -20. The stored units are written unscaled, and factor carries the
    // conversion.
    QCOMPARE(samples.mid(0, 9),
             (QStringList{"-30", "-20", "-10", "0", "10", "20", "30", "-30", "-20"}));
    QCOMPARE(samples.last(), QString::number(ecgSample(2499)));

    // valueOf yields NaN when the component is missing or has another unit, so a wrong unit fails
    // the comparison instead of passing on a matching number.
    const auto valueOf = [&](const QString &code, const QString &unit) {
        const QJsonObject q =
            componentOf(o, code).value(QStringLiteral("valueQuantity")).toObject();
        return q.value(QStringLiteral("code")).toString() == unit
                   ? q.value(QStringLiteral("value")).toDouble()
                   : std::nan("");
    };
    // hr 72 from the header is expected under the pulse code 8867-4, in /min. qrs, qt and qtc keep
    // their stored numbers, in ms.
    QCOMPARE(valueOf(QStringLiteral("8867-4"), QStringLiteral("/min")), 72.0);
    QCOMPARE(valueOf(QStringLiteral("QRS duration"), QStringLiteral("ms")), 96.0);
    QCOMPARE(valueOf(QStringLiteral("QT interval"), QStringLiteral("ms")), 380.0);
    QCOMPARE(valueOf(QStringLiteral("QTc interval"), QStringLiteral("ms")), 410.0);
    // st -5 in the header is expected as -0.05 mV, so the check is that value + 0.05 is near zero.
    QVERIFY(std::abs(valueOf(QStringLiteral("ST deviation"), QStringLiteral("mV")) + 0.05) < 1e-9);
    const QJsonObject verdict =
        o.value(QStringLiteral("interpretation")).toArray().first().toObject();
    QCOMPARE(codesOf(verdict).first().section(QLatin1Char('|'), 1), QStringLiteral("N"));
    QCOMPARE(verdict.value(QStringLiteral("text")).toString(),
             QStringLiteral("Regular ECG Rhythm"));
}

void TestCliFhir::recordings()
{
    // The sleep recording: 8 hours from 22:00, the drops with the night's verdict.
    const QJsonObject drops = observation(m_bundle, QStringLiteral("2026-02-07T22:00:00+01:00"),
                                          QStringLiteral("Drops of SpO2 below 90%"));
    // lowOxiCount 3 becomes a plain valueInteger, not a Quantity.
    QCOMPARE(drops.value(QStringLiteral("valueInteger")).toInt(), 3);
    // The end is the start plus totalTime 28800 s: 22:00 plus 8 hours, on the next day.
    QCOMPARE(drops.value(QStringLiteral("effectivePeriod"))
                 .toObject()
                 .value(QStringLiteral("end"))
                 .toString(),
             QStringLiteral("2026-02-08T06:00:00+01:00"));
    QCOMPARE(drops.value(QStringLiteral("interpretation"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("text"))
                 .toString(),
             QStringLiteral("Blood Oxygen drops detected"));

    // The Holter recording: 3 minutes, one with a pause; its note names the EDF+ export.
    const QString start = QStringLiteral("2026-02-10T08:00:00+01:00");
    const QJsonObject pauses =
        observation(m_bundle, start, QStringLiteral("Minutes with a pause over 3 s"));
    // One pause minute, from the flag set on minutes[1] in storeRecords. The end is the start plus
    // the three minutes built.
    QCOMPARE(pauses.value(QStringLiteral("valueInteger")).toInt(), 1);
    QCOMPARE(pauses.value(QStringLiteral("effectivePeriod"))
                 .toObject()
                 .value(QStringLiteral("end"))
                 .toString(),
             QStringLiteral("2026-02-10T08:03:00+01:00"));
    // The record name in the note is the record time followed by the serial: 20260210080000 then
    // FH1.
    QVERIFY(pauses.value(QStringLiteral("note"))
                .toArray()
                .first()
                .toObject()
                .value(QStringLiteral("text"))
                .toString()
                .contains(QStringLiteral("export 20260210080000FH1 --edf")));
    // qrsCount 215 from storeRecords, as an integer count.
    QCOMPARE(observation(m_bundle, start, QStringLiteral("Number of QRS complexes (beats)"))
                 .value(QStringLiteral("valueInteger"))
                 .toInt(),
             215);
    // Its PVC count is the "none" value.
    QVERIFY(
        observation(m_bundle, start, QStringLiteral("Number of premature ventricular contractions"))
            .isEmpty());
}

void TestCliFhir::sentinelsGiveNoObservation()
{
    // Every value "--": the oximeter reading without values, the ECG without its wave file and
    // the walk the pedometer did not count.
    QVERIFY(observationsAt(m_bundle, QStringLiteral("2026-02-02T06:00:00+01:00")).isEmpty());
    // The July ECG has no wave file; its time carries the +02:00 offset.
    QVERIFY(observationsAt(m_bundle, QStringLiteral("2026-07-15T10:30:00+02:00")).isEmpty());
    QVERIFY(observationsAt(m_bundle, QStringLiteral("2026-02-05T20:00:00+01:00")).isEmpty());
    // The object temperature is not the person's.
    QVERIFY(observationsAt(m_bundle, QStringLiteral("2026-02-03T08:00:00+01:00")).isEmpty());
}

void TestCliFhir::personAndDays()
{
    // exportTo still adds --sn FH1, so this is Ann's share of that monitor only.
    const QJsonObject ann =
        readJson(exportTo(QStringLiteral("ann.json"), {QStringLiteral("--user"), Ann}));
    const QJsonArray patients = resources(ann, QStringLiteral("Patient"));
    QCOMPARE(patients.size(), 1);
    QCOMPARE(patients.first().toObject().value(QStringLiteral("birthDate")).toString(),
             QStringLiteral("1970-03-04"));
    // Blood pressure and its pulse, five Holter values.
    QCOMPARE(resources(ann, QStringLiteral("Observation")).size(), 7);

    // Both days are included. On 2 February the 07:00 oximeter reading gives three values and the
    // 06:00 reading none. On 3 February the body temperature gives one and the object temperature
    // none.
    const QJsonObject days = readJson(exportTo(
        QStringLiteral("days.json"), {QStringLiteral("--from"), QStringLiteral("2026-02-02"),
                                      QStringLiteral("--to"), QStringLiteral("2026-02-03")}));
    // The first oximeter reading (3 values) and the body temperature.
    QCOMPARE(resources(days, QStringLiteral("Observation")).size(), 4);
    // Every record on those days is stored without a user, so only the monitor's own Patient is
    // included.
    QCOMPARE(resources(days, QStringLiteral("Patient")).size(), 1);
}

void TestCliFhir::fullUrlsAreStable()
{
    // again.json exports the unchanged store once more, so equal sorted URL lists show the ids
    // depend only on the data. In "urn:uuid:xxxxxxxx-xxxx-5xxx-…" the version digit sits at 9 +
    // 14: after the nine-character prefix, eight hex digits, a dash, four hex digits and a dash.
    const QJsonObject again = readJson(exportTo(QStringLiteral("again.json")));
    QCOMPARE(fullUrls(again), fullUrls(m_bundle));
    // A person's export names the same resources by the same URLs.
    const QStringList all = fullUrls(m_bundle);
    // Relies on personAndDays having run first. A missing ann.json reads as an empty object and
    // fails here.
    const QJsonObject ann = readJson(m_dir.filePath(QStringLiteral("ann.json")));
    QVERIFY(!ann.isEmpty());
    for (const QString &url : fullUrls(ann))
        QVERIFY2(all.contains(url), qPrintable(url));
    // Name-based (version 5) UUIDs.
    for (const QString &url : all)
        QCOMPARE(url.at(9 + 14), QLatin1Char('5'));
}

void TestCliFhir::personAcrossMonitors()
{
    // Ann also has a monitor FH2 (a blood pressure reading there); linked to the person of
    // FH1's Ann, with FH1's ECG assigned to her: one Patient, one Device per monitor.
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 3;
    // The second monitor. namesOfAnyBytesAndInvalidSamples later inserts a device with this same
    // serial and adds its own users to it.
    device.setSerialNumber("FH2");
    QVERIFY(store->insertDevice(device));
    CheckUser ann;
    ann.setUserid(QStringLiteral("FH2ann"));
    ann.setName(QStringLiteral("Lee, Ann \u00e9"));
    ann.setSex(1);
    ann.setBirthday(QDate(1970, 3, 4));
    ann.setIsEmpty(false);
    QVERIFY(store->insertUsers(QStringLiteral("FH2"), {ann}));
    NibpRecord nibp;
    nibp.recordTime = RecordTime::fromText(QStringLiteral("20260209070000"));
    nibp.sys = 130;
    nibp.dia = 80;
    nibp.pr = 66;
    QVERIFY(store->insertNibp(QStringLiteral("FH2"), QStringLiteral("FH2ann"), {nibp}));
    // People: 1 Ann of FH1, 2 Bob, 3 Ann of FH2.
    QCOMPARE(cli({"people", "link", "1", "FH2ann"}).status, 0);
    QCOMPARE(cli({"people", "assign", "1", "20260201090000FH1"}).status, 0);

    const QString path = m_dir.filePath(QStringLiteral("person.json"));
    // Not run through exportTo, which always adds --sn FH1; usageErrors_data expects --person
    // together with --sn to fail.
    const CliRun run = cli({"export", "--fhir", path, "--person", "1"});
    QCOMPARE(run.status, 0);
    m_written << path;
    // A failed export would leave no file, and readJson would give an empty Bundle, so the counts
    // below would fail.
    const QJsonObject bundle = readJson(path);
    const QJsonArray patients = resources(bundle, QStringLiteral("Patient"));
    QCOMPARE(patients.size(), 1);
    const QJsonObject patient = patients.first().toObject();
    QCOMPARE(patient.value(QStringLiteral("name")).toArray().first().toObject().value("text"),
             QJsonValue(QStringLiteral("Lee, Ann \u00e9")));
    QCOMPARE(patient.value(QStringLiteral("birthDate")).toString(), QStringLiteral("1970-03-04"));
    QCOMPARE(patient.value(QStringLiteral("gender")).toString(), QStringLiteral("female"));
    QStringList serials;
    QHash<QString, QString> deviceOf; // Device id by serial number
    for (const QJsonValue &d : resources(bundle, QStringLiteral("Device"))) {
        serials << d.toObject().value(QStringLiteral("serialNumber")).toString();
        deviceOf.insert(serials.last(), d.toObject().value(QStringLiteral("id")).toString());
    }
    serials.sort();
    QCOMPARE(serials, QStringList({"FH1", "FH2"}));

    // Her readings of FH1 (7, as her export of FH1 has), of FH2 (pressure and pulse) and the
    // ECG's, each of the one Patient and of the monitor it was taken on.
    const int ecg = observationsAt(m_bundle, QStringLiteral("2026-02-01T09:00:00+01:00")).size();
    QVERIFY(ecg > 0);
    const QJsonArray observations = resources(bundle, QStringLiteral("Observation"));
    // 7 as in Ann's FH1 export, 2 for FH2's pressure and pulse, plus the ECG's count taken from
    // m_bundle. m_bundle holds the same ECG under the monitor's own Patient.
    QCOMPARE(observations.size(), 7 + 2 + ecg);
    const QString subject = QStringLiteral("urn:uuid:") + patient.value("id").toString();
    for (const QJsonValue &o : observations) {
        const QJsonObject observation = o.toObject();
        QCOMPARE(observation.value("subject").toObject().value("reference").toString(), subject);
        // Only the FH2 reading falls on 9 February, so the date decides which Device each
        // Observation must reference.
        const bool second = effectiveOf(observation).startsWith(QLatin1String("2026-02-09"));
        QCOMPARE(observation.value("device").toObject().value("reference").toString(),
                 QStringLiteral("urn:uuid:") + deviceOf.value(second ? "FH2" : "FH1"));
    }

    // An unknown person is a failure, exit 1, not a usage error, and no file may be left at the
    // target.
    const CliRun unknown = cli({"export", "--fhir", path + "x", "--person", "Zed"});
    QCOMPARE(unknown.status, 1);
    // The message is matched exactly, including the program prefix and the closing newline.
    QCOMPARE(unknown.err, QStringLiteral("vexa-cli: There is no person Zed.\n"));
    QVERIFY(!QFile::exists(path + "x"));
}

void TestCliFhir::usageErrors_data()
{
    QTest::addColumn<QStringList>("args");
    // Each row must exit 2 and leave no a.json. The path is relative, so such a file would land in
    // the run folder.
    QTest::newRow("no serial number") << QStringList{"--fhir", "a.json"};
    QTest::newRow("a date that is not one")
        << QStringList{"--fhir", "a.json", "--sn", "FH1", "--from", "2026-02-30"};
    QTest::newRow("a date in another form")
        << QStringList{"--fhir", "a.json", "--sn", "FH1", "--to", "1.2.2026"};
    QTest::newRow("days the wrong way round") << QStringList{
        "--fhir", "a.json", "--sn", "FH1", "--from", "2026-02-03", "--to", "2026-02-02"};
    // Exit 2 is expected when --user is given with --csv instead of --fhir.
    QTest::newRow("a person with the CSV export")
        << QStringList{"--type", "1", "--csv", "a.csv", "--user", "FH1ann"};
    QTest::newRow("a person and a monitor")
        << QStringList{"--fhir", "a.json", "--sn", "FH1", "--person", "1"};
    QTest::newRow("FHIR and CSV") << QStringList{"--fhir", "a.json", "--sn",
                                                 "FH1",    "--csv",  "b.csv"};
}

void TestCliFhir::usageErrors()
{
    QFETCH(QStringList, args);
    const CliRun run = cli(QStringList{QStringLiteral("export")} + args);
    // 2 marks arguments rejected before any export. The failures below parse correctly and exit 1.
    QCOMPARE(run.status, 2);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("run/a.json"))));
}

void TestCliFhir::failures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // message is a fragment searched for in stderr, so the text around it may vary.
    QTest::newRow("unknown monitor") << QStringList{"--sn", "NOPE"} << "no monitor NOPE";
    QTest::newRow("unknown person")
        << QStringList{"--sn", "FH1", "--user", "FH1zed"} << "no person FH1zed";
    // Days without records: exit 1 and no file, as the trends do.
    QTest::newRow("range without records")
        << QStringList{"--sn", "FH1", "--from", "2030-01-01"} << "no records of FH1 in the range";
}

void TestCliFhir::failures()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // All rows share one target path, so a file left by any row would also fail the rows after it.
    const QString path = m_dir.filePath(QStringLiteral("failed.json"));
    const CliRun run =
        cli(QStringList{QStringLiteral("export"), QStringLiteral("--fhir"), path} + args);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY(!QFile::exists(path));
}

void TestCliFhir::fullDiskLeavesNoFile()
{
    const QString folder = m_dir.filePath(QStringLiteral("full"));
    // prepareTarget puts a file holding "earlier bundle" at path in a fresh folder. The export
    // then runs with a size limit of 4000, well under the 12 KB of ECG samples.
    const QString path =
        filesizelimit::prepareTarget(folder, QStringLiteral("monitor.json"), "earlier bundle");
    // The ECG's samples alone take about 12 KB.
    const filesizelimit::Result run =
        filesizelimit::run(Cli,
                           {QStringLiteral("--data-dir"), dataDir(), QStringLiteral("export"),
                            QStringLiteral("--fhir"), path, QStringLiteral("--sn"), Sn},
                           4000, CliRun::environment(m_dir.filePath(QStringLiteral("run"))));
    QVERIFY(run.finished);
    // The export must fail with exit 1 and name the target path in stderr.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(path), qPrintable(run.err));
    // The earlier content must survive byte for byte, so the export may not truncate the target
    // before it finishes writing.
    QCOMPARE(filesizelimit::readFile(path), QByteArray("earlier bundle"));
    // QDir::Hidden also lists dot files, so any leftover temporary file would fail the check.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"monitor.json"});
}

bool TestCliFhir::validate(const QStringList &files, QString *report) const
{
    QProcess node;
    // Merged channels put the validator's errors and its per-file result lines into one report, in
    // the order they were written.
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(QStringLiteral("node"),
               QStringList{SchemaDir + QStringLiteral("/validate.js")} + files);
    // When node cannot start, this returns at once with the reason in report, without waiting out
    // the timeout.
    if (!node.waitForStarted()) {
        *report = QStringLiteral("node cannot be started: ") + node.errorString();
        return false;
    }
    // Waits up to 300000 ms, five minutes, for all the files to be checked.
    node.waitForFinished(300000);
    *report = QString::fromUtf8(node.readAll());
    // Only a normal exit with code 0 counts as valid. A crash or a non-zero code returns false,
    // with whatever output was read in report.
    return node.exitStatus() == QProcess::NormalExit && node.exitCode() == 0;
}

// Names as a monitor may hold them: every byte 0x01-0xFF (read as Latin-1), and the Unicode
// separators a UTF-8 name may carry. The Bundle stays valid (the schema check below):
// white space other than space, tab, CR and LF becomes a space, other control characters go.
// ECG samples the monitor marks invalid are "E".
void TestCliFhir::namesOfAnyBytesAndInvalidSamples()
{
    const QString sn = QStringLiteral("FH2");
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(sn.toLatin1());
    QVERIFY(store->insertDevice(device));

    QByteArray everyByte;
    // 255 bytes, 0x01 through 0xFF; 0x00 is not included.
    for (int b = 1; b <= 0xFF; ++b)
        everyByte.append(char(b));
    // Expected by hand: 0x09, 0x0A, 0x0D kept; 0x0B, 0x0C and the no-break space 0xA0 become
    // spaces; 0x01-0x08, 0x0E-0x1F and 0x7F-0x9F dropped; everything else kept.
    QString expected;
    for (int b = 1; b <= 0xFF; ++b) {
        // For instance, 0x41 is kept as 'A', 0x0B becomes a space, and 0x05 and 0x85 are dropped.
        // QChar(b) is the Latin-1 code point of b.
        if (b == 0x09 || b == 0x0A || b == 0x0D || (b >= 0x20 && b <= 0x7E) || b >= 0xA1)
            expected.append(QChar(b));
        else if (b == 0x0B || b == 0x0C || b == 0xA0)
            expected.append(QLatin1Char(' '));
    }
    // In the second name, U+2028, U+2029, U+00A0, U+FEFF and U+3000 each become one space, and
    // U+001B and U+007F go. The result is "Ann", a space, "Lee", four spaces and "X".
    const QVector<QPair<QString, QString>> names = {
        {QString::fromLatin1(everyByte), expected},
        {QStringLiteral("Ann\u2028Lee\u2029\u00a0\ufeff\u3000X\u001b\u007f"),
         QStringLiteral("Ann Lee    X")},
    };
    QVector<CheckUser> users;
    for (int i = 0; i < names.size(); ++i) {
        CheckUser u;
        // User ids FH20 and FH21, built from the serial and the index into names.
        u.setUserid(sn + QString::number(i));
        u.setName(names.at(i).first);
        // The medical id carries the same raw text, and the Patient identifier is expected cleaned
        // exactly as the name.
        u.setMedicalid(names.at(i).first);
        u.setIsEmpty(false);
        users << u;
    }
    QVERIFY(store->insertUsers(sn, users));
    for (int i = 0; i < names.size(); ++i) {
        NibpRecord r;
        // Each user gets one reading on a day of its own, so the export has a record for each of
        // the two users.
        r.recordTime = RecordTime::fromText(i == 0 ? QStringLiteral("20260301080000")
                                                   : QStringLiteral("20260302080000"));
        r.sys = 120;
        r.dia = 80;
        r.pr = 70;
        QVERIFY(store->insertNibp(sn, users.at(i).userid(), {r}));
    }

    // An ECG whose samples 1 and 3 the monitor marked invalid (32767, -32768).
    EcgRecord ecg;
    ecg.recordTime = RecordTime::fromText(QStringLiteral("20260305090000"));
    ecg.way = 1;
    QVERIFY(store->insertEcg(sn, {ecg}));
    EcgWaveHeader h;
    h.hr = 72;
    // dataLength counts bytes: 8 is four two-byte samples.
    h.dataLength = 8;
    QByteArray wave = bytesOf(h);
    // 32767 and -32768 must come out as "E" in their own places, while 10 and -20 pass through
    // unchanged.
    for (const qint16 v : {qint16(10), qint16(32767), qint16(-20), qint16(-32768)})
        wave.append(bytesOf(v));
    QVERIFY(QDir().mkpath(dataDir() + QLatin1Char('/') + sn));
    QFile waveFile(dataDir() + QLatin1Char('/') + sn + QStringLiteral("/20260305090000"));
    QVERIFY(waveFile.open(QIODevice::WriteOnly));
    waveFile.write(wave);
    waveFile.close();

    const QString path = m_dir.filePath(QStringLiteral("bytes.json"));
    const CliRun run =
        cli({QStringLiteral("export"), QStringLiteral("--fhir"), path, QStringLiteral("--sn"), sn});
    // QVERIFY2 instead of QCOMPARE, so a failed run prints the CLI's stderr.
    QVERIFY2(run.status == 0, qPrintable(run.err));
    m_written << path;
    const QJsonObject bundle = readJson(path);
    QStringList shown;
    for (const QJsonValue &p : resources(bundle, QStringLiteral("Patient"))) {
        const QJsonObject patient = p.toObject();
        const QString name = patient.value(QStringLiteral("name"))
                                 .toArray()
                                 .first()
                                 .toObject()
                                 .value(QStringLiteral("text"))
                                 .toString();
        const QString id = patient.value(QStringLiteral("identifier"))
                               .toArray()
                               .first()
                               .toObject()
                               .value(QStringLiteral("value"))
                               .toString();
        // Persons of the monitor stored by other cases may share the Bundle.
        if (name == names.at(0).second || name == names.at(1).second)
            QCOMPARE(id, name);
        // All Patient names are gathered, because the FH2 users stored by personAcrossMonitors
        // share this Bundle.
        shown << name;
    }
    // Both cleaned names must be present; a raw control character left in either would fail this
    // comparison.
    QVERIFY(shown.contains(names.at(0).second));
    QVERIFY(shown.contains(names.at(1).second));

    const QJsonObject o =
        observation(bundle, QStringLiteral("2026-03-05T09:00:00+01:00"), QStringLiteral("11524-6"));
    // "10 E -20 E": the valid samples unscaled, each marked one replaced by E, and positions
    // unchanged.
    QCOMPARE(o.value(QStringLiteral("component"))
                 .toArray()
                 .first()
                 .toObject()
                 .value(QStringLiteral("valueSampledData"))
                 .toObject()
                 .value(QStringLiteral("data"))
                 .toString(),
             QStringLiteral("10 E -20 E"));
}

void TestCliFhir::filesMatchTheSchema()
{
    // monitor, ann, days, again, person, bytes
    QCOMPARE(m_written.size(), 6);
    // Runs the validator once over all six files, so one report covers every export above.
    QString report;
    // No skip: without Node.js or the schema this check fails.
    QVERIFY2(validate(m_written, &report), qPrintable(report));
    // Counts the lines that begin with "valid ": "\nvalid " finds all but the first line, and
    // startsWith covers the first. An "invalid " line never matches, because "in" comes before
    // "valid". The count must equal the number of files.
    QCOMPARE(report.count(QStringLiteral("\nvalid ")) +
                 int(report.startsWith(QStringLiteral("valid "))),
             m_written.size());
}

void TestCliFhir::schemaCheckFindsFaults()
{
    // The validator really reads the schema: a gender outside its value set is refused.
    QJsonObject broken = m_bundle;
    // QJsonObject and QJsonArray hold values, so each changed resource is written back into its
    // entry, each entry into the array, and the array into broken.
    QJsonArray entries = broken.value(QStringLiteral("entry")).toArray();
    for (int i = 0; i < entries.size(); ++i) {
        QJsonObject entry = entries.at(i).toObject();
        QJsonObject resource = entry.value(QStringLiteral("resource")).toObject();
        if (resource.value(QStringLiteral("resourceType")).toString() == QLatin1String("Patient"))
            resource.insert(QStringLiteral("gender"), QStringLiteral("man"));
        entry.insert(QStringLiteral("resource"), resource);
        entries.replace(i, entry);
    }
    broken.insert(QStringLiteral("entry"), entries);
    // Written to its own file and never added to m_written, so the count in filesMatchTheSchema is
    // unaffected.
    const QString path = m_dir.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(broken).toJson());
    file.close();
    QString report;
    // The file must be refused with an "invalid " line. A report containing "cannot load" would
    // mean the validator stopped before checking anything, which this case rules out.
    QVERIFY(!validate({path}, &report));
    QVERIFY2(report.contains(QStringLiteral("invalid ")), qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("cannot load")), qPrintable(report));
}

// QTEST_MAIN builds main for TestCliFhir. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestCliFhir)
#include "tst_cli_fhir.moc"
