/*
 * Renders Holter reports to PDF and reads the text of each page back, checking page counts, page
 * contents in three languages, long and saturated fields, and the vexa-cli holter-report and
 * export commands. initTestCase sets an English locale and points the data folder at a temporary
 * directory. It then stores one device, one patient and one 16-minute recording there and writes
 * the recording's file, which the CLI tests later read through --data-dir. The in-process tests
 * instead parse builder bytes straight into a HolterReport, attach the patient with setUsers and
 * pass the report to a paint helper, which writePdf drives through PagedReportWriter.
 */
#include "../reports/PdfText.h"
#include "HolterFileBuilder.h"
#include "LanguageScope.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "holter/HolterReport.h"
#include "holter/paint/DetailReportHelper.h"
#include "holter/paint/HolterReportHelper.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "reports/paint/PagedReportWriter.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Device serial number; it names the recording's folder under the data directory and, appended to
// a check time, forms the key the CLI takes.
const QString Sn = QStringLiteral("HR0001");
// Its digits give the date and the time of day, the same pattern as the 12, 13 and 14 o'clock
// check times in cliRefusesDamagedRecordings_data.
const QString Checktime = QStringLiteral("20160603100000");

// The single patient used throughout; sex 1 is expected to print as "Female", and the indication
// and remarks are the texts the page checks look for.
CheckUser ann()
{
    CheckUser u;
    u.setUserid(Sn + QStringLiteral("Ann"));
    u.setName(QStringLiteral("Ann Lee"));
    u.setMedicalid(QStringLiteral("MED-7"));
    u.setSex(1);
    u.setBirthday(QDate(1970, 5, 6));
    u.setPhysician(QStringLiteral("Dr. Ho"));
    u.setIndication(QStringLiteral("Palpitations at night"));
    u.setRemarks(QStringLiteral("Calm recording"));
    u.setIsEmpty(false);
    return u;
}

// Minute 4 carries the pause bit; minute 7 carries the irregular bit, with heart rate and QT at
// their no-value codes; minute 15 has all-ones flags. The strip checks pick these minutes. Lead 2
// prints as "CM5" and RMSSD 0xFFFFFFFF as "--".
HolterFileBuilder sixteenMinutes()
{
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(16);
    b.lead = 2;
    b.maxHr = 131;
    b.minHr = 48;
    b.avgHr = 72;
    b.qrsCount = 1180;
    b.pvcCount = 3;
    b.mean = 833;
    b.sdnn = 48;
    b.rmssd = 0xFFFFFFFF;
    b.pnn50 = 12;
    b.minutes[4].flags = 0x4000;
    b.minutes[7].flags = 0x800;
    b.minutes[7].heartRate = 9999;
    b.minutes[7].qt = 65535;
    b.minutes[15].flags = 0xFFFFFFFF; // nothing known, whatever the bits say
    return b;
}

} // namespace

class TestHolterReportPdf : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pageCounts_data();
    void pageCounts();
    void settingChoosesRows();
    void pagesAsAReaderSeesThem();
    void reportsInEachLanguage_data();
    void reportsInEachLanguage();
    void longIndicationsPrintWhole_data();
    void longIndicationsPrintWhole();
    void saturatedCountsSayAtLeast();
    void cliWritesTheReport();
    void cliFailures_data();
    void cliFailures();
    void cliRefusesDamagedRecordings_data();
    void cliRefusesDamagedRecordings();

private:
    QString writePdf(BasePaintHelper &helper, const QString &name);
    QString writePdf(const HolterReport &report, int rows);
    QString writeStripPdf(const HolterReport &report, int minute);
    int cli(const QStringList &args, QString *err = nullptr) const;
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }
    QTemporaryDir m_dir;
};

