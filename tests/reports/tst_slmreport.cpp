/*
 * Qt Test cases for a report of SpO2 and pulse-rate samples: the text on the PDF page, the curve
 * geometry from SlmReportHelper, JPG and CSV output from SlmReportOutput, and the zoom, save,
 * print and edit buttons of SlmReportViewer. The Sleep fixture owns a record, its samples and a
 * user, and hands out pointers to them through data() and load(). Dialogs go through DialogSeam: a
 * test queues answers before it presses a button and inspects the recorded requests afterwards.
 * init clears the seam and resets the last save folder before each test. All output and the
 * database live in one temporary folder.
 */
#include "PdfText.h"
#include "UserActions.h"

#include "base/ConfigHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/paint/SlmReportHelper.h"
#include "reports/paint/SlmReportOutput.h"
#include "reports/widgets/SlmReportViewer.h"
#include "reports/widgets/SlmReportWidget.h"
#include "store/DbOperator.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/UiResources.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One sleep record started at 22:30:15 on 5 January 2026, with its samples and person.
struct Sleep
{
    SlmRecord record;
    QVector<SlmSample> samples;
    CheckUser user;

    // The defaults give no samples, at SpO2 95 and pulse rate 62; totalTime 3725 s and lowOxiTime
    // 125 s are what the page prints as 01:02:05 and 00:02:05, next to the 3 drops.
    explicit Sleep(int sampleCount = 0, quint8 spo2 = 95, quint8 pr = 62)
    {
        record.recordTime = RecordTime::fromText(QStringLiteral("20260105223015"));
        record.totalTime = 3725;
        record.lowOxiTime = 125;
        record.lowOxiCount = 3;
        record.lowestOxi = 84;
        record.averageOxi = 95;
        // Every sample gets the same SpO2 and pulse pair, and tests then overwrite single indexes.
        samples.fill(SlmSample{spo2, pr}, sampleCount);
        user.setName(QStringLiteral("Ada Example"));
        user.setRemarks(QStringLiteral("Snores"));
    }

    // The result only points into this Sleep, so the Sleep must outlive every use of it.
    SlmReportData data() const
    {
        SlmReportData d;
        d.record = &record;
        d.samples = samples.constData();
        d.sampleCount = samples.size();
        d.user = &user;
        return d;
    }

    void load(SlmReportViewer &viewer)
    {
        // The viewer gets the same pointers, with SN123 as the serial that appears in default file
        // names and in the flowid.
        viewer.setData(QStringLiteral("SN123"), &record, samples.constData(), samples.size(),
                       &user);
        // On screen, so that its buttons are pressed as a user presses them.
        viewer.show();
        // QVERIFY here returns only from load; a failure is still recorded, but the calling test
        // carries on.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    }
};

// Finds the button by object name and yields nullptr when there is no such child.
QPushButton *button(QWidget &parent, const char *name)
{
    return parent.findChild<QPushButton *>(QLatin1String(name));
}

// Returns an empty array when the file cannot be opened, so a missing file never matches the
// expected bytes.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pixels of a column that are clearly red (pulse-rate curve) or blue (SpO2 curve).
int colouredPixels(const QImage &image, int x, bool red)
{
    // Uses the same colour thresholds as the scan in curvesStayInsideTheGrid, so both agree on
    // what counts as a curve pixel.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        const bool match = red ? c.red() > 180 && c.green() < 90 && c.blue() < 90
                               : c.blue() > 180 && c.red() < 90 && c.green() < 90;
        count += match ? 1 : 0;
    }
    return count;
}

} // namespace

class TestSlmReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void pageTexts_data();
    void pageTexts();
    void invalidSampleLeavesOneCurveOnly();
    void curvesStayInsideTheGrid_data();
    void curvesStayInsideTheGrid();
    void jpgIsOnePage();
    void csv_data();
    void csv();
    void csvWithoutSamples();

    void zoomBounds_data();
    void zoomBounds();
    void viewerSavesEachOutput_data();
    void viewerSavesEachOutput();
    void unwritablePathsReportAndWriteNothing_data();
    void unwritablePathsReportAndWriteNothing();
    void cancelledDialogsDoNothing();
    void printsOnePage();
    void editStoresReportUser();

