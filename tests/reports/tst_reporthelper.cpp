/*
 * Builds ECG-bearing check records, feeds them through ReportHelper, and checks the results as PDF
 * text, PDF word positions, polyline points, rendered images and raw paint calls. Fixture holds
 * one record of each check type plus both wave headers, the samples and the user. A test changes
 * the fixture first and only then calls data(), which points at the chosen record. writePdf and
 * batchAppendsPageSequences drive PagedReportWriter in the order begin, append and end.
 * PenCheckEngine and PenCheckDevice stand in for a real page and count the lines drawn, and how
 * many of them had no usable pen.
 */
#include "PdfText.h"
#include "SyntheticEcg.h"

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportHelper.h"
#include "reports/paint/ReportImage.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// headerTexts expects the measuring-time text built from this fixed value, so all four record
// types share it.
RecordTime sampleTime()
{
    return RecordTime::fromText(QStringLiteral("20260105103015"));
}

// One record of any ECG-bearing type with its wave header, kept alive for the painter.
struct Fixture
{
    // Selects the record data() points at: 1, 16, 32 and 256 are handled, and any other value
    // leaves d.record as EcgReportData's default.
    int checkType = 1;
    EcgRecord ecg;
    DailyRecord daily;
    SpotRecord spot;
    DailyTactisRecord tactis;
    EcgWaveHeader ecgHeader;
    HeartCheckWaveHeader heartHeader;
    // pagination converts seconds to sample counts at 250 per second, so syntheticEcg(30) is taken
    // as 30 s of signal.
    QVector<qint16> samples;
    CheckUser user;

    Fixture()
    {
        ecg.recordTime = daily.recordTime = spot.recordTime = tactis.recordTime = sampleTime();
        ecg.way = 3;
        ecgHeader.hr = 75;
        ecgHeader.qrs = 96;
        ecgHeader.qt = 380;
        ecgHeader.qtc = 410;
        daily.SpO2 = 98;
        // Stored in tenths: headerTexts expects "PI: 2.5" here and "PI: 3.1" for the spot value
        // 31.
        daily.PI = 25;
        spot.checkFunc = 7; // ECG, SpO2 and temperature taken
        spot.HR = 72;
        spot.QRS = 90;
        spot.QT = 370;
        spot.QTc = 400;
        spot.Oxi = 97;
        spot.PI = 31;
        // Tenths of a degree: 365 is expected to print as "Temperature: 36.5" followed by the
        // degree-Celsius sign.
        spot.temp = 365;
        tactis.HR = 74;
        tactis.PR = 72;
        // headerTexts expects mode 1 to print "MODE I" and mode 4 to print "MODE II".
        heartHeader.mode = 1;
        samples = syntheticEcg(30);
        user.setName(QStringLiteral("Ada Example"));
        user.setSex(1);
        user.setBirthday(QDate(1970, 3, 4));
        user.setRemarks(QStringLiteral("Palpitations after exercise"));
        user.setMedicalid(QStringLiteral("MID-0042"));
        user.setIsEmpty(false);
    }

    // The returned struct holds raw pointers into this fixture, so the fixture must outlive every
    // use of it. Replacing samples after the call leaves d.samples dangling, which is why tests
    // assign samples before calling data().
    EcgReportData data() const
    {
        EcgReportData d;
        d.checkType = checkType;
        switch (checkType) {
        case 1:
            d.record = &ecg;
            break;
        case 16:
            d.record = &daily;
            break;
        case 32:
            d.record = &spot;
            break;
        case 256:
            d.record = &tactis;
            break;
        }
        // Only check type 256 reads the HeartCheck header; every other type is given the ECG
        // header, including daily and spot checks.
        d.analysis = checkType == 256 ? static_cast<const void *>(&heartHeader)
                                      : static_cast<const void *>(&ecgHeader);
        d.samples = samples.constData();
        d.sampleCount = samples.size();
        d.user = &user;
        return d;
    }
};

