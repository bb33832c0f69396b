/*
 * Checks that the record browser can be used from the keyboard and with a screen reader.
 * initTestCase points the configuration's data directory at a temporary directory and opens the
 * database there. Before each test, init resets the window settings and DialogSeam and rebuilds
 * the fixture store, so a deletion in one test never reaches the next. Each test opens the main
 * window through openMainWindow, selects a tree node, drives keys and answers message boxes,
 * either by queuing answers in DialogSeam or by pressing keys in the real box through
 * act::ModalAnswer. The Holter windows need writeHolter to run first, because they read m_report
 * or the file it writes.
 */
#include "BrowserFixture.h"
#include "BrowserWindow.h"
#include "LanguageScope.h"
#include "ProgramStyleScope.h"
#include "UserActions.h"

#include "../holter/HolterFileBuilder.h"

#include "base/ConfigHelper.h"
#include "holter/HolterReport.h"
#include "holter/widgets/HolterReportViewer.h"
#include "holter/widgets/SummaryDlg.h"
#include "holter/widgets/ViewAllEcgDlg.h"
#include "reports/widgets/EcgAnalyseDlg.h"
#include "reports/widgets/EcgRulerView.h"
#include "reports/widgets/ReportViewer.h"
#include "store/DbOperator.h"
#include "trends/widgets/TrendsWindow.h"
#include "ui/Aboutme.h"
#include "ui/CheckDispController.h"
#include "ui/FirstStartWidget.h"
#include "ui/MainWindow.h"
#include "ui/MyListWidget.h"
#include "ui/SettingDlg.h"
#include "ui/ShortcutHelpDlg.h"
#include "ui/SoundPlay.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/EditDlg.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/SaveMessage.h"
#include "ui/common/UiResources.h"
#include "ui/items/CheckItemBase.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

using namespace fixture;

// Reaching everything without a mouse, and hearing it: names of the controls of every
// window, the keys of the main window, the record actions from the keyboard, the delete
// questions and the first start.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before any test. The override is set before the database opens and before any
    // fixture path is built, so dataDir() points into m_dir for the whole run.
    void initTestCase();
    void init();
    void cleanup();

    // Each _data slot fills a table, and QtTest runs the test of the same name once per row, with
    // QFETCH reading that row's columns.
    void everyControlHasAName_data();
    void everyControlHasAName();
    void holterFieldsAreNamedAfterTheirLabels();
    void shortcutsPressTheirButtons_data();
    void shortcutsPressTheirButtons();
    void helpAndQuitKeys();
    void recordActionsFromTheKeyboard();
    void recordListKeysActOnTheCurrentRecord();
    void mnemonicsAreUnique_data();
    void mnemonicsAreUnique();
    void trendsOnAnEmptyStoreSaysWhy();
    void shortcutListShowsBothColumnsWhole_data();
    void shortcutListShowsBothColumnsWhole();
    void settingsFieldsAreWhole_data();
    void settingsFieldsAreWhole();
    void voiceNotesAreMarked();
    void deleteQuestionsCountAndDefaultToNo_data();
    void deleteQuestionsCountAndDefaultToNo();
    void undoDeleteFromTheKeyboard();
    void firstStartShowsWhatToDo();
    void expandedTreeNodesKeptAcrossRuns();
    void analysisCursorsMoveWithKeys();
    void recordingPagesTurnWithKeys();
    // Pictures for a reader (VEXA_SCREENSHOT_DIR set): the first start, the main window with
    // a 15-point font, the Holter summary in Turkish (run with QT_SCALE_FACTOR=1.5).
    void screenshots();
    void languageScreenshots_data();
    void languageScreenshots();

private:
    // Opens m_window at the fixture's fixed size. cleanup destroys it.
    void openWindow();
    MyListWidget *list() const;
    // Makes the window active and waits for it. Window shortcuts and keyboard focus only act in
    // the active window, so tests call this again after a dialog or menu has taken the activation.
    void activate(QWidget *window);
    void writeHolter();
    // Returns one "objectName (ClassName)" entry for each interactive control of root's window
    // that has no accessible name; an empty list means every control is named.
    static QStringList unnamedControls(QWidget *root);

    // Lives as long as the test object; its path is the data directory for every test.
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    // The Holter recording parsed by writeHolter, used by the full-recording and report-viewer
    // windows; reset in cleanup.
    std::unique_ptr<HolterReport> m_report;
};

namespace {
// Names both the Holter record in the store and its file under the VX0001 folder, so writeHolter
// and SummaryDlg::setRecording refer to the same recording.
const QString HolterTime = QStringLiteral("20160603100000");

// The widgets a user reaches with Tab or presses: they must be named for a screen reader.
bool isInteractive(QWidget *w)
{
    // Qt's own parts (the line edit of a spin box, viewports) are named through their owner;
    // scroll bars and menus have their own accessible roles.
    // Headers are read with their sections, a table's corner button is part of the table.
    if (w->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QScrollBar *>(w) ||
        qobject_cast<QMenuBar *>(w) || qobject_cast<QMenu *>(w) || qobject_cast<QHeaderView *>(w) ||
        w->inherits("QTableCornerButton"))
        return false;
    // The qt_ check above has already dropped Qt's own inner edits by name. This drops the rest:
    // an editable combo box or spin box reads its name from the owner, so only a free-standing
    // line edit counts here.
    if (qobject_cast<QLineEdit *>(w))
        return !qobject_cast<QAbstractSpinBox *>(w->parentWidget()) &&
               !qobject_cast<QComboBox *>(w->parentWidget());
    // Standard controls that take the keyboard or a click always count, whatever their focus
    // policy.
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
        qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QTextEdit *>(w) ||
        qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractItemView *>(w) ||
        qobject_cast<QAbstractSlider *>(w))
        return true;
    // Custom controls that take the keyboard (the measuring wave).
    return (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLabel *>(w) &&
           w->metaObject() != &QWidget::staticMetaObject && !qobject_cast<QAbstractScrollArea *>(w);
}
} // namespace

