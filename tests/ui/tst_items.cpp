/*
 * Tests the per-check-type item widgets by building a raw record in a byte buffer, optionally
 * writing a wave file for it, and then reading one named QLabel's text, visibility or pixmap.
 * kFields maps each settable field name to its offset and width in the packed record struct, and
 * apply() writes "name=value" strings into the buffer through that table. createItem() picks the
 * widget for the same type code that the widget reports through checkType(). values_data and
 * notMeasured_data share one column set and both run checkLabel(), which sets the locale and
 * units, fills the buffer with the record time first, writes the wave file, gives the item a
 * person and the bytes, and checks the label. ConfigHelper's data directory points at a temporary
 * directory, so the wave files land there.
 */
#include "BrowserFixture.h"
#include "VerdictTable.h"

#include "base/ConfigHelper.h"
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

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <cstddef>
#include <cstring>
#include <memory>

using namespace fixture;

namespace {

// Settable fields: check type (0 = ECG wave header, -256 = HeartCheck wave header), name,
// offset and width in the packed struct.
struct Field
{
    // For records, the code equals the widget's checkType(), checked in checkLabel(). 0 and -256
    // select wave headers, which have no widget.
    int type;
    const char *name;
    // Comes from offsetof, so a change in the struct layout follows automatically.
    size_t offset;
    // The size of the member. apply() copies only this many low bytes of the parsed value, so a
    // two-byte field receives 0xFFFF from "0xFFFF".
    size_t size;
};

// Turns the member name into a string for lookup and records its offset and width.
#define VEXA_F(T, code, f)                                                                         \
    {                                                                                              \
        code, #f, offsetof(T, f), sizeof(T::f)                                                     \
    }
// The same name appears under several types (PI, PR, face, ECGFace), so a lookup must match type
// and name together.
const Field kFields[] = {
    VEXA_F(EcgRecord, 1, way),
    VEXA_F(EcgRecord, 1, face),
    VEXA_F(EcgRecord, 1, voice),
    VEXA_F(OxiRecord, 2, spo2),
    VEXA_F(OxiRecord, 2, PR),
    VEXA_F(OxiRecord, 2, PI),
    VEXA_F(OxiRecord, 2, face),
    VEXA_F(TempRecord, 4, target),
    VEXA_F(TempRecord, 4, temp),
    VEXA_F(TempRecord, 4, tempFace),
    VEXA_F(PedoRecord, 8, Steps),
    VEXA_F(PedoRecord, 8, Distance),
    VEXA_F(PedoRecord, 8, AvgSpeed),
    VEXA_F(PedoRecord, 8, TotalCal),
    VEXA_F(PedoRecord, 8, Fat),
    VEXA_F(PedoRecord, 8, time),
    VEXA_F(DailyRecord, 16, ECGFace),
    VEXA_F(DailyRecord, 16, SpO2),
    VEXA_F(DailyRecord, 16, PI),
    VEXA_F(DailyRecord, 16, SpO2Face),
    VEXA_F(SpotRecord, 32, checkFunc),
    VEXA_F(SpotRecord, 32, ECGFace),
    VEXA_F(SpotRecord, 32, Oxi),
    VEXA_F(SpotRecord, 32, PI),
    VEXA_F(SpotRecord, 32, OxiFace),
    VEXA_F(SpotRecord, 32, temp),
    VEXA_F(SlmRecord, 64, totalTime),
    VEXA_F(SlmRecord, 64, lowOxiTime),
    VEXA_F(SlmRecord, 64, lowOxiCount),
    VEXA_F(SlmRecord, 64, lowestOxi),
    VEXA_F(SlmRecord, 64, averageOxi),
    VEXA_F(SlmRecord, 64, smile),
    VEXA_F(NibpRecord, 128, sys),
    VEXA_F(NibpRecord, 128, dia),
    VEXA_F(NibpRecord, 128, pr),
    VEXA_F(DailyTactisRecord, 256, HR),
    VEXA_F(DailyTactisRecord, 256, PR),
    VEXA_F(DailyTactisRecord, 256, ECGFace),
    VEXA_F(EcgWaveHeader, 0, hr),
    VEXA_F(EcgWaveHeader, 0, st),
    VEXA_F(EcgWaveHeader, 0, qrs),
    VEXA_F(EcgWaveHeader, 0, qtc),
    VEXA_F(EcgWaveHeader, 0, qt),
    VEXA_F(EcgWaveHeader, 0, result),
    VEXA_F(EcgWaveHeader, 0, filterMode),
    VEXA_F(HeartCheckWaveHeader, -256, mode),
};
#undef VEXA_F

// Applies "name=value;name=value" to the bytes of a struct of the given field type.
bool apply(int type, const QString &assignments, unsigned char *bytes)
{
    // Empty parts are skipped, so an empty record string or a trailing ';' writes nothing and
    // returns true, as the daily rows with "" rely on.
    for (const QString &a : assignments.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // "a=b=c" gives three parts and a bare name gives one; both fail the size check below.
        const QStringList kv = a.split(QLatin1Char('='));
        const Field *field = nullptr;
        // Scans the whole table and keeps the last match.
        for (const Field &f : kFields) {
            if (f.type == type && kv.first() == QLatin1String(f.name))
                field = &f;
        }
        // An unknown name for this type, or a malformed pair, fails the whole string. Assignments
        // before it have already been written.
        if (!field || kv.size() != 2)
            return false;
        // Base 0 reads "0x" as hex, a leading "0" as octal and anything else as decimal.
        // "0xFFFFFFFF" gives 4294967295, and "-91" is stored as its two's-complement low bytes.
        // Text that cannot be parsed gives 0.
        const qint64 value = kv.last().toLongLong(nullptr, 0);
        std::memcpy(bytes + field->offset, &value, field->size); // little-endian low bytes
    }
    return true;
}

QWidget *createItem(int type, QWidget *parent)
{
    // Returns nullptr for any other code, which the callers' QVERIFY(item) then reports.
    switch (type) {
    case 1:
        return new EcgWidget(parent);
    case 2:
        return new OxiWidget(parent);
    case 4:
        return new TempWidget(parent);
    case 8:
        return new PedoWidget(parent);
    case 16:
        return new DailyWidget(parent);
    case 32:
        return new SpotWidget(parent);
    case 64:
        return new SlmWidget(parent);
    case 128:
        return new NibpWidget(parent);
    case 256:
        return new BodyCheckWidget(parent);
    default:
        return nullptr;
    }
}

// The columns of a table of item values (values(), notMeasured()).
void addValueColumns()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("record");
    // Wave file: "none" for no file, else the header fields (HeartCheck: its mode).
    QTest::addColumn<QString>("wave");
    // checkLabel() passes this to both the temperature and the distance unit. True means ℃ and km,
    // false means ℉ and mi.
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("label");
    // The label's text; "<hidden>" for a hidden label; "pixmap:" + resource for an icon.
    QTest::addColumn<QString>("expected");
}

