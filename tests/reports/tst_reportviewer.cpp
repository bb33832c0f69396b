/*
 * Tests the report viewer by loading a synthetic ECG record, pressing its buttons on screen and
 * checking what reaches the disk, the printer or the database. No real dialog is shown: before
 * each press a test queues file names, message box answers or dialog results in DialogSeam, which
 * answers the viewer's requests from that queue and records each one. The tests then inspect those
 * requests for titles, filters, starting paths and message texts. init clears the seam before
 * every test, so one test's queued answers and recorded requests are never seen by the next.
 * outputOnAFillingDisk reruns this executable as a child under a file size limit; saveUnderLimit
 * is what that child runs, and it reports its message boxes on stdout.
 */
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "SyntheticEcg.h"
#include "UserActions.h"

#include "base/ConfigHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/widgets/EcgAnalyseDlg.h"
#include "reports/widgets/ReportViewer.h"
#include "reports/widgets/ReportWidget.h"
#include "store/DbOperator.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <edflib.h>

namespace {

// One ECG record of the given length with its header and person.
struct Record
{
    // Its record time, 20260105103015, reappears in every suggested file name and in the viewer's
    // flowid.
    EcgRecord ecg;
    EcgWaveHeader header;
    QVector<qint16> samples;
    CheckUser user;

    // Fixed time, way 1 and heart rate 75, with samples synthesized at 75 beats per minute for the
    // given length. The tests pick their page counts from the length: 10 or 20 s give one page, 40
    // s two and 78 s three.
    explicit Record(double seconds)
    {
        ecg.recordTime = RecordTime::fromText(QStringLiteral("20260105103015"));
        ecg.way = 1;
        header.hr = 75;
        samples = syntheticEcg(seconds, 75);
        user.setName(QStringLiteral("Ada Example"));
        user.setUserid(QStringLiteral("SN123Ada"));
    }