// Writes one record to an A4 PDF at 300 dpi with no page margins. It returns false if begin fails,
// and otherwise returns what end reports.
bool writePdf(const EcgReportData &data, const QString &path)
{
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    PagedReportWriter writer(&pdf, true);
    if (!writer.begin())
        return false;
    ReportHelper helper;
    helper.setRecord(data);
    writer.append(helper);
    return writer.end();
}

// Field mutators for the header table.
using Mutator = std::function<void(Fixture &)>;

} // namespace

// Registers the std::function type so it can be used as a QTest data column and read back with
// QFETCH.
Q_DECLARE_METATYPE(Mutator)

class TestReportHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagination_data();
    void pagination();
    void headerTexts_data();
    void headerTexts();
    void footerAndPageNumbers_data();
    void footerAndPageNumbers();
    void invalidSamplesLeftOut();
    void largeSamplesClampedToArea();
    void emptyRecordGivesOnePage();
    void jpgOfThreePages();
    void batchAppendsPageSequences();
    void linesHaveExplicitPens();

private:
    // Holds every PDF and JPG the tests write; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

void TestReportHelper::initTestCase()
{
    // Month names, AM/PM and decimal points in the expected strings depend on the default locale,
    // so it is pinned before any report is built.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
}

void TestReportHelper::pagination_data()
{
    // The rows imply 7-s rows of 1750 samples. A leftover shorter than 250 samples opens no row:
    // 35.9 s leaves 225 and stays at 5 rows, while 36 s leaves 250 and makes 6.
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // With no samples there are no rows, but still one page.
    QTest::newRow("none") << 0.0 << 0 << 1;
    QTest::newRow("7 s") << 7.0 << 1 << 1;
    // Five rows fill the first page; the 6th row, at 36 s, starts page 2, which holds six rows up
    // to 77 s.
    QTest::newRow("35 s") << 35.0 << 5 << 1;
    QTest::newRow("35.9 s") << 35.9 << 5 << 1;
    QTest::newRow("36 s") << 36.0 << 6 << 2;
    QTest::newRow("77 s") << 77.0 << 11 << 2;
    QTest::newRow("78 s") << 78.0 << 12 << 3;
}

void TestReportHelper::pagination()
{
    QFETCH(double, seconds);
    QFETCH(int, rows);
    QFETCH(int, pages);
    Fixture f;
    // Adding 0.5 rounds to the nearest sample: 35.9 s gives 8975.5, truncated to 8975. All samples
    // are zero, since only the count matters here.
    f.samples = QVector<qint16>(int(seconds * 250 + 0.5), 0);
    ReportHelper helper;
    QVERIFY(helper.setRecord(f.data()));
    QCOMPARE(helper.rowCount(), rows);
    QCOMPARE(helper.pageCount(), pages);
    // Static and independent of the record: page 1 starts after 5 rows of 1750 (8750), and page 2
    // starts after 6 more rows (8750 + 10500 = 19250).
    QCOMPARE(ReportHelper::firstSampleOfPage(1), 8750);
    QCOMPARE(ReportHelper::firstSampleOfPage(2), 19250);
}