private:
    // One folder serves the whole run: the PDFs, images, CSVs and the data directory are all
    // placed below it, and it is removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestSlmReport::initTestCase()
{
    vexa::initUiResources();
    // With the en-US locale, the times on the page and in the CSV read like 10:30:15PM Jan 5,
    // 2026.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    // The data directory is moved into the temporary folder before openDatabase, so the database
    // is created below m_dir.
    ConfigHelper::instance()->setDataDirOverride(m_dir.filePath(QStringLiteral("data")));
    QVERIFY(DbOperator::instance()->openDatabase());
}

void TestSlmReport::init()
{
    // Each test starts with no queued dialog answers or recorded requests, and with m_dir as the
    // last save folder, which viewerSavesEachOutput checks against.
    DialogSeam::clear();
    ConfigHelper::instance()->setLastSaveDir(m_dir.filePath(QStringLiteral("start.pdf")));
}

void TestSlmReport::pageTexts_data()
{
    QTest::addColumn<int>("average");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<QStringList>("expected");
    // These lines are expected on every page: hourly ticks from 22:30:15 to 08:30:15 make a
    // ten-hour axis, the PR labels run from 180 to 20 in steps of 20, and the SpO2 labels from 100
    // to 60 in steps of 10.
    const QStringList common{
        "Report",
        "Name: Ada Example",
        "Remarks: Snores",
        "Measuring Time: 10:30:15PM Jan 5, 2026",
        "Total Duration: 01:02:05",
        "<90% Statistics: 3 drops, Total time: 00:02:05",
        "PR(/min)",
        "SpO2(%)",
        "180 160 140 120 100 80 60 40 20",
        "100 90 80 70 60",
        "22:30:15 23:30:15 00:30:15 01:30:15 02:30:15 03:30:15 04:30:15 05:30:15 06:30:15 "
        "07:30:15 08:30:15",
        "Physician:",
        "Date:"};
    // Going by the rows, an average or lowest value from 67 to 100 is printed with %, while 66 or
    // 101 is shown as --.
    QTest::newRow("average 66, lowest 67")
        << 66 << 67 << common + QStringList{"Average: -- Lowest: 67%"};
    QTest::newRow("average 67, lowest 66")
        << 67 << 66 << common + QStringList{"Average: 67% Lowest: --"};
    // This row checks only the average line, not the common texts.
    QTest::newRow("100 and 101") << 100 << 101 << QStringList{"Average: 100% Lowest: --"};
}

void TestSlmReport::pageTexts()
{
    QFETCH(int, average);
    QFETCH(int, lowest);
    QFETCH(QStringList, expected);
    Sleep sleep(600);
    sleep.record.averageOxi = quint8(average);
    sleep.record.lowestOxi = quint8(lowest);
    // The average is part of the file name, so each row writes its own PDF.
    const QString path = m_dir.filePath(QStringLiteral("texts-%1.pdf").arg(average));
    QVERIFY(SlmReportOutput::writePdf(path, sleep.data()));
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 1);
    for (const QString &text : expected) {
        // On a miss, the message shows the whole page text, so the failure tells what was printed
        // instead.
        if (!pages.first().contains(text))
            QFAIL(
                qPrintable(QStringLiteral("\"%1\" not on the page: %2").arg(text, pages.first())));
    }
}

