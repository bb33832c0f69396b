/*
 * Exercises the Trends window against the trend fixture store, mostly opened from the main
 * window's tree context menu and checked through object names. initTestCase fills the store once,
 * adding two of Ann's readings that fall between the range boundaries. Every test gets a fresh
 * main window from init, and cleanup deletes any Trends windows still on screen before that main
 * window. The helpers return null rather than failing, so each test verifies the window or chart
 * it gets. Ranges are measured back from the newest reading, 2026-03-05 for Ann, and chart values
 * are compared sorted.
 */
#include "../support/LanguageScope.h"
#include "../support/ProgramStyleScope.h"
#include "../trends/TrendFixture.h"
#include "BrowserWindow.h"

#include "base/ConfigHelper.h"
#include "trends/widgets/TrendChartView.h"
#include "trends/widgets/TrendsWindow.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/MainWindow.h"
#include "ui/MyListWidget.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include <memory>

using namespace fixture;

namespace {

QDateTime day(int y, int m, int d)
{
    // Midnight at the start of the day, which is the form expected for a range's first instant.
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

QVector<double> values(const QVector<TrendReading> &readings)
{
    QVector<double> v;
    for (const TrendReading &r : readings)
        v.append(r.value);
    // Sorted, so the checks compare which readings are shown and not their plot order.
    std::sort(v.begin(), v.end());
    return v;
}

// The value axis of a chart.
QtCharts::QValueAxis *valueAxis(TrendChartView *chart)
{
    const QList<QtCharts::QAbstractAxis *> axes = chart->chart()->axes(Qt::Vertical);
    // Returns null when the chart has no vertical axis or its first one is not a value axis.
    return axes.isEmpty() ? nullptr : qobject_cast<QtCharts::QValueAxis *>(axes.first());
}

} // namespace

// The Trends window opened from the main window, driven through object names: the range
// buttons and fields, the person selector, the charts, and a double click on a reading that
// selects its record in the main window's list.
class TestTrendsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void personNodeOpensThatPerson();
    void rangeButtons_data();
    void rangeButtons();
    void personSelector();
    void deviceNodeShowsRecordsOfNoPerson();
    void toolbarButtonOpensTheCurrentNode();
    void doubleClickSelectsTheRecord_data();
    void doubleClickSelectsTheRecord();
    void toolTipOfAReading();
    void hoveringAReadingShowsItsToolTip();
    void timeTicksFallOnMidnights();
    void sevenDayMeanReadsBeforeTheRange();
    void savePdfAndCsv();
    void fitsASmallScreen();
    void tabVisitsEachControlOnce();
    void chartFocusIsVisible();
    void keysPrintSaveExportAndClose();
    void saveFailureNamesPathAndReason_data();
    void saveFailureNamesPathAndReason();
    void activeRangeLooksPressed();
    void spo2AxisEndsAt100();
    void axisLabelsDiffer();
    void noReadingsSaysWhy();
    void mainWindowStyleStaysInTheToolbar();
    void speaksTheLanguage_data();
    void speaksTheLanguage();

private:
    TrendsWindow *openFromMenu(const QModelIndex &node);
    // Ann's window, active, with the keyboard on its person selector.
    TrendsWindow *activeAnn();
    TrendChartView *annsLastSevenDays(const QString &chart);

    QTemporaryDir m_dir;
    QTemporaryDir m_out;
    std::unique_ptr<MainWindow> m_window;
};

void TestTrendsWindow::initTestCase()
{
    vexa::initUiResources();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    QVERIFY(m_out.isValid());
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    ConfigHelper::instance()->setTempUnit(true);
    ConfigHelper::instance()->setMainwindowSize(QSize());
    QVERIFY(DbOperator::instance()->openDatabase());
    // The fixture's readings include Ann's seven systolic values, 110 to 150, which sum to 911;
    // every expected number below builds on them.
    QVERIFY(trendfixture::fill(m_dir.path()));
    // Two more of Ann's readings: 2025-10-01 (inside the year, outside 90 days) and
    // 2026-02-25 (inside 30 days, outside 7).
    QVERIFY(DbOperator::instance()->insertNibp(
        trendfixture::Sn, trendfixture::Ann,
        trendfixture::records({trendfixture::nibp("20251001090000", 118, 76, 62),
                               trendfixture::nibp("20260225090000", 122, 79, 61)})));
}