// Walks every descendant of root, including widgets nested in other widgets, but skips any whose
// window() is another top-level window.
QStringList TestAccessibility::unnamedControls(QWidget *root)
{
    QStringList unnamed;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : qAsConst(widgets)) {
        // Popups (a combo box's list) are windows of their own.
        if (w->window() != root || !isInteractive(w))
            continue;
        // A control with no accessible interface is reported as unnamed as well: the name falls
        // back to an empty string.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        const QString name = iface ? iface->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty()) {
            // The object name and class name make the failure message enough to find the control
            // without a debugger.
            unnamed.append(QStringLiteral("%1 (%2)").arg(
                w->objectName(), QLatin1String(w->metaObject()->className())));
        }
    }
    return unnamed;
}

// The resources are set up before any widget is built, and English (US) is the default locale, so
// the dates and numbers the tests compare do not follow the machine's locale.
void TestAccessibility::initTestCase()
{
    vexa::initUiResources();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(m_dir.path());
    QVERIFY(DbOperator::instance()->openDatabase());
}

// Each test starts with the window at its default size, with no tree nodes kept expanded and with
// the delete note shown. The store is cleared and refilled, so records deleted by an earlier test
// are back.
void TestAccessibility::init()
{
    ConfigHelper::instance()->setMaxSize(false);
    ConfigHelper::instance()->setMainwindowSize(QSize());
    ConfigHelper::instance()->setTreeExpanded({});
    ConfigHelper::instance()->setDeleteNoteShown(true);
    DialogSeam::clear();
    clearStore();
    fillStore();
}

// Runs after every test, failed ones too. The main window goes first, then the recording it may
// have shown. DialogSeam is reset so the next test's requests() count only its own boxes.
void TestAccessibility::cleanup()
{
    m_window.reset();
    m_report.reset();
    DialogSeam::clear();
}

void TestAccessibility::openWindow()
{
    openMainWindow(m_window);
}

MyListWidget *TestAccessibility::list() const
{
    return m_window->findChild<MyListWidget *>(QStringLiteral("listWidget"));
}

void TestAccessibility::activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Puts a 16-minute Holter recording of Ann into the store and writes the built bytes as its file.
// It then parses the same bytes into m_report, so windows that read the file and windows that get
// the report see one recording. The "/VX0001/" in the path must stay equal to snVexa.
void TestAccessibility::writeHolter()
{
    const CheckUser ann = person(snVexa, QStringLiteral("Ann"));
    QVERIFY(DbOperator::instance()->insertHolter(snVexa, ann, HolterTime, 16 * 60));
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(16);
    writeFile(dataDir() + QStringLiteral("/VX0001/") + HolterTime, b.bytes());
    m_report = std::make_unique<HolterReport>();
    QVERIFY(m_report->parse(b.bytes()));
}

// Each row name is matched as a string in everyControlHasAName. A new row needs a branch there, or
// root stays null and QVERIFY(root) fails.
void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    for (const char *name :
         {"main window", "download window", "settings", "patient editor", "about",
          "ECG report viewer", "ECG analysis", "Holter summary", "Holter full recording",
          "Holter report viewer", "keyboard help", "trends"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// Builds the window named by the row, shows it and collects its unnamed controls. The failure
// message lists all of them at once, not just the first.
void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    writeHolter();
    openWindow();
    // The ECG list: item widgets with delete, review and voice buttons.
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 1, QString()));

    CheckUser user = person(snVexa, QStringLiteral("Ann"));
    // Ten seconds at 250 samples per second, the same sawtooth as the fixture's wave files: (i %
    // 250) * 4 - 500 climbs from -500 to 496 over each second.
    QVector<qint16> samples(250 * 10);
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = qint16((i % 250) * 4 - 500);
    EcgRecord ecg = recordAt<EcgRecord>(2);
    EcgWaveHeader header = normalHeader();

    QWidget *root = nullptr;
    std::unique_ptr<QWidget> owned;
    // The main window and its download window belong to m_window and are used as they are. Every
    // other window gets the main window as parent and is held in `owned`, which deletes it when
    // the test function returns.
    if (window == "main window") {
        root = m_window.get();
    } else if (window == "download window") {
        root = m_window->syncDlg();
    } else if (window == "settings") {
        owned = std::make_unique<SettingDlg>(m_window.get());
    } else if (window == "patient editor") {
        auto *edit = new EditDlg(m_window.get());
        edit->setUser(&user);
        owned.reset(edit);
    } else if (window == "about") {
        owned = std::make_unique<Aboutme>(m_window.get());
    } else if (window == "ECG report viewer") {
        auto *viewer = new ReportViewer(m_window.get());
        viewer->setData(1, &ecg, &header, samples.constData(), samples.size(), snVexa, &user);
        owned.reset(viewer);
    } else if (window == "ECG analysis") {
        auto *analysis = new EcgAnalyseDlg(m_window.get());
        analysis->setData(72, samples.constData(), samples.size());
        owned.reset(analysis);
    } else if (window == "Holter summary") {
        auto *summary = new SummaryDlg(m_window.get());
        summary->setRecording(user, snVexa, HolterTime);
        owned.reset(summary);
    } else if (window == "Holter full recording") {
        auto *view = new ViewAllEcgDlg(m_window.get());
        view->setRecording(m_report.get());
        owned.reset(view);
    } else if (window == "Holter report viewer") {
        auto *viewer = new HolterReportViewer(m_window.get());
        viewer->setRecording(m_report.get());
        owned.reset(viewer);
    } else if (window == "keyboard help") {
        owned = std::make_unique<ShortcutHelpDlg>(m_window.get());
    } else if (window == "trends") {
        owned =
            std::make_unique<TrendsWindow>(snVexa, snVexa + QStringLiteral("Ann"), m_window.get());
    }
    // Takes the created window, if any, over the one chosen above.
    if (owned)
        root = owned.get();
    QVERIFY(root);
    root->show();
    QVERIFY(QTest::qWaitForWindowExposed(root));
    const QStringList unnamed = unnamedControls(root);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    // Only the created or download window is hidden; the main window stays open until cleanup
    // resets it.
    if (root != m_window.get())
        root->hide();
}

