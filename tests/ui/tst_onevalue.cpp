/*
 * Stores one record with a data row's values, then reads it back through the list item widget, the
 * CSV table of its kind, the trend source, the FHIR bundle and the ECG report PDF made by the
 * command-line tool, and compares each with the row's expected text. Each row's Fill writes fields
 * into a Records value. store() clears the store and inserts only that record, plus an optional
 * wave file, at the fixed time Time, so each output finds exactly one record. everyOutput and
 * notMeasured share one column layout and one body. initTestCase fixes the time zone and locale so
 * that Time, Effective and the number formats agree.
 */
#include "../cli/CliRun.h"
#include "../reports/PdfText.h"
#include "BrowserFixture.h"

#include "export/FhirBundle.h"
#include "export/RecordListCsv.h"
#include "export/StoredRecords.h"
#include "store/DeviceRecord.h"
#include "trends/TrendSource.h"
#include "ui/common/UiResources.h"
#include "ui/items/BodyCheckWidget.h"
#include "ui/items/DailyWidget.h"
#include "ui/items/EcgWidget.h"
#include "ui/items/NibpWidget.h"
#include "ui/items/OxiWidget.h"
#include "ui/items/PedoWidget.h"
#include "ui/items/SlmWidget.h"
#include "ui/items/SpotWidget.h"
#include "ui/items/TempWidget.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <ctime>
#include <functional>
#include <memory>

using namespace fixture;

namespace {

// Time is the record's time as stored. Effective is the same moment in ISO form: 10:30 in January
// under the CET rule set in initTestCase is UTC+01:00.
const QString Time = QStringLiteral("20260115103000");
const QString Effective = QStringLiteral("2026-01-15T10:30:00+01:00");
// The command-line binary that reportWords runs to render the ECG report.
const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");

// A record of any kind, filled by a row.
struct Records
{
    EcgRecord ecg;
    OxiRecord oxi;
    TempRecord temp;
    PedoRecord pedo;
    DailyRecord daily;
    SpotRecord spot;
    SlmRecord slm;
    NibpRecord nibp;
    DailyTactisRecord tactis;
    // The ECG wave file's header; no wave file when hasWave is false.
    EcgWaveHeader wave = normalHeader();
    // Header of the HeartCheck wave file, written only for the DailyTactis kind.
    HeartCheckWaveHeader heartWave;
    bool hasWave = false;
};

using Fill = std::function<void(Records &)>;

// Returns a new item widget for the kind, owned by the caller, or null for any other type.
// listText turns null into "<no item>".
QWidget *createItem(int type)
{
    switch (type) {
    case CheckType::Ecg:
        return new EcgWidget;
    case CheckType::Oxi:
        return new OxiWidget;
    case CheckType::Temperature:
        return new TempWidget;
    case CheckType::Pedo:
        return new PedoWidget;
    case CheckType::Daily:
        return new DailyWidget;
    case CheckType::Spot:
        return new SpotWidget;
    case CheckType::Slm:
        return new SlmWidget;
    case CheckType::Nibp:
        return new NibpWidget;
    case CheckType::DailyTactis:
        return new BodyCheckWidget;
    default:
        return nullptr;
    }
}

QString numberText(double value)
{
    return QString::number(value, 'g', 10);
}

} // namespace

// Needed so a Fill can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Fill)

// One stored record read through every view and output: the record list's item, the CSV table
// of its kind, the person's trends, the FHIR export and the ECG report. A value the list shows
// as "--" is absent from all of them; a value it shows is the same number in all of them.
// Expected values are worked out by hand from the record's bytes.
class TestOneValue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyOutput_data();
    void everyOutput();
    void notMeasured_data();
    void notMeasured();

private:
    void everyOutputColumns();
    void store(int type, const Records &r);
    QString listText(int type, const Records &r, const QString &label);
    QString csvCell(int type, const QString &column);
    QString trendValue(int quantity, int type);
    // The value of the Observation (or panel component) whose code has the text or LOINC code
    // code; "absent" for a component with a dataAbsentReason, empty when there is none.
    QString fhirValue(const QString &code, int *leftOut);
    // The words of the first page of the record's ECG report.
    QStringList reportWords();

    // Holds the data directory, the report PDF and the CLI run directory for the whole test.
    QTemporaryDir m_dir;
    // The person used for the records of user-bound kinds and set on every list item.
    CheckUser m_ann;
};

