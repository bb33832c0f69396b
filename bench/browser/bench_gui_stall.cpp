// How long the window stops answering, offscreen. A 10 ms timer in the GUI thread records the
// longest gap between two of its ticks while the main window runs, one after another:
//   - the download and import of a demo monitor (two weeks of records, a 3-hour Holter
//     recording) from the synchronisation dialog,
//   - the bulk delete of 5,000 selected records,
//   - Save as PDF of three 3-hour Holter recordings,
//   - Export EDF+ of the same three recordings.
// Each longest gap is printed against the timer's own longest gap while the window is idle.
//
//   QT_QPA_PLATFORM=offscreen ./bench_gui_stall

#include "base/ConfigHelper.h"
#include "device/DeviceManager.h"
#include "device/HidBackend.h"
#include "device/widgets/SyncDlg.h"
#include "records/CheckRecords.h"
#include "records/DeviceFileBlock.h"
#include "sim/SimulatedBackend.h"
#include "store/DbOperator.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/MainWindow.h"
#include "ui/MyListWidget.h"
#include "ui/TreeModelHelper.h"
#include "ui/TreeViewST.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

namespace {

// The longest gap between the ticks of a 10 ms timer of the GUI thread.
class StallMeter
{
public:
    // Each tick measures the time since the previous tick and keeps the largest. If the GUI thread
    // blocks for 300 ms, the next tick sees a gap of about 300 ms; an idle thread gives about 10
    // ms.
    StallMeter()
    {
        m_timer.setInterval(10);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double gap = m_clock.nsecsElapsed() / 1e6;
            m_clock.restart();
            m_longest = std::max(m_longest, gap);
        });
    }
    // Resets the maximum and the clock, so each phase gets its own figure; call it before every
    // phase.
    void start()
    {
        m_longest = 0;
        m_clock.start();
        m_timer.start();
    }
    // Stops the ticks and returns milliseconds.
    double stop()
    {
        m_timer.stop();
        // The time since the last tick counts too: work that ends the phase is a stall.
        return std::max(m_longest, m_clock.nsecsElapsed() / 1e6);
    }

private:
    QTimer m_timer;
    // Time since the last tick, or since start when no tick has come yet.
    QElapsedTimer m_clock;
    // Largest gap seen since start, in milliseconds.
    double m_longest = 0;
};

// Spins the event loop for ms milliseconds, so timers, the meter's among them, and posted work
// keep running.
void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Checks done after each batch of events, waiting at most 5 ms for new ones, so the meter goes on
// ticking while it waits. It never returns if done stays false.
void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Runs the generator with dir as its first argument. Returns false with the generator's stderr
// printed if it cannot finish or exits nonzero.
bool generate(const QString &dir, const QStringList &args)
{
    QProcess gen;
    gen.start(QStringLiteral(VEXA_MONITOR_GEN), QStringList{dir} + args);
    if (!gen.waitForFinished(-1) || gen.exitCode() != 0) {
        std::fprintf(stderr, "vexa-monitor-gen failed: %s\n",
                     gen.readAllStandardError().constData());
        return false;
    }
    return true;
}

// The userid comes from sn, so each device has its own person. insertDevice and the fill functions
// build the same value, which ties the records to that person.
CheckUser personOf(const QString &sn)
{
    CheckUser user;
    user.setUserid(sn + QStringLiteral("Ann"));
    user.setName(QStringLiteral("Ann"));
    user.setIsEmpty(false);
    return user;
}

// Registers the device and its one person, and creates the device folder under the data directory
// where record files are placed.
void insertDevice(const QString &sn)
{
    DeviceFileBlock block;
    block.hwMajor = 3;
    block.setSerialNumber(sn.toLatin1());
    DbOperator::instance()->insertDevice(block);
    DbOperator::instance()->insertUsers(sn, {personOf(sn)});
    QDir().mkpath(ConfigHelper::instance()->dataDir() + QLatin1Char('/') + sn);
}

