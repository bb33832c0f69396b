// Trends window benchmark, offscreen. One person with ten years of four blood-pressure
// readings and four daily checks a day (14,608 readings of systolic, diastolic and pulse rate,
// and of SpO2). Measured, as medians:
//   baseline: a plain SQL read of the same rows (time, pressures, pulse, SpO2) through the
//             store's connection;
//   open:     the Trends window opened on "All", shown and painted;
//   repaint:  one more paint of the whole window.
// Printed as ratios against the baseline (goal: open at most 3). For comparison, the same
// plain read that also turns each row's time text into a date-time is printed too.
//
//   QT_QPA_PLATFORM=offscreen ./bench_trends [repetitions]

#include "../support/BenchTools.h"

#include "base/ConfigHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "store/DbOperator.h"
#include "trends/widgets/TrendsWindow.h"
#include "ui/common/UiResources.h"

#include <QApplication>
#include <QPixmap>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const QString Sn = QStringLiteral("BENCH10Y");
const QString Person = QStringLiteral("BENCH10YPat");

bool fillStore()
{
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(Sn.toLatin1());
    CheckUser user;
    user.setUserid(Person);
    user.setName(QStringLiteral("Pat"));
    user.setIsEmpty(false);
    if (!store->insertDevice(device) || !store->insertUsers(Sn, {user}))
        return false;
    QVector<NibpRecord> pressures;
    QVector<DailyRecord> checks;
    const QDate first(2016, 1, 1);
    for (int day = 0; day < 3652; ++day) {
        for (const int hour : {7, 12, 18, 22}) {
            const QDateTime t(first.addDays(day), QTime(hour, 0));
            NibpRecord r;
            r.recordTime = RecordTime::fromDateTime(t);
            r.sys = qint16(115 + (day * 7 + hour * 3) % 40);
            r.dia = qint8(70 + (day * 5 + hour) % 25);
            r.pr = qint8(58 + (day * 3 + hour * 2) % 40);
            pressures.append(r);
            DailyRecord d;
            d.recordTime = RecordTime::fromDateTime(t.addSecs(300));
            d.SpO2 = qint8(92 + (day + hour) % 8);
            checks.append(d);
        }
    }
    return store->beginTransaction() && store->insertNibp(Sn, Person, pressures) &&
           store->insertDaily(Sn, Person, checks) && store->commitTransaction();
}

double time(const QString &text, bool parse)
{
    if (!parse)
        return text.size();
    return QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmmss")).toMSecsSinceEpoch() *
           1e-12;
}

// The same rows as plain SQL: every value the window shows, read and summed; with
// parseTimes the time texts are made date-times as well.
double plainRead(bool parseTimes)
{
    double sum = 0;
    QSqlQuery q(DbOperator::instance()->connection());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "select B.checktime, B.sys, B.dia, B.pr from tb_check as A, tb_nibp as B, tb_devCheck "
        "as C where C.sn = ? and C.checkType = 128 and A.flowid = B.flowid and B.flowid = "
        "C.flowid and A.userid = ? order by B.checktime"));
    q.addBindValue(Sn);
    q.addBindValue(Person);
    q.exec();
    while (q.next()) {
        sum += time(q.value(0).toString(), parseTimes);
        sum += q.value(1).toInt() + q.value(2).toInt() + q.value(3).toInt();
    }
    q.prepare(QStringLiteral(
        "select B.checktime, B.SpO2 from tb_check as A, tb_dailycheck as B, tb_devCheck as C "
        "where C.sn = ? and C.checkType = 16 and A.flowid = B.flowid and B.flowid = C.flowid "
        "and A.userid = ? order by B.checktime"));
    q.addBindValue(Sn);
    q.addBindValue(Person);
    q.exec();
    while (q.next()) {
        sum += time(q.value(0).toString(), parseTimes);
        sum += q.value(1).toInt();
    }
    return sum;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    vexa::initUiResources();
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    ConfigHelper::instance()->setDataDirOverride(dir.path());
    if (!DbOperator::instance()->openDatabase() || !fillStore()) {
        std::fprintf(stderr, "cannot fill the store\n");
        return 1;
    }

    std::vector<double> baseline, parsed, open, repaint;
    int charts = 0;
    for (int i = 0; i < repetitions; ++i) {
        volatile double sink = 0;
        baseline.push_back(bench::timeMs([&] { sink = plainRead(false); }));
        parsed.push_back(bench::timeMs([&] { sink = plainRead(true); }));
        TrendsWindow *window = nullptr;
        open.push_back(bench::timeMs([&] {
            window = new TrendsWindow(Sn, Person, nullptr, TrendsWindow::All);
            window->resize(1366, 768);
            window->show();
            QApplication::processEvents();
            window->grab();
        }));
        repaint.push_back(bench::timeMs([&] { window->grab(); }));
        charts = window->charts().size();
        // A picture of the ten years, to look at.
        const QString shots = qEnvironmentVariable("VEXA_SCREENSHOT_DIR");
        if (!shots.isEmpty() && i == repetitions - 1)
            window->grab().save(shots + QStringLiteral("/trends-ten-years.png"));
        delete window;
    }
    const double base = bench::median(baseline);
    std::printf("readings per quantity: 14608, charts: %d, repetitions: %d\n", charts, repetitions);
    std::printf("plain SQL read (baseline): %.1f ms\n", base);
    std::printf("plain SQL read, times parsed: %.1f ms  ratio %.2f\n", bench::median(parsed),
                bench::median(parsed) / base);
    std::printf("open with All and paint:   %.1f ms  ratio %.2f (goal <= 3)\n", bench::median(open),
                bench::median(open) / base);
    std::printf("repaint:                   %.1f ms  ratio %.2f\n", bench::median(repaint),
                bench::median(repaint) / base);
    return 0;
}