void TestTrendsWindow::init()
{
    DialogSeam::clear();
    openMainWindow(m_window);
}

void TestTrendsWindow::cleanup()
{
    // Deleting a window deletes its own top-level children (message boxes, popups) too.
    QList<QPointer<TrendsWindow>> windows;
    // The windows are collected as QPointers first. An entry turns null if its window is already
    // gone by its turn, and deleting null does nothing.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *trends = qobject_cast<TrendsWindow *>(w))
            windows.append(trends);
    }
    qDeleteAll(windows);
    // The main window goes after the Trends windows; the ones opened from the menu are its
    // children, reached through findChild.
    m_window.reset();
    DialogSeam::clear();
}

TrendsWindow *TestTrendsWindow::openFromMenu(const QModelIndex &node)
{
    // The menu the tree would show for this node. It is never shown; it is freed on return after
    // its action has been triggered.
    std::unique_ptr<QMenu> menu(m_window->treeContextMenu(node));
    if (!menu)
        return nullptr;
    auto *action = menu->findChild<QAction *>(QStringLiteral("actionShowTrends"));
    // Both the object name and the English label must match, so a test fails if either one
    // changes.
    if (!action || action->text() != QStringLiteral("Show trends…"))
        return nullptr;
    action->trigger();
    TrendsWindow *window = m_window->findChild<TrendsWindow *>();
    if (window)
        window->resize(1200, 760);
    // Returns null if nothing opened or if the window never became exposed; callers QVERIFY the
    // result.
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

TrendsWindow *TestTrendsWindow::activeAnn()
{
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    if (!w)
        return nullptr;
    // Made active explicitly, because the keyboard tests send their keys to this window.
    QApplication::setActiveWindow(w);
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    // Focus starts on comboPerson, the first stop of the tab chain that tabVisitsEachControlOnce
    // walks.
    w->findChild<QComboBox *>(QStringLiteral("comboPerson"))->setFocus(Qt::TabFocusReason);
    return w;
}

// One of the charts of Ann's window, shown on its last 7 days.
TrendChartView *TestTrendsWindow::annsLastSevenDays(const QString &chart)
{
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    if (!w)
        return nullptr;
    // Sets the range to 2026-02-27 through 2026-03-05, which holds exactly Ann's seven fixture
    // systolic readings.
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnRange7")), Qt::LeftButton);
    return w->findChild<TrendChartView *>(chart);
}

void TestTrendsWindow::personNodeOpensThatPerson()
{
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    QCOMPARE(w->userid(), trendfixture::Ann);
    QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("comboPerson"))->currentText(),
             QStringLiteral("Ann"));
    // 90 days ending on the day of the newest reading, 2026-03-05.
    QVERIFY(w->findChild<QPushButton *>(QStringLiteral("btnRange90"))->isChecked());
    // From 2025-12-06 to 2026-03-05 is 26 + 31 + 28 + 5 = 90 days, both ends included.
    QCOMPARE(w->from(), day(2025, 12, 6));
    // The range ends at the last millisecond of its last day.
    QCOMPARE(w->to(), QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59, 999)));
    QStringList charts;
    for (const char *name : {"chartBloodPressure", "chartPulseRate", "chartHeartRate", "chartSpo2",
                             "chartTemperature", "chartSteps"}) {
        if (w->findChild<TrendChartView *>(QLatin1String(name)))
            charts.append(QLatin1String(name));
    }
    // A chart appears only for a quantity with readings in the range, and Ann's 90 days have no
    // temperature.
    QCOMPARE(charts, (QStringList{"chartBloodPressure", "chartPulseRate", "chartHeartRate",
                                  "chartSpo2", "chartSteps"}));
    auto *table = w->findChild<QTableWidget *>(QStringLiteral("tableStatistics"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Systolic pressure"));
    // The fixture's 7 plus 122 on 2026-02-25: (911 + 122) / 8.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("8"));
    // The mean is 1033 / 8 = 129.125, printed with one decimal.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("129.1"));
}

void TestTrendsWindow::rangeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QVector<double>>("systolic");

    // Ann's seven fixture systolic readings. Longer ranges add 122 from 2026-02-25 and 118 from
    // 2025-10-01.
    const QVector<double> fixture{110, 120, 125, 130, 136, 140, 150};
    // Each start is the end day minus n - 1 days: 2026-03-05 less 6 days gives 02-27, less 29
    // gives 02-04, and less 364 gives 2025-03-06.
    QTest::newRow("7 days") << "btnRange7" << day(2026, 2, 27) << fixture;
    QTest::newRow("30 days") << "btnRange30" << day(2026, 2, 4)
                             << QVector<double>{110, 120, 122, 125, 130, 136, 140, 150};
    QTest::newRow("1 year") << "btnRange365" << day(2025, 3, 6)
                            << QVector<double>{110, 118, 120, 122, 125, 130, 136, 140, 150};
    // All starts on the day of Ann's oldest reading, so it holds the same nine values as the year.
    QTest::newRow("All") << "btnRangeAll" << day(2025, 10, 1)
                         << QVector<double>{110, 118, 120, 122, 125, 130, 136, 140, 150};
}

