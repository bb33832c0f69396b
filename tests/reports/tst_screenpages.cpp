// Report pages on screen are the pages on paper: the widgets draw with the report font at
// their scale, whatever style sheet the application carries, in every language.
#include "../holter/HolterFileBuilder.h"
#include "LanguageScope.h"
#include "PdfText.h"
#include "SyntheticEcg.h"

#include "holter/HolterReport.h"
#include "holter/paint/DetailReportHelper.h"
#include "holter/paint/HolterReportHelper.h"
#include "holter/widgets/DetailReportWidget.h"
#include "holter/widgets/HolterReportWidget.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportFont.h"
#include "reports/paint/ReportHelper.h"
#include "reports/paint/SlmReportHelper.h"
#include "reports/widgets/ReportWidget.h"
#include "reports/widgets/SlmReportWidget.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Every person field is filled in and the user is marked as not empty, so the header of each page
// has content to draw and compare.
CheckUser patient()
{
    CheckUser user;
    user.setName(QStringLiteral("Ada Example"));
    user.setSex(1);
    user.setBirthday(QDate(1950, 2, 18));
    user.setRemarks(QStringLiteral("Palpitations after exercise"));
    user.setMedicalid(QStringLiteral("MID-0042"));
    user.setPhysician(QStringLiteral("Dr. Ho"));
    user.setIndication(QStringLiteral("Dizziness"));
    user.setIsEmpty(false);
    return user;
}

// What the tests paint: an ECG record, a sleep record and a Holter recording.
struct Records
{
    // The report data below point into these members, and makeScreen's painters capture the
    // Records by reference, so a Records must outlive every widget and helper made from it.
    EcgRecord ecg;
    EcgWaveHeader ecgHeader;
    QVector<qint16> ecgSamples = syntheticEcg(30);
    SlmRecord sleep;
    QVector<SlmSample> sleepSamples = QVector<SlmSample>(9000, SlmSample{95, 62});
    CheckUser user = patient();
    HolterReport holter;

    Records()
    {
        ecg.recordTime = RecordTime::fromText(QStringLiteral("20260105233015"));
        ecg.way = 3;
        ecgHeader.hr = 75;
        ecgHeader.qrs = 96;
        ecgHeader.qt = 380;
        ecgHeader.qtc = 410;
        sleep.recordTime = RecordTime::fromText(QStringLiteral("20260105232605"));
        sleep.totalTime = 18000;
        sleep.lowOxiTime = 125;
        sleep.lowOxiCount = 3;
        sleep.lowestOxi = 84;
        sleep.averageOxi = 96;
        // A three-minute Holter file built in memory, parsed into the report that both Holter
        // widgets show.
        HolterFileBuilder b = HolterFileBuilder::plainMinutes(3);
        b.maxHr = 131;
        b.qrsCount = 5000;
        holter.parse(b.bytes());
        holter.setUsers(user, user);
    }

    // The returned struct holds pointers into this object, not copies.
    EcgReportData ecgData() const
    {
        EcgReportData d;
        d.checkType = 1;
        d.record = &ecg;
        d.analysis = &ecgHeader;
        d.samples = ecgSamples.constData();
        d.sampleCount = ecgSamples.size();
        d.user = &user;
        return d;
    }

    SlmReportData sleepData() const
    {
        SlmReportData d;
        d.record = &sleep;
        d.samples = sleepSamples.constData();
        d.sampleCount = sleepSamples.size();
        d.user = &user;
        return d;
    }
};

// A widget showing a report page, the page's rectangle in it, and a fresh painter of the
// same report that paints the page onto an image (the path of JPG, PDF and print).
struct Screen
{
    // Owned by the caller; screenPageEqualsPaperPage takes it into a QScopedPointer.
    QWidget *widget = nullptr;
    // Widget coordinates of the first page, used to crop both the screen image and the paper
    // image.
    QRect page;
    std::function<void(QPainter &)> paintReference;
};