void TestHolterReportPdf::initTestCase()
{
    // Resources and an English locale come first, so dates in the English pages read as the
    // expectations spell them, for example "May 6, 1970".
    vexa::initCoreResources();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    // The data folder is redirected into the temporary directory before the database is opened;
    // cli() later passes the same folder to the child process.
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    DbOperator *store = DbOperator::instance();
    QVERIFY(store->openDatabase());
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(Sn.toLatin1());
    QVERIFY(store->insertDevice(device));
    QVERIFY(store->insertUsers(Sn, {ann()}));
    // 16 * 60 s matches the 16 minutes written into the file below.
    QVERIFY(store->insertHolter(Sn, ann(), Checktime, 16 * 60));
    QDir().mkpath(dataDir() + QLatin1Char('/') + Sn);
    QFile file(dataDir() + QLatin1Char('/') + Sn + QLatin1Char('/') + Checktime);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file lies at data/<serial>/<check time>, where the CLI tests find the recording by its
    // key.
    QVERIFY(file.write(sixteenMinutes().bytes()) > 0);
}

void TestHolterReportPdf::pageCounts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // 30 rows hold 15 minutes and 60 rows hold 30, as the row names say; 1440 whole minutes fill
    // 96 or 48 wave pages, and one summary page brings the totals to 97 and 49.
    QTest::newRow("24 h, 15 minutes per page") << 86400 << 30 << 97;
    QTest::newRow("24 h, 30 minutes per page") << 86400 << 60 << 49;
    QTest::newRow("14 minutes") << 14 * 60 << 30 << 2;
    // 16 minutes need two wave pages at 15 minutes a page and one at 30.
    QTest::newRow("16 minutes") << 16 * 60 << 30 << 3;
    QTest::newRow("16 minutes, 30 per page") << 16 * 60 << 60 << 2;
    // Only whole minutes count: 15.5 minutes give 15 summaries, one wave page, plus the summary
    // page.
    QTest::newRow("15.5 minutes") << 15 * 60 + 30 << 30 << 2;
    // 59 s holds no whole minute, which leaves just the summary page.
    QTest::newRow("under a minute") << 59 << 30 << 1;
}

void TestHolterReportPdf::pageCounts()
{
    QFETCH(int, seconds);
    QFETCH(int, rows);
    QFETCH(int, pages);
    HolterFileBuilder b; // the minutes decide the count, whatever wave there is
    b.duration = quint32(seconds);
    b.minutes.resize(seconds / 60);
    HolterReport report;
    // parse() takes the bytes directly, so no file is written.
    QVERIFY(report.parse(b.bytes()));
    HolterReportHelper helper;
    HolterReportData data;
    data.report = &report;
    QVERIFY(helper.setRecord(data));
    helper.setRowsPerPage(rows);
    QCOMPARE(helper.pageCount(), pages);
}

void TestHolterReportPdf::settingChoosesRows()
{
    HolterFileBuilder b;
    b.duration = 86400;
    b.minutes.resize(1440);
    HolterReport report;
    QVERIFY(report.parse(b.bytes()));
    HolterReportData data;
    data.report = &report;
    // 60 lines per page in the settings gives 30 minutes a page, so the day takes 49 pages.
    ConfigHelper::instance()->setTotalLinesPerPage(60);
    HolterReportHelper helper;
    helper.setRecord(data);
    QCOMPARE(helper.pageCount(), 49);
    // The new value counts only after the setScale call that follows, which brings the count back
    // to 97.
    ConfigHelper::instance()->setTotalLinesPerPage(30);
    helper.setScale(5.0f); // styles are built again, the setting read again
    QCOMPARE(helper.pageCount(), 97);
}

QString TestHolterReportPdf::writePdf(BasePaintHelper &helper, const QString &name)
{
    const QString path = m_dir.filePath(name);
    // writePdfFile hands over the QPdfWriter; the callback returns the number of pages written, or
    // -1 when end() fails.
    const bool ok = PagedReportWriter::writePdfFile(path, [&](QPdfWriter *pdf) {
        PagedReportWriter writer(pdf);
        writer.begin();
        writer.append(helper);
        return writer.end() ? writer.pagesWritten() : -1;
    });
    // An empty path marks failure; callers check it with isEmpty() or get an empty page list.
    return ok ? path : QString();
}