void TestSlmReport::invalidSampleLeavesOneCurveOnly()
{
    // 46 samples: the curves take indexes 0, 15, 30 and 45; the others must not count.
    Sleep sleep(46, 61, 21);
    // Index 0 lies at the top of both charts, because SpO2 100 and PR 180 are the tops of their
    // scales.
    sleep.samples[0] = {100, 180};
    // SpO2 255 drops this sample from the SpO2 curve only; its pulse rate of 70 stays in the PR
    // curve.
    sleep.samples[15] = {255, 70};
    sleep.samples[30] = {80, 20};
    sleep.samples[45] = {50, 200};
    SlmReportHelper helper;
    QVERIFY(helper.setRecord(sleep.data()));
    // A grid of 18000 x 400 pixels puts sample i at x = i.
    const QRectF grid(0, 0, 18000, 400);
    // Samples are 2 s apart, so a ten-hour axis holds 18000 of them, which is why an 18000-pixel
    // grid gives one pixel per sample.
    const QPolygonF spo2 = helper.curve(grid, SlmReportHelper::Spo2);
    const QPolygonF pr = helper.curve(grid, SlmReportHelper::PulseRate);
    // SpO2 100 -> top; 80 -> 400 - 400 x 20 / 40; 50 -> bottom.
    QCOMPARE(spo2, QPolygonF({QPointF(0, 0), QPointF(30, 200), QPointF(45, 400)}));
    // PR 180 -> top; 70 -> 400 - 400 x 50 / 160; 20 -> bottom; 200 -> top.
    QCOMPARE(pr, QPolygonF({QPointF(0, 0), QPointF(15, 275), QPointF(30, 400), QPointF(45, 0)}));
}

void TestSlmReport::curvesStayInsideTheGrid_data()
{
    // Recording length, and the hours its time axis spans: ten, or the whole recording.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("axisHours");
    QTest::newRow("9 hours") << 9 * 3600 << 10;
    QTest::newRow("10 hours") << 10 * 3600 << 10;
    QTest::newRow("10 hours and 2 s") << 10 * 3600 + 2 << 12;
    QTest::newRow("12 hours") << 12 * 3600 << 12;
    QTest::newRow("23.5 hours") << 23 * 3600 + 1800 << 24;
}

