// Record list benchmark, offscreen. Two devices hold 200 and 200,000 Daily Check records.
// For each: the time from selecting the tree node to the list painted (the newest records on
// screen; the rest is read from the event loop afterwards and timed separately), the time
// of one wheel step of the list (scroll and paint) once every record is read, and the
// resident memory the list holds then. The 200-record device is the baseline: the figures of the
// 200,000-record device are printed as ratios against it, memory as bytes per extra record.
//
//
// Bulk delete: 5,000 selected Daily Check records deleted with the Delete key (store rows, files,
// tree counts and list), against the same deletes as one transaction of the raw sqlite3 C API
// (the four statements per record the store runs) on a second device holding the same records.
//
//   QT_QPA_PLATFORM=offscreen ./bench_browser [repetitions]

#include "base/ConfigHelper.h"
#include "records/CheckRecords.h"
#include "records/WaveHeaders.h"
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
#include <QFile>
#include <QKeyEvent>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

RecordTime timeOf(int index)
{
    return RecordTime::fromDateTime(
        QDateTime(QDate(2010, 1, 1), QTime(8, 0, 0)).addSecs(qint64(index) * 3600));
}

QByteArray waveFile()
{
    EcgWaveHeader h;
    h.hr = 72;
    h.qrs = 90;
    h.qt = 380;
    h.qtc = 410;
    h.dataLength = 5000;
    QByteArray bytes(reinterpret_cast<const char *>(&h), sizeof(h));
    bytes.append(QByteArray(5000, '\x01'));
    return bytes;
}

// A device with `count` daily checks of one person. Wave files for the rows the benchmark
// shows: the newest 100 and 100 around the middle (newest first in the list).
void fillDevice(const QString &sn, int count)
{
    DbOperator *db = DbOperator::instance();
    DeviceFileBlock block;
    block.hwMajor = 3;
    block.setSerialNumber(sn.toLatin1());
    db->insertDevice(block);
    CheckUser user;
    user.setUserid(sn + QStringLiteral("Ann"));
    user.setName(QStringLiteral("Ann"));
    user.setIsEmpty(false);
    db->insertUsers(sn, {user});
    QVector<DailyRecord> records;
    records.reserve(count);
    const QByteArray wave = waveFile();
    QDir().mkpath(ConfigHelper::instance()->dataDir() + QLatin1Char('/') + sn);
    for (int i = 0; i < count; ++i) {
        DailyRecord r;
        r.recordTime = timeOf(i);
        r.HR = 70;
        r.SpO2 = 97;
        r.PI = 40;
        r.voice = 1;
        records.append(r);
        const int fromNewest = count - 1 - i;
        if (fromNewest < 100 || qAbs(fromNewest - count / 2) < 100) {
            QFile f(ConfigHelper::instance()->dataDir() + QLatin1Char('/') + sn + QLatin1Char('/') +
                    r.recordTime.toText());
            if (f.open(QIODevice::WriteOnly))
                f.write(wave);
        }
    }
    db->beginTransaction();
    db->insertDaily(sn, user.userid(), records);
    db->commitTransaction();
}

QModelIndex nodeOf(QStandardItemModel *model, const QString &sn, int kind)
{
    const QModelIndexList found = model->match(model->index(0, 0), TreeModelHelper::SnRole, sn, -1,
                                               Qt::MatchExactly | Qt::MatchRecursive);
    for (const QModelIndex &index : found) {
        if (index.data(TreeModelHelper::KindRole).toInt() == kind &&
            (kind == TreeModelHelper::DeviceNode ||
             index.data(TreeModelHelper::CheckTypeRole).toInt() == 16))
            return index;
    }
    return QModelIndex();
}

struct Figures
{
    double showMs = 0;
    double allReadMs = 0;
    double scrollMs = 0;
    qint64 resident = 0;
};