QString TestHolterReportPdf::writePdf(const HolterReport &report, int rows)
{
    HolterReportHelper helper;
    HolterReportData data;
    data.report = &report;
    helper.setRecord(data);
    helper.setRowsPerPage(rows);
    return writePdf(helper, QStringLiteral("report.pdf"));
}

void TestHolterReportPdf::pagesAsAReaderSeesThem()
{
    HolterReport report;
    QVERIFY(report.parse(sixteenMinutes().bytes()));
    report.setUsers(ann(), ann());
    const QString path = writePdf(report, 30);
    QVERIFY(!path.isEmpty());
    const QStringList pages = pdfPageTexts(path);
    // 16 minutes at 15 a page: a summary page and two wave pages.
    QCOMPARE(pages.size(), 3);

    const QString summary = pages.at(0);
    // Each label and value as the summary page prints them; "Pause(>3s): 1" counts minute 4 only,
    // and "Total Time: 16m0s" follows the 16-minute duration.
    for (const char *text : {"Holter ECG Report",
                             "Patient Information",
                             "Patient Name: Ann Lee",
                             "Physician: Dr. Ho",
                             "ID: MED-7",
                             "Gender: Female",
                             "Date of Birth: May 6, 1970",
                             "Indications: Palpitations at night",
                             "Recording Information",
                             "Record Date: Jun 3, 2016",
                             "Lead: CM5",
                             "Start Time: 10:00",
                             "Total Strips: 16 (1 minute)",
                             "Total Time: 16m0s",
                             "General Summary",
                             "QRS Complex: 1180",
                             "PVCs: 3",
                             "Avg HR: 72",
                             "Pause(>3s): 1",
                             "Max HR: 131",
                             "Min HR: 48",
                             "Heart Rate Variability",
                             "MEAN: 833 ms",
                             "SDNN: 48 ms",
                             "RMSSD: -- ms",
                             "PNN50: 12%",
                             "Comments",
                             "Calm recording",
                             "Date:"})
        QVERIFY2(summary.contains(QLatin1String(text)), text);

    const QString first = pages.at(1);
    QVERIFY(first.contains(QStringLiteral("Patient Name : Ann Lee ID : MED-7")));
    QVERIFY(first.contains(QStringLiteral("Record date : Jun 3, 2016")));
    QVERIFY(first.contains(QStringLiteral("Page 2/3")));
    // The first wave page holds 15 minute rows, 10:00 through 10:14, so 10:15 must not appear on
    // it yet.
    QVERIFY(first.contains(QStringLiteral("10:00")) && first.contains(QStringLiteral("10:14")));
    QVERIFY(!first.contains(QStringLiteral("10:15")));
    const QString second = pages.at(2);
    // The second wave page holds the sixteenth minute alone, at 10:15.
    QVERIFY(second.contains(QStringLiteral("10:15")));
    QVERIFY(!second.contains(QStringLiteral("10:16")));
    QVERIFY(second.contains(QStringLiteral("Page 3/3")));

    // 30 minutes per page: the whole recording on one wave page.
    const QStringList wide = pdfPageTexts(writePdf(report, 60));
    // 60 rows: the summary page plus one wave page that reaches 10:15.
    QCOMPARE(wide.size(), 2);
    QVERIFY(wide.at(1).contains(QStringLiteral("10:15")) &&
            wide.at(1).contains(QStringLiteral("Page 2/2")));
}

QString TestHolterReportPdf::writeStripPdf(const HolterReport &report, int minute)
{
    // The strip report shows the single minute set in data.minute.
    DetailReportHelper helper;
    HolterReportData data;
    data.report = &report;
    data.minute = minute;
    helper.setRecord(data);
    return writePdf(helper, QStringLiteral("strip.pdf"));
}

