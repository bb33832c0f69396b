// Summary for the doctor benchmark. One person across two monitors over a year: four
// blood-pressure readings a day (two on each monitor), 50 ECG recordings (every fifth with a
// verdict that is not normal, so its strip is drawn), 30 nights and one 24-hour Holter
// recording. Measured, as medians, each from the store to the PDF file:
//   baseline: the trend report of the person and the year (readings, charts, table);
//   summary:  the summary for the doctor of the same person and year.
// Printed as a ratio against the baseline (goal: at most 2).
//
//   QT_QPA_PLATFORM=offscreen ./bench_summary [repetitions]

#include "../support/BenchTools.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "records/WaveHeaders.h"
#include "reports/SummarySource.h"
#include "reports/paint/SummaryReportContent.h"
#include "reports/paint/SummaryReportOutput.h"
#include "reports/paint/TrendReportContent.h"
#include "reports/paint/TrendReportOutput.h"
#include "store/DbOperator.h"
#include "store/People.h"
#include "trends/TrendSource.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

// These bounds are used both to generate every record and as the report range. The trend report
// gets date-times from 00:00 on First to 23:59:59.999 on Last.
const QDate First(2025, 1, 1);
const QDate Last(2025, 12, 31);

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns false at the first failed step. Only the second monitor gets ECGs, nights and the Holter
// recording, and their files go in dataDir/serial.
bool fillStore(const QString &dataDir, const QString &holterFile)
{
    DbOperator *store = DbOperator::instance();
    QVector<QString> serials{QStringLiteral("BENCHA"), QStringLiteral("BENCHB")};
    for (const QString &sn : serials) {
        DeviceFileBlock device;
        device.hwMajor = 3;
        device.setSerialNumber(sn.toLatin1());
        CheckUser user;
        user.setUserid(sn + QStringLiteral("Pat"));
        user.setName(QStringLiteral("Pat"));
        user.setBirthday(QDate(1955, 6, 1));
        user.setIsEmpty(false);
        QVector<NibpRecord> pressures;
        for (QDate day = First; day <= Last; day = day.addDays(1)) {
            // The two monitors read at different hours, so their reading times never coincide.
            for (const int hour :
                 sn == serials.first() ? QVector<int>{7, 19} : QVector<int>{8, 21}) {
                NibpRecord r;
                r.recordTime = RecordTime::fromDateTime(QDateTime(day, QTime(hour, 0)));
                // The values cycle with day and hour: on 1 January at 07:00, sys = 115 + (7 + 21)
                // % 40 = 143, dia = 70 + (5 + 7) % 25 = 82 and pr = 58 + (3 + 14) % 40 = 75.
                r.sys = qint16(115 + (day.dayOfYear() * 7 + hour * 3) % 40);
                r.dia = qint8(70 + (day.dayOfYear() * 5 + hour) % 25);
                r.pr = qint8(58 + (day.dayOfYear() * 3 + hour * 2) % 40);
                pressures.append(r);
            }
        }
        if (!store->insertDevice(device) || !store->insertUsers(sn, {user}) ||
            !store->insertNibp(sn, user.userid(), pressures))
            return false;
    }
    const QString sn = serials.last();
    const QString folder = dataDir + QLatin1Char('/') + sn;
    QDir().mkpath(folder);
    QVector<EcgRecord> ecgs;
    QStringList assigned;
    // One ECG a week at 09:30; the last, i = 49, falls 343 days after First, which is still inside
    // the year.
    for (int i = 0; i < 50; ++i) {
        const QDateTime t(First.addDays(i * 7), QTime(9, 30));
        EcgRecord r;
        r.recordTime = RecordTime::fromDateTime(t);
        r.way = 1;
        ecgs.append(r);
        EcgWaveHeader header;
        header.hr = 72;
        // Every fifth recording (i = 0, 5, …, 45, ten in all) gets result 2, and the rest get 0.
        header.result = i % 5 == 0 ? 2 : 0;
        header.dataLength = 2 * 7500;
        // The file is the header's raw bytes followed by the samples in host byte order.
        QByteArray wave(reinterpret_cast<const char *>(&header), sizeof(header));
        for (int s = 0; s < 7500; ++s) {
            const qint16 v = qint16(700 * std::sin(s * 2 * M_PI / 210));
            wave.append(reinterpret_cast<const char *>(&v), sizeof(v));
        }
        const QString checktime = t.toString(QStringLiteral("yyyyMMddHHmmss"));
        if (!writeFile(folder + QLatin1Char('/') + checktime, wave))
            return false;
        // Each record handed to the person is named by its check time followed by the serial, for
        // example 20250101093000BENCHB, which is also the first ECG's file name without the
        // serial.
        assigned.append(checktime + sn);
    }
    QVector<SlmRecord> nights;
    for (int i = 0; i < 30; ++i) {
        // One night every 12 days from 23:00; the last, i = 29, starts 348 days after First.
        const QDateTime t(First.addDays(i * 12), QTime(23, 0));
        SlmRecord r;
        r.recordTime = RecordTime::fromDateTime(t);
        r.totalTime = 7 * 3600;
        r.lowOxiCount = quint16(4 + i % 5);
        r.lowOxiTime = quint16(300 + i * 10);
        r.lowestOxi = 86;
        r.averageOxi = 95;
        nights.append(r);
        assigned.append(t.toString(QStringLiteral("yyyyMMddHHmmss")) + sn);
    }
    // Only the userid is set, and it matches the person inserted for this monitor.
    CheckUser pat;
    pat.setUserid(sn + QStringLiteral("Pat"));
    // The generated recording is copied under this check time, which falls inside the year; it is
    // not in the assigned list.
    const QString holterTime = QStringLiteral("20250610080000");
    QFile holter(holterFile);
    if (!holter.open(QIODevice::ReadOnly) ||
        !writeFile(folder + QLatin1Char('/') + holterTime, holter.readAll()))
        return false;
    if (!store->insertEcg(sn, ecgs) || !store->insertSlm(sn, nights) ||
        !store->insertHolter(sn, pat, holterTime, 24 * 3600))
        return false;
    // Person 1, which main loads, is linked to this monitor's userid and given the 50 ECGs and 30
    // nights; any result other than Done fails the fill.
    People people;
    return people.link(1, {sn + QStringLiteral("Pat")}) == People::Done &&
           people.assign(1, assigned) == People::Done;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    vexa::initCoreResources();
    // A zero, negative or non-numeric argument gives 1, since atoi returns 0 for text.
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    // The temporary folder and everything written into it are removed when dir goes out of scope,
    // on either return.
    QTemporaryDir dir;
    const QString dataDir = dir.filePath(QStringLiteral("data"));
    ConfigHelper::instance()->setDataDirOverride(dataDir);
    const QString holter = bench::generateHolterDay(dir.filePath(QStringLiteral("image")));
    if (holter.isEmpty() || !DbOperator::instance()->openDatabase() ||
        !fillStore(dataDir, holter)) {
        std::fprintf(stderr, "cannot fill the store\n");
        return 1;
    }
    const QDateTime from(First, QTime(0, 0));
    const QDateTime to(Last, QTime(23, 59, 59, 999));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    std::vector<double> baseline, summary;
    int ecgCount = 0;
    for (int i = 0; i < repetitions; ++i) {
        // Each repetition times both paths once, and each starts from the store with a fresh
        // TrendSource, so loading counts in both times.
        baseline.push_back(bench::timeMs([&] {
            TrendSource source;
            source.loadPerson(1, true, dataDir);
            const TrendReportData data = TrendReportContent::build(
                source, from, to, QStringLiteral("Pat"), QString(), QDate::currentDate());
            TrendReportOutput::writePdf(pdf, data);
        }));
        // The summary timing also loads the same TrendSource as the baseline, on top of
        // SummarySource::load.
        summary.push_back(bench::timeMs([&] {
            SummaryData data;
            QString error;
            SummarySource::load(1, First, Last, &data, &error);
            TrendSource source;
            source.loadPerson(1, true, dataDir);
            const SummaryReportData content =
                SummaryReportContent::build(data, source, QDate::currentDate());
            SummaryReportOutput::writePdf(pdf, content);
            ecgCount = int(data.ecgs.size());
        }));
    }
    // The median is the element at index size/2 after sorting: with 3 repetitions it is the middle
    // one, with 4 the third smallest.
    const double base = bench::median(baseline);
    std::printf("a year: 2920 blood-pressure readings on two monitors, %d ECGs, 30 nights, one "
                "24-hour Holter recording; repetitions: %d\n",
                ecgCount, repetitions);
    std::printf("trend report to PDF (baseline): %.1f ms\n", base);
    // This is the ratio of the two medians; for example, 120 ms against 80 ms prints 1.50.
    std::printf("summary for the doctor to PDF:  %.1f ms  ratio %.2f (goal <= 2)\n",
                bench::median(summary), bench::median(summary) / base);
    return 0;
}