// A device with `count` daily checks of one person.
void fillDaily(const QString &sn, int count)
{
    insertDevice(sn);
    QVector<DailyRecord> records;
    // The records are one hour apart, so no two share a time, and 5,000 of them span about 208
    // days.
    for (int i = 0; i < count; ++i) {
        DailyRecord r;
        r.recordTime = RecordTime::fromDateTime(
            QDateTime(QDate(2012, 1, 1), QTime(8, 0, 0)).addSecs(qint64(i) * 3600));
        r.HR = 70;
        r.SpO2 = 97;
        r.PI = 40;
        records.append(r);
    }
    DbOperator *db = DbOperator::instance();
    db->beginTransaction();
    db->insertDaily(sn, personOf(sn).userid(), records);
    db->commitTransaction();
}

// A device with three Holter recordings, each a copy of wave.
bool fillHolter(const QString &sn, const QString &wave)
{
    insertDevice(sn);
    // Each recording is a file named by its checktime plus a row of 3 × 3600 = 10,800 s.
    // QFile::copy does not overwrite, so an existing file also makes this fail.
    for (const char *checktime : {"20200301220000", "20200302220000", "20200303220000"}) {
        if (!QFile::copy(wave, ConfigHelper::instance()->dataDir() + QLatin1Char('/') + sn +
                                   QLatin1Char('/') + QLatin1String(checktime)))
            return false;
        if (!DbOperator::instance()->insertHolter(sn, personOf(sn), QLatin1String(checktime),
                                                  3 * 3600))
            return false;
    }
    return true;
}

// The person node of sn under its check-type node of checkType.
QModelIndex personNode(MainWindow &window, const QString &sn, int checkType)
{
    // Finds every node carrying sn at any depth (-1 means no limit on hits). It returns the first
    // child of the kind node with the wanted check type, or an invalid index if there is none.
    QStandardItemModel *model = window.treeModel();
    const QModelIndexList found = model->match(model->index(0, 0), TreeModelHelper::SnRole, sn, -1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &index : found) {
        if (index.data(TreeModelHelper::KindRole).toInt() == TreeModelHelper::PersonKindNode &&
            index.data(TreeModelHelper::CheckTypeRole).toInt() == checkType)
            return model->index(0, 0, index);
    }
    return QModelIndex();
}

// Shows the records of sn and checkType and selects every one of them.
MyListWidget *selectAll(MainWindow &window, const QString &sn, int checkType)
{
    // Changing the tree node starts the list loading. Waiting for it to finish makes selectAll
    // take every record, not only those read so far.
    auto *tree = window.findChild<TreeViewST *>(QStringLiteral("treeView"));
    auto *list = window.findChild<MyListWidget *>(QStringLiteral("listWidget"));
    tree->setCurrentIndex(personNode(window, sn, checkType));
    CheckListModel *model = window.controller()->model();
    waitUntil([model] { return !model->isLoading(); });
    list->setFocus();
    list->selectAll();
    QApplication::processEvents();
    return list;
}

void click(MainWindow &window, const char *button)
{
    window.findChild<QPushButton *>(QLatin1String(button))->click();
}

} // namespace