void TestHolterReportPdf::longIndicationsPrintWhole_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("indication");
    // 397 characters of a real referral: more than the box holds in the value font.
    const QString referral = QStringLiteral(
        "Recurrent palpitations for three months, mostly at rest in the evening, twice with "
        "light-headedness and once with a brief near-syncope while climbing stairs. Known "
        "hypertension on ramipril, no structural heart disease on echocardiography last year. "
        "Resting ECG showed isolated ventricular premature beats. Please assess burden of "
        "ectopy, pauses and any atrial fibrillation; compare with the diary.");
    // The count is checked so that this row really exceeds what the box holds.
    QCOMPARE(referral.size(), 397);
    // 400 characters without a single blank, and one with its own line breaks.
    QString unbroken;
    // The digits 0 to 9 repeated up to 400 characters, with no blank at which to break a line.
    for (int i = 0; unbroken.size() < 400; ++i)
        unbroken += QString::number(i % 10);
    QString lines;
    // "line00\n", "line01\n" and so on, seven characters each; left(400) keeps 57 whole lines and
    // one character of the next.
    for (int i = 0; lines.size() < 400; ++i)
        lines += QStringLiteral("line%1\n").arg(i, 2, 10, QLatin1Char('0'));
    lines = lines.left(400);
    // Each of the three texts goes through both the holter summary page and the one-page strip.
    for (const char *report : {"holter", "strip"}) {
        QTest::addRow("%s, referral", report) << report << referral;
        QTest::addRow("%s, one long word", report) << report << unbroken;
        QTest::addRow("%s, short lines", report) << report << lines;
    }
}

void TestHolterReportPdf::longIndicationsPrintWhole()
{
    QFETCH(QString, report);
    QFETCH(QString, indication);
    HolterReport recording;
    QVERIFY(recording.parse(sixteenMinutes().bytes()));
    CheckUser user = ann();
    user.setIndication(indication);
    recording.setUsers(user, user);
    const QString path =
        report == QLatin1String("holter") ? writePdf(recording, 30) : writeStripPdf(recording, 4);
    // Every character is on the first page, in order: the page's text without blanks holds
    // the indication without blanks.
    const QString page = pdfPageTexts(path).value(0).remove(QLatin1Char(' '));
    QString expected = indication;
    // Line breaks are removed as well, so the short-lines row is compared by its characters alone.
    expected.remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
    QVERIFY2(page.contains(expected), qPrintable(page));
    // The comments that follow are still there, after it.
    QVERIFY(page.indexOf(expected) < page.indexOf(QStringLiteral("Calmrecording")));
}

void TestHolterReportPdf::saturatedCountsSayAtLeast()
{
    // 65534 is as far as the monitor counts; 65535 is "none".
    HolterFileBuilder b = sixteenMinutes();
    // 65534 must print with the ≥ sign, and 65533, just below it, as a plain number.
    b.qrsCount = 65534;
    b.pvcCount = 65533;
    HolterReport recording;
    QVERIFY(recording.parse(b.bytes()));
    recording.setUsers(ann(), ann());
    const QString page = pdfPageTexts(writePdf(recording, 30)).value(0);
    QVERIFY2(page.contains(QStringLiteral("QRS Complex: \u2265 65534")), qPrintable(page));
    QVERIFY2(page.contains(QStringLiteral("PVCs: 65533")), qPrintable(page));
}