// Each Holter summary field must carry the text of its visible label as its accessible name,
// checked against the English label texts.
void TestAccessibility::holterFieldsAreNamedAfterTheirLabels()
{
    writeHolter();
    SummaryDlg summary;
    CheckUser patient = person(snVexa, QStringLiteral("Ann"));
    // A name longer than the field so that the text overflows and cursorPosition shows which end
    // is visible.
    patient.setName(QStringLiteral("Annemarie-Elisabeth Hartmann-Schulze von Falkenberg"));
    summary.setRecording(patient, snVexa, HolterTime);
    summary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&summary));
    // A name wider than its field shows its beginning.
    QCOMPARE(summary.findChild<QLineEdit *>(QStringLiteral("editName"))->cursorPosition(), 0);
    const struct
    {
        const char *field;
        const char *name;
    } fields[] = {{"editName", "Patient Name"},   {"editID", "ID"},
                  {"editGender", "Gender"},       {"editBirth", "Date of Birth"},
                  {"editPhysician", "Physician"}, {"editIndication", "Indications"},
                  {"editRemarks", "Comments"},    {"editStartTime", "Start Time"}};
    for (const auto &f : fields) {
        auto *w = summary.findChild<QWidget *>(QLatin1String(f.field));
        QVERIFY2(w, f.field);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QString::fromLatin1(f.name));
    }
}

// Each row is a key sequence and the object name of the toolbar button it must click exactly once.
void TestAccessibility::shortcutsPressTheirButtons_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("button");
    QTest::newRow("F5 download") << QKeySequence(Qt::Key_F5) << "btnConn";
    QTest::newRow("Ctrl+P print") << QKeySequence(Qt::CTRL + Qt::Key_P) << "btnPrint";
    QTest::newRow("Ctrl+S save as PDF") << QKeySequence(Qt::CTRL + Qt::Key_S) << "btnPDF";
    QTest::newRow("Ctrl+E export") << QKeySequence(Qt::CTRL + Qt::Key_E) << "btnEdf";
    QTest::newRow("Ctrl+, settings") << QKeySequence(Qt::CTRL + Qt::Key_Comma) << "btnSetting";
    QTest::newRow("Ctrl+T trends") << QKeySequence(Qt::CTRL + Qt::Key_T) << "btnTrends";
}

// The spy counts clicks on the button, so the test passes only if the shortcut goes through the
// button and not around it.
void TestAccessibility::shortcutsPressTheirButtons()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, button);
    openWindow();
    activate(m_window.get());
    // A device node: print, PDF and export only say that nothing is selected.
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, -1, QString()));
    auto *target = m_window->findChild<QPushButton *>(button);
    QVERIFY(target);
    QSignalSpy pressed(target, &QAbstractButton::clicked);
    // The Ok answers the "nothing selected" box that print, PDF and export raise on a device node;
    // for the other buttons it stays unused until cleanup.
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::keySequence(m_window.get(), keys);
    QCOMPARE(pressed.size(), 1);
    // The buttons that open a window are also checked for that window, which is then closed so the
    // next row starts clean.
    if (button == QLatin1String("btnConn")) {
        QVERIFY(m_window->syncDlg()->isVisible());
        m_window->syncDlg()->hide();
    } else if (button == QLatin1String("btnSetting")) {
        QVERIFY(m_window->settingDlg() && m_window->settingDlg()->isVisible());
        m_window->settingDlg()->close();
    } else if (button == QLatin1String("btnTrends")) {
        auto *trends = m_window->findChild<TrendsWindow *>();
        QVERIFY(trends && trends->isVisible());
        QCOMPARE(trends->sn(), snVexa);
        // The trends window is a child of the main window; deleting it here keeps a later
        // findChild<TrendsWindow *> from finding a stale one.
        delete trends;
    }
}