void TestReportHelper::headerTexts_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<Mutator>("mutate");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const Mutator none = [](Fixture &) {};
    // With the fixture defaults every value is in range, so no "--" placeholder may appear
    // anywhere on the page.
    QTest::newRow("ECG fields") << 1 << none
                                << QStringList{"Report",
                                               "Name: Ada Example",
                                               "Gender: Female",
                                               "Date of Birth: Mar 4, 1970",
                                               "Remarks: Palpitations after exercise",
                                               "Measuring Time: 10:30:15AM Jan 5, 2026",
                                               "ECG Bandwidth: Normal",
                                               "HR: 75/min",
                                               "QRS: 96ms",
                                               "ST: +0.00mV",
                                               "QT/QTc: 380/410ms",
                                               "Regular ECG Rhythm",
                                               "Physician:",
                                               "Date:",
                                               "1mV",
                                               "1s"}
                                << QStringList{"--"};
    // Paired with "ECG out of range" below, this pins the accepted ranges as HR 28–255, QRS
    // 25–205, QT 181–900 and QTc 241–600.
    QTest::newRow("ECG lower limits valid") << 1 << Mutator([](Fixture &f) {
        f.ecgHeader.hr = 28;
        f.ecgHeader.qrs = 25;
        f.ecgHeader.qt = 181;
        f.ecgHeader.qtc = 241;
    }) << QStringList{"HR: 28/min", "QRS: 25ms", "QT/QTc: 181/241ms"}
                                            << QStringList{};
    QTest::newRow("ECG upper limits valid") << 1 << Mutator([](Fixture &f) {
        f.ecgHeader.hr = 255;
        f.ecgHeader.qrs = 205;
        f.ecgHeader.qt = 900;
        f.ecgHeader.qtc = 600;
    }) << QStringList{"HR: 255/min", "QRS: 205ms", "QT/QTc: 900/600ms"}
                                            << QStringList{};
    // Each value is one step outside its range and prints as "--". The absent check confirms the
    // raw 27 is not printed anywhere.
    QTest::newRow("ECG out of range") << 1 << Mutator([](Fixture &f) {
        f.ecgHeader.hr = 27;
        f.ecgHeader.qrs = 206;
        f.ecgHeader.qt = 180;
        f.ecgHeader.qtc = 601;
    }) << QStringList{"HR: --", "QRS: --", "QT/QTc: --/--ms"}
                                      << QStringList{"27/min"};
    // A QTc of 240 is one below its limit; only that half becomes "--", while QT keeps 380.
    QTest::newRow("QT and QTc replaced separately")
        << 1 << Mutator([](Fixture &f) { f.ecgHeader.qtc = 240; })
        << QStringList{"QT/QTc: 380/--ms"} << QStringList{};
    // ST is stored in hundredths of a millivolt and printed with its sign: -5 gives -0.05mV, and
    // zero gives +0.00mV.
    QTest::newRow("ST -5") << 1 << Mutator([](Fixture &f) { f.ecgHeader.st = -5; })
                           << QStringList{"ST: -0.05mV"} << QStringList{};
    QTest::newRow("ST 0 lead 4") << 1 << Mutator([](Fixture &f) { f.ecg.way = 4; })
                                 << QStringList{"ST: +0.00mV"} << QStringList{};
    // 91 is outside the accepted ST range, so only the number is replaced and the unit stays
    // ("--mV").
    QTest::newRow("ST 91 lead 5") << 1 << Mutator([](Fixture &f) {
        f.ecg.way = 5;
        f.ecgHeader.st = 91;
    }) << QStringList{"ST: --mV"} << QStringList{};
    // On leads 1 and 2 the ST line is left out entirely. The present text only proves the page was
    // drawn.
    QTest::newRow("no ST on lead 1") << 1 << Mutator([](Fixture &f) { f.ecg.way = 1; })
                                     << QStringList{"HR: 75/min"} << QStringList{"ST:"};
    QTest::newRow("no ST on lead 2") << 1 << Mutator([](Fixture &f) { f.ecg.way = 2; })
                                     << QStringList{"QRS: 96ms"} << QStringList{"ST:"};
    // The expected output is exactly these two texts joined by a comma with no space, and the
    // third text must not appear.
    QTest::newRow("two result texts, wide band") << 1 << Mutator([](Fixture &f) {
        f.ecgHeader.result = 0x43;
        f.ecgHeader.filterMode = 1;
    }) << QStringList{"High Heart Rate,Low Heart Rate", "ECG Bandwidth: Wide"}
                                                 << QStringList{"Suspected Premature Beat"};

    // Daily checks take HR, QRS and QT from the ECG wave header, use a lower-case "birth" label,
    // and print no ST value or rhythm text.
    QTest::newRow("Daily Check") << 16 << none
                                 << QStringList{"Date of birth: Mar 4, 1970",
                                                "HR: 75/min",
                                                "QRS: 96ms",
                                                "QT/QTc: 380/410ms",
                                                "SpO2: 98%",
                                                "PI: 2.5",
                                                "Physician:"}
                                 << QStringList{"ST:", "Regular ECG Rhythm"};
    QTest::newRow("Daily Check out of range") << 16 << Mutator([](Fixture &f) {
        f.daily.SpO2 = 57;
        f.daily.PI = 0;
    }) << QStringList{"SpO2: --", "PI: --"} << QStringList{};

    // Spot checks print their own HR/QRS/QT (72, not the header's 75), but take the rhythm text
    // from the ECG header's result.
    QTest::newRow("Spot Check") << 32 << Mutator([](Fixture &f) { f.ecgHeader.result = 0x41; })
                                << QStringList{"Patient ID: MID-0042",
                                               "Name: Ada Example",
                                               "HR: 72/min",
                                               "QRS: 90ms",
                                               "QT/QTc: 370/400ms",
                                               "High Heart Rate",
                                               "SpO2: 97%",
                                               "PI: 3.1",
                                               QString::fromUtf8("Temperature: 36.5\u2103")}
                                << QStringList{"Suspected Premature Beat", "Date of birth"};
    // Without ECG the three ECG values collapse to a single "--". QT/QTc prints as "--" here, not
    // "--/--ms". A temperature of zero also prints "--".
    QTest::newRow("Spot Check without ECG") << 32 << Mutator([](Fixture &f) {
        f.spot.checkFunc = 2;
        f.spot.temp = 0;
    }) << QStringList{"HR: --", "QRS: --", "QT/QTc: --", "Temperature: --"}
                                            << QStringList{"72/min", "Regular ECG Rhythm"};

    // PR 72 is within 2 of HR 74, so the PR line repeats 74. HeartCheck reports have a Date line
    // but no Physician line.
    QTest::newRow("HeartCheck PR within 2") << 256 << none
                                            << QStringList{"Date of birth:",
                                                           "ECG LEAD: MODE I",
                                                           "HR: 74/min",
                                                           "PR: 74/min",
                                                           "ECG: Regular electrocardiogram(ECG)",
                                                           "Date:"}
                                            << QStringList{"Physician:", "72/min"};
    QTest::newRow("HeartCheck PR differs by 3")
        << 256 << Mutator([](Fixture &f) { f.tactis.PR = 71; })
        << QStringList{"HR: 74/min", "PR: 71/min"} << QStringList{};
    // HR 28, which is valid for ECG records, prints "--" here. PR is within 2 of it, so PR copies
    // the "--" instead of showing 29.
    QTest::newRow("HeartCheck PR copies invalid HR") << 256 << Mutator([](Fixture &f) {
        f.tactis.HR = 28;
        f.tactis.PR = 29;
    }) << QStringList{"HR: --", "PR: --"} << QStringList{"29/min", "28/min"};
    // Two texts are joined by "; " with no trailing separator; the absent "(PVC);" guards against
    // that.
    QTest::newRow("HeartCheck result code 9")
        << 256 << Mutator([](Fixture &f) { f.heartHeader.diagnosis = 9; })
        << QStringList{"ECG: Fast heart rate, tachycardia; Suspected Premature Beat(PVC)"}
        << QStringList{"(PVC);", "Regular electrocardiogram"};
    QTest::newRow("HeartCheck unable to analyse") << 256 << Mutator([](Fixture &f) {
        f.heartHeader.diagnosis = 0xFFFFFFFFu;
        f.heartHeader.mode = 4;
    }) << QStringList{"ECG: Unable to Analyze", "ECG LEAD: MODE II"}
                                                  << QStringList{};
}

