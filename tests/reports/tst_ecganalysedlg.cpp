/*
 * Drives EcgAnalyseDlg with synthetic or hand-built sample vectors at 250 samples per second and
 * checks its two time cursors, their readouts, the snap buttons, the ruler toggle, scrolling and
 * painting. Every test first calls setData with a heart rate, which fixes the beat length used for
 * snapping. It then acts through widgets found by object name, through sent wheel and mouse
 * events, or through the EcgRulerView returned by waveView(). The view shows 7 s across 1700 px
 * and the scroll bar counts in 1/25 s, so most expected times and pixels below are worked from
 * those figures.
 */
#include "SyntheticEcg.h"
#include "UserActions.h"

#include "reports/widgets/EcgAnalyseDlg.h"
#include "reports/widgets/EcgRulerView.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Returns null when no child has that object name, so the names used here must match the dialog's.
QLabel *label(QWidget &parent, const char *name)
{
    return parent.findChild<QLabel *>(QLatin1String(name));
}

QPushButton *button(QWidget &parent, const char *name)
{
    return parent.findChild<QPushButton *>(QLatin1String(name));
}

// Finds the dialog's time scroll bar by name; the wave scroll area's own bars have other names.
QScrollBar *scrollBar(QWidget &parent)
{
    return parent.findChild<QScrollBar *>(QStringLiteral("scrollbar"));
}

// Sends a vertical wheel turn of delta eighths of a degree at the centre, with no pixel delta, so
// the dialog must act on the angle delta; 120 is one notch.
void sendWheel(QWidget &target, int delta)
{
    const QPoint at = target.rect().center();
    QWheelEvent event(at, target.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &event);
}

// Builds the move by hand so that the held buttons can be set; a move with buttons held is a drag,
// one without is a plain move.
void sendMove(QWidget &target, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, target.mapToGlobal(pos), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

} // namespace

// Lets QVector<qint16> serve as a QtTest data column in snapping_data.
Q_DECLARE_METATYPE(QVector<qint16>)

class TestEcgAnalyseDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { vexa::initUiResources(); }
    void initialCursorsAndReadouts();
    void shortRecordValuesAreZero();
    void snapping_data();
    void snapping();
    void snappedCursorReadsItsSample_data();
    void snappedCursorReadsItsSample();
    void fitsASmallScreen();
    void secondLabelsStayOnTheBoldLines_data();
    void secondLabelsStayOnTheBoldLines();
    void scrollRange_data();
    void scrollRange();
    void wheelScrolls();
    void heartRateZeroHidesSnapButtons();
    void rulerToggle();
    void mousePressAndDrag();
    void pressOnHandleSelectsCursor();
    void paintsLastScrollPosition();
};

void TestEcgAnalyseDlg::initialCursorsAndReadouts()
{
    const QVector<qint16> samples = syntheticEcg(20, 75);
    EcgAnalyseDlg dlg;
    dlg.setData(75, samples.constData(), samples.size());
    // At heart rate 75, cursor 0 starts at 0.4 s (sample 100) and cursor 1 at 1.0 s (sample 250),
    // 600 ms apart, with cursor 1 active.
    QCOMPARE(dlg.cursorTime(0), 0.4);
    QCOMPARE(dlg.cursorTime(1), 1.0);
    QCOMPARE(dlg.cursorValue(0), int(samples.at(100)));
    QCOMPARE(dlg.cursorValue(1), int(samples.at(250)));
    QCOMPARE(dlg.activeCursor(), 1);
    QCOMPARE(label(dlg, "labelTimeDiff")->text(), QStringLiteral(": 600ms"));
    // The amplitude readout is the absolute sample difference divided by UnitsPerMv, with two
    // decimals.
    QCOMPARE(label(dlg, "labelEcgDiff")->text(),
             QString::asprintf(": %.2fmV", qAbs(samples.at(100) - samples.at(250)) /
                                               EcgAnalyseDlg::UnitsPerMv));
    QCOMPARE(label(dlg, "labelRuler")->text(), QStringLiteral("Hide Ruler"));
    // 60 / 75 = 0.8 s per beat, and 0.8 × 250 = 200 samples.
    QCOMPARE(dlg.beatLength(), 200);
}

void TestEcgAnalyseDlg::shortRecordValuesAreZero()
{
    const QVector<qint16> samples(250, 500);
    EcgAnalyseDlg dlg;
    dlg.setData(60, samples.constData(), samples.size());
    QCOMPARE(dlg.cursorValue(0), 500); // 250 > 100
    QCOMPARE(dlg.cursorValue(1), 0);   // sample 250 is past the end
    // |500 − 0| over UnitsPerMv: the sample past the end counts as 0.
    QCOMPARE(label(dlg, "labelEcgDiff")->text(), QStringLiteral(": 0.64mV"));
}