// F1 must open the key list; every key the main window answers to must appear in its first column.
// Ctrl+Q must close the window.
void TestAccessibility::helpAndQuitKeys()
{
    openWindow();
    activate(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_F1);
    auto *help = m_window->findChild<ShortcutHelpDlg *>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // The help lists the keys the window answers to.
    auto *table = help->findChild<QAbstractItemView *>(QStringLiteral("tableShortcuts"));
    QVERIFY(table);
    QStringList keys;
    for (int r = 0; r < table->model()->rowCount(); ++r)
        keys.append(table->model()->index(r, 0).data().toString());
    for (const char *key :
         {"F5", "Ctrl+P", "Ctrl+S", "Ctrl+E", "Ctrl+T", "Del", "Shift+F10", "F1", "Ctrl+Q"})
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    help->close();

    // The help dialog took the activation, so Ctrl+Q would not reach the main window without this.
    activate(m_window.get());
    QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
    // Closing may finish on a later event, so the check retries instead of reading the state once.
    QTRY_VERIFY(!m_window->isVisible());
}

// Works on the newest ECG record, fixture index 2, the only one with both a wave file and a voice
// note. It checks the context menu, playing the note and deleting the record, all from keys.
void TestAccessibility::recordActionsFromTheKeyboard()
{
    openWindow();
    activate(m_window.get());
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 1, QString()));
    MyListWidget *records = list();
    records->setFocus();
    // The newest ECG record: wave file and voice note.
    records->setCurrentIndex(records->model()->index(0, 0));
    CheckDispController *controller = m_window->controller();
    QSignalSpy played(controller, &CheckDispController::playSound);

    // Shift+F10 opens the list's menu with the item's actions.
    QStringList offered;
    bool voiceEnabled = false;
    // The timer fires from the event loop after the key press has opened the popup. It records the
    // named actions and whether the voice action is enabled, then closes the menu so the test can
    // go on.
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activePopupWidget());
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *a : menu->actions()) {
            if (!a->objectName().isEmpty())
                offered.append(a->objectName());
            if (a->objectName() == QLatin1String("actionPlayVoice"))
                voiceEnabled = a->isEnabled();
        }
        menu->close();
    });
    QTest::keyClick(records, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(!offered.isEmpty());
    // The order matters: review, play voice, delete, as the menu lists them.
    QCOMPARE(offered, (QStringList{"actionReview", "actionPlayVoice", "actionDelete"}));
    QVERIFY(voiceEnabled);

    // Ctrl+L plays the voice note (the answer is for the box of a machine without sound).
    activate(m_window.get());
    records->setFocus();
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::keyClick(records, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(played.size(), 1);
    // The signal carries the path of the voice note: recordPath of timeOf(2) with ".wav", for
    // example VX0001/<10:02:00 record time>.wav in the data directory.
    QCOMPARE(played.first().first().toString(), recordPath(snVexa, timeOf(2), ".wav"));
    // Playing runs on its own; waiting for its end keeps the next steps and cleanup from meeting a
    // sound still running.
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isPlaying(), 20000);
    QCoreApplication::sendPostedEvents();
    DialogSeam::clear();

    // Delete asks about this one record; Yes deletes it.
    DialogSeam::queueAnswer(QMessageBox::Yes);
    QTest::keyClick(records, Qt::Key_Delete);
    QCOMPARE(DialogSeam::requests().size(), 1);
    // 10:02:00AM is timeOf(2): 10:00:00 plus 2 × 60 seconds. One record is named in full rather
    // than counted.
    QCOMPARE(DialogSeam::requests().first().text,
             QStringLiteral("Move the ECG Recorder record of 10:02:00AM Jun 1, 2016 to the "
                            "trash?"));
    // Three ECG records minus the deleted one leave 2; retried because the move to the trash may
    // finish later.
    QTRY_COMPARE(DbOperator::instance()->countChecks(snVexa, 1), 2);
}

// Uses Ann's Daily Check node (check type 16 with her user id), which lists five rows.
void TestAccessibility::recordListKeysActOnTheCurrentRecord()
{
    openWindow();
    activate(m_window.get());
    // Ann's five daily checks, newest first, each with a wave file.
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 16, snVexa + "Ann"));
    MyListWidget *records = list();
    records->setFocus();
    QCOMPARE(records->model()->rowCount(), 5);
    // Returns the selected row numbers, so each check compares both which rows and how many.
    const auto selected = [records] {
        QList<int> rows;
        for (const QModelIndex &index : records->selectionModel()->selectedRows())
            rows.append(index.row());
        return rows;
    };
    // The first record is current and selected as soon as the list shows.
    QCOMPARE(records->currentIndex().row(), 0);
    QCOMPARE(selected(), QList<int>{0});
    // Down moves from row 0 to 1; End goes to the last row (4); Home goes back to row 0. Each key
    // moves the selection with the current row.
    QTest::keyClick(records, Qt::Key_Down);
    QCOMPARE(selected(), QList<int>{1});
    QTest::keyClick(records, Qt::Key_End);
    QCOMPARE(selected(), QList<int>{4});
    QTest::keyClick(records, Qt::Key_Home);
    QCOMPARE(selected(), QList<int>{0});

    // Return opens the current record even when a Ctrl+click left nothing selected.
    records->selectionModel()->clearSelection();
    QCOMPARE(records->currentIndex().row(), 0);
    QTest::keyClick(records, Qt::Key_Return);
    QTRY_VERIFY(m_window->controller()->viewerOpen());
    auto *viewer = m_window->findChild<ReportViewer *>();
    QVERIFY(viewer);
    viewer->close();
    QTRY_VERIFY(!m_window->controller()->viewerOpen());

    // Delete on the second record; the one after it (now second) is selected next.
    activate(m_window.get());
    records->setFocus();
    QTest::keyClick(records, Qt::Key_Down);
    QCOMPARE(selected(), QList<int>{1});
    // Saved before the delete: after row 1 goes, the record that was row 2 must move up to row 1,
    // and its accessible text proves it is that record.
    const QString next = records->model()->index(2, 0).data(Qt::AccessibleTextRole).toString();
    DialogSeam::queueAnswer(QMessageBox::Yes);
    QTest::keyClick(records, Qt::Key_Delete);
    QTRY_COMPARE(records->model()->rowCount(), 4);
    QCOMPARE(selected(), QList<int>{1});
    QCOMPARE(records->currentIndex().row(), 1);
    QCOMPARE(records->currentIndex().data(Qt::AccessibleTextRole).toString(), next);
    // Deleting the last record selects the one before it.
    QTest::keyClick(records, Qt::Key_End);
    DialogSeam::queueAnswer(QMessageBox::Yes);
    QTest::keyClick(records, Qt::Key_Delete);
    QTRY_COMPARE(records->model()->rowCount(), 3);
    QCOMPARE(selected(), QList<int>{2});
}