// The serial used both for the wave file path and for setRecord().
const QString kSn = QStringLiteral("VX0009");
// Every value is inside its displayed range. Rows append ";name=value" to add a field, and because
// apply() writes in order, a later assignment would win.
const QString kNormalEcg = QStringLiteral("hr=72;st=5;qrs=90;qtc=410;qt=380");

} // namespace

class TestItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void values_data();
    void values();
    void notMeasured_data();
    void notMeasured();
    void unknownPersonLeftEmpty_data();
    void unknownPersonLeftEmpty();
    void birthdayMonthNames_data();
    void birthdayMonthNames();
    void dateTimeForm_data();
    void dateTimeForm();

private:
    // Fills an item from the current row (columns of values_data) and checks one label.
    void checkLabel();

    // Holds the record wave files. It must be valid before it becomes the data directory.
    QTemporaryDir m_dir;
    QWidget m_host; // shown once; the items are its children
};

void TestItems::initTestCase()
{
    vexa::initUiResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    // Shown once, so a child shown with widget->show() is really visible and the isVisible()
    // checks mean something.
    m_host.resize(900, 300);
    m_host.show();
}

void TestItems::values_data()
{
    addValueColumns();

    auto ecg = [](const char *name, const QString &record, const QString &header, const char *label,
                  const QString &expected) {
        QTest::newRow(name) << 1 << record << header << true << label << expected;
    };
    // One row per ECG verdict code from VerdictTable, each added to the normal header.
    for (const verdicts::Code &v : verdicts::ecg) {
        QTest::addRow("ecg verdict %s", v.name)
            << 1 << QStringLiteral("way=3") << kNormalEcg + QStringLiteral(";result=%1").arg(v.code)
            << true << QStringLiteral("labelResult") << QString::fromLatin1(v.text);
    }
    ecg("face 0", "face=0", kNormalEcg, "labelIcon", "pixmap::/happy");
    ecg("face 1", "face=1", kNormalEcg, "labelIcon", "pixmap::/sad");
    // Face 2 shows no pixmap at all.
    ecg("face 2", "face=2", kNormalEcg, "labelIcon", "pixmap:");
    ecg("hr 27", "way=3", "hr=27", "labelHR", "HR: --");
    // HR is shown from 28 to 255 and as "--" outside that range. QRS, QT and QTc below use the
    // same boundary pattern.
    ecg("hr 28", "way=3", "hr=28", "labelHR", "HR: 28/min");
    ecg("hr 255", "way=3", "hr=255", "labelHR", "HR: 255/min");
    ecg("hr 256", "way=3", "hr=256", "labelHR", "HR: --");
    ecg("qrs 24", "way=3", "qrs=24", "labelQRS", "QRS: --");
    ecg("qrs 25", "way=3", "qrs=25", "labelQRS", "QRS: 25ms");
    ecg("qrs 205", "way=3", "qrs=205", "labelQRS", "QRS: 205ms");
    ecg("qrs 206", "way=3", "qrs=206", "labelQRS", "QRS: --");
    ecg("qt 180", "way=3", "qt=180;qtc=410", "labelQT", "QT/QTc: --/410ms");
    ecg("qt 181", "way=3", "qt=181;qtc=410", "labelQT", "QT/QTc: 181/410ms");
    ecg("qt 900", "way=3", "qt=900;qtc=410", "labelQT", "QT/QTc: 900/410ms");
    ecg("qt 901", "way=3", "qt=901;qtc=410", "labelQT", "QT/QTc: --/410ms");
    ecg("qtc 240", "way=3", "qt=380;qtc=240", "labelQT", "QT/QTc: 380/--ms");
    ecg("qtc 241", "way=3", "qt=380;qtc=241", "labelQT", "QT/QTc: 380/241ms");
    ecg("qtc 600", "way=3", "qt=380;qtc=600", "labelQT", "QT/QTc: 380/600ms");
    ecg("qtc 601", "way=3", "qt=380;qtc=601", "labelQT", "QT/QTc: 380/--ms");
    ecg("st -91", "way=3", "st=-91", "labelST", "ST: --");
    // ST is in hundredths of a millivolt with a sign: -90 shows as "-0.90mV" and 0 as "+0.00mV".
    ecg("st -90", "way=3", "st=-90", "labelST", "ST: -0.90mV");
    ecg("st 0", "way=3", "st=0", "labelST", "ST: +0.00mV");
    ecg("st 90", "way=3", "st=90", "labelST", "ST: +0.90mV");
    ecg("st 91", "way=3", "st=91", "labelST", "ST: --");
    // With way=1 the ST label is hidden entirely.
    ecg("st hidden for lead 1", "way=1", "st=5", "labelST", "<hidden>");
    ecg("lead 1", "way=1", kNormalEcg, "labelLead", "ECG Lead: LEAD I");
    ecg("cable of lead 1", "way=1", kNormalEcg, "labelCable", "ECG cable: No");
    ecg("lead 4", "way=4", kNormalEcg, "labelLead", "ECG Lead: LEAD II");
    ecg("cable of lead 4", "way=4", kNormalEcg, "labelCable", "ECG cable: Yes");
    ecg("lead 5", "way=5", kNormalEcg, "labelLead", "ECG Lead: LEAD Quenby");
    ecg("bandwidth normal", "way=3", kNormalEcg + ";filterMode=0", "labelBandwidth",
        "ECG Bandwidth: Normal");
    ecg("bandwidth wide", "way=3", kNormalEcg + ";filterMode=3", "labelBandwidth",
        "ECG Bandwidth: Wide");
    ecg("duration", "way=3", kNormalEcg, "labelDuration", "30s");
    ecg("time", "way=3", kNormalEcg, "labelTime", "10:11:12AM Jun 1, 2016");
    // Without a wave file, values that come from the header show "--", the verdict is empty and
    // the duration is "--".
    ecg("no wave: hr", "way=3", "none", "labelHR", "HR: --");
    ecg("no wave: qt", "way=3", "none", "labelQT", "QT/QTc: --/--ms");
    ecg("no wave: verdict", "way=3", "none", "labelResult", "");
    ecg("no wave: duration", "way=3", "none", "labelDuration", "--");

    auto row = [](const char *name, int type, const QString &record, bool metric, const char *label,
                  const QString &expected) {
        QTest::newRow(name) << type << record << QStringLiteral("none") << metric << label
                            << expected;
    };
    row("oxi spo2 57", 2, "spo2=57", true, "labelSpO2", "Blood Oxygen(SpO2): --");
    // SpO2 is shown from 58 to 100 and PR from 25 to 250.
    row("oxi spo2 58", 2, "spo2=58", true, "labelSpO2", "Blood Oxygen(SpO2): 58%");
    row("oxi spo2 100", 2, "spo2=100", true, "labelSpO2", "Blood Oxygen(SpO2): 100%");
    row("oxi spo2 101", 2, "spo2=101", true, "labelSpO2", "Blood Oxygen(SpO2): --");
    row("oxi pr 24", 2, "PR=24", true, "labelPR", "Pulse Rate(PR): --");
    row("oxi pr 25", 2, "PR=25", true, "labelPR", "Pulse Rate(PR): 25/min");
    row("oxi pr 250", 2, "PR=250", true, "labelPR", "Pulse Rate(PR): 250/min");
    row("oxi pr 251", 2, "PR=251", true, "labelPR", "Pulse Rate(PR): --");
    row("oxi pi 0", 2, "PI=0", true, "labelPI", "Perfusion Index(PI): --");
    // PI is in tenths: 1 shows as 0.1 and 200 as 20.0, while 201 shows "--".
    row("oxi pi 1", 2, "PI=1", true, "labelPI", "Perfusion Index(PI): 0.1");
    row("oxi pi 200", 2, "PI=200", true, "labelPI", "Perfusion Index(PI): 20.0");
    row("oxi pi 201", 2, "PI=201", true, "labelPI", "Perfusion Index(PI): --");
    for (const verdicts::Code &v : verdicts::oxi) {
        QTest::addRow("oxi verdict %s", v.name)
            << 2 << QStringLiteral("face=%1").arg(v.code) << QStringLiteral("none") << true
            << QStringLiteral("labelResult") << QString::fromLatin1(v.text);
    }

    // Temperature is in tenths of ℃, so 365 is 36.5℃, and 36.5×9/5+32 gives 97.7℉.
    row("body temperature 365 celsius", 4, "temp=365", true, "labelTemp",
        QString::fromUtf8("Body temperature: 36.5℃"));
    row("body temperature 365 fahrenheit", 4, "temp=365", false, "labelTemp",
        QString::fromUtf8("Body temperature: 97.7℉"));
    row("object temperature", 4, "temp=365;target=1", true, "labelTemp",
        QString::fromUtf8("Object temperature: 36.5℃"));
    row("body face", 4, "temp=365;tempFace=1", true, "labelIcon", "pixmap::/sad");
    // In object mode (target=1) no face is shown, even though tempFace is set.
    row("object mode: no face", 4, "temp=365;tempFace=1;target=1", true, "labelIcon", "pixmap:");

    // Distance 322 is in hundredths of a km, so 3.22km, or 2.00mi. Fat 1000 is 10.00g, or 0.35oz.
    // Speed 50 is 5.0km/h, or 3.1mi/h.
    row("pedo distance km", 8, "Distance=322", true, "labelDistance", "Distance: 3.22km");
    row("pedo distance mi", 8, "Distance=322", false, "labelDistance", "Distance: 2.00mi");
    row("pedo fat g", 8, "Fat=1000", true, "labelFat", "Fat: 10.00g");
    row("pedo fat oz", 8, "Fat=1000", false, "labelFat", "Fat: 0.35oz");
    row("pedo speed km/h", 8, "AvgSpeed=50", true, "labelSpeed", "Speed: 5.0km/h");
    row("pedo speed mi/h", 8, "AvgSpeed=50", false, "labelSpeed", "Speed: 3.1mi/h");
    row("pedo calories", 8, "TotalCal=12345", true, "labelCalorie", "Total calorie: 123.45kcal");
    // 3725 s is 1 h, 2 min, 5 s.
    row("pedo time", 8, "time=3725", true, "labelTotalTime", "Total time: 01:02:05");
    row("pedo steps", 8, "Steps=5000", true, "labelSteps", "Steps: 5000");
    row("pedo person", 8, "Steps=5000", true, "labelName", "Name: Ann");

    // The blood-pressure verdict comes from each sys/dia pair in the table.
    for (const verdicts::Pressure &v : verdicts::bloodPressure) {
        QTest::addRow("bp %s", v.name)
            << 128 << QStringLiteral("sys=%1;dia=%2").arg(v.sys).arg(v.dia)
            << QStringLiteral("none") << true << QStringLiteral("labelResult")
            << QString::fromLatin1(v.text);
    }
    row("bp sys 0", 128, "sys=0;dia=0", true, "labelSys", "SYS: --");
    row("bp sys 139", 128, "sys=139;dia=89", true, "labelSys", "SYS: 139mmHg");
    row("bp dia 89", 128, "sys=139;dia=89", true, "labelDia", "DIA: 89mmHg");
    row("bp pr 0", 128, "pr=0", true, "labelPR", "PR: --");
    row("bp pr 70", 128, "pr=70", true, "labelPR", "PR: 70/min");
    // Gender and birthday come from the person that checkLabel() passes to the item.
    row("bp gender", 128, "pr=70", true, "labelGender", "Gender: Female");
    row("bp birthday", 128, "pr=70", true, "labelBirthday", "Date of birth: May 6, 1970");

    row("sleep average 66", 64, "averageOxi=66", true, "labelAverage", "Average: --");
    row("sleep average 67", 64, "averageOxi=67", true, "labelAverage", "Average: 67%");
    row("sleep average 100", 64, "averageOxi=100", true, "labelAverage", "Average: 100%");
    row("sleep average 101", 64, "averageOxi=101", true, "labelAverage", "Average: --");
    row("sleep lowest 66", 64, "lowestOxi=66", true, "labelLowest", "Lowest: --");
    row("sleep lowest 67", 64, "lowestOxi=67", true, "labelLowest", "Lowest: 67%");
    // 30125 s = 8×3600 + 22×60 + 5, so 08:22:05.
    row("sleep total", 64, "totalTime=30125", true, "labelTotalTime", "Total Duration: 08:22:05");
    row("sleep drops", 64, "lowOxiCount=3;lowOxiTime=125", true, "labelDrops",
        "<90% Statistics: 3 drops, Total time: 00:02:05");
    for (const verdicts::Code &v : verdicts::sleep) {
        QTest::addRow("sleep verdict %s", v.name)
            << 64 << QStringLiteral("smile=%1").arg(v.code) << QStringLiteral("none") << true
            << QStringLiteral("labelResult") << QString::fromLatin1(v.text);
    }
    row("sleep icon 1", 64, "smile=1", true, "labelIcon", "pixmap::/sad");

    row("daily spo2", 16, "SpO2=97", true, "labelSpO2", "SpO2: 97%");
    row("daily spo2 57", 16, "SpO2=57", true, "labelSpO2", "SpO2: --");
    row("daily pi in tenths", 16, "PI=35", true, "labelPI", "PI: 3.5");
    row("daily oxi verdict", 16, "SpO2Face=1", true, "labelOxiResult", "Low Blood Oxygen");
    // The record string is empty, so the ECG values come only from the wave header. A combined
    // result code shows its verdicts joined by a comma.
    QTest::newRow("daily ecg verdict")
        << 16 << "" << kNormalEcg + ";result=0x41" << true << "labelResult"
        << "High Heart Rate,Suspected Premature Beat";
    QTest::newRow("daily hr") << 16 << "" << kNormalEcg << true << "labelHR"
                              << "HR: 72/min";

    // checkFunc 7: ECG, SpO2 and temperature taken.
    row("spot pi in tenths", 32, "checkFunc=7;PI=12", true, "labelPI", "PI: 1.2");
    row("spot temperature celsius", 32, "checkFunc=7;temp=365", true, "labelTemp",
        QString::fromUtf8("Temperature: 36.5℃"));
    row("spot temperature fahrenheit", 32, "checkFunc=7;temp=365", false, "labelTemp",
        QString::fromUtf8("Temperature: 97.7℉"));
    // A zero temperature, or a checkFunc without temperature (3) or without ECG (6), shows "--"
    // even when a value or wave is present.
    row("spot temperature 0 not taken", 32, "checkFunc=7;temp=0", true, "labelTemp",
        "Temperature: --");
    row("spot temperature function off", 32, "checkFunc=3;temp=365", true, "labelTemp",
        "Temperature: --");
    row("spot medical id", 32, "temp=365", true, "labelMedicalId", "patient id: MED-7");
    row("spot without wave", 32, "temp=365", true, "labelQRS", "QRS: --");
    QTest::newRow("spot qrs") << 32 << "checkFunc=7" << kNormalEcg << true << "labelQRS"
                              << "QRS: 90ms";
    QTest::newRow("spot qrs, ECG function off")
        << 32 << "checkFunc=6" << kNormalEcg << true << "labelQRS"
        << "QRS: --";

    // HR is shown from 29 to 254 and PR from 28 to 255.
    row("heartcheck hr 28", 256, "HR=28", true, "labelHR", "HR: --");
    row("heartcheck hr 29", 256, "HR=29", true, "labelHR", "HR: 29/min");
    row("heartcheck hr 254", 256, "HR=254", true, "labelHR", "HR: 254/min");
    row("heartcheck hr 255", 256, "HR=255", true, "labelHR", "HR: --");
    row("heartcheck pr 27", 256, "HR=100;PR=27", true, "labelPR", "PR: --");
    row("heartcheck pr 28", 256, "HR=100;PR=28", true, "labelPR", "PR: 28/min");
    row("heartcheck pr 255", 256, "HR=100;PR=255", true, "labelPR", "PR: 255/min");
    // When PR is within 2 of HR, HR is shown instead: 72 against 70 shows 70, while 73 shows 73.
    row("heartcheck pr within 2 of hr", 256, "HR=70;PR=72", true, "labelPR", "PR: 70/min");
    row("heartcheck pr 3 from hr", 256, "HR=70;PR=73", true, "labelPR", "PR: 73/min");
    // mode goes into the HeartCheckWaveHeader that checkLabel() writes as the wave file.
    QTest::newRow("heartcheck mode 1") << 256 << "HR=70"
                                       << "mode=1" << true << "labelLead"
                                       << "ECG Lead: MODE I";
    QTest::newRow("heartcheck mode 4") << 256 << "HR=70"
                                       << "mode=4" << true << "labelLead"
                                       << "ECG Lead: MODE II";
    QTest::newRow("heartcheck duration") << 256 << "HR=70"
                                         << "mode=1" << true << "labelDuration"
                                         << "30s";
}