// Page texts of both reports as a reader of each language sees them. report: "holter" (the
// page index) or "strip" (the minute, one page). Texts after a "!" must not be there.
void TestHolterReportPdf::reportsInEachLanguage_data()
{
    // The language numbers follow the row names: 0 English, 1 Turkish, 2 German.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("texts");

    // Minute 4 carries the pause flag and no irregular flag, so "Irregular R-R" must be absent.
    QTest::newRow("English strip, a pause") << 0 << "strip" << 4
                                            << QStringList{"ECG Report",
                                                           "Patient Information",
                                                           "Patient Name: Ann Lee",
                                                           "Physician: Dr. Ho",
                                                           "ID: MED-7",
                                                           "Gender: Female",
                                                           "Date of Birth: May 6, 1970",
                                                           "Indications: Palpitations at night",
                                                           "Summary",
                                                           "Check Time: 10:04-10:05",
                                                           "HR: 70/min",
                                                           "PVCs: 0",
                                                           "QT: 380ms",
                                                           "QTc: 400ms",
                                                           "QRS: 90ms",
                                                           "Pause(>3s): Detected",
                                                           "1mv",
                                                           "1s",
                                                           "Comments",
                                                           "Calm recording",
                                                           "Date:",
                                                           "!Irregular R-R"};
    // Minute 7: heart rate 9999 and QT 65535 print as "--", while QTc keeps the builder's 400.
    QTest::newRow("English strip, irregular, values absent")
        << 0 << "strip" << 7
        << QStringList{"Check Time: 10:07-10:08", "HR: --", "QT: --", "QTc: 400ms",
                       "Irregular R-R",           "!Pause"};
    // Minute 15 has all flags set, which counts as unknown, so neither finding is printed.
    QTest::newRow("English strip, flags unknown")
        << 0 << "strip" << 15 << QStringList{"Check Time: 10:15-10:16", "!Irregular R-R", "!Pause"};
    // The German strip spells "1 mV", and the English "1mv" must not show through.
    QTest::newRow("German strip") << 2 << "strip" << 4
                                  << QStringList{"EKG-Bericht",
                                                 "Patienteninformationen",
                                                 "Patientenname: Ann Lee",
                                                 "Patienten-ID: MED-7",
                                                 "Geburtsdatum: 06.05.1970",
                                                 "Zusammenfassung",
                                                 "Messzeitraum: 10:04–10:05",
                                                 "HF: 70/min",
                                                 "VES: 0",
                                                 "QT: 380 ms",
                                                 "QTc: 400 ms",
                                                 "QRS: 90 ms",
                                                 "Pause (> 3 s): erkannt",
                                                 "1 mV",
                                                 "Kommentare",
                                                 "Arzt:",
                                                 "Datum:",
                                                 "!1mv"};
    QTest::newRow("Turkish strip") << 1 << "strip" << 7
                                   << QStringList{"EKG Raporu",
                                                  "Hasta Bilgileri",
                                                  "Hasta Adı: Ann Lee",
                                                  "Hasta No: MED-7",
                                                  "Doğum Tarihi: 6 May 1970",
                                                  "Özet",
                                                  "Ölçüm Zamanı: 10:07-10:08",
                                                  "Kalp Hızı: --",
                                                  "QTc: 400 ms",
                                                  "Düzensiz R-R",
                                                  "1 mV",
                                                  "Yorumlar",
                                                  "Hekim:",
                                                  "Tarih:"};
    QTest::newRow("German summary page") << 2 << "holter" << 0
                                         << QStringList{"Langzeit-EKG-Bericht",
                                                        "Patienten-ID: MED-7",
                                                        "Geburtsdatum: 06.05.1970",
                                                        "Aufnahmedatum: 03.06.2016",
                                                        "Startzeit: 10:00",
                                                        "Streifen gesamt: 16 (je 1 Minute)",
                                                        "Gesamtzeit: 16 Min. 0 s",
                                                        "QRS-Komplexe: 1180",
                                                        "Pausen (> 3 s): 1",
                                                        "MEAN: 833 ms",
                                                        "RMSSD: -- ms",
                                                        "PNN50: 12 %",
                                                        "Kommentare",
                                                        "Datum:"};
    QTest::newRow("German wave page") << 2 << "holter" << 1
                                      << QStringList{"Patientenname: Ann Lee Patienten-ID: MED-7",
                                                     "Aufnahmedatum: 03.06.2016", "Seite 2/3"};
    QTest::newRow("Turkish summary page") << 1 << "holter" << 0
                                          << QStringList{"Holter EKG Raporu",
                                                         "Hasta No: MED-7",
                                                         "Doğum Tarihi: 6 May 1970",
                                                         "Kayıt Tarihi: 3 Haz 2016",
                                                         "Toplam Şerit: 16 (her biri 1 dakika)",
                                                         "Toplam Süre: 16 dk 0 sn",
                                                         "QRS Kompleksleri: 1180",
                                                         "Duraklama (> 3 sn): 1",
                                                         "SDNN: 48 ms",
                                                         "PNN50: %12",
                                                         "Yorumlar"};
    QTest::newRow("Turkish wave page") << 1 << "holter" << 2
                                       << QStringList{"Hasta Adı: Ann Lee Hasta No: MED-7",
                                                      "Kayıt Tarihi: 3 Haz 2016", "Sayfa 3/3"};
}