// The numbers are the program's language codes (0 English, 2 German, 1 Turkish); three more tests
// reuse this table.
void TestAccessibility::mnemonicsAreUnique_data()
{
    QTest::addColumn<int>("language"); // configuration code
    QTest::newRow("English") << 0;
    QTest::newRow("German") << 2;
    QTest::newRow("Turkish") << 1;
}

// Within one language, each Alt+letter must be used only once in the window, and once in each
// menu.
void TestAccessibility::mnemonicsAreUnique()
{
    QFETCH(int, language);
    const LanguageScope scope(language);
    QVERIFY(scope.isLoaded());
    openWindow();
    // Turns "&File" into the portable text of its Alt key; a text without a mnemonic gives an
    // empty string, which take skips.
    const auto key = [](const QString &text) {
        return QKeySequence::mnemonic(text).toString(QKeySequence::PortableText);
    };
    // Alt+letter in the window: the menus of the menu bar and the toolbar's buttons.
    QMap<QString, QString> window;
    // Fails on a repeated key with a message naming the key and both texts that claim it.
    const auto take = [&](QMap<QString, QString> &keys, const QString &text) {
        const QString k = key(text);
        if (k.isEmpty())
            return;
        QVERIFY2(!keys.contains(k), qPrintable(k + ": " + keys.value(k) + " and " + text));
        keys.insert(k, text);
    };
    // Menu titles and visible toolbar buttons share one map because Alt+letter reaches both from
    // the same window.
    for (QAction *menu : m_window->menuBar()->actions())
        take(window, menu->text());
    for (QAbstractButton *button :
         m_window->findChild<QWidget *>(QStringLiteral("centralWidget"))
             ->findChildren<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->isVisible())
            take(window, button->text());
    }
    // At least nine distinct keys, so a language whose texts lost their '&' marks cannot pass with
    // an empty map.
    QVERIFY(window.size() >= 9);
    // And the letters inside each menu.
    for (QAction *menu : m_window->menuBar()->actions()) {
        QMap<QString, QString> inMenu;
        // Text after a tab is the shortcut shown beside the entry, not part of its label, so only
        // the part before it is checked. Each menu has its own map, so letters may repeat across
        // menus.
        for (QAction *action : menu->menu()->actions())
            take(inMenu, action->text().section(QLatin1Char('\t'), 0, 0));
    }
    // The Trends entry is in the File menu with its key.
    auto *trends = m_window->findChild<QAction *>(QStringLiteral("actionTrends"));
    QVERIFY(trends);
    QCOMPARE(trends->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_T));
}

// init filled the store, so it is emptied again before the window opens. The trends button must
// then explain itself in one box and open no trends window.
void TestAccessibility::trendsOnAnEmptyStoreSaysWhy()
{
    clearStore();
    openWindow();
    DialogSeam::queueAnswer(QMessageBox::Ok);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("btnTrends")),
                      Qt::LeftButton);
    QCOMPARE(DialogSeam::requests().size(), 1);
    QCOMPARE(DialogSeam::requests().first().text,
             QStringLiteral("There are no records yet, so there are no trends to show. Download "
                            "the records of a monitor first (F5)."));
    QVERIFY(!m_window->findChild<TrendsWindow *>());
}

void TestAccessibility::shortcutListShowsBothColumnsWhole_data()
{
    mnemonicsAreUnique_data();
}

// Uses the program's style and each language, since both change text widths. needed is the sum of
// both columns' size hints.
void TestAccessibility::shortcutListShowsBothColumnsWhole()
{
    QFETCH(int, language);
    const LanguageScope scope(language);
    const ProgramStyleScope style;
    QVERIFY(style.isLoaded());
    ShortcutHelpDlg help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto *table = help.findChild<QTableView *>(QStringLiteral("tableShortcuts"));
    QVERIFY(table);
    const QAbstractItemView *view = table;
    const int needed = view->sizeHintForColumn(0) + view->sizeHintForColumn(1);
    // Roomy means the dialog is narrower than the available screen width less 16 pixels; on a
    // 1366-pixel screen that limit is 1350.
    const bool roomy =
        help.width() < QGuiApplication::primaryScreen()->availableGeometry().width() - 16;
    const bool scrolls = table->horizontalScrollBar()->isVisible();
    const int shown = table->viewport()->width();
    // Where the screen has room (1366 pixels have it), no text is cut and nothing scrolls
    // sideways; on a narrower screen the window is as wide as the screen allows.
    if (roomy) {
        QVERIFY2(shown >= needed, qPrintable(QStringLiteral("%1 < %2").arg(shown).arg(needed)));
        QVERIFY(!scrolls);
    } else {
        // Without room, the dialog must at least take the whole width the screen allows, down to
        // that 16-pixel margin.
        QVERIFY(help.width() >= QGuiApplication::primaryScreen()->availableGeometry().width() - 16);
    }
}