void TestTrendsWindow::rangeButtons()
{
    QFETCH(QString, button);
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
    QTEST(w->from(), "from");
    QCOMPARE(w->to().date(), QDate(2026, 3, 5));
    // The From field shows the start that the button chose.
    QCOMPARE(w->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->date(), w->from().date());
    auto *chart = w->findChild<TrendChartView *>(QStringLiteral("chartBloodPressure"));
    QVERIFY(chart);
    // Series 0 of the blood pressure chart holds the systolic values.
    QTEST(values(chart->shownReadings(0)), "systolic");
}

void TestTrendsWindow::personSelector()
{
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("comboPerson"));
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    // Item 0 stands for the monitor's own records, and the persons follow it.
    QCOMPARE(items, (QStringList{"No person (records of the monitor)", "Ann", "Bob"}));

    combo->setCurrentIndex(2);
    // Choosing an entry switches the window's person at once.
    QCOMPARE(w->userid(), trendfixture::Bob);
    // Bob's one reading, on 2026-03-02: the 90 days end there.
    QCOMPARE(w->to().date(), QDate(2026, 3, 2));
    auto *chart = w->findChild<TrendChartView *>(QStringLiteral("chartBloodPressure"));
    QVERIFY(chart);
    QCOMPARE(values(chart->shownReadings(0)), QVector<double>{200});
    // Series 1 holds Bob's other blood pressure value.
    QCOMPARE(values(chart->shownReadings(1)), QVector<double>{120});
    // Bob's readings build no steps chart.
    QVERIFY(!w->findChild<TrendChartView *>(QStringLiteral("chartSteps")));

    combo->setCurrentIndex(0);
    QCOMPARE(w->userid(), QString());
    // With no person, the window shows the monitor's own records: a temperature chart but no blood
    // pressure chart.
    QVERIFY(!w->findChild<TrendChartView *>(QStringLiteral("chartBloodPressure")));
    QVERIFY(w->findChild<TrendChartView *>(QStringLiteral("chartTemperature")));
}

void TestTrendsWindow::deviceNodeShowsRecordsOfNoPerson()
{
    // Check type -1 with no person names the monitor's own node.
    TrendsWindow *w = openFromMenu(treeNode(m_window.get(), trendfixture::Sn, -1, QString()));
    QVERIFY(w);
    QCOMPARE(w->userid(), QString());
    QCOMPARE(w->findChild<QComboBox *>(QStringLiteral("comboPerson"))->currentIndex(), 0);
    auto *spo2 = w->findChild<TrendChartView *>(QStringLiteral("chartSpo2"));
    QVERIFY(spo2);
    QCOMPARE(values(spo2->shownReadings(0)), QVector<double>{95});
    auto *temperature = w->findChild<TrendChartView *>(QStringLiteral("chartTemperature"));
    QVERIFY(temperature);
    QCOMPARE(values(temperature->shownReadings(0)), QVector<double>{36.5});
    QVERIFY(w->findChild<TrendChartView *>(QStringLiteral("chartNightBelow90")));
}

void TestTrendsWindow::toolbarButtonOpensTheCurrentNode()
{
    selectTreeNode(m_window.get(),
                   treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Bob));
    // The toolbar button opens the window for whichever node is current, here Bob's.
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnTrends")),
                      Qt::LeftButton);
    TrendsWindow *w = m_window->findChild<TrendsWindow *>();
    QVERIFY(w);
    QCOMPARE(w->userid(), trendfixture::Bob);
    QVERIFY(w->isVisible());
}