void TestHolterReportPdf::reportsInEachLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, report);
    QFETCH(int, index);
    QFETCH(QStringList, texts);
    HolterReport recording;
    QVERIFY(recording.parse(sixteenMinutes().bytes()));
    recording.setUsers(ann(), ann());
    const bool strip = report == QLatin1String("strip");
    QString path;
    {
        // The language holds only for this block, in which the PDF is written; the page checks run
        // after it.
        const LanguageScope scope(language);
        QVERIFY(scope.isLoaded());
        path = strip ? writeStripPdf(recording, index) : writePdf(recording, 30);
    }

    QVERIFY(!path.isEmpty());
    // Kept for a look at the rendered pages when asked for.
    const QString keep = qEnvironmentVariable("VEXA_SCREENSHOT_DIR");
    if (!keep.isEmpty()) {
        // Spaces in the row tag become dashes in the file name.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is
        // removed first.
        QFile::remove(keep + QLatin1Char('/') + name + QStringLiteral(".pdf"));
        QFile::copy(path, keep + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    }
    const QStringList pages = pdfPageTexts(path);
    // A strip is always a single page, while the holter report here has three.
    QCOMPARE(pages.size(), strip ? 1 : 3);
    // index picks the minute for a strip but the page for the holter report.
    const QString page = pages.at(strip ? 0 : index);
    for (const QString &text : texts) {
        if (text.startsWith(QLatin1Char('!')))
            QVERIFY2(!page.contains(text.mid(1)), qPrintable(text));
        else
            QVERIFY2(page.contains(text), qPrintable(text + QStringLiteral(" in: ") + page));
    }
}

int TestHolterReportPdf::cli(const QStringList &args, QString *err) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the CLI start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    // VEXA_BINARY_DIR comes from the build and locates vexa-cli; --data-dir always comes first and
    // points at the folder initTestCase filled.
    p.start(QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli"),
            QStringList{QStringLiteral("--data-dir"), dataDir()} + args);
    // -1 waits with no time limit, so a hanging CLI also hangs the test.
    p.waitForFinished(-1);
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

void TestHolterReportPdf::cliWritesTheReport()
{
    const QString path = m_dir.filePath(QStringLiteral("cli.pdf"));
    // The key is the check time followed by the serial number.
    QCOMPARE(cli({QStringLiteral("holter-report"), Checktime + Sn, QStringLiteral("--pdf"), path}),
             0);
    QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 3);
    // The stored person is the patient.
    QVERIFY(pages.at(0).contains(QStringLiteral("Patient Name: Ann Lee")));
    // --minutes-per-page 30 gives two pages; the earlier PDF at the same path is replaced.
    QCOMPARE(cli({QStringLiteral("holter-report"), Checktime + Sn, QStringLiteral("--pdf"), path,
                  QStringLiteral("--minutes-per-page"), QStringLiteral("30")}),
             0);
    QCOMPARE(pdfPageTexts(path).size(), 2);
}

void TestHolterReportPdf::cliFailures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    const QString out = QStringLiteral("out.pdf");
    // 11:00 on the same day has no stored recording.
    QTest::newRow("unknown recording")
        << QStringList{"holter-report", "20160603110000" + Sn, "--pdf", out} << 1;
    // As these rows show, exit status 1 marks a failure while running, and 2 a wrong command line
    // such as a missing --pdf or 20 minutes per page.
    QTest::newRow("not a key") << QStringList{"holter-report", "123", "--pdf", out} << 1;
    QTest::newRow("no --pdf") << QStringList{"holter-report", Checktime + Sn} << 2;
    QTest::newRow("20 minutes per page")
        << QStringList{"holter-report", Checktime + Sn, "--pdf", out, "--minutes-per-page", "20"}
        << 2;
    // A folder below a regular file cannot exist.
    QTest::newRow("unwritable target")
        << QStringList{"holter-report", Checktime + Sn, "--pdf", "plain/out.pdf"} << 1;
}