void TestEcgAnalyseDlg::snapping_data()
{
    QTest::addColumn<QVector<qint16>>("samples");
    QTest::addColumn<bool>("toMaximum");
    QTest::addColumn<int>("expectedIndex");

    // Heart rate 75: a beat is 200 samples; the cursor stands at sample 250.
    QVector<qint16> beat(1000, 0);
    // Inside the window after the cursor, 900 is the maximum and -400 at 320 is the minimum.
    beat[300] = 900;
    beat[320] = -400;
    beat[449] = 2000; // 199 samples on: outside the window of 199 samples
    beat[200] = 3000; // before the cursor
    QTest::newRow("maximum") << beat << true << 300;
    QTest::newRow("minimum") << beat << false << 320;
    QVector<qint16> ties(1000, 0);
    ties[260] = 100;
    ties[270] = 100;
    // With equal maxima at 260 and 270 the first one is kept, so a later equal value must not
    // replace it.
    QTest::newRow("earliest of equal maxima") << ties << true << 260;
    // Nothing exceeds the value under the cursor, so the cursor stays at 250 (1.0 s).
    QTest::newRow("flat wave stays") << QVector<qint16>(1000, 7) << false << 250;
    QVector<qint16> shortWave(300, 0);
    shortWave[299] = 50;
    // The record ends before the 199-sample window would, so the search stops at index 299 without
    // reading past it.
    QTest::newRow("window ends at the last sample") << shortWave << true << 299;
}

void TestEcgAnalyseDlg::snapping()
{
    QFETCH(QVector<qint16>, samples);
    QFETCH(bool, toMaximum);
    QFETCH(int, expectedIndex);
    EcgAnalyseDlg dlg;
    dlg.setData(75, samples.constData(), samples.size());
    button(dlg, toMaximum ? "btnMax" : "btnMin")->click();
    QCOMPARE(dlg.activeCursor(), 1);
    // A snapped time is its index over 250.
    QCOMPARE(dlg.cursorTime(1), expectedIndex / 250.0);
    QCOMPARE(dlg.cursorValue(1), int(samples.at(expectedIndex)));
    // Snapping moves only the active cursor.
    QCOMPARE(dlg.cursorTime(0), 0.4);
}

void TestEcgAnalyseDlg::snappedCursorReadsItsSample_data()
{
    QTest::addColumn<int>("peak");
    QTest::addColumn<bool>("toMaximum");
    QTest::addColumn<double>("seconds");
    // Indexes whose time in seconds, times 250 in double arithmetic, falls just below the
    // index (1001 / 250 * 250 = 1000.999...), and an ordinary one.
    QTest::newRow("max at 1001") << 1001 << true << 4.004;
    QTest::newRow("max at 2002") << 2002 << true << 8.008;
    QTest::newRow("max at 4007") << 4007 << true << 16.028;
    QTest::newRow("min at 1003") << 1003 << false << 4.012;
    QTest::newRow("max at 1000") << 1000 << true << 4.0;
}

void TestEcgAnalyseDlg::snappedCursorReadsItsSample()
{
    QFETCH(int, peak);
    QFETCH(bool, toMaximum);
    QFETCH(double, seconds);
    QVector<qint16> samples(20 * 250, 0);
    samples[peak - 1] = -700; // the neighbour a rounded time would read
    samples[peak] = toMaximum ? 2000 : -1500;
    samples[peak + 1] = 300;
    EcgAnalyseDlg dlg;
    dlg.setData(75, samples.constData(), samples.size());
    // Starts 50 samples before the peak, so the 199-sample window reaches it.
    dlg.waveView()->setCursorIndex(1, peak - 50);
    for (int press = 0; press < 2; ++press) { // snapping again stays on the sample
        button(dlg, toMaximum ? "btnMax" : "btnMin")->click();
        QCOMPARE(dlg.cursorTime(1), seconds);
        QCOMPARE(dlg.cursorValue(1), toMaximum ? 2000 : -1500);
    }
    // Cursor 1 stays at 0.4 s on the flat wave (value 0).
    QCOMPARE(label(dlg, "labelEcgDiff")->text(),
             toMaximum ? QStringLiteral(": 2.56mV") : QStringLiteral(": 1.92mV"));
}