void TestTrendsWindow::doubleClickSelectsTheRecord_data()
{
    QTest::addColumn<QString>("chart");
    QTest::addColumn<QString>("checktime");
    QTest::addColumn<int>("checkType");

    QTest::newRow("blood pressure at noon") << "chartBloodPressure"
                                            << "20260302120000" << 128;
    QTest::newRow("SpO2 of a daily check") << "chartSpo2"
                                           << "20260304073000" << 16;
}

void TestTrendsWindow::doubleClickSelectsTheRecord()
{
    QFETCH(QString, chart);
    QFETCH(QString, checktime);
    QFETCH(int, checkType);
    TrendChartView *view = annsLastSevenDays(chart);
    QVERIFY(view);
    // Polls until the chart is laid out, because the viewport position of a reading depends on the
    // plot area.
    QTRY_VERIFY(view->chart()->plotArea().width() > 100);
    const QVector<TrendReading> shown = view->shownReadings(0);
    int index = -1;
    // If several shown readings share the checktime, the last one is clicked.
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i).checktime == checktime)
            index = i;
    }
    QVERIFY(index >= 0);
    // viewportPosition(0, index) is the viewport point of reading index in series 0.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                       view->viewportPosition(0, index));

    const QModelIndex node =
        treeNode(m_window.get(), trendfixture::Sn, checkType, trendfixture::Ann);
    // The double click makes the node of the reading's check type current in the main window's
    // tree.
    QCOMPARE(m_window->findChild<TreeViewST *>(QStringLiteral("treeView"))->currentIndex(), node);
    auto *list = m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
    const QModelIndex current = list->currentIndex();
    QVERIFY(current.isValid());
    // The list's current row is the reading's own record, and that row is also selected.
    QCOMPARE(m_window->controller()->model()->entry(current.row()).checktime(), checktime);
    QVERIFY(list->selectionModel()->isSelected(current));
}

void TestTrendsWindow::toolTipOfAReading()
{
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    auto *view = w->findChild<TrendChartView *>(QStringLiteral("chartBloodPressure"));
    QVERIFY(view);
    for (const TrendReading &r : view->shownReadings(0)) {
        if (r.checktime == QLatin1String("20260302120000")) {
            // Under the English locale, the tip is the value and unit with the time beneath it,
            // "12:00PM Mar 2, 2026".
            QCOMPARE(view->toolTipText(r, TrendQuantity::Systolic),
                     QStringLiteral("150 mmHg\n12:00PM Mar 2, 2026"));
            return;
        }
    }
    // Reached only when no shown reading has that checktime.
    QFAIL("the reading of 2026-03-02 12:00 is not shown");
}

void TestTrendsWindow::hoveringAReadingShowsItsToolTip()
{
    TrendChartView *view = annsLastSevenDays(QStringLiteral("chartBloodPressure"));
    QVERIFY(view);
    QTRY_VERIFY(view->chart()->plotArea().width() > 100);
    const QVector<TrendReading> shown = view->shownReadings(0);
    int index = -1;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown.at(i).checktime == QLatin1String("20260302120000"))
            index = i;
    }
    QVERIFY(index >= 0);
    // Sends a plain mouse move straight to the viewport, with its global position taken from
    // mapToGlobal.
    const auto moveTo = [&](const QPoint &pos) {
        QMouseEvent move(QEvent::MouseMove, pos, view->viewport()->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &move);
    };
    const QPoint at = view->viewportPosition(0, index);
    // A few pixels off the point itself, so hovering near a reading is enough to show its tip.
    moveTo(at + QPoint(2, -1));
    // Polled until the tip appears after the move has been handled.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("150 mmHg\n12:00PM Mar 2, 2026"));
    // Away from every reading: the tip goes.
    moveTo(QPoint(2, 2));
    QTRY_VERIFY(!QToolTip::isVisible());
}

// The 7-day mean at the first reading of a range is the mean of the person's readings of the
// 7 days ending at it, also those before the range: Ann's first systolic reading of
// 2026-03-03..05 is 125 at 03-05 23:59, her seven systolic readings since 03-02 make 911 / 7.
void TestTrendsWindow::sevenDayMeanReadsBeforeTheRange()
{
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    // Both dates are set first; clicking the Custom button applies them.
    w->findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2026, 3, 3));
    w->findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(QDate(2026, 3, 5));
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnRangeCustom")),
                      Qt::LeftButton);
    auto *chart = w->findChild<TrendChartView *>(QStringLiteral("chartBloodPressure"));
    QVERIFY(chart);
    // Only the 125 of 2026-03-05 falls inside the custom range.
    QCOMPARE(values(chart->shownReadings(0)), QVector<double>{125});
    const QVector<QPointF> mean = chart->shownMean(0);
    QCOMPARE(mean.size(), 1);
    // 911 / 7 is about 130.14, while 125 alone would give 125, so the mean must include readings
    // from before the range.
    QVERIFY2(qAbs(mean.first().y() - 911.0 / 7) < 1e-9,
             qPrintable(QString::number(mean.first().y())));
}