void TestSlmReport::curvesStayInsideTheGrid()
{
    QFETCH(int, seconds);
    QFETCH(int, axisHours);
    // The recording is filled with seconds / 2 samples at 2 s each; SpO2 90 and PR 100 lie well
    // inside both scales.
    Sleep sleep(seconds / 2, 90, 100);
    SlmReportHelper helper;
    QVERIFY(helper.setRecord(sleep.data()));
    // The rows expect ten hours for a recording of up to ten hours, and a longer span above that,
    // such as 12 for ten hours and 2 s.
    QCOMPARE(helper.axisHours(), axisHours);

    // Every point of both curves lies inside the grid; the last one near its right edge.
    const QRectF page(0, 0, 1050, 1485);
    helper.setScale(5.0f);
    for (SlmReportHelper::Chart chart : {SlmReportHelper::PulseRate, SlmReportHelper::Spo2}) {
        const QRectF grid = SlmReportHelper::gridRect(helper.chartRect(page, chart), 5.0);
        const QPolygonF points = helper.curve(grid, chart);
        QVERIFY(!points.isEmpty());
        for (const QPointF &p : points) {
            QVERIFY2(p.x() >= grid.left() && p.x() <= grid.right() && p.y() >= grid.top() &&
                         p.y() <= grid.bottom(),
                     qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        }
        // The last sample starts at seconds - 2, so its share of the axis is, for 9 hours, 32398 /
        // 36000, about 0.9; the curve may end up to 20 pixels short of that point.
        const double last = double(seconds - 2) / (axisHours * 3600);
        QVERIFY(points.last().x() >= grid.left() + grid.width() * last - 20);
    }

    // As a reader sees it: at 5 px/mm the grid ends at x = 952.5; nothing red or blue lies
    // right of it, and the curves reach into the grid's last stretch.
    const QImage image = SlmReportOutput::render(sleep.data());
    // Only the height from the top of the PR chart to the bottom of the SpO2 chart is scanned.
    const int top = int(helper.chartRect(page, SlmReportHelper::PulseRate).top());
    const int bottom = int(helper.chartRect(page, SlmReportHelper::Spo2).bottom());
    // Starting at 956 keeps the few pixels just past the grid edge at 952.5 out of the scan.
    for (int x = 956; x < 1050; ++x) {
        for (int y = top; y <= bottom; ++y) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY2(!(c.red() > 180 && c.green() < 90 && c.blue() < 90) &&
                         !(c.blue() > 180 && c.red() < 90 && c.green() < 90),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
    // Both curves must have pixels in column 500, well inside the grid for every row.
    QVERIFY(colouredPixels(image, 500, true) > 0);
    QVERIFY(colouredPixels(image, 500, false) > 0);
}

void TestSlmReport::jpgIsOnePage()
{
    Sleep sleep(900);
    const QString path = m_dir.filePath(QStringLiteral("page.jpg"));
    QVERIFY(SlmReportOutput::writeJpg(path, sleep.data()));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // The image is 210 by 297 mm at 5 px/mm.
    QCOMPARE(reader.size(), QSize(1050, 1485));
    const QImage image = reader.read();
    // 5 pixels per millimetre: it prints at A4 size.
    QCOMPARE(image.dotsPerMeterX(), 5000);
    // The white page fills the image.
    QVERIFY(image.pixelColor(2, 2).lightness() > 240);
}

void TestSlmReport::csv_data()
{
    // The interface language never changes the exported bytes.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Turkish") << QLocale(QLocale::Turkish, QLocale::Turkey);
}

void TestSlmReport::csv()
{
    QFETCH(QLocale, locale);
    // The default locale is saved here and restored before any QVERIFY, so a failing row cannot
    // leave later rows or tests in another locale.
    const QLocale before;
    QLocale::setDefault(locale);
    Sleep sleep(3, 97, 70);
    // The values 255 and 0 are written to the CSV as they are, not dropped as the SpO2 curve drops
    // 255.
    sleep.samples[1] = {255, 71};
    sleep.samples[2] = {0, 255};
    const QString path = m_dir.filePath(QStringLiteral("samples.csv"));
    const bool written = SlmReportOutput::writeCsv(path, sleep.data());
    QLocale::setDefault(before);
    QVERIFY(written);
    // Every line ends with a comma, the header included, and the sample times advance by 2 s from
    // the start time.
    QCOMPARE(readAll(path), QByteArray("Start time,\"10:30:15PM Jan 5, 2026\",\n"
                                       "Time,Spo2,PR,\n"
                                       "\"10:30:15PM Jan 5, 2026\",97,70,\n"
                                       "\"10:30:17PM Jan 5, 2026\",255,71,\n"
                                       "\"10:30:19PM Jan 5, 2026\",0,255,\n"));
}

void TestSlmReport::csvWithoutSamples()
{
    Sleep sleep(0);
    const QString path = m_dir.filePath(QStringLiteral("empty.csv"));
    QVERIFY(SlmReportOutput::writeCsv(path, sleep.data()));
    // With no samples, only the two header lines remain.
    QCOMPARE(readAll(path), QByteArray("Start time,\"10:30:15PM Jan 5, 2026\",\nTime,Spo2,PR,\n"));
}

void TestSlmReport::zoomBounds_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<double>("expected");
    // Starting from 5.0, each zoom-in click adds 0.5 up to 7.0 and each zoom-out click takes off
    // 0.5 down to 3.0; further clicks leave the scale unchanged.
    QTest::newRow("in to 6.5") << "btnZoomIn" << 3 << 6.5;
    QTest::newRow("6.5 in gives 7.0") << "btnZoomIn" << 4 << 7.0;
    QTest::newRow("7.0 in stays") << "btnZoomIn" << 5 << 7.0;
    QTest::newRow("out to 3.0") << "btnZoomOut" << 4 << 3.0;
    QTest::newRow("3.0 out stays") << "btnZoomOut" << 5 << 3.0;
}

void TestSlmReport::zoomBounds()
{
    QFETCH(QString, buttonName);
    QFETCH(int, clicks);
    QFETCH(double, expected);
    SlmReportViewer viewer;
    Sleep sleep(100);
    sleep.load(viewer);
    QCOMPARE(viewer.scale(), 5.0);
    for (int i = 0; i < clicks; ++i)
        QVERIFY(act::pressButton(button(viewer, qPrintable(buttonName))));
    QCOMPARE(viewer.scale(), expected);
    SlmReportWidget *widget = viewer.reportWidget();
    // The page is offset by 1 mm and the widget is 2 mm taller than A4: at 6.5 this gives a 1365
    // by 1930.5 page in a 1365 by 1944 widget, where qRound turns 1943.5 into 1944.
    QCOMPARE(widget->pageRect(), QRectF(0, expected, 210 * expected, 297 * expected));
    QCOMPARE(widget->size(), QSize(qRound(210 * expected), qRound(299 * expected)));
}

void TestSlmReport::viewerSavesEachOutput_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("defaultName");
    // The PDF and JPG names carry a Report_ prefix, the serial and the start time, while the CSV
    // name has no prefix; only the PDF dialog is titled Save As.
    QTest::newRow("pdf") << "btnPDF1"
                         << "Save As"
                         << "PDF File(*.pdf)"
                         << "Report_SN123_20260105223015.pdf";
    QTest::newRow("jpg") << "btnSaveJpg"
                         << "Save as"
                         << "*.jpg"
                         << "Report_SN123_20260105223015.jpg";
    QTest::newRow("csv") << "btnCSV"
                         << "Save as"
                         << "*.csv"
                         << "SN123_20260105223015.csv";
}

void TestSlmReport::viewerSavesEachOutput()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    QFETCH(QString, defaultName);
    SlmReportViewer viewer;
    Sleep sleep(30);
    sleep.load(viewer);
    const QString path = m_dir.filePath(QStringLiteral("saved/") + defaultName);
    // The chosen file lies in a new saved subfolder, created here, so that the last save folder
    // visibly moves once the file is saved.
    QDir().mkpath(QFileInfo(path).path());
    // The seam answers the next save dialog with this path instead of showing the dialog.
    DialogSeam::queueFileName(path);
    QVERIFY(act::pressButton(button(viewer, qPrintable(buttonName))));

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().kind, DialogSeam::SaveFileName);
    QCOMPARE(requests.first().title, title);
    QCOMPARE(requests.first().filter, filter);
    // The dialog opens in m_dir, where init placed start.pdf, with the output's default name
    // appended.
    QCOMPARE(requests.first().dir, m_dir.path() + QLatin1Char('/') + defaultName);
    // After a save, the folder of the chosen file becomes the last save folder.
    QCOMPARE(ConfigHelper::instance()->lastSaveDir(), QFileInfo(path).path());
    QVERIFY(QFileInfo(path).size() > 0);
    if (buttonName == QLatin1String("btnPDF1"))
        QCOMPARE(pdfPageTexts(path).size(), 1);
    else if (buttonName == QLatin1String("btnCSV"))
        QCOMPARE(readAll(path).count('\n'), 2 + 30);
    else
        QCOMPARE(QImageReader(path).size(), QSize(1050, 1485));
}