// Each row writes its own PDF, named after its data tag, and must produce exactly one page. The
// present and absent lists are then matched as substrings of that page's text.
void TestReportHelper::headerTexts()
{
    QFETCH(int, checkType);
    QFETCH(Mutator, mutate);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    Fixture f;
    f.checkType = checkType;
    mutate(f);
    const QString path = m_dir.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    QVERIFY(writePdf(f.data(), path));
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 1);
    for (const QString &text : present)
        QVERIFY2(pages.first().contains(text), qPrintable(text + " not in: " + pages.first()));
    for (const QString &text : absent)
        QVERIFY2(!pages.first().contains(text), qPrintable(text + " in: " + pages.first()));
}

void TestReportHelper::footerAndPageNumbers_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("pages");
    QTest::newRow("one page") << 1 << 30.0 << 1;
    QTest::newRow("two pages") << 16 << 40.0 << 2;
    QTest::newRow("three pages HeartCheck") << 256 << 78.0 << 3;
}

void TestReportHelper::footerAndPageNumbers()
{
    QFETCH(int, checkType);
    QFETCH(double, seconds);
    QFETCH(int, pages);

    Fixture f;
    f.checkType = checkType;
    f.samples = syntheticEcg(seconds);
    const QString path = m_dir.filePath(QStringLiteral("footer-%1.pdf").arg(pages));
    QVERIFY(writePdf(f.data(), path));
    const QVector<PdfWord> words = pdfWords(path);

    // PDF word boxes are in points, so the content edges, 17.5 mm in from the A4 width and 7.5 mm
    // up from its height, are converted with pointsPerMm.
    const double contentRight = (210 - 17.5) * pointsPerMm;
    const double contentBottom = (297 - 7.5) * pointsPerMm;
    for (int page = 0; page < pages; ++page) {
        const bool last = page == pages - 1;
        const PdfWord *date = nullptr;
        const PdfWord *physician = nullptr;
        const PdfWord *number = nullptr;
        for (const PdfWord &w : words) {
            if (w.page != page)
                continue;
            if (w.text == QLatin1String("Date:"))
                date = &w;
            else if (w.text == QLatin1String("Physician:"))
                physician = &w;
            else if (w.text == QStringLiteral("%1/%2").arg(page + 1).arg(pages))
                number = &w;
        }
        // Date appears only on the last page, and Physician only there and never for HeartCheck.
        // The page number appears only when there is more than one page.
        QCOMPARE(date != nullptr, last);
        QCOMPARE(physician != nullptr, last && checkType != 256);
        if (date) {
            // "Date: " ends 30 mm before the content's right edge; the signature line follows.
            QVERIFY(date->xMax < contentRight - 30 * pointsPerMm);
            QVERIFY(date->xMax > contentRight - 33 * pointsPerMm);
        }
        if (physician) {
            // Its 30-mm line ends 30 mm before "Date:" and starts 3 mm after the label.
            const double gap = date->xMin - physician->xMax;
            QVERIFY2(gap > 63 * pointsPerMm && gap < 65 * pointsPerMm,
                     qPrintable(QString::number(gap)));
        }
        QCOMPARE(number != nullptr, pages > 1);
        if (number) {
            // The page number's left edge sits within 1 pt of the content's right edge.
            QVERIFY(qAbs(number->xMin - contentRight) < 1.0);
            // Baseline 1.5 mm below the content: the glyphs end a little under it.
            const double baseline = contentBottom + 1.5 * pointsPerMm;
            QVERIFY(number->yMax > baseline - 1.0 && number->yMax < baseline + 2.0);
        }
    }
}