void TestOneValue::initTestCase()
{
    // Central European time as a POSIX rule (no zone files).
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // Makes the C runtime read the TZ value just set, before any time is formatted.
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    vexa::initUiResources();
    QVERIFY(m_dir.isValid());
    // The data directory is redirected before openDatabase below, so the database is created
    // inside the temporary directory.
    ConfigHelper::instance()->setDataDirOverride(m_dir.filePath(QStringLiteral("data")));
    ConfigHelper::instance()->setTempUnit(true);
    ConfigHelper::instance()->setDistanceUnit(true);
    QVERIFY(DbOperator::instance()->openDatabase());
    m_ann = person(snVexa, QStringLiteral("Ann"), 1);
}

// Both data functions call this, so their rows can feed the same everyOutput body; each row's <<
// order must follow this column order.
void TestOneValue::everyOutputColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<QString>("label");    // the list item's label
    QTest::addColumn<QString>("listText"); // its text
    QTest::addColumn<QString>("csvColumn");
    QTest::addColumn<QString>("csv");        // the cell; empty for none
    QTest::addColumn<int>("trend");          // TrendQuantity::Id; -1: the kind has none there
    QTest::addColumn<QString>("trendValue"); // empty: no reading
    QTest::addColumn<QString>("fhirCode");
    QTest::addColumn<QString>("fhir");   // the value; empty: no Observation; "absent" in a panel
    QTest::addColumn<QString>("report"); // a text of the ECG report; empty: no report
}

// Values the list shows through every output, among them bytes above 127 that are unsigned.
void TestOneValue::everyOutput_data()
{
    everyOutputColumns();

    // The casts follow the field widths: systolic is signed 16-bit, diastolic and pulse are
    // unsigned bytes.
    const auto nibp = [](int sys, int dia, int pr) {
        return Fill([=](Records &r) {
            r.nibp.sys = qint16(sys);
            r.nibp.dia = quint8(dia);
            r.nibp.pr = quint8(pr);
        });
    };
    // Unsigned bytes: a pulse, a diastolic pressure and a perfusion index above 127.
    QTest::newRow("NIBP pulse 130") << int(CheckType::Nibp) << nibp(150, 95, 130) << "labelPR"
                                    << "PR: 130/min"
                                    << "PR (/min)"
                                    << "130" << int(TrendQuantity::PulseRate) << "130"
                                    << "8867-4"
                                    << "130"
                                    << "";
    QTest::newRow("NIBP diastolic 130") << int(CheckType::Nibp) << nibp(180, 130, 70) << "labelDia"
                                        << "DIA: 130mmHg"
                                        << "DIA (mmHg)"
                                        << "130" << int(TrendQuantity::Diastolic) << "130"
                                        << "8462-4"
                                        << "130"
                                        << "";
    // A diastolic byte 0xFF is "not measured", not a pressure of 255 mmHg: no verdict "high".
    QTest::newRow("NIBP diastolic 0xFF: verdict")
        << int(CheckType::Nibp) << nibp(120, 0xFF, 70) << "labelResult"
        << "Unable to Analyze"
        << "Result"
        << "Unable to Analyze" << int(TrendQuantity::Diastolic) << ""
        << "8462-4"
        << "absent"
        << "";
    // PI is stored in tenths: byte 150 is listed as 15.0 and exported to FHIR as 15. Daily Check
    // has no PI trend (-1), and the wave file lets the report be made.
    QTest::newRow("Daily Check PI 150") << int(CheckType::Daily) << Fill([](Records &r) {
        r.daily.SpO2 = 97;
        r.daily.PI = 150;
        r.hasWave = true;
    }) << "labelPI"
                                        << "PI: 15.0"
                                        << "PI (%)"
                                        << "15.0" << -1 << ""
                                        << "Perfusion index"
                                        << "15"
                                        << "PI: 15.0";
}