    void load(ReportViewer &viewer)
    {
        // The viewer is handed the addresses of these members, so the Record must stay alive while
        // the viewer is used. editStoresReportUser depends on this: the edited name shows up in
        // record.user. "SN123" is the serial that appears in the suggested file names.
        viewer.setData(1, &ecg, &header, samples.constData(), samples.size(),
                       QStringLiteral("SN123"), &user);
        // On screen, so that its buttons are pressed as a user presses them.
        viewer.show();
        // A failed QVERIFY here only returns from load: the failure is recorded, but the calling
        // test carries on.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    }
};

// Looks a button up by its object name and returns null when no such child exists.
QPushButton *button(QWidget &parent, const char *name)
{
    return parent.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestReportViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void zoomLimits_data();
    void zoomLimits();
    void savePdf_data();
    void savePdf();
    void unwritablePdfPath();
    void pdfThatDoesNotReachTheDisk();
    void outputOnAFillingDisk_data();
    void outputOnAFillingDisk();
    void cancelledDialogsDoNothing();
    void printDialogOffersA4Portrait();
    void typedNameGetsTheExtension_data();
    void typedNameGetsTheExtension();
    void replacingAFileNamedWithoutExtensionIsAsked_data();
    void replacingAFileNamedWithoutExtensionIsAsked();
    void goneLastFolderStartsInDocuments();
    void print_data();
    void print();
    void saveJpg();
    void exportEdf();
    void editStoresReportUser();
    void analysisOpensWithRecord();

private:
    // One folder for the whole test case. The data directory override and most output files live
    // in it, and it is removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestReportViewer::initTestCase()
{
    // The report font and the other UI resources are needed before any viewer paints.
    vexa::initUiResources();
    // Fixes the locale, so the message texts and the date in the analysis dialog's title compare
    // as literal English text.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    // Database writes, such as the user stored in editStoresReportUser, go into the temporary
    // folder.
    ConfigHelper::instance()->setDataDirOverride(m_dir.filePath(QStringLiteral("data")));
}

void TestReportViewer::init()
{
    // Drops every queued answer and recorded request left over from the previous test.
    DialogSeam::clear();
}

void TestReportViewer::zoomLimits_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<double>("expected");
    // Zooming starts at 5.0 and steps by 0.5 in both directions: one click in gives 5.5, four give
    // the top of 7.0, and four clicks out give the bottom of 3.0. Extra clicks past either end
    // leave the scale where it is.
    QTest::newRow("in once") << "btnZoomIn" << 1 << 5.5;
    QTest::newRow("in to the top") << "btnZoomIn" << 4 << 7.0;
    QTest::newRow("in past the top") << "btnZoomIn" << 6 << 7.0;
    QTest::newRow("out to the bottom") << "btnZoomOut" << 4 << 3.0;
    QTest::newRow("out past the bottom") << "btnZoomOut" << 7 << 3.0;
}

void TestReportViewer::zoomLimits()
{
    QFETCH(QString, buttonName);
    QFETCH(int, clicks);
    QFETCH(double, expected);
    ReportViewer viewer;
    Record record(40); // two pages
    record.load(viewer);
    // The scale a freshly loaded viewer starts at.
    QCOMPARE(viewer.scale(), 5.0);
    for (int i = 0; i < clicks; ++i)
        QVERIFY(act::pressButton(button(viewer, qPrintable(buttonName))));
    QCOMPARE(viewer.scale(), expected);
    ReportWidget *widget = viewer.reportWidget();
    QCOMPARE(widget->scale(), expected);
    // The widget is 210 per unit of scale wide plus one, and 299 per unit of scale high for each
    // of its two pages. At scale 7.0 that is 1471 by 4186.
    QCOMPARE(widget->size(), QSize(qRound(210 * expected + 1), qRound(2 * 299 * expected)));
    // The second page starts at 300 per unit of scale and is 297 per unit high. At scale 3.0 that
    // is a top of 900 and a height of 891.
    QCOMPARE(widget->pageRects().at(1),
             QRectF(0, 299 * expected + expected, 210 * expected, 297 * expected));
}

void TestReportViewer::savePdf_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("pages");
    // The page count follows from the record length: 20 s fit on one page, 78 s need three.
    QTest::newRow("one page") << 20.0 << 1;
    QTest::newRow("three pages") << 78.0 << 3;
}

void TestReportViewer::savePdf()
{
    QFETCH(double, seconds);
    QFETCH(int, pages);
    // A file path is stored here. The check below shows the save dialog opening in that file's
    // folder.
    ConfigHelper::instance()->setLastSaveDir(m_dir.filePath(QStringLiteral("start.pdf")));
    ReportViewer viewer;
    Record record(seconds);
    record.load(viewer);
    const QString path = m_dir.filePath(QStringLiteral("out/saved-%1.pdf").arg(pages));
    // The folder must exist; unwritablePdfPath shows what happens when it does not.
    QDir().mkpath(QFileInfo(path).path());
    // Queued before the press, because the seam answers the save dialog from this queue.
    DialogSeam::queueFileName(path);
    QVERIFY(act::pressButton(button(viewer, "btnPDF1")));

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().kind, DialogSeam::SaveFileName);
    QCOMPARE(requests.first().title, QStringLiteral("Save As"));
    QCOMPARE(requests.first().filter, QStringLiteral("PDF File(*.pdf)"));
    // The suggested name is built as Report_<serial>_<record time>.pdf inside the last folder.
    QCOMPARE(requests.first().dir, m_dir.path() + "/Report_SN123_20260105103015.pdf");
    // After a successful save, the last folder becomes the folder the file went to.
    QCOMPARE(ConfigHelper::instance()->lastSaveDir(), QFileInfo(path).path());

    // The first page carries the person's name and the last page a date line.
    const QStringList texts = pdfPageTexts(path);
    QCOMPARE(texts.size(), pages);
    QVERIFY(texts.first().contains(QLatin1String("Name: Ada Example")));
    QVERIFY(texts.last().contains(QLatin1String("Date:")));
}