void TestEcgAnalyseDlg::fitsASmallScreen()
{
    const QVector<qint16> samples = syntheticEcg(30, 75);
    EcgAnalyseDlg dlg;
    dlg.setData(75, samples.constData(), samples.size());
    // It starts no larger than the screen and can be made as small as a 1366 x 768 screen
    // allows once the window frame is taken off.
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    QVERIFY(dlg.width() <= available.width() && dlg.height() <= available.height());
    QVERIFY(dlg.minimumWidth() <= 1366 - 16 && dlg.minimumHeight() <= 768 - 48);
    QVERIFY(dlg.maximumWidth() > 1741);
    // Resizing to the smallest size and showing the dialog lays out its widgets, so their geometry
    // can be checked.
    dlg.resize(1366 - 16, 768 - 48);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    for (const char *name :
         {"labelTimeDiff", "labelTimeDiffIcon", "labelEcgDiff", "labelEcgDiffIcon", "labelRuler",
          "btnRuler", "btnMax", "btnMin", "scrollbar"}) {
        auto *widget = dlg.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget && widget->isVisible(), name);
        // Mapping to dialog coordinates lets widgets in nested layouts be checked against the
        // dialog's own rectangle.
        const QRect inDialog(widget->mapTo(&dlg, QPoint(0, 0)), widget->size());
        QVERIFY2(dlg.rect().contains(inDialog), name);
    }
    // The wave scrolls in its own area.
    auto *area = dlg.findChild<QScrollArea *>(QStringLiteral("scrollAreaWave"));
    QVERIFY(area);
    QCOMPARE(area->widget(), dlg.findChild<QWidget *>(QStringLiteral("waveView")));
    // 30 s cannot fit in view, so the area must have something to scroll.
    QVERIFY(area->horizontalScrollBar()->maximum() > 0);
}

void TestEcgAnalyseDlg::secondLabelsStayOnTheBoldLines_data()
{
    QTest::addColumn<int>("seconds");   // length of the record
    QTest::addColumn<int>("scrollPos"); // 1/25 s
    QTest::addColumn<int>("firstSecond");
    QTest::addColumn<int>("firstX"); // text left edge: 3 px right of the bold line
    QTest::addColumn<int>("lastX");
    // The view starts 0.4 s into a second: second n is (n - 0.4) / 7 x 1700 px right of the
    // grid's left edge at 40 px.
    QTest::newRow("0.4 s") << 30 << 10 << 1 << 186 + 3 << 1643 + 3;
    // 2510 / 25 = 100.4 s gives the same offsets, labelled from 101 on.
    QTest::newRow("100.4 s") << 120 << 2510 << 101 << 186 + 3 << 1643 + 3;
    // 50 / 25 = 2 s, so second 2 sits on the grid's left edge and second 8 at 40 + 6 / 7 × 1700 ≈
    // 1497.
    QTest::newRow("at a whole second") << 30 << 50 << 2 << 40 + 3 << 1497 + 3;
}

void TestEcgAnalyseDlg::secondLabelsStayOnTheBoldLines()
{
    QFETCH(int, seconds);
    QFETCH(int, scrollPos);
    QFETCH(int, firstSecond);
    QFETCH(int, firstX);
    QFETCH(int, lastX);
    const QVector<qint16> samples(seconds * 250, 0);
    EcgAnalyseDlg dlg;
    dlg.setData(75, samples.constData(), samples.size());
    scrollBar(dlg)->setValue(scrollPos);
    // Confirms that the dialog followed the bar.
    QCOMPARE(dlg.scrollPos(), scrollPos);
    const QVector<EcgRulerView::SecondLabel> labels = dlg.waveView()->secondLabels();
    // A 7-second view holds six or seven whole-second lines.
    QVERIFY(labels.size() >= 6 && labels.size() <= 7);
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(labels.at(i).text, QStringLiteral("%1s").arg(firstSecond + i));
    QCOMPARE(labels.first().x, firstX);
    QCOMPARE(labels.last().x, lastX);

    // The line 3 px left of each label is a bold one (pure red), between two grid rows.
    button(dlg, "btnRuler")->click(); // the cursor lines would cover some
    QImage image(dlg.waveView()->size(), QImage::Format_RGB32);
    // Renders off screen, so no window needs to be shown.
    dlg.waveView()->render(&image);
    for (const EcgRulerView::SecondLabel &label : labels) {
        const int line = label.x - 3;
        // Either of two neighbouring pixels may be red, because the line's x is rounded from a
        // fraction.
        const bool red = image.pixel(line, 42) == qRgb(255, 0, 0) ||
                         image.pixel(line - 1, 42) == qRgb(255, 0, 0);
        QVERIFY2(red, qPrintable(label.text));
    }
}