// One row per kind and per value that means "not measured" (each sentinel, each function bit
// of the Spot Check): the list shows "--", the CSV cell is empty, trends have no reading,
// FHIR has no Observation (the blood-pressure panel: a component without a value), the
// report shows "--".
void TestOneValue::notMeasured_data()
{
    // Every row here expects an empty CSV cell and no trend reading. By default the row also
    // expects no matching Observation and skips the report check.
    everyOutputColumns();
    // A trend of -1 makes everyOutput skip the trend comparison for kinds with no trend there.
    const int none = -1;
    using T = TrendQuantity;
    const auto row = [](const char *name, int type, const Fill &fill, const char *label,
                        const char *listText, const char *csvColumn, int trend,
                        const char *fhirCode, const char *fhir = "", const char *report = "") {
        QTest::newRow(name) << type << fill << label << listText << csvColumn << QString() << trend
                            << QString() << fhirCode << fhir << report;
    };

    const auto nibp = [](int sys, int dia, int pr) {
        return Fill([=](Records &r) {
            r.nibp.sys = qint16(sys);
            r.nibp.dia = quint8(dia);
            r.nibp.pr = quint8(pr);
        });
    };
    const int nibpType = CheckType::Nibp;
    // Both 0 and 0xFFFF mean not measured. As qint16, 0xFFFF is -1. One missing pressure leaves a
    // panel component with a dataAbsentReason, hence "absent".
    row("NIBP systolic 0", nibpType, nibp(0, 80, 70), "labelSys", "SYS: --", "SYS (mmHg)",
        T::Systolic, "8480-6", "absent");
    row("NIBP systolic 0xFFFF", nibpType, nibp(0xFFFF, 80, 70), "labelSys", "SYS: --", "SYS (mmHg)",
        T::Systolic, "8480-6", "absent");
    row("NIBP diastolic 0", nibpType, nibp(120, 0, 70), "labelDia", "DIA: --", "DIA (mmHg)",
        T::Diastolic, "8462-4", "absent");
    row("NIBP diastolic 0xFF", nibpType, nibp(120, 0xFF, 70), "labelDia", "DIA: --", "DIA (mmHg)",
        T::Diastolic, "8462-4", "absent");
    // With both pressures missing, no Observation may carry the panel code 85354-9, so the panel
    // itself is left out.
    row("NIBP both pressures 0", nibpType, nibp(0, 0, 70), "labelSys", "SYS: --", "SYS (mmHg)",
        T::Systolic, "85354-9");
    row("NIBP pulse 0", nibpType, nibp(120, 80, 0), "labelPR", "PR: --", "PR (/min)", T::PulseRate,
        "8867-4");
    row("NIBP pulse 0xFF", nibpType, nibp(120, 80, 0xFF), "labelPR", "PR: --", "PR (/min)",
        T::PulseRate, "8867-4");

    // spo2 is a signed byte, so 0xFF is stored as -1. PR and PI are unsigned, so 0xFF stays 255.
    const auto oxi = [](int spo2, int pr, int pi) {
        return Fill([=](Records &r) {
            r.oxi.spo2 = qint8(spo2);
            r.oxi.PR = quint8(pr);
            r.oxi.PI = quint8(pi);
        });
    };
    const int oxiType = CheckType::Oxi;
    row("oximeter SpO2 0xFF", oxiType, oxi(0xFF, 70, 20), "labelSpO2", "Blood Oxygen(SpO2): --",
        "SpO2 (%)", T::Spo2, "59408-5");
    row("oximeter SpO2 0", oxiType, oxi(0, 70, 20), "labelSpO2", "Blood Oxygen(SpO2): --",
        "SpO2 (%)", T::Spo2, "59408-5");
    row("oximeter pulse 0xFF", oxiType, oxi(97, 0xFF, 20), "labelPR", "Pulse Rate(PR): --",
        "PR (/min)", T::PulseRate, "8867-4");
    row("oximeter pulse 0", oxiType, oxi(97, 0, 20), "labelPR", "Pulse Rate(PR): --", "PR (/min)",
        T::PulseRate, "8867-4");
    row("oximeter PI 0", oxiType, oxi(97, 70, 0), "labelPI", "Perfusion Index(PI): --", "PI (%)",
        none, "Perfusion index");
    row("oximeter PI 0xFF", oxiType, oxi(97, 70, 0xFF), "labelPI", "Perfusion Index(PI): --",
        "PI (%)", none, "Perfusion index");

    // As qint16, 0xFFFF is -1.
    row("thermometer 0xFFFF", CheckType::Temperature,
        Fill([](Records &r) { r.temp.temp = qint16(0xFFFF); }), "labelTemp", "Body temperature: --",
        "Temperature (\u00b0C)", T::Temperature, "8310-5");

    // Every field starts with a measured value; set then makes exactly one of them -1. A
    // captureless lambda converts to the function pointer.
    const auto pedo = [](void (*set)(PedoRecord &)) {
        return Fill([=](Records &r) {
            r.pedo.Steps = 5000;
            r.pedo.Distance = 322;
            r.pedo.AvgSpeed = 50;
            r.pedo.TotalCal = 12345;
            r.pedo.Fat = 1000;
            r.pedo.time = 3725;
            set(r.pedo);
        });
    };
    const int pedoType = CheckType::Pedo;
    row("pedometer steps", pedoType, pedo([](PedoRecord &p) { p.Steps = -1; }), "labelSteps",
        "Steps: --", "Steps", T::Steps, "55423-8");
    row("pedometer distance", pedoType, pedo([](PedoRecord &p) { p.Distance = -1; }),
        "labelDistance", "Distance: --", "Distance (km)", none, "Distance walked");
    row("pedometer fat", pedoType, pedo([](PedoRecord &p) { p.Fat = -1; }), "labelFat", "Fat: --",
        "Fat (g)", none, "Fat burned");
    row("pedometer speed", pedoType, pedo([](PedoRecord &p) { p.AvgSpeed = -1; }), "labelSpeed",
        "Speed: --", "Speed (km/h)", none, "Average speed");
    row("pedometer calories", pedoType, pedo([](PedoRecord &p) { p.TotalCal = -1; }),
        "labelCalorie", "Total calorie: --", "Total calorie (kcal)", none, "Calories burned");
    row("pedometer time", pedoType, pedo([](PedoRecord &p) { p.time = -1; }), "labelTotalTime",
        "Total time: --", "Total time (h:mm:ss)", none, "Walking time");

    // hr goes into the wave file header, not the record. With wave false no file is written and
    // the heart rate has no source.
    const auto daily = [](int spo2, int pi, bool wave, quint16 hr = 72) {
        return Fill([=](Records &r) {
            r.daily.SpO2 = qint8(spo2);
            r.daily.PI = quint8(pi);
            r.hasWave = wave;
            r.wave.hr = hr;
        });
    };
    const int dailyType = CheckType::Daily;
    row("Daily Check SpO2 0xFF", dailyType, daily(0xFF, 20, true), "labelSpO2", "SpO2: --",
        "SpO2 (%)", T::Spo2, "59408-5", "", "SpO2: --");
    row("Daily Check PI 0", dailyType, daily(97, 0, true), "labelPI", "PI: --", "PI (%)", none,
        "Perfusion index", "", "PI: --");
    row("Daily Check PI 0xFF", dailyType, daily(97, 0xFF, true), "labelPI", "PI: --", "PI (%)",
        none, "Perfusion index", "", "PI: --");
    // No wave file means no report either, so the report text is left empty and not checked.
    row("Daily Check without wave file", dailyType, daily(97, 20, false), "labelHR", "HR: --",
        "HR (/min)", T::HeartRate, "8867-4");
    row("Daily Check heart rate 0xFFFF", dailyType, daily(97, 20, true, 0xFFFF), "labelHR",
        "HR: --", "HR (/min)", T::HeartRate, "8867-4", "", "HR: --");

    // checkFunc is a bit set. From the rows, 7 has all three functions on, 3 turns temperature
    // off, 5 turns SpO2 off and 6 turns ECG off. The other values are measured, so only the
    // switched-off function should show "--".
    const auto spot = [](int functions, int temp, void (*set)(Records &) = nullptr) {
        return Fill([=](Records &r) {
            r.spot.checkFunc = quint16(functions);
            r.spot.HR = 65;
            r.spot.QRS = 90;
            r.spot.QT = 370;
            r.spot.QTc = 400;
            r.spot.Oxi = 97;
            r.spot.PI = 25;
            r.spot.temp = quint16(temp);
            r.wave.hr = 65;
            r.hasWave = true;
            if (set)
                set(r);
        });
    };
    const int spotType = CheckType::Spot;
    const char *spotTemp = "Temperature (\u00b0C)";
    row("Spot Check temperature 0", spotType, spot(7, 0), "labelTemp", "Temperature: --", spotTemp,
        T::Temperature, "8310-5", "", "Temperature: --");
    row("Spot Check temperature 0xFFFF", spotType, spot(7, 0xFFFF), "labelTemp", "Temperature: --",
        spotTemp, T::Temperature, "8310-5", "", "Temperature: --");
    row("Spot Check temperature function off", spotType, spot(3, 365), "labelTemp",
        "Temperature: --", spotTemp, T::Temperature, "8310-5", "", "Temperature: --");
    row("Spot Check SpO2 function off", spotType, spot(5, 365), "labelSpO2", "SpO2: --", "SpO2 (%)",
        T::Spo2, "59408-5", "", "SpO2: --");
    // The same record as the row above: switching SpO2 off also hides PI, which is measured in the
    // same function.
    row("Spot Check PI with SpO2 function off", spotType, spot(5, 365), "labelPI", "PI: --",
        "PI (%)", none, "Perfusion index", "", "PI: --");
    row("Spot Check SpO2 0xFF", spotType, spot(7, 365, [](Records &r) { r.spot.Oxi = 0xFF; }),
        "labelSpO2", "SpO2: --", "SpO2 (%)", T::Spo2, "59408-5", "", "SpO2: --");
    row("Spot Check PI 0", spotType, spot(7, 365, [](Records &r) { r.spot.PI = 0; }), "labelPI",
        "PI: --", "PI (%)", none, "Perfusion index", "", "PI: --");
    row("Spot Check ECG function off", spotType, spot(6, 365), "labelHR", "HR: --", "HR (/min)",
        T::HeartRate, "8867-4", "", "HR: --");
    // Without ECG the verdict label is empty rather than "--", so no left-out count is required.
    // No ECG-result Observation may appear.
    row("Spot Check ECG function off: no verdict", spotType, spot(6, 365), "labelResult", "",
        "ECG result", none, "11524-6");

    // A full measured night: 28800 s is 8 h, 3 drops and 125 s below 90%. set then spoils one
    // field.
    const auto sleep = [](void (*set)(SlmRecord &)) {
        return Fill([=](Records &r) {
            r.slm.totalTime = 28800;
            r.slm.lowOxiCount = 3;
            r.slm.lowOxiTime = 125;
            r.slm.lowestOxi = 85;
            r.slm.averageOxi = 95;
            set(r.slm);
        });
    };
    const int slmType = CheckType::Slm;
    row("sleep duration 0xFFFFFFFF", slmType,
        sleep([](SlmRecord &s) { s.totalTime = 0xFFFFFFFFu; }), "labelTotalTime",
        "Total Duration: --", "Total duration (h:mm:ss)", none,
        "Duration of the sleep oximetry recording");
    row("sleep drops 0xFFFF", slmType, sleep([](SlmRecord &s) { s.lowOxiCount = 0xFFFF; }),
        "labelDrops", "<90% Statistics: --", "Drops below 90%", none, "Drops of SpO2 below 90%");
    // An invalid drop count hides the whole drops label. The time below 90% column is empty too,
    // even though its own value of 125 s is valid.
    row("sleep time below 90% with drops 0xFFFF", slmType,
        sleep([](SlmRecord &s) { s.lowOxiCount = 0xFFFF; }), "labelDrops", "<90% Statistics: --",
        "Time below 90% (h:mm:ss)", T::NightBelow90, "Time with SpO2 below 90%");
    // Only the time part becomes "--" here; the 3 drops are still shown.
    row("sleep time below 90% 0xFFFF", slmType, sleep([](SlmRecord &s) { s.lowOxiTime = 0xFFFF; }),
        "labelDrops", "<90% Statistics: 3 drops, Total time: --", "Time below 90% (h:mm:ss)",
        T::NightBelow90, "Time with SpO2 below 90%");
    row("sleep average 0xFF", slmType, sleep([](SlmRecord &s) { s.averageOxi = 0xFF; }),
        "labelAverage", "Average: --", "Average SpO2 (%)", T::NightAverageSpo2,
        "Average SpO2 during sleep");
    row("sleep lowest 0xFF", slmType, sleep([](SlmRecord &s) { s.lowestOxi = 0xFF; }),
        "labelLowest", "Lowest: --", "Lowest SpO2 (%)", T::NightLowestSpo2,
        "Lowest SpO2 during sleep");

    // A wave file is always written, with mode 1 in its header, so the report can be made for
    // every row.
    const auto heartCheck = [](int hr, int pr) {
        return Fill([=](Records &r) {
            r.tactis.HR = quint16(hr);
            r.tactis.PR = quint8(pr);
            r.tactis.SpO2 = 97;
            r.heartWave.mode = 1;
            r.hasWave = true;
        });
    };
    const int heartType = CheckType::DailyTactis;
    row("HeartCheck heart rate 0xFFFF", heartType, heartCheck(0xFFFF, 80), "labelHR", "HR: --",
        "HR (/min)", T::HeartRate, "8867-4", "", "HR: --");
    row("HeartCheck heart rate 0", heartType, heartCheck(0, 80), "labelHR", "HR: --", "HR (/min)",
        T::HeartRate, "8867-4", "", "HR: --");
    row("HeartCheck pulse 0", heartType, heartCheck(70, 0), "labelPR", "PR: --", "PR (/min)",
        T::PulseRate, "Pulse rate", "", "PR: --");
    // Its SpO2 byte is shown by no view: no trend reading, no Observation either.
    QTest::newRow("HeartCheck SpO2 is shown nowhere")
        << heartType << heartCheck(70, 90) << "labelHR"
        << "HR: 70/min"
        << "HR (/min)"
        << "70" << int(T::Spo2) << ""
        << "59408-5"
        << ""
        << "";

    // Starts from the normal header, whose QT 380 ms and QTc 410 ms show in the QT rows, and
    // spoils one field.
    const auto ecg = [](void (*set)(EcgWaveHeader &)) {
        return Fill([=](Records &r) {
            r.ecg.way = 3;
            r.hasWave = true;
            set(r.wave);
        });
    };
    const int ecgType = CheckType::Ecg;
    row("ECG heart rate 0xFFFF", ecgType, ecg([](EcgWaveHeader &h) { h.hr = 0xFFFF; }), "labelHR",
        "HR: --", "HR (/min)", T::HeartRate, "8867-4", "", "HR: --");
    row("ECG QRS 0", ecgType, ecg([](EcgWaveHeader &h) { h.qrs = 0; }), "labelQRS", "QRS: --",
        "QRS (ms)", none, "QRS duration", "", "QRS: --");
    row("ECG QT 0xFFFF", ecgType, ecg([](EcgWaveHeader &h) { h.qt = 0xFFFF; }), "labelQT",
        "QT/QTc: --/410ms", "QT (ms)", none, "QT interval", "", "QT/QTc: --/410ms");
    row("ECG QTc 0xFFFF", ecgType, ecg([](EcgWaveHeader &h) { h.qtc = 0xFFFF; }), "labelQT",
        "QT/QTc: 380/--ms", "QTc (ms)", none, "QTc interval", "", "QT/QTc: 380/--ms");
    // An ST value out of range keeps its unit in the report ("--mV") but not in the list label.
    row("ECG ST out of range", ecgType, ecg([](EcgWaveHeader &h) { h.st = 91; }), "labelST",
        "ST: --", "ST (mV)", none, "ST deviation", "", "ST: --mV");
}