void TestAccessibility::settingsFieldsAreWhole_data()
{
    mnemonicsAreUnique_data();
}

// Every visible line edit and combo box of the settings must be at least as tall as its size hint,
// in each language with the program's style.
void TestAccessibility::settingsFieldsAreWhole()
{
    QFETCH(int, language);
    const LanguageScope scope(language);
    const ProgramStyleScope style;
    QVERIFY(style.isLoaded());
    SettingDlg settings;
    // The dialog lives on the stack here; deleting it when it closes would delete a stack object.
    settings.setAttribute(Qt::WA_DeleteOnClose, false);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    // Each field as tall as its text needs, the server's too.
    for (QWidget *field : settings.findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(field) && !qobject_cast<QComboBox *>(field))
            continue;
        if (!field->isVisible() || field->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(
            field->height() >= field->sizeHint().height(),
            qPrintable(
                field->objectName() +
                QStringLiteral(" %1 < %2").arg(field->height()).arg(field->sizeHint().height())));
    }
    // The language list shows its three entries whole.
    auto *languages = settings.findChild<QComboBox *>(QStringLiteral("comboBox"));
    // Three languages, the same three as the data rows.
    QCOMPARE(languages->count(), 3);
    languages->showPopup();
    QAbstractItemView *view = languages->view();
    QTRY_VERIFY(view->isVisible());
    // Each entry's rectangle must lie inside the popup's viewport, so none is clipped or needs
    // scrolling.
    for (int row = 0; row < 3; ++row) {
        const QRect item = view->visualRect(view->model()->index(row, 0));
        QVERIFY2(view->viewport()->rect().contains(item), qPrintable(QString::number(row)));
    }
    languages->hidePopup();
}

// Row 0 is the ECG record with voice = 1 (fixture index 2); row 1 is index 1, which has none.
void TestAccessibility::voiceNotesAreMarked()
{
    openWindow();
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 1, QString()));
    // Newest first: row 0 has a voice note, row 1 has none.
    auto *withNote = list()->indexWidget(list()->model()->index(0, 0));
    auto *without = list()->indexWidget(list()->model()->index(1, 0));
    QVERIFY(withNote && without);
    auto *mark = withNote->findChild<QLabel *>(QStringLiteral("labelVoiceMark"));
    QVERIFY(mark);
    QVERIFY(mark->isVisible());
    QVERIFY(!without->findChild<QLabel *>(QStringLiteral("labelVoiceMark"))->isVisible());
    // With the pointer over the item the voice button itself takes its place.
    act::hover(withNote);
    QVERIFY(!mark->isVisible());
    QVERIFY(withNote->findChild<QPushButton *>(QStringLiteral("btnVoice"))->isVisible());
}

// A single record's question names it by type and time: 10:20:00AM is timeOf(20), the one
// thermometer record. Several records are counted instead (3 ECG records, Ann's 5 Daily Checks).
void TestAccessibility::deleteQuestionsCountAndDefaultToNo_data()
{
    QTest::addColumn<int>("checkType");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("text");
    QTest::newRow("three ECG records") << 1 << QString() << "Move 3 selected records to the trash?";
    QTest::newRow("five Daily Checks of Ann") << 16 << "Ann"
                                              << "Move 5 selected records to the trash?";
    QTest::newRow("one thermometer record")
        << 4 << QString() << "Move the Thermometer record of 10:20:00AM Jun 1, 2016 to the trash?";
}