void TestReportHelper::invalidSamplesLeftOut()
{
    Fixture f;
    // Values beyond ±30000 are invalid, while ±30000 itself is kept. That leaves six of the eight
    // samples.
    f.samples = {0, 100, 30001, 200, -30001, 300, 30000, -30000};
    ReportHelper helper;
    helper.setScale(5.0f);
    helper.setRecord(f.data());
    const QRectF area(0, 0, 875, 1000);
    // Arguments are the area, the baseline y (100), the first sample and the count. The polyline
    // begins with a point at the area's left edge on that baseline.
    const QPolygonF line = helper.wavePolyline(area, 100, 0, f.samples.size());
    // The start point and the six valid samples.
    QCOMPARE(line.size(), 7);
    // One row of 1750 samples spans the area width, so each sample advances x by width/1750.
    const double dx = area.width() / 1750;
    QCOMPARE(line.at(0), QPointF(0, 100));
    QCOMPARE(line.at(2).x(), 1 * dx);
    QCOMPARE(line.at(3).x(), 3 * dx); // sample 2 left out, the line joins 1 and 3
    QCOMPARE(line.at(4).x(), 5 * dx); // sample 4 left out
    // k is pixels per sample unit: scale 5 times 10 per mV divided by UnitsPerMv. Computing it in
    // float matches the helper, so the QCOMPARE is exact.
    const float k = float(5.0 * 10 / ReportHelper::UnitsPerMv);
    QCOMPARE(line.at(3).y(), double(100.0f - 200 * k));
}