void TestReportViewer::unwritablePdfPath()
{
    ReportViewer viewer;
    Record record(10);
    record.load(viewer);
    const QString path = m_dir.filePath(QStringLiteral("missing-folder/report.pdf"));
    DialogSeam::queueFileName(path);
    // This answer dismisses the failure message box that follows the save dialog.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(act::pressButton(button(viewer, "btnPDF1")));

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).kind, DialogSeam::MessageBox);
    // The box names the file and why it could not be written.
    QCOMPARE(requests.at(1).title, QStringLiteral("Save failed"));
    // The message has exactly two lines. "Reason: " is 8 characters, so a size above 10 demands at
    // least three characters of actual reason.
    const QStringList lines = requests.at(1).text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0), QStringLiteral("The file %1 could not be saved.").arg(path));
    QVERIFY2(lines.at(1).startsWith(QLatin1String("Reason: ")) && lines.at(1).size() > 10,
             qPrintable(lines.at(1)));
    // Nothing is left at the path that failed.
    QVERIFY(!QFile::exists(path));
}

void TestReportViewer::pdfThatDoesNotReachTheDisk()
{
    // Opening succeeds, every write fails (no space left): the user is told, as for a file
    // that cannot be created.
    if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
        QSKIP("no /dev/full here");
    ReportViewer viewer;
    Record record(78);
    record.load(viewer);
    // Opening /dev/full succeeds, but every write to it fails for lack of space.
    DialogSeam::queueFileName(QStringLiteral("/dev/full"));
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QVERIFY(act::pressButton(button(viewer, "btnPDF1")));

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).kind, DialogSeam::MessageBox);
    QVERIFY2(requests.at(1).text.startsWith(
                 QStringLiteral("The file /dev/full could not be saved.\nReason: ")),
             qPrintable(requests.at(1).text));
    // The device node is still the device, and no temporary file was left beside it.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());
    // Listing System entries includes device nodes. "full" as the only match means no companion
    // file such as a temporary copy was created in /dev.
    QCOMPARE(QDir(QStringLiteral("/dev"))
                 .entryList({QStringLiteral("full*")}, QDir::Files | QDir::System),
             QStringList{QStringLiteral("full")});
}

void TestReportViewer::outputOnAFillingDisk_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("message"); // empty: saved, else "failed"
    QTest::addColumn<QByteArray>("magic");
    // 512 MiB: room enough for any report. 40000 bytes, by contrast, is smaller than the
    // three-page files.
    const qint64 roomy = 512 * 1024 * 1024;
    QTest::newRow("pdf, disk fills") << "btnPDF1"
                                     << "r.pdf" << qint64(40000) << "failed" << QByteArray();
    QTest::newRow("jpg, disk fills") << "btnSaveJpg"
                                     << "r.jpg" << qint64(40000) << "failed" << QByteArray();
    QTest::newRow("pdf, room enough") << "btnPDF1"
                                      << "r.pdf" << roomy << "" << QByteArray("%PDF");
    QTest::newRow("jpg, room enough") << "btnSaveJpg"
                                      << "r.jpg" << roomy << "" << QByteArray("\xff\xd8\xff");
}