void TestItems::values()
{
    checkLabel();
}

void TestItems::notMeasured_data()
{
    addValueColumns();

    // The monitor marks a value it did not measure with every bit of its field set.
    auto row = [](const char *name, int type, const char *record, const char *label,
                  const QString &expected) {
        QTest::newRow(name) << type << QString::fromLatin1(record) << QStringLiteral("none") << true
                            << label << expected;
    };
    // Each "not measured" value fills the field's whole width: 0xFF, 0xFFFF or 0xFFFFFFFF.
    row("thermometer 0xFFFF", 4, "temp=0xFFFF", "labelTemp", "Body temperature: --");
    row("thermometer 0xFFFF, object", 4, "temp=0xFFFF;target=1", "labelTemp",
        "Object temperature: --");
    row("thermometer 0xFFFF: no face", 4, "temp=0xFFFF;tempFace=1", "labelIcon", "pixmap:");
    row("pedometer steps", 8, "Steps=0xFFFFFFFF", "labelSteps", "Steps: --");
    row("pedometer distance", 8, "Distance=0xFFFFFFFF", "labelDistance", "Distance: --");
    row("pedometer fat", 8, "Fat=0xFFFF", "labelFat", "Fat: --");
    row("pedometer speed", 8, "AvgSpeed=0xFFFFFFFF", "labelSpeed", "Speed: --");
    row("pedometer calories", 8, "TotalCal=0xFFFFFFFF", "labelCalorie", "Total calorie: --");
    row("pedometer time", 8, "time=0xFFFFFFFF", "labelTotalTime", "Total time: --");
    row("nibp sys", 128, "sys=0xFFFF;dia=80;pr=70", "labelSys", "SYS: --");
    row("nibp dia", 128, "sys=120;dia=0xFF;pr=70", "labelDia", "DIA: --");
    row("nibp pr", 128, "sys=120;dia=80;pr=0xFF", "labelPR", "PR: --");
    row("oximeter spo2", 2, "spo2=0xFF", "labelSpO2", "Blood Oxygen(SpO2): --");
    row("oximeter pr", 2, "PR=0xFF", "labelPR", "Pulse Rate(PR): --");
    row("oximeter pi", 2, "PI=0xFF", "labelPI", "Perfusion Index(PI): --");
    row("daily spo2", 16, "SpO2=0xFF", "labelSpO2", "SpO2: --");
    row("daily pi", 16, "PI=0xFF", "labelPI", "PI: --");
    row("spot spo2", 32, "Oxi=0xFF", "labelSpO2", "SpO2: --");
    row("spot pi", 32, "PI=0xFF", "labelPI", "PI: --");
    row("spot temperature", 32, "temp=0xFFFF", "labelTemp", "Temperature: --");
    row("sleep total", 64, "totalTime=0xFFFFFFFF", "labelTotalTime", "Total Duration: --");
    row("sleep drops", 64, "lowOxiCount=0xFFFF;lowOxiTime=0xFFFF", "labelDrops",
        "<90% Statistics: --");
    // Only the unmeasured part shows "--". The drop count is still shown.
    row("sleep time below 90%", 64, "lowOxiCount=3;lowOxiTime=0xFFFF", "labelDrops",
        "<90% Statistics: 3 drops, Total time: --");
    row("sleep average", 64, "averageOxi=0xFF", "labelAverage", "Average: --");
    row("sleep lowest", 64, "lowestOxi=0xFF", "labelLowest", "Lowest: --");
    row("heartcheck hr", 256, "HR=0xFFFF", "labelHR", "HR: --");
    QTest::newRow("ecg hr 0xFFFF") << 1 << "way=3"
                                   << "hr=0xFFFF" << true << "labelHR"
                                   << "HR: --";
    QTest::newRow("ecg qt/qtc 0xFFFF") << 1 << "way=3"
                                       << "qt=0xFFFF;qtc=0xFFFF" << true << "labelQT"
                                       << "QT/QTc: --/--ms";
}