void TestAccessibility::deleteQuestionsCountAndDefaultToNo()
{
    QFETCH(int, checkType);
    QFETCH(QString, person);
    QFETCH(QString, text);
    openWindow();
    activate(m_window.get());
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, checkType,
                                            person.isEmpty() ? QString() : snVexa + person));
    MyListWidget *records = list();
    records->setFocus();
    const int before = DbOperator::instance()->countChecks(snVexa, checkType);
    // Ctrl+A selects every row, so the question covers the whole list: a count for many rows, the
    // record itself for one.
    QTest::keyClick(records, Qt::Key_A, Qt::ControlModifier);

    // The real box: a question whose default button is No; Return answers No.
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultText;
    // The callback gets the real modal box, notes its text, icon and default button, then presses
    // Return in it as a user would.
    act::ModalAnswer enter([&](QWidget *box) {
        auto *question = qobject_cast<QMessageBox *>(box);
        if (question) {
            shown = question->text();
            icon = question->icon();
            defaultText = question->defaultButton() ? question->defaultButton()->text() : QString();
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(records, Qt::Key_Delete);
    QTRY_VERIFY(enter.answered());
    QCOMPARE(shown, text);
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(defaultText, QStringLiteral("No"));
    // Posted events are flushed so a deletion, had Return chosen Yes, would already show in the
    // count.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(DbOperator::instance()->countChecks(snVexa, checkType), before);
}

// Deletes one of the two Pulse Oximeter records (check type 2), checks the notice and its Undo
// button, and restores the record with Ctrl+Z.
void TestAccessibility::undoDeleteFromTheKeyboard()
{
    // The program's English, with its singular forms.
    const LanguageScope english(0);
    QVERIFY(english.isLoaded());
    openWindow();
    activate(m_window.get());
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 2, QString()));
    MyListWidget *records = list();
    records->setFocus();
    records->setCurrentIndex(records->model()->index(0, 0));
    DialogSeam::queueAnswer(QMessageBox::Yes);
    QTest::keyClick(records, Qt::Key_Delete);
    // Two oximeter records minus one leave 1.
    QTRY_COMPARE(DbOperator::instance()->countChecks(snVexa, 2), 1);
    // The status bar says what went, with an Undo button that Tab reaches.
    auto *notice = m_window->findChild<QLabel *>(QStringLiteral("labelTrashNotice"));
    QVERIFY(notice && notice->isVisible());
    // The singular text needs the English translation, which is why the scope above loads it.
    QCOMPARE(notice->text(), QStringLiteral("1 Pulse Oximeter record moved to the trash."));
    auto *undo = m_window->findChild<QPushButton *>(QStringLiteral("btnUndoDelete"));
    QVERIFY(undo && undo->isVisible());
    QVERIFY(undo->focusPolicy() & Qt::TabFocus);

    // Ctrl+Z anywhere in the window brings it back.
    QTest::keyClick(records, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(DbOperator::instance()->countChecks(snVexa, 2), 2);
    QTRY_COMPARE(list()->model()->rowCount(), 2);
    QVERIFY(!notice->isVisible());
    // Nothing more to undo.
    QTest::keyClick(list(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(DbOperator::instance()->countChecks(snVexa, 2), 2);
}

// With an empty store, the record list's viewport shows the first-start hint, and its button opens
// the download window.
void TestAccessibility::firstStartShowsWhatToDo()
{
    clearStore();
    openWindow();
    auto *hint = list()->viewport()->findChild<FirstStartWidget *>();
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->findChild<QLabel *>(QStringLiteral("labelHint"))->text(),
             QStringLiteral("Connect a monitor with its USB cable, then choose Download."));
    auto *download = hint->findChild<QPushButton *>(QStringLiteral("btnFirstDownload"));
    QVERIFY(download && download->isVisible());
    QCOMPARE(download->text(), QStringLiteral("Download"));
    QVERIFY(act::pressButton(download));
    QVERIFY(m_window->syncDlg()->isVisible());
    m_window->syncDlg()->hide();

    // A monitor's records arrive: the hint gives way to the monitor.
    fillStore();
    m_window->onDownloadEnd(snVexa);
    QVERIFY(!list()->viewport()->findChild<FirstStartWidget *>());
    QCOMPARE(m_window->currentSn(), snVexa);
}

// Closing the window must keep which tree nodes are open, and a new window must open them again.
// init emptied the saved list, so only what this test expands counts.
void TestAccessibility::expandedTreeNodesKeptAcrossRuns()
{
    openWindow();
    auto *tree = m_window->findChild<QTreeView *>(QStringLiteral("treeView"));
    const QModelIndex device = treeNode(m_window.get(), snVexa, -1, QString());
    // Check type 16 with an empty user id is the Daily Check node itself, not one of its person
    // nodes.
    const QModelIndex daily = treeNode(m_window.get(), snVexa, 16, QString());
    tree->collapseAll();
    tree->expand(device);
    tree->expand(daily);
    m_window->close();
    m_window.reset();

    openWindow();
    tree = m_window->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(tree->isExpanded(treeNode(m_window.get(), snVexa, -1, QString())));
    QVERIFY(tree->isExpanded(treeNode(m_window.get(), snVexa, 16, QString())));
    // Only the nodes expanded above come back; CD0002's device node stays collapsed.
    QVERIFY(!tree->isExpanded(treeNode(m_window.get(), snCardilo, -1, QString())));
}

// Worked numbers: cursor 1 starts at sample 250, Right gives 251, and Shift+Left moves 25 back to
// 226, which is 226 / 250 = 0.904 s.
void TestAccessibility::analysisCursorsMoveWithKeys()
{
    QVector<qint16> samples(250 * 10, 0);
    EcgAnalyseDlg dlg;
    dlg.setData(72, samples.constData(), samples.size());
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    EcgRulerView *view = dlg.waveView();
    QVERIFY(view->focusPolicy() & Qt::TabFocus);
    // Cursor 1 is active at 1.0 s (sample 250): one sample per Right, 25 with Shift.
    QCOMPARE(dlg.activeCursor(), 1);
    QCOMPARE(view->cursorIndex(1), 250);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(view->cursorIndex(1), 251);
    QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(view->cursorIndex(1), 226);
    QCOMPARE(dlg.cursorTime(1), 226 / 250.0);
    // Space switches to the other cursor, which then moves alone.
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(dlg.activeCursor(), 0);
    QTest::keyClick(view, Qt::Key_Left);
    // One Left takes cursor 0 from 100 to 99, and cursor 1 stays at 226.
    QCOMPARE(view->cursorIndex(0), 99);
    QCOMPARE(view->cursorIndex(1), 226);
    // The first sample is as far as it goes.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
    // Ten Shift+Left presses ask for 250 samples back from 99; the cursor stops at sample 0.
    QCOMPARE(view->cursorIndex(0), 0);
}

// Forty-six minutes is three full pages of 15 minutes and one minute more, so four pages. PageDown
// on the last page stays there; Home and End jump to the first and last page.
void TestAccessibility::recordingPagesTurnWithKeys()
{
    // 46 minutes: four pages of 15 minutes.
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(46);
    HolterReport report;
    QVERIFY(report.parse(b.bytes()));
    ViewAllEcgDlg view;
    view.setRecording(&report);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    activate(&view);
    QCOMPARE(view.pageCount(), 4);
    QCOMPARE(view.currentPage(), 1);
    // The keys act where the page has the focus.
    auto *target = view.findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(target);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_PageDown);
    QCOMPARE(view.currentPage(), 2);
    QTest::keyClick(target, Qt::Key_End);
    QCOMPARE(view.currentPage(), 4);
    QTest::keyClick(target, Qt::Key_PageDown);
    QCOMPARE(view.currentPage(), 4);
    QTest::keyClick(target, Qt::Key_PageUp);
    QCOMPARE(view.currentPage(), 3);
    QTest::keyClick(target, Qt::Key_Home);
    QCOMPARE(view.currentPage(), 1);
}

// Skipped unless VEXA_SCREENSHOT_DIR names a directory. Each picture is saved there under a fixed
// file name.
void TestAccessibility::screenshots()
{
    const QString dir = qEnvironmentVariable("VEXA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("pictures only on request (VEXA_SCREENSHOT_DIR)");
    // The test style sheet is applied when it can be read; otherwise the pictures show no style
    // sheet.
    qApp->setStyleSheet(QString());
    QFile qss(QStringLiteral(":/res/qss/qsstest.qss"));
    if (qss.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
    // Pending events run first so that layout and painting are done before the window is grabbed.
    const auto save = [&dir](QWidget *w, const char *name) {
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(dir + QLatin1Char('/') + QLatin1String(name)));
    };

    // init filled the store, so it is emptied first for the first-start picture, then filled again
    // for the main window.
    clearStore();
    openWindow();
    save(m_window.get(), "first-start.png");
    m_window.reset();

    fillStore();
    writeHolter();
    // The 15-point font is only for this picture; the old font is restored so the Turkish summary
    // uses the normal one.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSize(15);
    QApplication::setFont(large);
    openWindow();
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 16, snVexa + "Ann"));
    save(m_window.get(), "main-window-15pt.png");
    m_window.reset();
    QApplication::setFont(before);

    // Turkish stays loaded until the function returns, through the summary's show and grab.
    const LanguageScope turkish(1);
    SummaryDlg summary;
    summary.setRecording(person(snVexa, QStringLiteral("Ann")), snVexa, HolterTime);
    summary.show();
    QVERIFY(QTest::qWaitForWindowExposed(&summary));
    save(&summary, "holter-summary-turkish.png");
}