void TestReportViewer::outputOnAFillingDisk()
{
    // A three-page report is saved over an earlier file while no file may grow past the
    // limit. Failing, the user is told, the earlier file is as it was and nothing else is
    // left in the folder; with room enough the new file replaces it.
    QFETCH(QString, buttonName);
    QFETCH(QString, fileName);
    QFETCH(qint64, limit);
    QFETCH(QString, message);
    QFETCH(QByteArray, magic);
    // Each row gets its own folder, so the check at the end sees only that row's files.
    const QString folder = m_dir.filePath(QStringLiteral("full-") + QTest::currentDataTag());
    const QByteArray earlier("the report saved last week\n");
    // Writes the earlier content and returns the path the child will save to. Failing rows must
    // find that content unchanged.
    const QString target = filesizelimit::prepareTarget(folder, fileName, earlier);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child learns the button, the target and its own data folder from the environment,
    // because it is started with no arguments.
    env.insert(QLatin1String(filesizelimit::scenarioVariable()), buttonName);
    env.insert(QStringLiteral("VEXA_LIMITED_TARGET"), target);
    env.insert(QStringLiteral("VEXA_LIMITED_DATA"), m_dir.filePath(QStringLiteral("child-data")));
    const filesizelimit::Result run =
        filesizelimit::run(QCoreApplication::applicationFilePath(), {}, limit, env);
    QVERIFY2(run.finished, qPrintable(run.err));
    // The child returns 3 when its button press fails, so a zero here also confirms the press
    // happened.
    QCOMPARE(run.exitCode, 0);

    // Each message box text ends in a newline and holds two lines, so one failure gives exactly
    // two entries.
    const QStringList messages = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QByteArray bytes = filesizelimit::readFile(target);
    if (message.isEmpty()) {
        QVERIFY2(messages.isEmpty(), qPrintable(run.out));
        QVERIFY(bytes.startsWith(magic));
        // Larger than the limit of the failing rows: those really fail in mid-write.
        QVERIFY(bytes.size() > 40000);
    } else {
        // The file and the reason, on two lines.
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.at(0), QStringLiteral("The file %1 could not be saved.").arg(target));
        QVERIFY2(messages.at(1).startsWith(QLatin1String("Reason: ")) && messages.at(1).size() > 10,
                 qPrintable(messages.at(1)));
        QCOMPARE(bytes, earlier);
    }
    // Hidden files are listed too, so a leftover hidden temporary file would also break the
    // comparison.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
}

void TestReportViewer::cancelledDialogsDoNothing()
{
    ReportViewer viewer;
    Record record(10);
    record.load(viewer);
    const QString before = ConfigHelper::instance()->lastSaveDir();
    // An empty file name stands for a cancelled save dialog; the Rejected result below does the
    // same for the print dialog.
    DialogSeam::queueFileName(QString());
    QVERIFY(act::pressButton(button(viewer, "btnPDF1")));
    DialogSeam::queueFileName(QString());
    QVERIFY(act::pressButton(button(viewer, "btnSaveJpg")));
    DialogSeam::queueDialogResult(QDialog::Rejected);
    QVERIFY(act::pressButton(button(viewer, "btnPrint1")));
    // Three requests means each button showed its dialog and nothing followed it. No answer left
    // pending means none was expected or consumed.
    QCOMPARE(DialogSeam::requests().size(), 3);
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    QCOMPARE(ConfigHelper::instance()->lastSaveDir(), before);
}

void TestReportViewer::printDialogOffersA4Portrait()
{
    ReportViewer viewer;
    Record record(10);
    record.load(viewer);
    QPageLayout offered;
    // The callback sees the print dialog before it is rejected and copies the printer's page
    // layout.
    DialogSeam::queueDialogResult(QDialog::Rejected, [&offered](QDialog *dialog) {
        offered = qobject_cast<QPrintDialog *>(dialog)->printer()->pageLayout();
    });
    QVERIFY(act::pressButton(button(viewer, "btnPrint1")));
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QCOMPARE(offered.orientation(), QPageLayout::Portrait);
}

void TestReportViewer::typedNameGetsTheExtension_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("pdf") << "btnPDF1"
                         << "typed-a"
                         << "typed-a.pdf";
    QTest::newRow("jpg") << "btnSaveJpg"
                         << "typed-b"
                         << "typed-b.jpg";
    // An extension the user typed is kept, even one other than .pdf or .jpg.
    QTest::newRow("pdf with its extension") << "btnPDF1"
                                            << "typed-c.pdf"
                                            << "typed-c.pdf";
    QTest::newRow("another extension stays") << "btnPDF1"
                                             << "typed-d.ecg"
                                             << "typed-d.ecg";
}