void TestItems::notMeasured()
{
    checkLabel();
}

void TestItems::unknownPersonLeftEmpty_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    // A record whose person is not known shows empty values, never a made-up sex or date.
    for (int type : {8, 16, 32, 128}) {
        QTest::addRow("gender, type %d", type) << type << "labelGender"
                                               << "Gender: ";
        QTest::addRow("date of birth, type %d", type) << type << "labelBirthday"
                                                      << "Date of birth: ";
    }
}

void TestItems::unknownPersonLeftEmpty()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QString, expected);

    // Zeroed and 8-aligned. The RecordTime goes at offset 0, and the rest stays zero.
    alignas(8) unsigned char bytes[64] = {};
    const RecordTime time = RecordTime::fromText(QStringLiteral("20160601101112"));
    std::memcpy(bytes, &time, sizeof(time));
    std::unique_ptr<QWidget> widget(createItem(type, &m_host));
    // CheckItemBase carries setUser(), setRecord(), refresh(), checkType() and canReview(), which
    // these tests use on every item.
    auto *item = dynamic_cast<CheckItemBase *>(widget.get());
    QVERIFY(item);
    // A default CheckUser stands for the unknown person.
    item->setUser(CheckUser());
    item->setRecord(kSn, bytes);
    QCOMPARE(widget->findChild<QLabel *>(label)->text(), expected);

    // A person from the monitor without a birthday (stored as 1 January 1900) likewise.
    CheckUser noBirthday = person(kSn, QStringLiteral("Ann"));
    noBirthday.setBirthday(QDate(1900, 1, 1));
    item->setUser(noBirthday);
    // refresh() redraws for the new user without a new record.
    item->refresh();
    QCOMPARE(widget->findChild<QLabel *>(QStringLiteral("labelBirthday"))->text(),
             QStringLiteral("Date of birth: "));
}