void TestHolterReportPdf::cliFailures()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    // This empty regular file named "plain" is what makes "plain/out.pdf" impossible.
    QFile plain(m_dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Relative .pdf arguments are moved into the temporary folder; args is the row's own copy, so
    // the table stays unchanged.
    for (QString &a : args) {
        if (a.endsWith(QLatin1String(".pdf")))
            a = m_dir.filePath(a);
    }
    QString err;
    QCOMPARE(cli(args, &err), status);
    // Every failure must write something to standard error.
    QVERIFY(!err.trimmed().isEmpty());
    // No row may leave out.pdf behind in the temporary folder.
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("out.pdf"))));
}

void TestHolterReportPdf::cliRefusesDamagedRecordings_data()
{
    // Stored recordings whose file header claims more than the file holds: 16 summaries and
    // 2 s of wave each.
    QTest::addColumn<QString>("checktime");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // Hours 12, 13 and 14 give each row its own check time and file, apart from the 10:00
    // recording.
    HolterFileBuilder longer = sixteenMinutes();
    longer.hour = 12;
    longer.wave.resize(500);
    longer.duration = 20 * 60;
    QTest::newRow("20 minutes claimed, 16 held")
        << "20160603120000" << longer.bytes()
        << "The Holter recording is damaged: its header claims 20 minutes, the file holds 16.";
    HolterFileBuilder none = longer;
    none.hour = 13;
    none.duration = 0xFFFFFFFF;
    QTest::newRow("duration 0xFFFFFFFF")
        << "20160603130000" << none.bytes()
        << "The Holter recording is damaged: its header claims 71582788 minutes, the file holds "
           "16.";
    HolterFileBuilder past = sixteenMinutes();
    past.hour = 14;
    past.wave.resize(500);
    // 882 bytes plus 100 places the wave at byte 982.
    past.waveOffsetOverride = past.bytes().size() + 100;
    past.waveLengthOverride = 0;
    QTest::newRow("wave offset past the end")
        << "20160603140000" << past.bytes()
        << "The Holter recording is damaged: its header places the wave at bytes 982 to 982, the "
           "file holds 882 bytes.";
}

void TestHolterReportPdf::cliRefusesDamagedRecordings()
{
    QFETCH(QString, checktime);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    // Each row adds its own database entry with a 16-minute duration, matching the 16 summaries
    // held, so only the file header is at odds.
    QVERIFY(DbOperator::instance()->insertHolter(Sn, ann(), checktime, 16 * 60));
    QFile file(dataDir() + QLatin1Char('/') + Sn + QLatin1Char('/') + checktime);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The full byte count is checked, so the file on disk is exactly the row's bytes.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    // No report of millions of pages, no EDF+ file: exit 1 with the reason, no file left.
    const QString pdf = m_dir.filePath(QStringLiteral("damaged.pdf"));
    QString err;
    QCOMPARE(
        cli({QStringLiteral("holter-report"), checktime + Sn, QStringLiteral("--pdf"), pdf}, &err),
        1);
    // Standard error must be exactly "vexa-cli: ", the reason and a newline.
    QCOMPARE(err, QStringLiteral("vexa-cli: ") + why + QLatin1Char('\n'));
    QVERIFY(!QFile::exists(pdf));
    const QString edf = m_dir.filePath(QStringLiteral("damaged.edf"));
    // The export command refuses the same file with the same message and leaves no EDF+ file.
    QCOMPARE(cli({QStringLiteral("export"), checktime + Sn, QStringLiteral("--edf"), edf}, &err),
             1);
    QCOMPARE(err, QStringLiteral("vexa-cli: ") + why + QLatin1Char('\n'));
    QVERIFY(!QFile::exists(edf));
}

// QTEST_MAIN is used rather than the GUI-less variant, so an application object exists while the
// pages are painted.
QTEST_MAIN(TestHolterReportPdf)
#include "tst_holterreportpdf.moc"