void TestReportViewer::typedNameGetsTheExtension()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    ReportViewer viewer;
    Record record(10);
    record.load(viewer);
    const QString folder = m_dir.filePath(QStringLiteral("typed"));
    QVERIFY(QDir().mkpath(folder));
    DialogSeam::queueFileName(folder + QLatin1Char('/') + typed);
    QVERIFY(act::pressButton(button(viewer, qPrintable(buttonName))));
    // Only the save dialog was requested: no replace question and no error.
    QCOMPARE(DialogSeam::requests().size(), 1); // saved without any message
    QVERIFY(QFileInfo(folder + QLatin1Char('/') + saved).size() > 1000);
    if (typed != saved)
        QVERIFY(!QFile::exists(folder + QLatin1Char('/') + typed));
    QCOMPARE(ConfigHelper::instance()->lastSaveDir(), folder);
}

void TestReportViewer::replacingAFileNamedWithoutExtensionIsAsked_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("keep it") << false;
    QTest::newRow("replace it") << true;
}

void TestReportViewer::replacingAFileNamedWithoutExtensionIsAsked()
{
    // The dialog asked about "mine", not about "mine.pdf", which exists.
    QFETCH(bool, replace);
    ReportViewer viewer;
    Record record(10);
    record.load(viewer);
    const QString folder = m_dir.filePath(QStringLiteral("replace-") + QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QByteArray earlier("an earlier report");
    filesizelimit::writeFile(folder + QStringLiteral("/mine.pdf"), earlier);
    DialogSeam::queueFileName(folder + QStringLiteral("/mine"));
    // Answers the viewer's own replace question, which it asks because "mine.pdf" is not the name
    // the save dialog checked.
    DialogSeam::queueAnswer(replace ? QMessageBox::Yes : QMessageBox::No);
    QVERIFY(act::pressButton(button(viewer, "btnPDF1")));

    const QList<DialogSeam::Request> requests = DialogSeam::requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(1).kind, DialogSeam::MessageBox);
    QCOMPARE(requests.at(1).text,
             folder + QStringLiteral("/mine.pdf already exists. Do you want to replace it?"));
    // No is the preselected answer, so the earlier report is kept unless Yes is chosen.
    QCOMPARE(requests.at(1).defaultButton, QMessageBox::No);
    const QByteArray bytes = filesizelimit::readFile(folder + QStringLiteral("/mine.pdf"));
    if (!replace)
        QCOMPARE(bytes, earlier);
    else
        QVERIFY(bytes.startsWith("%PDF"));
}

void TestReportViewer::goneLastFolderStartsInDocuments()
{
    // This folder sits in the real home directory and is removed at the end of the test.
    const QString documents = QDir::homePath() + QStringLiteral("/Documents");
    QVERIFY(QDir().mkpath(documents));
    // The stored last folder does not exist, so the dialog must fall back to Documents.
    ConfigHelper::instance()->setLastSaveDir(m_dir.filePath(QStringLiteral("gone/x.pdf")));
    ReportViewer viewer;
    Record record(10);
    record.load(viewer);
    DialogSeam::queueFileName(QString());
    QVERIFY(act::pressButton(button(viewer, "btnPDF1")));
    QCOMPARE(DialogSeam::requests().value(0).dir,
             documents + QStringLiteral("/Report_SN123_20260105103015.pdf"));
    QDir(documents).removeRecursively();
}

void TestReportViewer::print_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("fromPage"); // 0: every page
    QTest::addColumn<int>("toPage");
    QTest::addColumn<QStringList>("pageMarks"); // page number printed on each sheet
    // 30 s fit on one sheet, which carries no page mark; an empty mark skips the check.
    QTest::newRow("one sheet") << 30.0 << 0 << 0 << QStringList{""};
    QTest::newRow("three sheets") << 78.0 << 0 << 0 << QStringList{"1/3", "2/3", "3/3"};
    // Each printed range keeps numbering against the full three pages: pages 2 to 3 print as "2/3"
    // and "3/3".
    QTest::newRow("pages 2 to 3") << 78.0 << 2 << 3 << QStringList{"2/3", "3/3"};
    QTest::newRow("page 2 alone") << 78.0 << 2 << 2 << QStringList{"2/3"};
    QTest::newRow("page 1 of 3") << 78.0 << 1 << 1 << QStringList{"1/3"};
}