// The same body as everyOutput; QFETCH reads the current row of notMeasured_data.
void TestOneValue::notMeasured()
{
    everyOutput();
}

// Clears the store first, so every output below finds only this one record. The device and Ann are
// inserted before the record that refers to them.
void TestOneValue::store(int type, const Records &r)
{
    clearStore();
    DbOperator *db = DbOperator::instance();
    QVERIFY(db->insertDevice(device(snVexa, 3)));
    QVERIFY(db->insertUsers(snVexa, {m_ann}));
    const RecordTime time = RecordTime::fromText(Time);
    // Copies the record, gives it the fixed time and wraps it in a one-element vector for the
    // insert calls.
    const auto timed = [&](auto record) {
        record.recordTime = time;
        return QVector<decltype(record)>{record};
    };
    const QString ann = m_ann.userid();
    bool ok = false;
    // Pedometer, Daily Check, Spot Check and NIBP are stored with Ann's id; the other kinds are
    // stored for the device only.
    switch (type) {
    case CheckType::Ecg:
        ok = db->insertEcg(snVexa, timed(r.ecg));
        break;
    case CheckType::Oxi:
        ok = db->insertOxi(snVexa, timed(r.oxi));
        break;
    case CheckType::Temperature:
        ok = db->insertTemperature(snVexa, timed(r.temp));
        break;
    case CheckType::Pedo:
        ok = db->insertPedo(snVexa, ann, timed(r.pedo));
        break;
    case CheckType::Daily:
        ok = db->insertDaily(snVexa, ann, timed(r.daily));
        break;
    case CheckType::Spot:
        ok = db->insertSpot(snVexa, ann, timed(r.spot));
        break;
    case CheckType::Slm:
        ok = db->insertSlm(snVexa, timed(r.slm));
        break;
    case CheckType::Nibp:
        ok = db->insertNibp(snVexa, ann, timed(r.nibp));
        break;
    case CheckType::DailyTactis:
        ok = db->insertDailyTactis(snVexa, timed(r.tactis));
        break;
    }
    QVERIFY(ok);
    const QString wavePath = recordPath(snVexa, time);
    // An older wave file at this path is removed, so a row with hasWave false really has no wave
    // file.
    QFile::remove(wavePath);
    // The HeartCheck file is its header followed by 15000 zero bytes, with the header's offset and
    // length set to match. Every other kind gets an ECG wave built from r.wave.
    if (r.hasWave && type == CheckType::DailyTactis) {
        HeartCheckWaveHeader h = r.heartWave;
        h.dataOffset = 0;
        h.dataLength = 15000;
        QByteArray file(reinterpret_cast<const char *>(&h), sizeof(h));
        file.append(QByteArray(15000, '\0'));
        writeFile(wavePath, file);
    } else if (r.hasWave) {
        writeFile(wavePath, ecgWave(r.wave));
    }
}