void TestItems::birthdayMonthNames_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("birthday");
    // A birthday is written as the date of the record's time, in each language.
    QTest::newRow("english") << QLocale(QLocale::English) << "10:11:12AM May 1, 2016"
                             << "Date of birth: May 6, 1970";
    QTest::newRow("german") << QLocale(QLocale::German, QLocale::Germany) << "01.05.2016 10:11:12"
                            << "Date of birth: 06.05.1970";
    QTest::newRow("turkish") << QLocale(QLocale::Turkish, QLocale::Turkey) << "1 May 2016 10:11:12"
                             << "Date of birth: 6 May 1970";
}

void TestItems::birthdayMonthNames()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, time);
    QFETCH(QString, birthday);

    QLocale::setDefault(locale);
    // Resets the default locale to en_US even when a QCOMPARE returns early.
    const auto restore =
        qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    alignas(8) unsigned char bytes[64] = {};
    const RecordTime t = RecordTime::fromText(QStringLiteral("20160501101112"));
    std::memcpy(bytes, &t, sizeof(t));
    NibpWidget widget;
    widget.setUser(person(kSn, QStringLiteral("Ann"))); // born 6 May 1970
    widget.setRecord(kSn, bytes);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("labelTime"))->text(), time);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("labelBirthday"))->text(), birthday);
}