void TestTrendsWindow::timeTicksFallOnMidnights()
{
    TrendChartView *view = annsLastSevenDays(QStringLiteral("chartBloodPressure"));
    QVERIFY(view);
    const auto axes = view->chart()->axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    auto *axis = qobject_cast<QtCharts::QDateTimeAxis *>(axes.first());
    QVERIFY(axis);
    // 2026-02-27 to 2026-03-05: a tick at each midnight from the first day to the one after
    // the last, so each day's label ("d MMM") stands at its own start.
    QCOMPARE(axis->format(), QStringLiteral("d MMM"));
    // The midnights from 2026-02-27 through 2026-03-06 give eight ticks for the seven days.
    QCOMPARE(axis->tickCount(), 8);
    const qint64 first = axis->min().toMSecsSinceEpoch();
    // Evenly spaced ticks: the span divided into tickCount - 1 steps, here 7 days / 7 = one day in
    // milliseconds.
    const qint64 step = (axis->max().toMSecsSinceEpoch() - first) / (axis->tickCount() - 1);
    for (int i = 0; i < axis->tickCount(); ++i) {
        const QDateTime tick = QDateTime::fromMSecsSinceEpoch(first + i * step);
        // Each tick must fall exactly on a midnight, day i after 2026-02-27.
        QCOMPARE(tick, QDateTime(QDate(2026, 2, 27).addDays(i), QTime(0, 0)));
    }
}

void TestTrendsWindow::savePdfAndCsv()
{
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    const QString pdf = m_out.filePath(QStringLiteral("ann.pdf"));
    DialogSeam::queueFileName(pdf);
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnPdf")), Qt::LeftButton);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The written file must begin with the PDF signature.
    QVERIFY(file.read(5) == "%PDF-");

    const QString csv = m_out.filePath(QStringLiteral("ann.csv"));
    DialogSeam::queueFileName(csv);
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnCsv")), Qt::LeftButton);
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    // CSV lines end in CR LF, and the header names the statistics columns.
    QCOMPARE(table.readLine(), QByteArray("Quantity,Unit,Readings,Mean,SD,Min,Max,First,Last\r\n"));
    // The 90-day row has 8 readings and a mean of 129.125. Its SD of 12.6 is the root of about
    // 1118.9 over n - 1 = 7. Its first and last readings are 02-25 09:00 and 03-05 23:59.
    QCOMPARE(table.readLine(),
             QByteArray("Systolic pressure,mmHg,8,129.1,12.6,110,150,2026-02-25T09:00:00,"
                        "2026-03-05T23:59:00\r\n"));
}

void TestTrendsWindow::fitsASmallScreen()
{
    // A 1366 x 768 screen less a window frame and a panel: 1350 x 720 for the window.
    const QSize room(1366 - 16, 768 - 48);
    // Built directly rather than from the menu, so its own default size is what gets measured.
    TrendsWindow w(trendfixture::Sn, trendfixture::Ann);
    QVERIFY(w.minimumWidth() <= room.width());
    QVERIFY(w.minimumHeight() <= room.height());
    // It opens no larger than the screen it is on (the offscreen screen is 800 x 600).
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The window's default size must fit inside the available area of the primary screen.
    QVERIFY(w.width() <= screen.width() && w.height() <= screen.height());

    w.resize(room);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window accepts the room's size, so its minimum does not force it to grow.
    QCOMPARE(w.size(), room);
    // Every control whole inside the window, the buttons of the lower edge included.
    for (const char *name :
         {"comboPerson", "btnRange7", "btnRangeAll", "dateFrom", "dateTo", "btnRangeCustom",
          "scrollCharts", "tableStatistics", "btnPrint", "btnPdf", "btnCsv"}) {
        auto *control = w.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control && control->isVisible(), name);
        // The control's rectangle in window coordinates.
        const QRect at(control->mapTo(&w, QPoint(0, 0)), control->size());
        QVERIFY2(w.rect().contains(at), name);
    }
}