void TestSlmReport::unwritablePathsReportAndWriteNothing_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("message");
    QTest::newRow("pdf") << "btnPDF1"
                         << "Not a directory";
    QTest::newRow("jpg") << "btnSaveJpg"
                         << "Not a directory";
    QTest::newRow("csv") << "btnCSV"
                         << "Not a directory";
}

void TestSlmReport::unwritablePathsReportAndWriteNothing()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, message);
    SlmReportViewer viewer;
    Sleep sleep(30);
    sleep.load(viewer);
    // A folder that is a regular file: no one, root included, can create a file below it.
    const QString notAFolder = m_dir.filePath(QStringLiteral("plain-file"));
    {
        QFile f(notAFolder);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Every output fails here, because the parent of this path is a plain file.
    const QString path = notAFolder + QStringLiteral("/report.out");
    DialogSeam::queueFileName(path);
    // Ok answers the failure message box, which is the second dialog request.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(act::pressButton(button(viewer, qPrintable(buttonName))));

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    // The requests are one save dialog followed by one message box.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).kind, DialogSeam::MessageBox);
    // The file, and the reason the system gave (the test runs in the C locale).
    QCOMPARE(requests.at(1).title, QStringLiteral("Save failed"));
    const QStringList lines = requests.at(1).text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("The file %1 could not be saved.").arg(path));
    // The reason text comes from the system, so only its prefix and a minimum length are checked.
    QVERIFY2(lines.at(1).startsWith(QLatin1String("Reason: ")) && lines.at(1).size() > 10,
             qPrintable(lines.at(1)));
    Q_UNUSED(message)
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(readAll(notAFolder), QByteArray("x"));
}