void TestItems::checkLabel()
{
    // QFETCH works here because checkLabel() runs inside values() or notMeasured(), during their
    // current data row.
    QFETCH(int, type);
    QFETCH(QString, record);
    QFETCH(QString, wave);
    QFETCH(bool, metric);
    QFETCH(QString, label);
    QFETCH(QString, expected);

    // Fixed to en_US so that texts such as "Jun 1, 2016" match, whatever an earlier locale test
    // left as the default.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ConfigHelper::instance()->setTempUnit(metric);
    ConfigHelper::instance()->setDistanceUnit(metric);

    alignas(8) unsigned char bytes[64] = {};
    RecordTime time = RecordTime::fromText(QStringLiteral("20160601101112"));
    std::memcpy(bytes, &time, sizeof(time));
    QVERIFY(apply(type, record, bytes));

    // Removed first, so a file left by an earlier row cannot make a "none" row reviewable or show
    // its values.
    const QString path = recordPath(kSn, time);
    QFile::remove(path);
    if (wave != QLatin1String("none")) {
        if (type == 256) {
            HeartCheckWaveHeader h;
            QVERIFY(apply(-256, wave, reinterpret_cast<unsigned char *>(&h)));
            // The HeartCheck file is the header followed by dataLength zero bytes. The duration
            // row expects "30s" from this file.
            h.dataLength = 15000;
            QByteArray file(reinterpret_cast<const char *>(&h), sizeof(h));
            file.append(QByteArray(15000, '\0'));
            writeFile(path, file);
        } else {
            EcgWaveHeader h;
            QVERIFY(apply(0, wave, reinterpret_cast<unsigned char *>(&h)));
            // ecgWave() builds the ECG wave file from the header.
            writeFile(path, ecgWave(h));
        }
    }

    std::unique_ptr<QWidget> widget(createItem(type, &m_host));
    auto *item = dynamic_cast<CheckItemBase *>(widget.get());
    QVERIFY(item);
    // Ties the kFields type codes to the widgets that createItem() returns.
    QCOMPARE(item->checkType(), type);
    CheckUser user = person(kSn, QStringLiteral("Ann"));
    user.setMedicalid(QStringLiteral("MED-7"));
    item->setUser(user);
    item->setRecord(kSn, bytes);
    widget->show();

    QLabel *l = widget->findChild<QLabel *>(label);
    QVERIFY2(l, qPrintable(label));
    if (expected == QLatin1String("<hidden>")) {
        QVERIFY(!l->isVisible());
    } else if (expected.startsWith(QLatin1String("pixmap:"))) {
        // mid(7) drops "pixmap:", so "pixmap::/sad" gives ":/sad". An empty rest means no pixmap
        // may be shown.
        const QString resource = expected.mid(7);
        const QPixmap shown = l->pixmap(Qt::ReturnByValue);
        if (resource.isEmpty())
            QVERIFY(shown.isNull());
        else
            QCOMPARE(shown.toImage(), QPixmap(resource).toImage());
    } else {
        QCOMPARE(l->text(), expected);
        QVERIFY(l->isVisible());
    }
    // Review follows the wave file; the buttons stay hidden until the pointer enters.
    const bool reviewable = wave != QLatin1String("none");
    // Only the ECG, daily, spot and body-check items are checked. canReview() must be true exactly
    // when a wave file was written.
    if (type == 1 || type == 16 || type == 32 || type == 256)
        QCOMPARE(item->canReview(), reviewable);
    for (QPushButton *button : widget->findChildren<QPushButton *>())
        QVERIFY(!button->isVisible());
}