void TestReportHelper::largeSamplesClampedToArea()
{
    Fixture f;
    f.samples = {25000, -25000, 12};
    ReportHelper helper;
    helper.setScale(5.0f);
    helper.setRecord(f.data());
    const QRectF area(10, 50, 875, 1000); // five rows of 200 px
    // From baseline 150, 25000 would go above the area's top (50) and -25000 below its bottom
    // (1050); both are clamped to those edges.
    const QPolygonF line = helper.wavePolyline(area, 150, 0, 3);
    QCOMPARE(line.size(), 4);
    QCOMPARE(line.at(1).y(), area.top());
    QCOMPARE(line.at(2).y(), area.bottom());
    // A count of zero gives an empty polyline, not even the start point.
    QVERIFY(helper.wavePolyline(area, 150, 3, 0).isEmpty());
}

void TestReportHelper::emptyRecordGivesOnePage()
{
    Fixture f;
    f.samples.clear();
    ReportHelper helper;
    QVERIFY(helper.setRecord(f.data()));
    QCOMPARE(helper.pageCount(), 1);
    // One page renders at 1050 by 1495 pixels.
    const QImage image = ReportImage::render(helper);
    QCOMPARE(image.size(), QSize(1050, 1495));
}

void TestReportHelper::jpgOfThreePages()
{
    Fixture f;
    f.samples = syntheticEcg(78);
    ReportHelper helper;
    helper.setRecord(f.data());
    QCOMPARE(helper.pageCount(), 3);
    const QImage image = ReportImage::render(helper);
    // Three pages stack to exactly 3 × 1495 = 4485 rows. The background checks at y 2 and y 1497
    // therefore fall inside the page slices themselves.
    QCOMPARE(image.size(), QSize(1050, 4485));
    // The gaps between pages keep the background, the pages are white.
    QCOMPARE(image.pixelColor(500, 2).rgb(), QColor(238, 243, 250).rgb());
    QCOMPARE(image.pixelColor(5, 1495 + 10).rgb(), QColor(Qt::white).rgb());
    QCOMPARE(image.pixelColor(500, 1495 + 2).rgb(), QColor(238, 243, 250).rgb());

    const QString path = m_dir.filePath(QStringLiteral("three.jpg"));
    // Reading the file back confirms it is really JPEG and kept the full size.
    QVERIFY(ReportImage::saveJpg(image, path));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.size(), QSize(1050, 4485));
}