void TestEcgAnalyseDlg::scrollRange_data()
{
    QTest::addColumn<int>("sampleCount");
    QTest::addColumn<int>("maximum");
    // The 7-second view may scroll until its last second lies past the data: (30 − 6) × 25 = 600.
    QTest::newRow("30 s") << 30 * 250 << (30 - 6) * 25;
    // (7 − 6) × 25 = 25.
    QTest::newRow("7 s") << 7 * 250 << 25;
    // Records of 6 s or less give no scrolling at all.
    QTest::newRow("6 s") << 6 * 250 << 0;
    QTest::newRow("shorter than 6 s") << 5 * 250 + 100 << 0;
}

void TestEcgAnalyseDlg::scrollRange()
{
    QFETCH(int, sampleCount);
    QFETCH(int, maximum);
    const QVector<qint16> samples(sampleCount, 0);
    EcgAnalyseDlg dlg;
    dlg.setData(70, samples.constData(), samples.size());
    QScrollBar *bar = scrollBar(dlg);
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->singleStep(), 1);
    // The bar clamps values past its maximum, and the dialog follows the clamped value.
    bar->setValue(maximum + 10);
    QCOMPARE(dlg.scrollPos(), maximum);
}

void TestEcgAnalyseDlg::wheelScrolls()
{
    const QVector<qint16> samples = syntheticEcg(30);
    EcgAnalyseDlg dlg;
    dlg.setData(72, samples.constData(), samples.size());
    sendWheel(dlg, -240); // towards the user: forward in time
    // Each 120 of angle delta is one step of 1/25 s, so -240 moves two steps forward.
    QCOMPARE(dlg.scrollPos(), 2);
    sendWheel(dlg, 120);
    QCOMPARE(dlg.scrollPos(), 1);
    sendWheel(dlg, 600);
    // 600 would be five steps back from 1; the position stops at 0.
    QCOMPARE(dlg.scrollPos(), 0);
    // Over the wave, inside its scroll area, the wheel scrolls the time just the same.
    sendWheel(*dlg.waveView(), -360);
    // -360 is three steps forward from 0.
    QCOMPARE(dlg.scrollPos(), 3);
    // Cursors keep their times while the view scrolls.
    QCOMPARE(dlg.cursorTime(1), 1.0);
}

void TestEcgAnalyseDlg::heartRateZeroHidesSnapButtons()
{
    const QVector<qint16> samples = syntheticEcg(10);
    EcgAnalyseDlg dlg;
    // Heart rate 0 gives no beat length, so there is no window to snap in.
    dlg.setData(0, samples.constData(), samples.size());
    dlg.show();
    QCOMPARE(dlg.beatLength(), 0);
    QVERIFY(!button(dlg, "btnMax")->isVisible());
    QVERIFY(!button(dlg, "btnMin")->isVisible());
    // Hiding the ruler and showing it again must not bring the snap buttons back.
    QVERIFY(act::pressButton(button(dlg, "btnRuler")));
    QVERIFY(act::pressButton(button(dlg, "btnRuler")));
    QVERIFY(dlg.isRulerShown());
    QVERIFY(!button(dlg, "btnMax")->isVisible());
    QVERIFY(!button(dlg, "btnMin")->isVisible());
    QVERIFY(label(dlg, "labelTimeDiff")->isVisible());
}

void TestEcgAnalyseDlg::rulerToggle()
{
    const QVector<qint16> samples = syntheticEcg(10);
    EcgAnalyseDlg dlg;
    dlg.setData(72, samples.constData(), samples.size());
    dlg.show();
    // One press hides the ruler. The readouts, snap buttons and cursor handles go, and the label
    // offers to show the ruler again.
    QVERIFY(act::pressButton(button(dlg, "btnRuler")));
    QVERIFY(!dlg.isRulerShown());
    QCOMPARE(label(dlg, "labelRuler")->text(), QStringLiteral("Show Ruler"));
    for (const char *name :
         {"labelTimeDiff", "labelTimeDiffIcon", "labelEcgDiff", "labelEcgDiffIcon"})
        QVERIFY2(!label(dlg, name)->isVisible(), name);
    QVERIFY(!button(dlg, "btnMax")->isVisible());
    QVERIFY(dlg.waveView()->handleRect(1).isEmpty());
    QVERIFY(act::pressButton(button(dlg, "btnRuler")));
    QCOMPARE(label(dlg, "labelRuler")->text(), QStringLiteral("Hide Ruler"));
    QVERIFY(label(dlg, "labelEcgDiff")->isVisible());
    QVERIFY(button(dlg, "btnMin")->isVisible());
}