// Builds the item widget on its own, outside the main window, and hands it the record's raw bytes.
// On failure it returns a marker text, so QCOMPARE shows what went wrong.
QString TestOneValue::listText(int type, const Records &r, const QString &label)
{
    std::unique_ptr<QWidget> widget(createItem(type));
    auto *item = dynamic_cast<CheckItemBase *>(widget.get());
    if (!item)
        return QStringLiteral("<no item>");
    // A copy, since r is const and the record must carry the fixed time.
    Records timed = r;
    const RecordTime time = RecordTime::fromText(Time);
    const void *bytes = nullptr;
    switch (type) {
    case CheckType::Ecg:
        timed.ecg.recordTime = time;
        bytes = &timed.ecg;
        break;
    case CheckType::Oxi:
        timed.oxi.recordTime = time;
        bytes = &timed.oxi;
        break;
    case CheckType::Temperature:
        timed.temp.recordTime = time;
        bytes = &timed.temp;
        break;
    case CheckType::Pedo:
        timed.pedo.recordTime = time;
        bytes = &timed.pedo;
        break;
    case CheckType::Daily:
        timed.daily.recordTime = time;
        bytes = &timed.daily;
        break;
    case CheckType::Spot:
        timed.spot.recordTime = time;
        bytes = &timed.spot;
        break;
    case CheckType::Slm:
        timed.slm.recordTime = time;
        bytes = &timed.slm;
        break;
    case CheckType::Nibp:
        timed.nibp.recordTime = time;
        bytes = &timed.nibp;
        break;
    case CheckType::DailyTactis:
        timed.tactis.recordTime = time;
        bytes = &timed.tactis;
        break;
    }
    // The person is set before the record is handed over.
    item->setUser(m_ann);
    item->setRecord(snVexa, bytes);
    const QLabel *l = widget->findChild<QLabel *>(label);
    return l ? l->text() : QStringLiteral("<no label %1>").arg(label);
}