int main(int argc, char *argv[])
{
    // Keeps a platform already chosen in the environment and defaults to offscreen; it must be set
    // before QApplication is built.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    vexa::initUiResources();

    QTemporaryDir root;
    const QString image = root.filePath(QStringLiteral("demo"));
    const QString out = root.filePath(QStringLiteral("out"));
    const QString data = root.filePath(QStringLiteral("data"));
    QDir().mkpath(out);
    QDir().mkpath(data);
    std::printf("writing the demo monitor image...\n");
    std::fflush(stdout);
    // 14 days of 6 records, plus a 180-minute Holter recording whose wave file is reused below.
    if (!generate(image, {"--model", "3", "--sn", "DEMO3PLUS", "--days", "14", "--records-per-day",
                          "6", "--holter-minutes", "180", "--seed", "3"}))
        return 1;

    ConfigHelper::instance()->setDataDirOverride(data);
    DbOperator::instance()->openDatabase();
    // Both devices are stored before the window is built.
    fillDaily(QStringLiteral("DEL5000"), 5000);
    if (!fillHolter(QStringLiteral("HOLTER3"), image + QStringLiteral("/waveFile"))) {
        std::fprintf(stderr, "could not store the Holter recordings\n");
        return 1;
    }
    // The simulated monitor is made the default backend before the window is constructed.
    auto backend = std::make_shared<SimulatedBackend>();
    backend->attach(image);
    HidBackend::setDefault(backend);

    MainWindow window;
    window.resize(1300, 845);
    window.show();
    // Half a second lets startup work finish, so it stays out of the idle baseline.
    runFor(500);
    StallMeter meter;

    meter.start();
    runFor(1000);
    const double idle = meter.stop();

    // Download and import.
    auto *dlg = qobject_cast<SyncDlg *>(window.syncDlg());
    // The device scan and the wait for an enabled download button stay outside the measured phase.
    dlg->manager()->requestRefresh();
    waitUntil([dlg] {
        return dlg->findChild<QPushButton *>(QStringLiteral("btnDownload")) &&
               dlg->findChild<QPushButton *>(QStringLiteral("btnDownload"))->isEnabled() &&
               dlg->manager()->devices().size() == 1;
    });
    meter.start();
    dlg->findChild<QPushButton *>(QStringLiteral("btnDownload"))->click();
    // After the download ends, 50 ms more run. Work posted at its end is still measured, and
    // stop() counts the time since the last tick.
    waitUntil([dlg] { return !dlg->isDownloading(); });
    runFor(50);
    const double download = meter.stop();
    dlg->hide();

    // Bulk delete.
    MyListWidget *list = selectAll(window, QStringLiteral("DEL5000"), 16);
    // Printed at the end as the number of records deleted.
    const int selected = window.controller()->selectedRows().size();
    // Queued so the delete confirmation is answered with Yes without a visible dialog.
    DialogSeam::queueAnswer(QMessageBox::Yes);
    meter.start();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(list, &key);
    waitUntil([&] { return window.controller()->model()->recordCount() == 0; });
    runFor(50);
    const double remove = meter.stop();
    DialogSeam::clear();

    // Holter batch PDF, then EDF+.
    selectAll(window, QStringLiteral("HOLTER3"), 512);
    const int recordings = window.controller()->selectedRows().size();
    // Supplies the output folder for the file dialog and Ok for the message shown afterwards. The
    // text of the second request is kept below; value() gives an empty text if there are fewer
    // than two requests.
    DialogSeam::queueFileName(out);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    meter.start();
    click(window, "btnPDF");
    // The phase ends 50 ms after click() returns, so any blocking inside the click counts toward
    // the gap.
    runFor(50);
    const double pdf = meter.stop();
    const QString pdfMessage = DialogSeam::requests().value(1).text;
    DialogSeam::clear();

    DialogSeam::queueFileName(out);
    DialogSeam::queueAnswer(QMessageBox::Ok);
    meter.start();
    click(window, "btnEdf");
    runFor(50);
    const double edf = meter.stop();
    const QString edfMessage = DialogSeam::requests().value(1).text;
    DialogSeam::clear();

    std::printf("records deleted: %d; recordings written: %d (\"%s\" / \"%s\")\n", selected,
                recordings, qPrintable(pdfMessage.simplified()),
                qPrintable(edfMessage.simplified()));
    std::printf("longest gap of a 10 ms timer, idle (baseline): %.1f ms\n", idle);
    const struct
    {
        const char *what;
        double ms;
    } rows[] = {{"download and import of the demo monitor", download},
                {"bulk delete of 5,000 records", remove},
                {"Save as PDF, three 3-hour Holter recordings", pdf},
                {"Export EDF+, three 3-hour Holter recordings", edf}};
    // Each gap is also printed as a multiple of the idle gap; 50 ms against an idle 10 ms prints
    // 5.0 x.
    for (const auto &row : rows) {
        std::printf("%-45s longest gap %7.1f ms, %6.1f x idle (goal at most 50 ms)\n", row.what,
                    row.ms, row.ms / idle);
    }
    // Clears the default backend before the window and the backend are destroyed.
    HidBackend::setDefault(nullptr);
    return 0;
}