void TestSlmReport::cancelledDialogsDoNothing()
{
    SlmReportViewer viewer;
    Sleep sleep(30);
    sleep.load(viewer);
    const QString before = ConfigHelper::instance()->lastSaveDir();
    for (const char *name : {"btnPDF1", "btnSaveJpg", "btnCSV"}) {
        // An empty name stands for a cancelled dialog: nothing is written and no message box
        // follows.
        DialogSeam::queueFileName(QString());
        QVERIFY(act::pressButton(button(viewer, name)));
    }
    DialogSeam::queueDialogResult(QDialog::Rejected);
    QVERIFY(act::pressButton(button(viewer, "btnPrint1")));
    // The four requests are three save dialogs and one print dialog, with no message boxes; every
    // queued answer was consumed, and the last save folder did not change.
    QCOMPARE(DialogSeam::requests().size(), 4);
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    QCOMPARE(ConfigHelper::instance()->lastSaveDir(), before);
}

void TestSlmReport::printsOnePage()
{
    SlmReportViewer viewer;
    // 1800 samples make one hour of 2 s samples, and the printed PDF must still be a single page.
    Sleep sleep(1800);
    sleep.load(viewer);
    const QString path = m_dir.filePath(QStringLiteral("printed.pdf"));
    // The print dialog is answered by printing to this PDF file, so its text can be read back.
    DialogSeam::queuePrintToFile(path);
    QVERIFY(act::pressButton(button(viewer, "btnPrint1")));
    const QStringList pages = pdfPageTexts(path);
    QCOMPARE(pages.size(), 1);
    QVERIFY(pages.first().contains(QLatin1String("Total Duration: 01:02:05")));
}

void TestSlmReport::editStoresReportUser()
{
    SlmReportViewer viewer;
    Sleep sleep(30);
    sleep.load(viewer);
    // The spy is set up before the button is pressed, so the emission after Ok is counted.
    QSignalSpy updated(&viewer, &SlmReportViewer::updateUser);
    QVERIFY(act::pressButton(button(viewer, "btnEdit")));
    EditDlg *editor = viewer.editDlg();
    QVERIFY(editor->isVisible());
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("editName"));
    QCOMPARE(name->text(), QStringLiteral("Ada Example"));
    name->setText(QStringLiteral("Ada Sleeper"));
    QVERIFY(act::pressButton(editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                                 ->button(QDialogButtonBox::Ok)));

    QCOMPARE(updated.count(), 1);
    // The edit is written through the user pointer given to setData, so the fixture's own
    // CheckUser changes.
    QCOMPARE(sleep.user.name(), QStringLiteral("Ada Sleeper"));
    // The flowid joins the record time text and the serial, and it is the key under which the
    // report user is stored.
    QCOMPARE(viewer.flowid(), QStringLiteral("20260105223015SN123"));
    QCOMPARE(DbOperator::instance()->queryReportUser(viewer.flowid()).name(),
             QStringLiteral("Ada Sleeper"));
    // The page shows the new name.
    const QString path = m_dir.filePath(QStringLiteral("edited.pdf"));
    DialogSeam::queueFileName(path);
    QVERIFY(act::pressButton(button(viewer, "btnPDF1")));
    QVERIFY(pdfPageTexts(path).value(0).contains(QLatin1String("Name: Ada Sleeper")));
}

QTEST_MAIN(TestSlmReport)
#include "tst_slmreport.moc"