void TestEcgAnalyseDlg::mousePressAndDrag()
{
    const QVector<qint16> samples = syntheticEcg(20);
    EcgAnalyseDlg dlg;
    dlg.setData(72, samples.constData(), samples.size());
    dlg.show();
    EcgRulerView &view = *dlg.waveView();
    const QRect wave = view.waveRect();
    // 850 px into a 1700-px view of 7 s is 3.5 s.
    QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(wave.left() + 850, 200));
    QCOMPARE(dlg.cursorTime(1), 3.5);
    // Tracking is on only while the button is held.
    QVERIFY(view.hasMouseTracking());
    sendMove(view, QPoint(wave.left() + 1275, 300), Qt::LeftButton);
    // 1275 / 1700 × 7 = 5.25 s. The readout takes sample int(5.25 × 250) = 1312, and 5.25 − 0.4 s
    // gives 4850 ms.
    QCOMPARE(dlg.cursorTime(1), 5.25);
    QCOMPARE(dlg.cursorValue(1), int(samples.at(int(5.25 * 250))));
    QCOMPARE(label(dlg, "labelTimeDiff")->text(), QStringLiteral(": 4850ms"));
    // Outside the wave's left and right the cursor stays.
    sendMove(view, QPoint(wave.right() + 1, 300), Qt::LeftButton);
    QCOMPARE(dlg.cursorTime(1), 5.25);
    QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(wave.right() + 1, 300));
    // Releasing the button turns tracking off again.
    QVERIFY(!view.hasMouseTracking());
    // A move with no button held must not move the cursor.
    sendMove(view, QPoint(wave.left() + 100, 300), Qt::NoButton);
    QCOMPARE(dlg.cursorTime(1), 5.25);
    // Cursor 0 never moved, since cursor 1 was the active one.
    QCOMPARE(dlg.cursorTime(0), 0.4);
}

void TestEcgAnalyseDlg::pressOnHandleSelectsCursor()
{
    const QVector<qint16> samples = syntheticEcg(20);
    EcgAnalyseDlg dlg;
    dlg.setData(72, samples.constData(), samples.size());
    dlg.show();
    EcgRulerView &view = *dlg.waveView();
    const QRect handle1 = view.handleRect(0);
    QVERIFY(!handle1.isEmpty());
    // Cursor 0's handle sits 24 px above the top of the wave.
    QCOMPARE(handle1.top(), view.waveRect().top() - 24);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, handle1.center());
    QCOMPARE(dlg.activeCursor(), 0);
    QCOMPARE(dlg.cursorTime(0), 0.4); // a handle lies above the wave: no move
    // Snapping now moves cursor 0 and leaves cursor 1 at 1.0 s.
    QVERIFY(act::pressButton(button(dlg, "btnMax")));
    QVERIFY(dlg.cursorTime(0) > 0.4);
    QCOMPARE(dlg.cursorTime(1), 1.0);

    // Scrolled out of view, a cursor has no handle to grab.
    scrollBar(dlg)->setValue(100);
    QVERIFY(view.handleRect(1).isEmpty());
}

void TestEcgAnalyseDlg::paintsLastScrollPosition()
{
    // The last position shows one second past the end of the data on the baseline.
    QVector<qint16> samples(8 * 250, 400);
    EcgAnalyseDlg dlg;
    dlg.setData(72, samples.constData(), samples.size());
    scrollBar(dlg)->setValue(scrollBar(dlg)->maximum());
    // (8 − 6) × 25 = 50, a view from 2 s to 9 s.
    QCOMPARE(dlg.scrollPos(), 50);
    EcgRulerView &view = *dlg.waveView();
    QImage image(view.size(), QImage::Format_RGB32);
    view.render(&image);
    const QRect wave = view.waveRect();
    const int baseline = wave.top() + wave.height() / 2;
    // A quarter of the wave height is one millivolt, so the flat 400-unit trace lies 400 /
    // UnitsPerMv of a quarter above the baseline.
    const int raised = baseline - qRound(400 * (wave.height() / 4.0) / EcgAnalyseDlg::UnitsPerMv);
    // A grey level under 80 counts as part of the drawn wave.
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 80; };
    // Data seconds 2...8 are the first six of the view; the seventh lies on the baseline.
    QVERIFY(dark(wave.left() + 3 * wave.width() / 7, raised));
    // 6.5/7 of the width is 8.5 s, past the last sample. The line may fall on either pixel of the
    // rounded baseline.
    QVERIFY(dark(wave.left() + 6.5 * wave.width() / 7, baseline) ||
            dark(wave.left() + 6.5 * wave.width() / 7, baseline + 1));
}

QTEST_MAIN(TestEcgAnalyseDlg)
#include "tst_ecganalysedlg.moc"