// Builds the CSV table of the kind from the store. It returns the cell in the named column of the
// single row, or a marker if the column is missing or the row count is not exactly one.
QString TestOneValue::csvCell(int type, const QString &column)
{
    RecordListCsv csv(type);
    if (!csv.appendStored(snVexa, QString()))
        return QStringLiteral("<store failed>");
    const CsvTable table = csv.table();
    const int index = table.header().indexOf(column);
    if (index < 0 || table.rows().size() != 1)
        return QStringLiteral("<no column %1>").arg(column);
    return table.rows().first().value(index);
}

QString TestOneValue::trendValue(int quantity, int type)
{
    TrendSource source;
    // Records of user-bound kinds belong to Ann; the others have no owner.
    const QString owner = CheckType::isUserBound(type) ? m_ann.userid() : QString();
    if (!source.load(snVexa, owner, true, dataDir()))
        return QStringLiteral("<store failed>");
    QStringList values;
    // Only readings at the fixed time and of this kind count. No reading gives an empty string,
    // matching an empty expected value; several readings are joined with commas.
    for (const TrendReading &reading : source.series(TrendQuantity::Id(quantity)).readings()) {
        if (reading.checktime == Time && reading.checkType == type)
            values << numberText(reading.value);
    }
    return values.join(QLatin1Char(','));
}