void TestTrendsWindow::tabVisitsEachControlOnce()
{
    TrendsWindow *w = activeAnn();
    QVERIFY(w);
    // Ann's 90 days have blood pressure, pulse, heart rate, SpO2 and steps.
    const QStringList expected{
        "comboPerson",    "btnRange7",      "btnRange30", "btnRange90",     "btnRange365",
        "btnRangeAll",    "dateFrom",       "dateTo",     "btnRangeCustom", "chartBloodPressure",
        "chartPulseRate", "chartHeartRate", "chartSpo2",  "chartSteps",     "tableStatistics",
        "btnPrint",       "btnPdf",         "btnCsv",     "comboPerson"};
    // Starts at comboPerson, where activeAnn put the focus. The final expected entry shows that
    // the eighteenth Tab wraps back to it.
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(visited, expected);
    // Shift+Tab goes back the same way.
    QStringList back;
    // Four Shift+Tab presses from comboPerson walk back over the last four stops.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(back, (QStringList{"btnCsv", "btnPdf", "btnPrint", "tableStatistics"}));
}

void TestTrendsWindow::chartFocusIsVisible()
{
    TrendsWindow *w = activeAnn();
    QVERIFY(w);
    auto *chart = w->findChild<TrendChartView *>(QStringLiteral("chartSpo2"));
    QVERIFY(chart);
    // Grabbed before focus, so the same pixel can be compared afterwards.
    const QImage before = chart->grab().toImage();
    chart->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(chart->hasFocus());
    const QImage focused = chart->grab().toImage();
    // The ring runs round the edge: the middle of the left edge changes colour.
    const QPoint edge(0, chart->height() / 2);
    QVERIFY(before.pixelColor(edge) != focused.pixelColor(edge));
    QCOMPARE(focused.pixelColor(edge), QColor(0xd0, 0x78, 0x00));
}

void TestTrendsWindow::keysPrintSaveExportAndClose()
{
    TrendsWindow *w = activeAnn();
    QVERIFY(w);
    const QString printed = m_out.filePath(QStringLiteral("keys-printed.pdf"));
    DialogSeam::queuePrintToFile(printed);
    // Ctrl+P prints through the queued print-to-file answer, and the output must start as a PDF.
    QTest::keyClick(w, Qt::Key_P, Qt::ControlModifier);
    QFile print(printed);
    QVERIFY(print.open(QIODevice::ReadOnly));
    QCOMPARE(print.read(5), QByteArray("%PDF-"));

    const QString pdf = m_out.filePath(QStringLiteral("keys.pdf"));
    DialogSeam::queueFileName(pdf);
    // Ctrl+S saves the PDF to the queued path.
    QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFileInfo(pdf).size() > 0);
    // Told where it went, with a way to the folder.
    auto *saved = w->findChild<QMessageBox *>(QStringLiteral("savedMessage"));
    QVERIFY(saved);
    QCOMPARE(saved->text(), QStringLiteral("Saved: ") + QDir::toNativeSeparators(pdf));
    QVERIFY(saved->button(QMessageBox::Open));
    // Deleted, so the next findChild finds the CSV's message rather than this one.
    delete saved;

    const QString csv = m_out.filePath(QStringLiteral("keys.csv"));
    DialogSeam::queueFileName(csv);
    // The window is made active again before the next shortcut, now that the message box is gone.
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_E, Qt::ControlModifier);
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QCOMPARE(table.readLine(), QByteArray("Quantity,Unit,Readings,Mean,SD,Min,Max,First,Last\r\n"));
    saved = w->findChild<QMessageBox *>(QStringLiteral("savedMessage"));
    QVERIFY(saved);
    QCOMPARE(saved->text(), QStringLiteral("Saved: ") + QDir::toNativeSeparators(csv));
    delete saved;

    // A guard, because Escape may either hide the window or delete it, and either outcome passes.
    QPointer<TrendsWindow> guard(w);
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_Escape);
    QTRY_VERIFY(!guard || !guard->isVisible());
}

void TestTrendsWindow::saveFailureNamesPathAndReason_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("PDF") << "btnPdf";
    QTest::newRow("CSV") << "btnCsv";
}