// Both fixtures exist at once. The reused helper's setRecord replaces the first record with the
// second before the second append.
void TestReportHelper::batchAppendsPageSequences()
{
    Fixture a;
    a.samples = syntheticEcg(40); // 2 pages
    Fixture b;
    b.checkType = 16; // 1 page
    const QString path = m_dir.filePath(QStringLiteral("batch.pdf"));
    QPdfWriter pdf(path);
    pdf.setResolution(300);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    PagedReportWriter writer(&pdf, true);
    QVERIFY(writer.begin());
    ReportHelper helper;
    helper.setRecord(a.data());
    writer.append(helper);
    helper.setRecord(b.data());
    writer.append(helper);
    QVERIFY(writer.end());
    // pagesWritten counts across appends, 2 + 1, while page numbers restart for each record.
    QCOMPARE(writer.pagesWritten(), 3);
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages.at(0).contains(QLatin1String("1/2")));
    QVERIFY(pages.at(1).contains(QLatin1String("2/2")));
    QVERIFY(pages.at(2).contains(QLatin1String("SpO2:")));
    // The second record has a single page, so it shows no "1/1", matching the one-page rule in
    // footerAndPageNumbers.
    QVERIFY(!pages.at(2).contains(QLatin1String("1/1")));
}

// A page engine that records whether any path or polyline was drawn without a pen.
class PenCheckEngine : public QPaintEngine
{
public:
    // Declaring all features keeps QPainter from emulating anything, so draw calls reach these
    // overrides directly.
    PenCheckEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        // The current pen is tracked only from state changes that mark the pen dirty; it starts as
        // a default-constructed QPen.
        if (state.state() & DirtyPen)
            m_pen = state.pen();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode) {
            ++polylines;
            // A pen of zero width is counted as missing here too, not just Qt::NoPen.
            if (m_pen.style() == Qt::NoPen || m_pen.widthF() <= 0)
                ++withoutPen;
            // The test expects at most 1751 points: one row of 1750 samples plus the start point.
            maxPoints = qMax(maxPoints, count);
        }
    }
    void drawLines(const QLineF *, int count) override
    {
        // lines counts individual segments, while withoutPen counts whole calls made without a
        // usable pen.
        lines += count;
        if (m_pen.style() == Qt::NoPen || m_pen.widthF() <= 0)
            ++withoutPen;
    }
    Type type() const override { return User; }

    int polylines = 0;
    int lines = 0;
    int withoutPen = 0;
    int maxPoints = 0;

private:
    QPen m_pen;
};

class PenCheckDevice : public QPaintDevice
{
public:
    // paintEngine() is const, which is why the engine member is mutable.
    QPaintEngine *paintEngine() const override { return &engine; }
    // 2480 by 3508 pixels at 300 dpi is A4: 210 mm × 300 / 25.4 ≈ 2480, and 297 mm gives ≈ 3508.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 2480;
        case PdmHeight:
            return 3508;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 300;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    mutable PenCheckEngine engine;
};

void TestReportHelper::linesHaveExplicitPens()
{
    Fixture f;
    f.samples = syntheticEcg(35);
    PenCheckDevice device;
    QPainter painter(&device);
    ReportHelper helper;
    helper.setRecord(f.data());
    // 300 / 25.4 is pixels per millimetre at the device's 300 dpi. The page rect is built with the
    // same factor, so waves and page match.
    helper.setScale(300 / 25.4f);
    helper.setPainter(&painter);
    helper.paintPage(BasePaintHelper::printPageRect(300 / 25.4), 0);
    // The painter is ended before the counters are read, so no draw call is still pending when
    // they are checked.
    painter.end();
    QVERIFY(device.engine.polylines >= 5); // five wave rows and the 1 mV pulse
    QVERIFY(device.engine.lines > 0);
    QCOMPARE(device.engine.withoutPen, 0);
    QVERIFY(device.engine.maxPoints <= 1751);
}

QTEST_MAIN(TestReportHelper)
#include "tst_reporthelper.moc"