void TestReportViewer::print()
{
    QFETCH(double, seconds);
    QFETCH(int, fromPage);
    QFETCH(int, toPage);
    QFETCH(QStringList, pageMarks);
    ReportViewer viewer;
    Record record(seconds);
    record.load(viewer);
    const QString path =
        m_dir.filePath(QStringLiteral("printed-%1.pdf").arg(QTest::currentDataTag()));
    // Answers the print dialog by printing into a PDF file over the given range, where 0 to 0
    // means every page.
    DialogSeam::queuePrintToFile(path, fromPage, toPage);
    QVERIFY(act::pressButton(button(viewer, "btnPrint1")));

    const QStringList texts = pdfPageTexts(path);
    QCOMPARE(texts.size(), pageMarks.size());
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY(texts.at(i).contains(QLatin1String("Report")));
        if (!pageMarks.at(i).isEmpty())
            QVERIFY2(texts.at(i).contains(pageMarks.at(i)), qPrintable(texts.at(i)));
    }
}

void TestReportViewer::exportEdf()
{
    ReportViewer viewer;
    Record record(30);
    record.load(viewer);
    const QString path = m_dir.filePath(QStringLiteral("record.edf"));
    DialogSeam::queueFileName(path);
    QVERIFY(act::pressButton(button(viewer, "btnEdf")));
    const DialogSeam::Request request = DialogSeam::requests().value(0);
    QCOMPARE(request.title, QStringLiteral("Export EDF+"));
    QCOMPARE(request.filter, QStringLiteral("EDF+ File(*.edf)"));
    // The EDF name puts the serial first, SN123_Report_..., unlike the Report_SN123_... used for
    // PDF and JPG.
    QVERIFY(request.dir.endsWith(QLatin1String("/SN123_Report_20260105103015.edf")));

    edf_hdr_struct header;
    // edflib returns 0 on success, and the header struct is filled in at open.
    QCOMPARE(edfopen_file_readonly(QFile::encodeName(path).constData(), &header,
                                   EDFLIB_DO_NOT_READ_ANNOTATIONS),
             0);
    // The checks that follow read only the header struct, so the file can be closed first.
    edfclose_file(header.handle);
    QCOMPARE(header.signalparam[0].smp_in_file, qint64(record.samples.size()));
    QCOMPARE(QByteArray(header.patient_name), QByteArray("Ada Example"));
    // The start minute comes from the record time 10:30:15.
    QCOMPARE(header.starttime_minute, 30);
}