// Exports all stored records into one bundle and gives the caller the number of values it left
// out.
QString TestOneValue::fhirValue(const QString &code, int *leftOut)
{
    QVector<StoredRecord> records;
    StoredRecords stored;
    if (!stored.read(snVexa, StoredRecords::allTypes(), QString(), &records))
        return QStringLiteral("<store failed>");
    FhirBundle bundle(DbOperator::instance()->queryDevice(snVexa));
    for (const StoredRecord &record : records)
        bundle.addRecord(record);
    *leftOut = bundle.counts().leftOut;
    const QJsonObject json = bundle.toJson(QDateTime::currentDateTime());
    // A code matches either on its text or on the code of any of its codings.
    const auto matches = [&](const QJsonObject &concept) {
        if (concept.value(QStringLiteral("text")).toString() == code)
            return true;
        for (const QJsonValue &c : concept.value(QStringLiteral("coding")).toArray()) {
            if (c.toObject().value(QStringLiteral("code")).toString() == code)
                return true;
        }
        return false;
    };
    // A dataAbsentReason is checked first and wins over any value; after that an integer value,
    // and otherwise the quantity's value.
    const auto valueOf = [](const QJsonObject &o) {
        if (o.contains(QStringLiteral("dataAbsentReason")))
            return QStringLiteral("absent");
        if (o.contains(QStringLiteral("valueInteger")))
            return QString::number(o.value(QStringLiteral("valueInteger")).toInt());
        return numberText(o.value(QStringLiteral("valueQuantity"))
                              .toObject()
                              .value(QStringLiteral("value"))
                              .toDouble());
    };
    QStringList values;
    for (const QJsonValue &entry : json.value(QStringLiteral("entry")).toArray()) {
        const QJsonObject o = entry.toObject().value(QStringLiteral("resource")).toObject();
        if (o.value(QStringLiteral("resourceType")).toString() != QLatin1String("Observation"))
            continue;
        // Any Observation not dated at the record's time adds a marker, whatever its code, so a
        // wrong time zone fails the comparison.
        if (o.value(QStringLiteral("effectiveDateTime")).toString() != Effective &&
            o.value(QStringLiteral("effectivePeriod"))
                    .toObject()
                    .value(QStringLiteral("start"))
                    .toString() != Effective)
            values << QStringLiteral("<effective %1>")
                          .arg(o.value(QStringLiteral("effectiveDateTime")).toString());
        if (matches(o.value(QStringLiteral("code")).toObject()))
            values << valueOf(o);
        // Panel components are searched too, so a single blood pressure is found inside the panel.
        for (const QJsonValue &c : o.value(QStringLiteral("component")).toArray()) {
            if (matches(c.toObject().value(QStringLiteral("code")).toObject()))
                values << valueOf(c.toObject());
        }
    }
    return values.join(QLatin1Char(','));
}

