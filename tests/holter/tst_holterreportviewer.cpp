/*
 * Tests the Holter report viewer and the single-minute strip review against one 16-minute
 * recording, which initTestCase parses once into m_report. init resets DialogSeam and sets lines
 * per page back to 30 before every test, so each test starts with the report on 3 pages. The save,
 * cancel and print tests share the rows from addViewerRows and build each dialog through
 * openViewer. Each of them queues file names, answers or dialog results on DialogSeam before the
 * click that uses them. It then checks the requests DialogSeam recorded and the page texts of the
 * PDF that was written.
 */
#include "../reports/PdfText.h"
#include "HolterFileBuilder.h"

#include "base/ConfigHelper.h"
#include "holter/HolterReport.h"
#include "holter/widgets/DetailReportReview.h"
#include "holter/widgets/HolterReportViewer.h"
#include "holter/widgets/HolterReportWidget.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The fixture holds one temporary directory for every PDF the tests write and one parsed report
// that all tests read.
class TestHolterReportViewer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void initialChoiceShowsTheSetting_data();
    void initialChoiceShowsTheSetting();
    void choiceChangesPagesAndIsKept();
    void stripReviewShowsItsMinute();
    void savesPdf_data();
    void savesPdf();
    void unwritablePdfIsReported_data();
    void unwritablePdfIsReported();
    void cancelledSaveWritesNothing_data();
    void cancelledSaveWritesNothing();
    void printsThroughTheDialog_data();
    void printsThroughTheDialog();

private:
    // The Holter report viewer ("report") or the strip report of minute 4 ("strip").
    std::unique_ptr<QDialog> openViewer(const QString &kind);
    // Adds the kind and pages columns shared by four data functions: "report" gives 3 pages at 30
    // lines per page, and "strip" gives 1 page.
    void addViewerRows();
    // Files written by earlier tests stay here, so a test that expects no new file compares
    // listings taken before and after its click.
    QTemporaryDir m_dir;
    HolterReport m_report;
};

void TestHolterReportViewer::initTestCase()
{
    // The English (US) default locale makes dates, titles and page texts match the fixed strings
    // below.
    vexa::initUiResources();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    // Sixteen plain minutes: 3 pages at 30 lines per page, or 2 pages at 60.
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(16);
    QVERIFY(m_report.parse(b.bytes()));
    // The same named user fills both user slots, and "Ann Lee" then starts every suggested PDF
    // file name.
    CheckUser ann;
    ann.setName(QStringLiteral("Ann Lee"));
    ann.setIsEmpty(false);
    m_report.setUsers(ann, ann);
}

void TestHolterReportViewer::init()
{
    // Each test starts with no queued answers or recorded requests, and at 30 lines, because
    // choiceChangesPagesAndIsKept stores 60 in the shared configuration.
    DialogSeam::clear();
    ConfigHelper::instance()->setTotalLinesPerPage(30);
}

void TestHolterReportViewer::initialChoiceShowsTheSetting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pages");
    // Only 30 and 60 have combo entries; any other setting, such as 45, shows index 0 and
    // paginates like 30.
    QTest::newRow("30 rows") << 30 << 0 << 3;
    QTest::newRow("60 rows") << 60 << 1 << 2;
    QTest::newRow("anything else") << 45 << 0 << 3;
}

void TestHolterReportViewer::initialChoiceShowsTheSetting()
{
    QFETCH(int, setting);
    QFETCH(int, index);
    QFETCH(int, pages);
    ConfigHelper::instance()->setTotalLinesPerPage(setting);
    HolterReportViewer viewer;
    viewer.setRecording(&m_report);
    QCOMPARE(viewer.findChild<QComboBox *>(QStringLiteral("comboBox"))->currentIndex(), index);
    QCOMPARE(viewer.reportWidget()->pageCount(), pages);
    // Showing the setting does not write it.
    QCOMPARE(ConfigHelper::instance()->totalLinesPerPage(), setting);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Holter ECG Report"));
}

void TestHolterReportViewer::choiceChangesPagesAndIsKept()
{
    HolterReportViewer viewer;
    viewer.setRecording(&m_report);
    HolterReportWidget *widget = viewer.reportWidget();
    QCOMPARE(widget->pageCount(), 3);
    // Pages are stacked 1490 px apart while each page rectangle is 1485 px high, so 3 pages make
    // the widget 4470 px tall.
    QCOMPARE(widget->height(), 3 * 1490);
    QCOMPARE(widget->width(), 1051);
    QCOMPARE(widget->pageRects().at(1), QRect(0, 1490, 1050, 1485));

    // Picking the second entry stores 60 at once and repaginates the same widget to 2 pages (2980
    // px).
    viewer.findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(1);
    QCOMPARE(ConfigHelper::instance()->totalLinesPerPage(), 60);
    QCOMPARE(widget->pageCount(), 2);
    QCOMPARE(widget->height(), 2 * 1490);

    // A fresh viewer reads the stored 60, so the choice outlives the viewer that made it.
    HolterReportViewer next;
    next.setRecording(&m_report);
    QCOMPARE(next.findChild<QComboBox *>(QStringLiteral("comboBox"))->currentIndex(), 1);
    QCOMPARE(next.reportWidget()->pageCount(), 2);
}

// Both kinds come back as QDialog so each data row can drive them alike; any kind other than
// "strip" gives the full report viewer.
std::unique_ptr<QDialog> TestHolterReportViewer::openViewer(const QString &kind)
{
    if (kind == QLatin1String("strip")) {
        auto review = std::make_unique<DetailReportReview>();
        review->setRecording(&m_report, 4);
        return review;
    }
    auto viewer = std::make_unique<HolterReportViewer>();
    viewer->setRecording(&m_report);
    return viewer;
}