void TestReportViewer::saveJpg()
{
    ReportViewer viewer;
    Record record(78);
    record.load(viewer);
    const QString path = m_dir.filePath(QStringLiteral("report.jpg"));
    // A file path is stored as last folder; the suggested name below lands in its folder.
    ConfigHelper::instance()->setLastSaveDir(path);
    DialogSeam::queueFileName(path);
    QVERIFY(act::pressButton(button(viewer, "btnSaveJpg")));
    const DialogSeam::Request request = DialogSeam::requests().value(0);
    QCOMPARE(request.title, QStringLiteral("Save as"));
    QCOMPARE(request.filter, QStringLiteral("*.jpg"));
    QCOMPARE(request.dir, QFileInfo(path).path() + "/Report_SN123_20260105103015.jpg");
    QImageReader reader(path);
    // The image is 210 mm at 5 pixels per millimetre wide, which is 1050, and three pages of 299
    // mm each high: 3 × 299 × 5 = 4485.
    QCOMPARE(reader.size(), QSize(1050, 4485));
    QCOMPARE(reader.format(), QByteArray("jpeg"));

    // 5 pixels per millimetre is 50 dots per centimetre: the JFIF header declares it (density
    // unit 2 = dots per centimetre), so the image printed at its own size keeps 25 mm/s.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // In a JFIF file, byte 13 is the density unit and bytes 14–17 hold the horizontal and vertical
    // densities as big-endian 16-bit values.
    const QByteArray head = file.read(18);
    QCOMPARE(head.mid(0, 4), QByteArray("\xff\xd8\xff\xe0"));
    QCOMPARE(head.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(int(quint8(head.at(13))), 2);
    QCOMPARE(quint8(head.at(14)) << 8 | quint8(head.at(15)), 50);
    QCOMPARE(quint8(head.at(16)) << 8 | quint8(head.at(17)), 50);
}

void TestReportViewer::editStoresReportUser()
{
    ReportViewer viewer;
    Record record(10);
    record.load(viewer);
    // The viewer emits updateUser once after the edit is accepted.
    QSignalSpy updated(&viewer, &ReportViewer::updateUser);
    QVERIFY(act::pressButton(button(viewer, "btnEdit")));
    EditDlg *editor = viewer.editDlg();
    QVERIFY(editor->isVisible());
    auto *name = editor->findChild<QLineEdit *>(QStringLiteral("editName"));
    QCOMPARE(name->text(), QStringLiteral("Ada Example"));
    // The apostrophe must come back unchanged from the database.
    name->setText(QStringLiteral("Ada O'Example"));
    auto *box = editor->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(act::pressButton(box->button(QDialogButtonBox::Ok)));

    QCOMPARE(updated.count(), 1);
    QVERIFY(!editor->isVisible());
    QCOMPARE(record.user.name(), QStringLiteral("Ada O'Example"));
    // The flowid is the record time followed by the serial, and it is the key the user is stored
    // under.
    QCOMPARE(viewer.flowid(), QStringLiteral("20260105103015SN123"));
    const CheckUser stored = DbOperator::instance()->queryReportUser(viewer.flowid());
    QVERIFY(!stored.isEmpty());
    QCOMPARE(stored.name(), QStringLiteral("Ada O'Example"));
}

void TestReportViewer::analysisOpensWithRecord()
{
    ReportViewer viewer;
    Record record(20);
    record.load(viewer);
    QVERIFY(act::pressButton(button(viewer, "btnMeasureEcg")));
    // The dialog is a child of the viewer, so findChild locates it without a handle being
    // returned.
    auto *dialog = viewer.findChild<EcgAnalyseDlg *>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    // Titled with what it shows, not with the record's key.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("ECG analysis of 10:30:15AM Jan 5, 2026"));
    // At a heart rate of 75 this is 15000 / 75 = 200.
    QCOMPARE(dialog->beatLength(), 15000 / 75);
    QCOMPARE(dialog->cursorValue(1), int(record.samples.at(250)));
    // With WA_DeleteOnClose set, closing the dialog also deletes it.
    dialog->close();
}

// The child of outputOnAFillingDisk: saves a three-page report through the named button to
// the target and prints the text of every message box shown.
static int saveUnderLimit(const QString &buttonName)
{
    // The child is a fresh process, so it repeats initTestCase's setup itself.
    vexa::initUiResources();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The data folder comes from the parent, separate from the parent's own.
    ConfigHelper::instance()->setDataDirOverride(qEnvironmentVariable("VEXA_LIMITED_DATA"));
    ReportViewer viewer;
    Record record(78);
    record.load(viewer);
    DialogSeam::queueFileName(qEnvironmentVariable("VEXA_LIMITED_TARGET"));
    // Answers the failure message box, in case one appears.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    if (!act::pressButton(button(viewer, qPrintable(buttonName))))
        return 3;
    QTextStream out(stdout);
    // Only message box texts are printed, so a successful save prints nothing and the parent reads
    // empty output as success.
    for (const DialogSeam::Request &request : DialogSeam::requests()) {
        if (request.kind == DialogSeam::MessageBox)
            out << request.text << '\n';
    }
    return 0;
}

VEXA_TEST_MAIN_WITH_CHILD(TestReportViewer, saveUnderLimit)
#include "tst_reportviewer.moc"