void TestTrendsWindow::saveFailureNamesPathAndReason()
{
    QFETCH(QString, button);
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    // A folder that is a regular file: the write fails with ENOTDIR, also for root.
    const QString blocker = m_out.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The target's parent is a regular file, so writing the target cannot succeed.
    const QString target = blocker + QStringLiteral("/trends.out");
    DialogSeam::queueFileName(target);
    // Ok answers the failure message box, and the pendingAnswers of 0 below shows that the box was
    // raised.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
    QCOMPARE(DialogSeam::pendingAnswers(), 0);
    // The failure message is the last request, after the file name request.
    const DialogSeam::Request said = DialogSeam::requests().constLast();
    QCOMPARE(said.kind, DialogSeam::MessageBox);
    QVERIFY2(said.text.startsWith(QStringLiteral("The file ") + QDir::toNativeSeparators(target) +
                                  QStringLiteral(" could not be saved.\nReason: ")),
             qPrintable(said.text));
    // "Reason: " is 8 characters long, so this requires a non-empty reason after it.
    QVERIFY(said.text.size() > said.text.indexOf(QStringLiteral("Reason: ")) + 8);
    // A failed save leaves no success message and no file.
    QVERIFY(!w->findChild<QMessageBox *>(QStringLiteral("savedMessage")));
    QVERIFY(!QFileInfo::exists(target));
}

void TestTrendsWindow::activeRangeLooksPressed()
{
    // The program's style is held for this test only; without it, the pressed look would not be
    // under test.
    const ProgramStyleScope style;
    QVERIFY(style.isLoaded());
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    auto *on = w->findChild<QPushButton *>(QStringLiteral("btnRange90"));
    auto *off = w->findChild<QPushButton *>(QStringLiteral("btnRange30"));
    QVERIFY(on->isChecked() && !off->isChecked());
    // The padding right of the text: the button's own face, no letters.
    const auto face = [](QPushButton *b) {
        // Samples the pixel 6 px in from the right edge, at mid-height.
        return b->grab().toImage().pixelColor(b->width() - 6, b->height() / 2);
    };
    const QColor pressed = face(on);
    const QColor plain = face(off);
    QVERIFY(pressed != plain);
    // Darker than the plain face: pressed in, as a held button looks.
    QVERIFY2(pressed.lightness() + 40 < plain.lightness(),
             qPrintable(pressed.name() + QLatin1Char(' ') + plain.name()));
}

void TestTrendsWindow::spo2AxisEndsAt100()
{
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    auto *chart = w->findChild<TrendChartView *>(QStringLiteral("chartSpo2"));
    QVERIFY(chart);
    QtCharts::QValueAxis *axis = valueAxis(chart);
    QVERIFY(axis);
    // The value axis must not run past 100, the top of the SpO2 scale.
    QVERIFY2(axis->max() <= 100.0, qPrintable(QString::number(axis->max())));
    // And the report's chart of the same readings.
    for (const TrendChartData &c : w->reportData().charts) {
        if (c.title == QStringLiteral("SpO2"))
            QCOMPARE(c.ceiling, 100.0);
    }
}

void TestTrendsWindow::axisLabelsDiffer()
{
    // Bob's one pulse reading, 72: the axis spans 71 to 73 and its ticks must not all read
    // "72".
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Bob));
    QVERIFY(w);
    auto *chart = w->findChild<TrendChartView *>(QStringLiteral("chartPulseRate"));
    QVERIFY(chart);
    QtCharts::QValueAxis *axis = valueAxis(chart);
    QVERIFY(axis);
    QStringList labels;
    // Tick values run evenly from min to max, and each one is printed with the axis's own label
    // format.
    const double step = (axis->max() - axis->min()) / (axis->tickCount() - 1);
    for (int i = 0; i < axis->tickCount(); ++i)
        labels.append(
            QString::asprintf(axis->labelFormat().toLatin1().constData(), axis->min() + i * step));
    // The labels are distinct exactly when their set is as large as the list.
    QCOMPARE(QSet<QString>(labels.cbegin(), labels.cend()).size(), labels.size());
}