// "ecg", "sleep" and "holter" select their widgets; any other kind gets the detail strip of minute
// 1. Each reference painter uses the same scale and page rectangle as its widget: 5.0 for ECG and
// sleep, and the widget class's Scale constant for the Holter pair.
Screen makeScreen(const QString &kind, Records &r)
{
    Screen s;
    if (kind == QLatin1String("ecg")) {
        auto *w = new ReportWidget;
        w->setRecord(r.ecgData());
        w->setScale(5.0);
        s.widget = w;
        s.page = w->pageRects().first().toRect();
        // Captures the widget to reuse its page rectangle, so both paintings land at the same
        // spot.
        s.paintReference = [&r, w](QPainter &p) {
            ReportHelper helper;
            helper.setRecord(r.ecgData());
            helper.setScale(5.0f);
            helper.setPainter(&p);
            helper.paintPage(w->pageRects().first(), 0);
        };
    } else if (kind == QLatin1String("sleep")) {
        auto *w = new SlmReportWidget;
        w->setRecord(r.sleepData());
        w->setScale(5.0);
        s.widget = w;
        s.page = w->pageRect().toRect();
        s.paintReference = [&r, w](QPainter &p) {
            SlmReportHelper helper;
            helper.setRecord(r.sleepData());
            helper.setScale(5.0f);
            helper.setPainter(&p);
            helper.paintPage(w->pageRect(), 0);
        };
    } else if (kind == QLatin1String("holter")) {
        auto *w = new HolterReportWidget;
        w->setRecording(&r.holter);
        s.widget = w;
        s.page = w->pageRects().first();
        s.paintReference = [&r, w](QPainter &p) {
            HolterReportHelper helper;
            HolterReportData data;
            data.report = &r.holter;
            helper.setRecord(data);
            helper.setScale(HolterReportWidget::Scale);
            helper.setPainter(&p);
            helper.paintPage(w->pageRects().first(), 0);
        };
    } else {
        auto *w = new DetailReportWidget;
        w->setRecording(&r.holter, 1);
        s.widget = w;
        // The detail widget exposes no page rectangle here, so an A4 page at its scale is built by
        // hand, truncated to whole pixels.
        s.page =
            QRect(0, 0, int(210 * DetailReportWidget::Scale), int(297 * DetailReportWidget::Scale));
        s.paintReference = [&r](QPainter &p) {
            DetailReportHelper helper;
            HolterReportData data;
            data.report = &r.holter;
            data.minute = 1;
            helper.setRecord(data);
            helper.setScale(DetailReportWidget::Scale);
            helper.setPainter(&p);
            helper.paintPage(
                QRectF(0, 0, 210 * DetailReportWidget::Scale, 297 * DetailReportWidget::Scale), 0);
        };
    }
    return s;
}

// Runs the external pdffonts tool and waits without a timeout. If the tool is missing, the output
// is empty and the line count check in pdfEmbedsTheReportFont fails.
QString pdfFonts(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {path});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestScreenPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reportFontResolvesByName();
    void styleSheetNeverReachesThePainter();
    void screenPageEqualsPaperPage_data();
    void screenPageEqualsPaperPage();
    void pdfEmbedsTheReportFont_data();
    void pdfEmbedsTheReportFont();

private:
    QTemporaryDir m_dir;
};

void TestScreenPages::initTestCase()
{
    vexa::initUiResources();
    QVERIFY(m_dir.isValid());
    // The program's own style sheet, with its font list, as at start.
    QFile qss(QStringLiteral(":/res/qss/qsstest.qss"));
    QVERIFY(qss.open(QIODevice::ReadOnly));
    // With this style sheet set on the whole application, any font leaking from styles into report
    // painting would show up.
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
}

void TestScreenPages::reportFontResolvesByName()
{
    // The layout of every report is measured for this font: it must be there, by this name.
    QCOMPARE(ReportFont::declaredFamily(), QStringLiteral("Liberation Sans"));
    QVERIFY2(ReportFont::isDeclaredAvailable(),
             "Liberation Sans is not installed (Debian package fonts-liberation2)");
    QCOMPARE(ReportFont::family(), QStringLiteral("Liberation Sans"));
    const QFont font = ReportFont::font(16, QFont::Bold);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    // An exact match means the family was found, not substituted.
    QVERIFY(QFontInfo(font).exactMatch());
    QCOMPARE(font.pixelSize(), 16);
    QVERIFY(ReportFont::startupProblem().isEmpty());
}