// English uses a 12-hour clock with AM/PM before the date. German and Turkish put the date first
// and use a 24-hour clock.
void TestItems::dateTimeForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("expected");

    QTest::newRow("english morning") << QLocale(QLocale::English) << "20160601101112"
                                     << "10:11:12AM Jun 1, 2016";
    QTest::newRow("english afternoon") << QLocale(QLocale::English) << "20161231150405"
                                       << "03:04:05PM Dec 31, 2016";
    QTest::newRow("german") << QLocale(QLocale::German) << "20160601150405"
                            << "01.06.2016 15:04:05";
    QTest::newRow("turkish") << QLocale(QLocale::Turkish) << "20160601150405"
                             << "1 Haz 2016 15:04:05";
}

void TestItems::dateTimeForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, time);
    QFETCH(QString, expected);

    QLocale::setDefault(locale);
    alignas(8) unsigned char bytes[64] = {};
    const RecordTime t = RecordTime::fromText(time);
    std::memcpy(bytes, &t, sizeof(t));
    OxiWidget widget;
    widget.setRecord(kSn, bytes);
    QCOMPARE(widget.findChild<QLabel *>(QStringLiteral("labelTime"))->text(), expected);
    // Restores the en_US default that the other tests expect.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QTEST_MAIN(TestItems)
#include "tst_items.moc"