void TestTrendsWindow::noReadingsSaysWhy()
{
    // A monitor the store does not know has nothing to show, and the window says so.
    TrendsWindow w(QStringLiteral("NOSUCH1"), QString());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *label = w.findChild<QLabel *>(QStringLiteral("labelEmpty"));
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(),
             QStringLiteral("No readings of this monitor are stored yet: download its records "
                            "first, or choose a person."));
    // With nothing to save, the PDF button is disabled.
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("btnPdf"))->isEnabled());
    // A range without readings of a person who has some says only that.
    TrendsWindow ann(trendfixture::Sn, trendfixture::Ann);
    ann.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ann));
    // January 2020 lies long before any of Ann's readings.
    ann.findChild<QDateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2020, 1, 1));
    ann.findChild<QDateEdit *>(QStringLiteral("dateTo"))->setDate(QDate(2020, 1, 31));
    QTest::mouseClick(ann.findChild<QPushButton *>(QStringLiteral("btnRangeCustom")),
                      Qt::LeftButton);
    QCOMPARE(ann.findChild<QLabel *>(QStringLiteral("labelEmpty"))->text(),
             QStringLiteral("No readings in this range."));
}

void TestTrendsWindow::mainWindowStyleStaysInTheToolbar()
{
    // The toolbar's buttons are bold and tall, Trends among them; the Trends window opened
    // from the main window keeps plain buttons, Print like the others.
    const auto button = [](QWidget *w, const char *name) {
        return w->findChild<QPushButton *>(QLatin1String(name));
    };
    for (const char *name : {"btnPrint", "btnTrends", "btnAbout"}) {
        QPushButton *b = button(m_window.get(), name);
        QVERIFY2(b->font().bold(), name);
        QVERIFY2(b->height() >= 28, name);
    }
    TrendsWindow *w =
        openFromMenu(treeNode(m_window.get(), trendfixture::Sn, 128, trendfixture::Ann));
    QVERIFY(w);
    for (const char *name : {"btnPrint", "btnPdf", "btnCsv", "btnRange7"})
        QVERIFY2(!button(w, name)->font().bold(), name);
    // The Trends window's Print button matches its PDF button in height and font, not the
    // toolbar's bold Print.
    QCOMPARE(button(w, "btnPrint")->height(), button(w, "btnPdf")->height());
    QCOMPARE(button(w, "btnPrint")->font(), button(w, "btnPdf")->font());
}

void TestTrendsWindow::speaksTheLanguage_data()
{
    QTest::addColumn<int>("language"); // configuration code
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("systolic");
    QTest::addColumn<QString>("mean"); // of Ann's 90 days of systolic pressure
    QTest::newRow("English") << 0 << "english"
                             << "All"
                             << "Systolic pressure"
                             << "129.1";
    // German and Turkish print the same mean of 129.125 with a decimal comma.
    QTest::newRow("German") << 2 << "german"
                            << "Alle"
                            << "Systolischer Druck"
                            << "129,1";
    QTest::newRow("Turkish") << 1 << "turkish"
                             << "Tümü"
                             << "Sistolik basınç"
                             << "129,1";
}

void TestTrendsWindow::speaksTheLanguage()
{
    // A window made while a language is chosen speaks it, on its buttons and in its table.
    QFETCH(int, language);
    QFETCH(QString, name);
    // Holds the language for this test, so the window below is built while it is active.
    const LanguageScope scope(language);
    QVERIFY(scope.isLoaded());
    TrendsWindow window(trendfixture::Sn, trendfixture::Ann);
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTEST(window.findChild<QPushButton *>(QStringLiteral("btnRangeAll"))->text(), "all");
    auto *table = window.findChild<QTableWidget *>(QStringLiteral("tableStatistics"));
    QTEST(table->item(0, 0)->text(), "systolic");
    QTEST(table->item(0, 3)->text(), "mean");
    // The person selector shows its longest entry whole.
    auto *person = window.findChild<QComboBox *>(QStringLiteral("comboPerson"));
    const QString first = person->itemText(0);
    // Builds an option like the combo's own, non-editable, so the style can report the width of
    // the text field.
    QStyleOptionComboBox option;
    option.initFrom(person);
    option.editable = false;
    const QRect field = person->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, person);
    // Item 0, the no-person entry, is taken as the longest entry and must fit the field.
    QVERIFY2(field.width() >= person->fontMetrics().horizontalAdvance(first),
             qPrintable(QStringLiteral("%1 %2")
                            .arg(field.width())
                            .arg(person->fontMetrics().horizontalAdvance(first))));
    // Screenshots are saved only when VEXA_SCREENSHOT_DIR is set, one per language name.
    const QString shots = qEnvironmentVariable("VEXA_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        window.grab().save(shots + QStringLiteral("/trends-%1.png").arg(name));
}

QTEST_MAIN(TestTrendsWindow)
#include "tst_trendswindow.moc"