QStringList TestOneValue::reportWords()
{
    const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
    // An old PDF is removed first, so a failed run cannot leave a previous row's report to be
    // read.
    QFile::remove(pdf);
    const CliRun run =
        CliRun::run(m_dir.filePath(QStringLiteral("run")), Cli,
                    {QStringLiteral("--data-dir"), dataDir(), QStringLiteral("report"),
                     Time + snVexa, QStringLiteral("--pdf"), pdf});
    // A failed run becomes one marker word holding the tool's error output, so the report check
    // fails and prints it.
    if (run.status != 0)
        return {QStringLiteral("<report failed: %1>").arg(run.err.trimmed())};
    // In drawing order: each caption is followed by its value (the page's text order may put
    // the grid's scale between them).
    QStringList words;
    for (const PdfWord &word : pdfWords(pdf)) {
        // Only the first page is searched.
        if (word.page == 0)
            words << word.text;
    }
    return words;
}

void TestOneValue::everyOutput()
{
    QFETCH(int, type);
    QFETCH(Fill, fill);
    QFETCH(QString, label);
    QFETCH(QString, listText);
    QFETCH(QString, csvColumn);
    QFETCH(QString, csv);
    QFETCH(int, trend);
    QFETCH(QString, trendValue);
    QFETCH(QString, fhirCode);
    QFETCH(QString, fhir);
    QFETCH(QString, report);

    Records r;
    fill(r);
    // Each row stores its own record, so the outputs never see data from an earlier row.
    store(type, r);
    QCOMPARE(this->listText(type, r, label), listText);
    QCOMPARE(csvCell(type, csvColumn), csv);
    if (trend >= 0)
        QCOMPARE(this->trendValue(trend, type), trendValue);
    int leftOut = 0;
    QCOMPARE(fhirValue(fhirCode, &leftOut), fhir);
    // A value the list shows as "--" is counted as left out of the FHIR export.
    if (listText.endsWith(QLatin1String("--")))
        QVERIFY(leftOut >= 1);
    if (!report.isEmpty()) {
        const QStringList words = reportWords();
        const QStringList expected = report.split(QLatin1Char(' '));
        bool found = false;
        // Looks for the expected words as one run of consecutive words anywhere on the page; on
        // failure all words are printed.
        for (int i = 0; i + expected.size() <= words.size() && !found; ++i)
            found = words.mid(i, expected.size()) == expected;
        QVERIFY2(found, qPrintable(words.join(QLatin1Char(' '))));
    }
}

QTEST_MAIN(TestOneValue)
#include "tst_onevalue.moc"