void TestAccessibility::languageScreenshots_data()
{
    mnemonicsAreUnique_data();
}

// The windows a new user meets, at the size a 1366 x 768 screen gives them, in each language
// and with the program's style sheet.
void TestAccessibility::languageScreenshots()
{
    const QString dir = qEnvironmentVariable("VEXA_SCREENSHOT_DIR");
    if (dir.isEmpty())
        QSKIP("pictures only on request (VEXA_SCREENSHOT_DIR)");
    QFETCH(int, language);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).toLower();
    const LanguageScope scope(language);
    const ProgramStyleScope style;
    QVERIFY(style.isLoaded());
    const auto save = [&](QWidget *w, const QString &name) {
        QCoreApplication::processEvents();
        QVERIFY(w->grab().save(dir + QLatin1Char('/') + name + QLatin1Char('-') + tag +
                               QStringLiteral(".png")));
    };
    // The room a 1366 × 768 screen leaves a window: 1350 × 720 after the margins taken off here.
    const QSize room(1366 - 16, 768 - 48);

    openWindow();
    m_window->resize(room);
    selectTreeNode(m_window.get(), treeNode(m_window.get(), snVexa, 16, snVexa + "Ann"));
    save(m_window.get(), QStringLiteral("main"));

    // A stack object again, so WA_DeleteOnClose is turned off before close() is called.
    TrendsWindow trends(snVexa, snVexa + "Ann", m_window.get());
    trends.setAttribute(Qt::WA_DeleteOnClose, false);
    trends.resize(room);
    trends.show();
    QVERIFY(QTest::qWaitForWindowExposed(&trends));
    save(&trends, QStringLiteral("trends"));
    trends.close();

    ShortcutHelpDlg help(m_window.get());
    help.setAttribute(Qt::WA_DeleteOnClose, false);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    save(&help, QStringLiteral("f1-list"));
    help.close();

    SettingDlg settings(m_window.get());
    settings.setAttribute(Qt::WA_DeleteOnClose, false);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    save(&settings, QStringLiteral("settings"));
    // The language list open, as the user chooses.
    auto *languages = settings.findChild<QComboBox *>(QStringLiteral("comboBox"));
    languages->showPopup();
    QCoreApplication::processEvents();
    // The list of an open combo box is shown in a popup window of its own, so that window is the
    // one grabbed.
    if (QWidget *popup = languages->view()->window())
        save(popup, QStringLiteral("language-list"));
    languages->hidePopup();
    settings.close();

    // A save-failure message with a long path and a system error, to show how such a box wraps in
    // each language.
    MyMessageBox box(m_window.get(), QMessageBox::Warning, QStringLiteral("Message"),
                     SaveMessage::failedText(QStringLiteral("/home/ann/Documents/trends.pdf"),
                                             QStringLiteral("No space left on device")),
                     QMessageBox::Ok);
    box.setAttribute(Qt::WA_DeleteOnClose, false);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    save(&box, QStringLiteral("message"));
    box.close();
}

// Creates the application object and runs the private slots in the order they are declared, each
// test once per row of its _data table.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