Figures measure(MainWindow &window, const QString &sn, int count, int repetitions)
{
    auto *tree = window.findChild<TreeViewST *>(QStringLiteral("treeView"));
    auto *list = window.findChild<MyListWidget *>(QStringLiteral("listWidget"));
    const QModelIndex device = nodeOf(window.treeModel(), sn, TreeModelHelper::DeviceNode);
    const QModelIndex daily = nodeOf(window.treeModel(), sn, TreeModelHelper::PersonKindNode);
    Figures f;

    CheckListModel *model = window.controller()->model();
    QVector<double> show;
    QVector<double> allRead;
    for (int i = 0; i < repetitions; ++i) {
        tree->setCurrentIndex(device);
        QApplication::processEvents();
        malloc_trim(0);
        QElapsedTimer timer;
        timer.start();
        tree->setCurrentIndex(daily);
        // Posted events only: the list's layout and paint, not the background reading.
        QApplication::sendPostedEvents();
        list->viewport()->repaint();
        show.append(timer.nsecsElapsed() / 1e6);
        while (model->isLoading())
            QApplication::processEvents();
        allRead.append(timer.nsecsElapsed() / 1e6);
    }
    f.showMs = median(show);
    f.allReadMs = median(allRead);
    if (list->model()->rowCount() != count)
        std::fprintf(stderr, "unexpected row count %d\n", list->model()->rowCount());
    malloc_trim(0);
    f.resident = residentBytes();

    // Wheel steps down from the middle of the list.
    list->scrollTo(list->model()->index(count / 2, 0), QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    QVector<double> scroll;
    const QPointF at(list->viewport()->width() / 2.0, list->viewport()->height() / 2.0);
    for (int i = 0; i < repetitions * 4; ++i) {
        QWheelEvent wheel(at, list->viewport()->mapToGlobal(at.toPoint()), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(list->viewport(), &wheel);
        QApplication::processEvents();
        list->viewport()->repaint();
        scroll.append(timer.nsecsElapsed() / 1e6);
    }
    f.scrollMs = median(scroll);
    return f;
}

// The flowids of a device's daily checks, as fillDevice() wrote them.
QStringList flowidsOf(const QString &sn, int count)
{
    QStringList flowids;
    for (int i = 0; i < count; ++i)
        flowids << timeOf(i).toText() + sn;
    return flowids;
}

// Deletes the daily checks of sn with the raw C API, in one transaction. Milliseconds.
double rawDelete(const QString &sn, int count)
{
    sqlite3 *db = nullptr;
    const QByteArray path = DbOperator::instance()->databasePath().toUtf8();
    if (sqlite3_open(path.constData(), &db) != SQLITE_OK)
        qFatal("open: %s", sqlite3_errmsg(db));
    sqlite3_busy_timeout(db, 10000);
    const char *statements[] = {
        "delete from tb_dailycheck where flowid = ?", "delete from tb_check where flowid = ?",
        "delete from tb_devCheck where flowid = ?", "delete from tb_reportuser where flowid = ?"};
    QVector<sqlite3_stmt *> prepared;
    for (const char *sql : statements) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
            qFatal("prepare: %s", sqlite3_errmsg(db));
        prepared.append(statement);
    }
    const QStringList flowids = flowidsOf(sn, count);
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(db, "begin immediate", nullptr, nullptr, nullptr);
    for (const QString &flowid : flowids) {
        const QByteArray key = flowid.toUtf8();
        for (sqlite3_stmt *statement : qAsConst(prepared)) {
            sqlite3_bind_text(statement, 1, key.constData(), key.size(), SQLITE_TRANSIENT);
            if (sqlite3_step(statement) != SQLITE_DONE)
                qFatal("delete: %s", sqlite3_errmsg(db));
            sqlite3_reset(statement);
        }
    }
    if (sqlite3_exec(db, "commit", nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("commit: %s", sqlite3_errmsg(db));
    const double ms = timer.nsecsElapsed() / 1e6;
    for (sqlite3_stmt *statement : qAsConst(prepared))
        sqlite3_finalize(statement);
    sqlite3_close(db);
    return ms;
}

// Selects every daily check of sn in the window and deletes them with the Delete key,
// answering the question; until the tree shows the new count. Milliseconds.
double browserDelete(MainWindow &window, const QString &sn, int count)
{
    auto *tree = window.findChild<TreeViewST *>(QStringLiteral("treeView"));
    auto *list = window.findChild<MyListWidget *>(QStringLiteral("listWidget"));
    const QModelIndex daily = nodeOf(window.treeModel(), sn, TreeModelHelper::PersonKindNode);
    const QModelIndex person = window.treeModel()->index(0, 0, daily);
    tree->setCurrentIndex(person);
    CheckListModel *model = window.controller()->model();
    while (model->isLoading())
        QApplication::processEvents();
    if (model->recordCount() != count)
        std::fprintf(stderr, "unexpected row count %d\n", model->recordCount());
    list->setFocus();
    list->selectAll();
    QApplication::processEvents();

    DialogSeam::queueAnswer(QMessageBox::Yes);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QElapsedTimer timer;
    timer.start();
    QApplication::sendEvent(list, &key);
    while (!person.data().toString().endsWith(QStringLiteral("(0)")))
        QApplication::processEvents();
    const double ms = timer.nsecsElapsed() / 1e6;
    if (DialogSeam::requests().size() != 1)
        std::fprintf(stderr, "unexpected messages: %d\n", int(DialogSeam::requests().size()));
    DialogSeam::clear();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    vexa::initUiResources();
    const int repetitions = argc > 1 ? std::max(3, atoi(argv[1])) : 9;

    QTemporaryDir dir;
    ConfigHelper::instance()->setDataDirOverride(dir.path());
    DbOperator::instance()->openDatabase();
    const int small = 200;
    const int large = 200000;
    fillDevice(QStringLiteral("BASE200"), small);
    fillDevice(QStringLiteral("LARGE20K"), large);

    MainWindow window;
    window.resize(1300, 845);
    window.show();
    QApplication::processEvents();

    // Warm-up: style sheets, fonts, pixmaps.
    measure(window, QStringLiteral("BASE200"), small, 2);

    const Figures base = measure(window, QStringLiteral("BASE200"), small, repetitions);
    const Figures big = measure(window, QStringLiteral("LARGE20K"), large, repetitions);
    const Figures base2 = measure(window, QStringLiteral("BASE200"), small, repetitions);
    const qint64 baseResident = std::min(base.resident, base2.resident);

    std::printf("records            show [ms]   scroll step [ms]   all records read [ms]\n");
    std::printf("%6d (baseline)   %8.2f   %8.3f           %8.2f\n", small, base.showMs,
                base.scrollMs, base.allReadMs);
    std::printf("%6d             %8.2f   %8.3f           %8.2f\n", large, big.showMs, big.scrollMs,
                big.allReadMs);
    std::printf("ratio %d / %d: show %.2f, scroll step %.2f (goal: at most 1.5 each)\n", large,
                small, big.showMs / base.showMs, big.scrollMs / base.scrollMs);
    const double perRecord = double(big.resident - baseResident) / double(large - small);
    std::printf("memory per record: %.0f bytes (%.2f KB; goal: at most 1 KB)\n", perRecord,
                perRecord / 1024.0);

    // Bulk delete, against the raw SQL deletes of the same records.
    const int deleted = 5000;
    QVector<double> browserMs;
    QVector<double> rawMs;
    for (int i = 0; i < std::max(3, repetitions / 3); ++i) {
        const QString appSn = QStringLiteral("DEL%1").arg(i);
        const QString rawSn = QStringLiteral("RAW%1").arg(i);
        fillDevice(appSn, deleted);
        fillDevice(rawSn, deleted);
        window.onDownloadEnd(appSn);
        QApplication::processEvents();
        rawMs.append(rawDelete(rawSn, deleted));
        browserMs.append(browserDelete(window, appSn, deleted));
    }
    std::printf("delete %d selected records: browser %.0f ms, raw SQL %.1f ms, ratio %.1f "
                "(goal: a few seconds)\n",
                deleted, median(browserMs), median(rawMs), median(browserMs) / median(rawMs));
    return 0;
}