void TestHolterReportViewer::addViewerRows()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("pages");
    QTest::newRow("Holter report") << QStringLiteral("report") << 3;
    QTest::newRow("strip report") << QStringLiteral("strip") << 1;
}

void TestHolterReportViewer::stripReviewShowsItsMinute()
{
    DetailReportReview review;
    review.setRecording(&m_report, 4);
    // Minute 4 of a recording that starts at 10:00 gives the 10:04 title.
    QCOMPARE(review.windowTitle(), QStringLiteral("ECG@10:04 Report"));
    QVERIFY(review.findChild<QPushButton *>(QStringLiteral("btnDetailPrint")));
    QWidget *page = review.findChild<QWidget *>(QStringLiteral("detailReportWidget"));
    QVERIFY(page);
    // The strip review shows one page of 1051 x 1486 px.
    QCOMPARE(page->size(), QSize(1051, 1486));
    // Pictured for a look when asked for.
    const QString dir = qEnvironmentVariable("VEXA_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        review.resize(1120, 860);
        review.grab().save(dir + QStringLiteral("/strip-report-review.png"));
    }
}

void TestHolterReportViewer::savesPdf_data()
{
    addViewerRows();
}

void TestHolterReportViewer::savesPdf()
{
    QFETCH(QString, kind);
    QFETCH(int, pages);
    // Each kind writes its own file, so the two rows never read each other's output.
    const QString path = m_dir.filePath(kind + QStringLiteral(".pdf"));
    DialogSeam::queueFileName(path);
    const std::unique_ptr<QDialog> viewer = openViewer(kind);
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("btnToPDF")), Qt::LeftButton);
    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    // A single request means the save dialog was the only one shown: no error box followed.
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().title, QStringLiteral("Save as"));
    // The strip report has a name of its own: saving it never replaces the full report.
    QVERIFY(requests.first().dir.endsWith(pages == 1
                                              ? QStringLiteral("/Ann Lee_20160603100000_strip.pdf")
                                              : QStringLiteral("/Ann Lee_20160603100000.pdf")));
    // pdfPageTexts reads back the text of each page of the written file.
    const QStringList texts = pdfPageTexts(path);
    QCOMPARE(texts.size(), pages);
    // The full report's last page is numbered 3/3, and the strip's only page gives its one-minute
    // span.
    QVERIFY(texts.last().contains(pages == 1 ? QStringLiteral("Check Time: 10:04-10:05")
                                             : QStringLiteral("Page 3/3")));
}

void TestHolterReportViewer::unwritablePdfIsReported_data()
{
    addViewerRows();
}

void TestHolterReportViewer::unwritablePdfIsReported()
{
    QFETCH(QString, kind);
    // Makes "plain" an ordinary file, so "plain/report.pdf" has a file where its directory should
    // be and cannot be written.
    QFile plain(m_dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = m_dir.filePath(QStringLiteral("plain/report.pdf"));
    DialogSeam::queueFileName(path);
    // The Ok answer is used by the failure box that follows the file dialog.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    const std::unique_ptr<QDialog> viewer = openViewer(kind);
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("btnToPDF")), Qt::LeftButton);
    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    // The first request is the save dialog and the second is the failure box.
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).title, QStringLiteral("Save failed"));
    // The reason after "Reason: " comes from the system, so only the start is compared; QVERIFY2
    // prints the whole text if the check fails.
    QVERIFY2(requests.at(1).text.startsWith(
                 QStringLiteral("The file %1 could not be saved.\nReason: ").arg(path)),
             qPrintable(requests.at(1).text));
    QVERIFY(!QFile::exists(path));
}

void TestHolterReportViewer::cancelledSaveWritesNothing_data()
{
    addViewerRows();
}

void TestHolterReportViewer::cancelledSaveWritesNothing()
{
    QFETCH(QString, kind);
    // An empty file name stands for a cancelled file dialog.
    DialogSeam::queueFileName(QString());
    const std::unique_ptr<QDialog> viewer = openViewer(kind);
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("btnToPDF")), Qt::LeftButton);
    // Only the file dialog was raised: a cancel is not reported as an error.
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void TestHolterReportViewer::printsThroughTheDialog_data()
{
    addViewerRows();
}

void TestHolterReportViewer::printsThroughTheDialog()
{
    QFETCH(QString, kind);
    QFETCH(int, pages);
    // Each dialog has its own print button name.
    const char *button = kind == QLatin1String("strip") ? "btnDetailPrint" : "btnHolterPrint";
    const std::unique_ptr<QDialog> viewer = openViewer(kind);

    const QString printed = m_dir.filePath(QStringLiteral("printed-%1.pdf").arg(kind));
    // A cancelled print dialog prints nothing.
    DialogSeam::queueDialogResult(QDialog::Rejected);
    QTest::mouseClick(viewer->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    // No answer left pending shows that the click did raise the print dialog.
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    QVERIFY(!QFile::exists(printed));

    // Prints the next job to a PDF file, so the printed pages can be read back like a saved
    // report.
    DialogSeam::queuePrintToFile(printed);
    QTest::mouseClick(viewer->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    const QStringList texts = pdfPageTexts(printed);
    QCOMPARE(texts.size(), pages);
    // The strip prints "ECG Report" and the full report prints "Holter ECG Report" on its first
    // page.
    QVERIFY(texts.first().contains(pages == 1 ? QStringLiteral("ECG Report")
                                              : QStringLiteral("Holter ECG Report")));
}

QTEST_MAIN(TestHolterReportViewer)
#include "tst_holterreportviewer.moc"