void TestScreenPages::styleSheetNeverReachesThePainter()
{
    // A painter on a styled widget starts with the style sheet's font; the report font set
    // on it keeps its own family.
    QWidget styled;
    styled.setStyleSheet(QStringLiteral("QWidget { font-family: \"DejaVu Sans\", serif; }"));
    styled.resize(50, 50);
    styled.ensurePolished();
    QVERIFY(styled.font().family() != ReportFont::family());
    QFont drawn;
    QImage image(50, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(styled.font());
    // resolve fills only the attributes the report font leaves unset from the styled font, so the
    // explicit family survives.
    painter.setFont(ReportFont::font(12).resolve(styled.font()));
    drawn = painter.font();
    QCOMPARE(QFontInfo(drawn).family(), QStringLiteral("Liberation Sans"));
}

void TestScreenPages::screenPageEqualsPaperPage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("language");
    // Each kind is checked in three languages, with language codes 0, 2 and 1 as the row names
    // say.
    for (const char *kind : {"ecg", "sleep", "holter", "strip"}) {
        QTest::addRow("%s English", kind) << QString::fromLatin1(kind) << 0;
        QTest::addRow("%s German", kind) << QString::fromLatin1(kind) << 2;
        QTest::addRow("%s Turkish", kind) << QString::fromLatin1(kind) << 1;
    }
}

void TestScreenPages::screenPageEqualsPaperPage()
{
    QFETCH(QString, kind);
    QFETCH(int, language);
    const LanguageScope scope(language);
    // Language 0 needs no translation to be loaded.
    QVERIFY(scope.isLoaded() || language == 0);
    Records records;
    Screen s = makeScreen(kind, records);
    QScopedPointer<QWidget> widget(s.widget);
    widget->ensurePolished();

    // What the widget shows: its own paint event on its own (styled) surface.
    const QImage shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage paper(shown.size(), QImage::Format_RGB32);
    // The reference painter draws onto white, as on paper.
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        s.paintReference(painter);
    }
    const QImage a = shown.copy(s.page);
    const QImage b = paper.copy(s.page);
    QCOMPARE(a.size(), b.size());
    // Every pixel inside the page must match; there is no tolerance.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += pa[x] != pb[x];
    }
    // On a mismatch, both crops are written to the temporary folder for inspection.
    if (differing) {
        a.save(m_dir.filePath(kind + QStringLiteral("-screen.png")));
        b.save(m_dir.filePath(kind + QStringLiteral("-paper.png")));
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

void TestScreenPages::pdfEmbedsTheReportFont_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"ecg", "sleep", "holter", "strip"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestScreenPages::pdfEmbedsTheReportFont()
{
    QFETCH(QString, kind);
    Records records;
    const QString path = m_dir.filePath(kind + QStringLiteral(".pdf"));
    QPdfWriter pdf(path);
    // 300 dots per inch, A4, no margins: the page geometry used for the PDF output.
    pdf.setResolution(300);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    PagedReportWriter writer(&pdf, true);
    QVERIFY(writer.begin());
    ReportHelper ecg;
    SlmReportHelper sleep;
    HolterReportHelper holter;
    DetailReportHelper strip;
    HolterReportData data;
    data.report = &records.holter;
    data.minute = 1;
    // All four helpers are constructed, but only the one for this kind gets a record and is
    // appended.
    BasePaintHelper *helper = nullptr;
    if (kind == QLatin1String("ecg")) {
        ecg.setRecord(records.ecgData());
        helper = &ecg;
    } else if (kind == QLatin1String("sleep")) {
        sleep.setRecord(records.sleepData());
        helper = &sleep;
    } else if (kind == QLatin1String("holter")) {
        holter.setRecord(data);
        helper = &holter;
    } else {
        strip.setRecord(data);
        helper = &strip;
    }
    writer.append(*helper);
    QVERIFY(writer.end());

    // Every font line of pdffonts names the report font, embedded ("yes" in the emb column).
    const QStringList lines = pdfFonts(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2);
    // pdffonts prints a header line and a dashed rule before the font lines, hence the start at 2.
    for (int i = 2; i < lines.size(); ++i) {
        QVERIFY2(lines.at(i).contains(QStringLiteral("LiberationSans")), qPrintable(lines.at(i)));
        // The last columns are emb, sub, uni and the two-part object ID, so emb sits fifth from
        // the end. With eight columns, that is index 3.
        const QStringList columns = lines.at(i).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QVERIFY2(columns.size() >= 6 && columns.at(columns.size() - 5) == QLatin1String("yes"),
                 qPrintable(lines.at(i)));
    }
}

QTEST_MAIN(TestScreenPages)
#include "tst_screenpages.moc"
