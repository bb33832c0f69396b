/*
 * Tests a person's trend statistics from stored records up to the files vexa-cli writes. A
 * TrendSource is loaded for a serial number and a user, a TrendTable is built over it, and each
 * quantity's row texts are compared with values worked out by hand. Smaller cases test single
 * parts: turning record-time text into UTC across clock changes, the seven-day rolling mean,
 * thinning points per column, and the value axis of a chart. The CLI cases run the built program
 * as a child process on the same data directory and check its exit status, stderr, the CSV bytes
 * and the PDF's pages and text. initTestCase must open and fill the data before any case, and
 * QtTest runs the slots in declaration order, so the people links made by the last case do not
 * reach the earlier ones.
 */
#include "../cli/CliRun.h"
#include "../reports/PdfText.h"
#include "TrendFixture.h"

#include "base/ConfigHelper.h"
#include "base/Resources.h"
#include "reports/paint/TrendReportContent.h"
#include "trends/TrendClock.h"
#include "trends/TrendReduction.h"
#include "trends/TrendSeries.h"
#include "trends/TrendSource.h"
#include "trends/TrendTable.h"
#include "trends/TrendValueRange.h"

#include <QTemporaryDir>
#include <QtTest>

#include <limits>

#include <ctime>

using namespace trendfixture;

namespace {

// The binary path is fixed at compile time from VEXA_BINARY_DIR, so the CLI cases always run the
// vexa-cli of the same build tree.
const QString Cli = QStringLiteral(VEXA_BINARY_DIR "/src/vexa-cli");
// The CSV cases compare whole files byte for byte, so the CRLF ending is part of what is expected,
// and every data row below ends in CRLF as well.
const QByteArray CsvHeader = "Quantity,Unit,Readings,Mean,SD,Min,Max,First,Last\r\n";

// An unreadable or absent file gives an empty array, so a run that wrote nothing fails the
// comparison with CsvHeader plus rows instead of stopping the test.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts pages by running the external pdfinfo tool and reading its "Pages:" line, waiting with no
// timeout. If there is no such line, for example because pdfinfo could not start or the file is
// absent, it returns -1, which never equals an expected page count.
int pdfPages(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(-1);
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

// A person's readings over time: which records count, the statistics of a range worked out
// by hand, the thinning of long series for drawing, and vexa-cli trends (CSV and PDF).
class TestTrends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statisticsOfAPerson_data();
    void statisticsOfAPerson();
    void shareAtOrAboveHomeLimit();
    void recordTimeText_data();
    void recordTimeText();
    void localTimesAsQDateTimeGivesThem_data();
    void localTimesAsQDateTimeGivesThem();
    void rollingMeanOfSevenDays();
    void sevenDayMeanReadsBeforeTheRange();
    void reductionKeepsEveryColumnsExtremes();
    void shortSeriesIsKeptWhole();
    void valueAxisOfAChart_data();
    void valueAxisOfAChart();
    void cliCsv_data();
    void cliCsv();
    void cliPdf_data();
    void cliPdf();
    void cliFailures_data();
    void cliFailures();
    void cliCsvThatCannotBeWrittenLeavesNoFile();
    void cliPersonAcrossMonitors();

private:
    // Every run works in the "run" subdirectory, and --data-dir is put before the case's own
    // arguments, so the child process reads the same data directory that initTestCase filled.
    CliRun cli(const QStringList &args) const
    {
        return CliRun::run(m_dir.filePath(QStringLiteral("run")), Cli,
                           QStringList{QStringLiteral("--data-dir"), dataDir()} + args);
    }
    QString dataDir() const { return m_dir.filePath(QStringLiteral("data")); }

    // Owns everything the test writes, including the data, the run directory and the CSV and PDF
    // outputs. All of it is removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

// The order matters. Resources are set up first, then the data-directory override is pointed at
// the directory the cli helper passes with --data-dir, and only then are the database opened and
// the two fill steps run, so both the in-process and the child-process cases see one set of data.
void TestTrends::initTestCase()
{
    vexa::initCoreResources();
    QVERIFY(m_dir.isValid());
    ConfigHelper::instance()->setDataDirOverride(dataDir());
    QVERIFY(DbOperator::instance()->openDatabase());
    QVERIFY(fill(dataDir()));
    QVERIFY(fillSecond());
}

// Each row names a user, with an empty QString standing for the monitor's records of no person,
// the English name of the table row to find, and the expected texts. An empty sd means the table
// gives no SD for that row.
void TestTrends::statisticsOfAPerson_data()
{
    QTest::addColumn<QString>("userid");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("mean");
    QTest::addColumn<QString>("sd");
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Worked out by hand from the fixture's table; sample SD with n - 1.
    QTest::newRow("systolic, sentinels left out, Bob's 200 not counted")
        << Ann << "Systolic pressure" << 7 << "130.1"
        << "13.3"
        << "110"
        << "150"
        << "2026-03-02T03:59:00"
        << "2026-03-05T23:59:00";
    // Sample SD with n - 1: readings 120 and 130 have mean 125 and deviations of ±5, so the SD is
    // sqrt((25 + 25) / 1) = 7.07, shown as "7.1".
    QTest::newRow("systolic morning: 04:00 and 11:59, not 03:59 or 12:00")
        << Ann << "Systolic pressure (morning)" << 2 << "125.0"
        << "7.1"
        << "120"
        << "130"
        << "2026-03-02T04:00:00"
        << "2026-03-02T11:59:00";
    // Readings 125 and 136 give a mean of 130.5. The deviations are ±5.5, so the SD is sqrt(60.5)
    // = 7.78, shown as "7.8".
    QTest::newRow("systolic evening: 18:00 and 23:59, not 17:59")
        << Ann << "Systolic pressure (evening)" << 2 << "130.5"
        << "7.8"
        << "125"
        << "136"
        << "2026-03-02T18:00:00"
        << "2026-03-05T23:59:00";
    QTest::newRow("diastolic") << Ann << "Diastolic pressure" << 7 << "83.1"
                               << "8.2"
                               << "70"
                               << "95"
                               << "2026-03-02T03:59:00"
                               << "2026-03-05T23:59:00";
    // Readings 78 and 80 give a mean of 79 and an SD of sqrt(2) = 1.41, shown as "1.4".
    QTest::newRow("diastolic morning") << Ann << "Diastolic pressure (morning)" << 2 << "79.0"
                                       << "1.4"
                                       << "78"
                                       << "80"
                                       << "2026-03-02T04:00:00"
                                       << "2026-03-02T11:59:00";
    // Readings 84 and 85 give a mean of 84.5 and an SD of sqrt(0.5) = 0.71, shown as "0.7".
    QTest::newRow("diastolic evening") << Ann << "Diastolic pressure (evening)" << 2 << "84.5"
                                       << "0.7"
                                       << "84"
                                       << "85"
                                       << "2026-03-02T18:00:00"
                                       << "2026-03-05T23:59:00";
    QTest::newRow("pulse: pulse of a record without pressures counts, 0 does not")
        << Ann << "Pulse rate" << 7 << "68.6"
        << "6.4"
        << "60"
        << "80"
        << "2026-03-02T03:59:00"
        << "2026-03-05T23:59:00";
    // With a single reading, n - 1 is zero, so the SD text is empty rather than a number.
    QTest::newRow("heart rate from the wave file, one reading: no SD")
        << Ann << "Heart rate" << 1 << "72.0"
        << ""
        << "72"
        << "72"
        << "2026-03-04T07:30:00"
        << "2026-03-04T07:30:00";
    QTest::newRow("SpO2: 127 is out of range") << Ann << "SpO2" << 1 << "97.0"
                                               << ""
                                               << "97"
                                               << "97"
                                               << "2026-03-04T07:30:00"
                                               << "2026-03-04T07:30:00";
    QTest::newRow("steps summed over the day, shown at its first record")
        << Ann << "Steps" << 1 << "7500.0"
        << ""
        << "7500"
        << "7500"
        << "2026-03-03T08:05:00"
        << "2026-03-03T08:05:00";
    QTest::newRow("Bob's single reading") << Bob << "Systolic pressure" << 1 << "200.0"
                                          << ""
                                          << "200"
                                          << "200"
                                          << "2026-03-02T09:00:00"
                                          << "2026-03-02T09:00:00";
    // A null user id selects the monitor's records that belong to no person.
    QTest::newRow("monitor: oximeter pulse") << QString() << "Pulse rate" << 1 << "75.0"
                                             << ""
                                             << "75"
                                             << "75"
                                             << "2026-03-01T10:00:00"
                                             << "2026-03-01T10:00:00";
    QTest::newRow("monitor: ECG Recorder heart rate from its wave file")
        << QString() << "Heart rate" << 1 << "64.0"
        << ""
        << "64"
        << "64"
        << "2026-03-01T09:00:00"
        << "2026-03-01T09:00:00";
    // The mean always has one decimal ("7500.0", "72.0"), while min and max are written without
    // trailing zeros ("110", "36.5").
    QTest::newRow("monitor: body temperature only") << QString() << "Temperature" << 1 << "36.5"
                                                    << ""
                                                    << "36.5"
                                                    << "36.5"
                                                    << "2026-03-01T10:05:00"
                                                    << "2026-03-01T10:05:00";
    QTest::newRow("monitor: time below 90% in minutes")
        << QString() << "Time below 90% (night)" << 1 << "12.5"
        << ""
        << "12.5"
        << "12.5"
        << "2026-03-01T23:00:00"
        << "2026-03-01T23:00:00";
}

// Null QDateTime bounds give the whole stored span, as the expected first and last times running
// from 03-02 to 03-05 show.
void TestTrends::statisticsOfAPerson()
{
    QFETCH(QString, userid);
    QFETCH(QString, row);
    TrendSource source;
    QVERIFY(source.load(Sn, userid, true, dataDir()));
    const TrendTable table(source, QDateTime(), QDateTime());
    const TrendTable::Row *found = nullptr;
    // Rows are matched by their English name. If two rows shared a name, the last one found would
    // be the one checked.
    for (const TrendTable::Row &r : table.rows()) {
        if (TrendTable::englishName(r) == row)
            found = &r;
    }
    // Fails with the row's name in the message when no row has that name.
    QVERIFY2(found, qPrintable(row));
    QTEST(found->stats.count, "count");
    QTEST(TrendTable::meanText(*found), "mean");
    QTEST(TrendTable::sdText(*found), "sd");
    QTEST(TrendTable::minText(*found), "min");
    QTEST(TrendTable::maxText(*found), "max");
    // timeText gives ISO date and time with seconds and no zone, the same form the CSV cases
    // expect.
    QTEST(TrendTable::timeText(found->stats.first), "first");
    QTEST(TrendTable::timeText(found->stats.last), "last");
}

// A record counts once even when both of its pressures are high (140/90, 150/95), and a diastolic
// equal to the limit counts, so the comparison is at or above. The PDF case shows the same 4 of 7
// as 57%.
void TestTrends::shareAtOrAboveHomeLimit()
{
    // 140/90, 150/95, 136/84 (systolic), 125/85 (diastolic at the limit): 4 of 7 records.
    TrendSource source;
    QVERIFY(source.load(Sn, Ann, true, dataDir()));
    const TrendTable table(source, QDateTime(), QDateTime());
    QCOMPARE(table.pressureReadings(), 7);
    QCOMPARE(table.pressureAtOrAbove(), 4);
}

// The text must be exactly 14 characters, yyyyMMddhhmmss. fields joins the parsed numbers without
// zero padding, because arg() formats plain integers.
void TestTrends::recordTimeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("fields"); // y-M-d h:m:s

    QTest::newRow("plain") << "20260302035900" << true << "2026-3-2 3:59:0";
    QTest::newRow("leap day") << "20240229235959" << true << "2024-2-29 23:59:59";
    // 2025 is not a leap year, so 29 February is rejected: the calendar is checked, not only the
    // range of each field.
    QTest::newRow("no leap day") << "20250229120000" << false << "";
    QTest::newRow("month 13") << "20261301120000" << false << "";
    QTest::newRow("hour 24") << "20260302240000" << false << "";
    QTest::newRow("second 60") << "20260302120060" << false << "";
    QTest::newRow("13 digits") << "2026030212000" << false << "";
    QTest::newRow("15 digits") << "202603021200000" << false << "";
    QTest::newRow("a letter") << "2026030212000x" << false << "";
    // The string has 14 characters and contains a sign. Expecting false shows that every character
    // must be a digit, not just that the length must be 14.
    QTest::newRow("a sign") << "2026-302120000" << false << "";
    QTest::newRow("empty") << "" << false << "";
}

// The fields are compared only on success. After a failed parse, whatever is left in t is not
// checked.
void TestTrends::recordTimeText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, fields);
    RecordTime t;
    QCOMPARE(TrendClock::parse(text, &t), valid);
    if (valid) {
        QCOMPARE(QStringLiteral("%1-%2-%3 %4:%5:%6")
                     .arg(t.year)
                     .arg(t.month)
                     .arg(t.day)
                     .arg(t.hour)
                     .arg(t.minute)
                     .arg(t.second),
                 fields);
    }
}

void TestTrends::localTimesAsQDateTimeGivesThem_data()
{
    // Zones as POSIX rules (no zone files needed): a clock change at 02:00/03:00 in spring
    // and autumn, one on the southern calendar, a half-hour zone with a half-hour change,
    // and one without changes. Each with times worked out by hand (UTC milliseconds).
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("spring");
    QTest::addColumn<QDate>("autumn");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<qint64>>("utc");

    // 1768474800000 is 2026-01-15 11:00Z, which is 12:00 at +01:00. Counting 20454 days from 1970
    // to 2026, plus 14 days, plus 11 hours, gives 1768474800 seconds.
    QTest::newRow("central Europe")
        << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << QDate(2026, 3, 29)
        << QDate(2026, 10, 25)
        // 02:30 in the skipped hour at +01:00 (the offset before the change) is 01:30Z;
        // 02:30 in the repeated hour at +02:00 (its first, summer occurrence) is 00:30Z.
        << QStringList{"20260115120000", "20260715120000", "20260329033000",
                       "20261025033000", "20260329023000", "20261025023000"}
        << QList<qint64>{1768474800000, 1784109600000, 1774747800000,
                         1792895400000, 1774747800000, 1792888200000};
    // Clocks change at midnight: 00:30 on 2026-03-29 does not exist (+02:00 before, 22:30Z
    // the day before); 23:30 on 2026-10-24 comes twice (first at +03:00, 20:30Z).
    QTest::newRow("change at midnight")
        << QByteArray("EET-2EEST,M3.5.0/0,M10.5.0/0") << QDate(2026, 3, 29) << QDate(2026, 10, 24)
        << QStringList{"20260329003000", "20261024233000"}
        << QList<qint64>{1774737000000, 1792873800000};
    // On the southern calendar the change into summer time comes in October and the change back in
    // April, so spring is later in the year than autumn.
    QTest::newRow("southern") << QByteArray("AEST-10AEDT,M10.1.0,M4.1.0/3") << QDate(2026, 10, 4)
                              << QDate(2026, 4, 5)
                              // 2026-01-15 12:00 +11 is 01:00Z; 2026-07-15 12:00 +10 is 02:00Z.
                              << QStringList{"20260115120000", "20260715120000"}
                              << QList<qint64>{1768438800000, 1784080800000};
    QTest::newRow("half-hour change")
        << QByteArray("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0") << QDate(2026, 10, 4)
        << QDate(2026, 4, 5)
        // 2026-07-15 12:00 +10:30 is 01:30Z.
        << QStringList{"20260715120000"} << QList<qint64>{1784079000000};
    QTest::newRow("no changes") << QByteArray("<-03>3") << QDate(2026, 3, 29)
                                << QDate(2026, 10, 25)
                                // 2026-01-15 12:00 -03 is 15:00Z.
                                << QStringList{"20260115120000"} << QList<qint64>{1768489200000};
}

void TestTrends::localTimesAsQDateTimeGivesThem()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, spring);
    QFETCH(QDate, autumn);
    QFETCH(QStringList, texts);
    QFETCH(QList<qint64>, utc);

    // Both the old value and whether TZ was set at all are kept, because an empty TZ and an unset
    // TZ are not the same to the C library.
    const QByteArray saved = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", zone);
    tzset();
    // The guard restores TZ and calls tzset on every way out, including the early return of a
    // failed QVERIFY or QCOMPARE, so later rows and cases run in the machine's own zone.
    const auto restore = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", saved);
        else
            qunsetenv("TZ");
        tzset();
    });

    // A single clock serves every call in both loops, so any state it keeps between calls is
    // exercised by the back-and-forth order of days.
    TrendClock clock;
    for (int i = 0; i < texts.size(); ++i) {
        RecordTime t;
        QVERIFY(TrendClock::parse(texts.at(i), &t));
        qint64 msecs = 0;
        QVERIFY(clock.msecs(t, &msecs));
        QCOMPARE(msecs, utc.at(i));
    }
    // Every quarter hour of the days around both clock changes and of a plain day, in an
    // order that goes back and forth between days. No time is lost: a time that exists once
    // is QDateTime's; one in the skipped hour or in the repeated hour takes the offset in
    // force the day before at that time (before the change; the first, summer occurrence).
    for (const QDate &day : {spring.addDays(-1), spring, spring.addDays(1), autumn.addDays(-1),
                             autumn, autumn.addDays(1), QDate(2026, 1, 15), spring}) {
        // Every quarter hour is checked: 96 times per day over 8 days, 768 checks per zone.
        for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
            RecordTime t;
            t.year = qint16(day.year());
            t.month = qint8(day.month());
            t.day = qint8(day.day());
            t.hour = qint8(minutes / 60);
            t.minute = qint8(minutes % 60);
            t.second = 30;
            const QTime time(t.hour, t.minute, t.second);
            // wall reads the local fields as if they were UTC. Subtracting the previous day's
            // offset at the same time gives the instant under the old offset. For central Europe
            // on 03-29 at 02:30:30 the day before is +01:00, so before is 01:30:30Z, matching the
            // data row.
            const qint64 wall = QDateTime(day, time, Qt::UTC).toMSecsSinceEpoch();
            const qint64 before =
                wall - 1000 * qint64(QDateTime(day.addDays(-1), time).offsetFromUtc());
            // If before, turned back into local time, shows the same wall time, then the old
            // offset still holds: either an ordinary time or the first of a repeated time. On
            // 10-25 at 02:30 the old offset is +02:00, giving 00:30Z, which reads 02:30 in summer
            // time. An invalid QDateTime marks a skipped time.
            const bool firstOfTwoOrSkipped =
                QDateTime::fromMSecsSinceEpoch(before).time() == time ||
                !QDateTime(day, time).isValid();
            // Any other time exists only under the new offset, so QDateTime's own reading of it is
            // expected.
            const qint64 expected =
                firstOfTwoOrSkipped ? before : QDateTime(day, time).toMSecsSinceEpoch();
            qint64 msecs = 0;
            QVERIFY(clock.msecs(t, &msecs));
            QCOMPARE(msecs, expected);
        }
    }
}

void TestTrends::rollingMeanOfSevenDays()
{
    // Values 1..10 on ten days at noon: the mean at day d covers days d-6..d.
    QVector<TrendReading> readings;
    for (int day = 1; day <= 10; ++day) {
        const QDateTime noon(QDate(2026, 1, day), QTime(12, 0));
        readings.append(
            {RecordTime::fromDateTime(noon), noon.toMSecsSinceEpoch(), double(day), 128, {}});
    }
    // There is one output point per reading. The early points average fewer than seven values,
    // because the window has nothing before day 1.
    const QVector<QPointF> mean = TrendSeries::rollingMean(readings, 7);
    QCOMPARE(mean.size(), 10);
    QCOMPARE(mean.at(0).y(), 1.0);
    QCOMPARE(mean.at(2).y(), 2.0); // (1+2+3)/3
    QCOMPARE(mean.at(6).y(), 4.0); // (1..7)/7
    // The window is seven days counted back by timestamp. Day 1 noon is exactly 7 × 24 hours
    // before day 8 noon and falls outside it.
    QCOMPARE(mean.at(7).y(), 5.0); // (2..8)/7: day 1 is 7 days before, outside
    QCOMPARE(mean.at(9).y(), 7.0); // (4..10)/7
}

// The trend report's 7-day mean at the first reading of a range is the mean of the person's
// readings of the 7 days ending at it, also those before the range: Ann's first systolic
// reading of 2026-03-03..05 is 125 at 03-05 23:59; her seven systolic readings since 03-02 are
// 140, 130, 120, 150, 110, 136, 125 (03-03 08:00 was not measured): 911 / 7.
void TestTrends::sevenDayMeanReadsBeforeTheRange()
{
    TrendSource source;
    QVERIFY(source.load(Sn, Ann, true, dataDir()));
    const QDateTime from = RecordTime::startOfDay(QDate(2026, 3, 3));
    const QDateTime to = RecordTime::endOfDay(QDate(2026, 3, 5));
    // Only Ann's 03-05 23:59 reading lies in the range, so one point is drawn. Its mean still
    // draws on the six earlier readings before the range.
    const TrendChartData chart = TrendReportContent::chart(source, {TrendQuantity::Systolic}, from,
                                                           to, double(from.toMSecsSinceEpoch()),
                                                           double(to.toMSecsSinceEpoch()), 200);
    QCOMPARE(chart.lines.size(), 1);
    QCOMPARE(chart.lines.first().points.size(), 1);
    QCOMPARE(chart.lines.first().points.first().y(), 125.0);
    QCOMPARE(chart.lines.first().mean.size(), 1);
    // 911 / 7 is about 130.14. It is compared with a tolerance, since summing in a different order
    // may change the last bits.
    QVERIFY(qAbs(chart.lines.first().mean.first().y() - 911.0 / 7) < 1e-9);
}

void TestTrends::reductionKeepsEveryColumnsExtremes()
{
    // 1000 points over x 0..100 in 10 columns of 100 points. Values stay in 40..60 except
    // one peak and one dip per column at hand-picked places; those 20 points must survive.
    QVector<QPointF> points;
    QVector<int> expected;
    // The background values 40 + (7i mod 20) stay in 40..59, so each column's peak (100 + column)
    // and dip (−column) are its only extremes.
    for (int i = 0; i < 1000; ++i)
        points.append(QPointF(i * 0.1, 40 + (i * 7) % 20));
    // Column 0 puts its peak at index 0 and its dip at index 11. Column 1 puts its peak at 100 +
    // 37 = 137 and its dip at 100 + 64 = 164.
    for (int column = 0; column < 10; ++column) {
        const int peak = column * 100 + (column * 37) % 100;
        const int dip = column * 100 + (column * 53 + 11) % 100;
        points[peak].setY(100 + column);
        points[dip].setY(-column);
        // Both indices of a column lie inside its own block of 100, so adding each pair low index
        // first makes the whole expected list ascending.
        expected << std::min(peak, dip) << std::max(peak, dip);
    }
    // perColumn returns indices into points, not the points themselves, in ascending order. Here
    // that means one maximum and one minimum for each of the 10 columns over x 0..100.
    const QVector<int> kept = TrendReduction::perColumn(points, 0.0, 100.0, 10);
    QCOMPARE(kept, expected);
}

void TestTrends::shortSeriesIsKeptWhole()
{
    QVector<QPointF> points;
    for (int i = 0; i < 20; ++i)
        points.append(QPointF(i, i % 3));
    // Twenty points in ten columns is two per column. All of them are expected back, in their
    // original order from 0 to 19.
    const QVector<int> kept = TrendReduction::perColumn(points, 0.0, 19.0, 10);
    QCOMPARE(kept.size(), 20);
    QCOMPARE(kept.first(), 0);
    QCOMPARE(kept.last(), 19);
}

void TestTrends::valueAxisOfAChart_data()
{
    // Readings and reference lines of one chart; the axis on screen (padded) and on paper
    // (rounded to about four steps), worked out by hand.
    QTest::addColumn<QVector<double>>("readings");
    QTest::addColumn<QVector<double>>("references");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QVector<double>>("screen"); // low, high
    QTest::addColumn<QVector<double>>("paper");  // low, high, step
    QTest::addColumn<double>("ceiling");         // the quantity's maximum
    // An infinite ceiling means no upper limit, so padding may rise above the highest value, as
    // the pressure row's 147 shows.
    const double none = std::numeric_limits<double>::infinity();
    // 57 mmHg span: 8 % is 4.56; a fourth is 14.25, the next round step 20.
    QTest::newRow("pressures, the lower reference below them")
        << QVector<double>{118, 142, 96} << QVector<double>{135, 85} << 85.0 << 142.0
        << QVector<double>{80, 147} << QVector<double>{80, 160, 20} << none;
    // A span under 12.5 gets 1 either side; a fourth of 0.6 is 0.15, the next round step 0.2.
    QTest::newRow("small span") << QVector<double>{5.3, 5.9, 5.6} << QVector<double>{} << 5.3 << 5.9
                                << QVector<double>{4, 7} << QVector<double>{5.2, 6.0, 0.2} << none;
    // One value: 1 either side on paper too, a span of 2 in steps of 0.5.
    QTest::newRow("one reading") << QVector<double>{72} << QVector<double>{} << 72.0 << 72.0
                                 << QVector<double>{71, 73} << QVector<double>{71, 73, 0.5} << none;
    // The span is 30, and 8 % of it is 2.4. So 57.6 rounds down to 57 and 92.4 rounds up to 93. A
    // fourth of the span is 7.5, and the next round step is 10.
    QTest::newRow("only references")
        << QVector<double>{} << QVector<double>{90, 60} << 60.0 << 90.0 << QVector<double>{57, 93}
        << QVector<double>{60, 90, 10} << none;
    // With no values at all, low and high are both 0, and the axis gets 1 either side like a
    // single reading.
    QTest::newRow("nothing to plot shows 0")
        << QVector<double>{} << QVector<double>{} << 0.0 << 0.0 << QVector<double>{-1, 1}
        << QVector<double>{-1, 1, 0.5} << none;
    // SpO2 up to 100 %: the screen's room above stops at 100, not at 101 (or 105).
    QTest::newRow("SpO2 ends at 100 %")
        << QVector<double>{95, 99, 100} << QVector<double>{90} << 90.0 << 100.0
        << QVector<double>{89, 100} << QVector<double>{90, 100, 5} << 100.0;
}

void TestTrends::valueAxisOfAChart()
{
    QFETCH(QVector<double>, readings);
    QFETCH(QVector<double>, references);
    QFETCH(QVector<double>, screen);
    QFETCH(QVector<double>, paper);
    TrendValueRange range;
    QVector<QPointF> points;
    // The x values are timestamps an hour apart. Only the y values should move the range.
    for (int i = 0; i < readings.size(); ++i)
        points.append(QPointF(1e12 + i * 3.6e6, readings.at(i)));
    range.addPoints(points);
    range.add(references);
    QFETCH(double, ceiling);
    // The ceiling is applied after every reading and reference has been added.
    range.limitTo(ceiling);
    // The range is empty only when neither readings nor references were given.
    QCOMPARE(range.isEmpty(), readings.isEmpty() && references.isEmpty());
    QTEST(range.low(), "low");
    QTEST(range.high(), "high");
    const TrendValueRange::Axis padded = range.padded();
    QCOMPARE(padded.low, screen.at(0));
    QCOMPARE(padded.high, screen.at(1));
    const TrendValueRange::Axis rounded = range.rounded(4);
    // A tolerance is used because steps such as 0.2 and bounds such as 5.2 have no exact binary
    // form.
    QVERIFY2(qAbs(rounded.low - paper.at(0)) < 1e-9, qPrintable(QString::number(rounded.low)));
    QVERIFY2(qAbs(rounded.high - paper.at(1)) < 1e-9, qPrintable(QString::number(rounded.high)));
    QVERIFY2(qAbs(rounded.step - paper.at(2)) < 1e-9, qPrintable(QString::number(rounded.step)));
}

void TestTrends::cliCsv_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("csv");

    // Rows come in a fixed order of quantities. A quantity with no readings in the range, such as
    // Ann's Temperature, leaves no row at all.
    QTest::newRow("Ann, all days")
        << QStringList{"--user", Ann}
        << QByteArray(
               "Systolic "
               "pressure,mmHg,7,130.1,13.3,110,150,2026-03-02T03:59:00,2026-03-05T23:59:00\r\n"
               "Systolic pressure "
               "(morning),mmHg,2,125.0,7.1,120,130,2026-03-02T04:00:00,2026-03-02T11:59:00\r\n"
               "Systolic pressure "
               "(evening),mmHg,2,130.5,7.8,125,136,2026-03-02T18:00:00,2026-03-05T23:59:00\r\n"
               "Diastolic "
               "pressure,mmHg,7,83.1,8.2,70,95,2026-03-02T03:59:00,2026-03-05T23:59:00\r\n"
               "Diastolic pressure "
               "(morning),mmHg,2,79.0,1.4,78,80,2026-03-02T04:00:00,2026-03-02T11:59:00\r\n"
               "Diastolic pressure "
               "(evening),mmHg,2,84.5,0.7,84,85,2026-03-02T18:00:00,2026-03-05T23:59:00\r\n"
               "Pulse rate,/min,7,68.6,6.4,60,80,2026-03-02T03:59:00,2026-03-05T23:59:00\r\n"
               "Heart rate,/min,1,72.0,,72,72,2026-03-04T07:30:00,2026-03-04T07:30:00\r\n"
               "SpO2,%,1,97.0,,97,97,2026-03-04T07:30:00,2026-03-04T07:30:00\r\n"
               "Steps,/day,1,7500.0,,7500,7500,2026-03-03T08:05:00,2026-03-03T08:05:00\r\n");
    // --from and --to take whole days, from 00:00 to 23:59:59, so the 03-02 18:00 reading is the
    // last one counted. Heart rate, SpO2 and steps fall on other days and drop out.
    QTest::newRow("Ann, one day: 2026-03-02 from 00:00 to 23:59:59")
        << QStringList{"--user", Ann, "--from", "2026-03-02", "--to", "2026-03-02"}
        << QByteArray(
               "Systolic "
               "pressure,mmHg,6,131.0,14.4,110,150,2026-03-02T03:59:00,2026-03-02T18:00:00\r\n"
               "Systolic pressure "
               "(morning),mmHg,2,125.0,7.1,120,130,2026-03-02T04:00:00,2026-03-02T11:59:00\r\n"
               "Systolic pressure "
               "(evening),mmHg,1,136.0,,136,136,2026-03-02T18:00:00,2026-03-02T18:00:00\r\n"
               "Diastolic "
               "pressure,mmHg,6,82.8,8.9,70,95,2026-03-02T03:59:00,2026-03-02T18:00:00\r\n"
               "Diastolic pressure "
               "(morning),mmHg,2,79.0,1.4,78,80,2026-03-02T04:00:00,2026-03-02T11:59:00\r\n"
               "Diastolic pressure "
               "(evening),mmHg,1,84.0,,84,84,2026-03-02T18:00:00,2026-03-02T18:00:00\r\n"
               "Pulse rate,/min,5,69.2,7.7,60,80,2026-03-02T03:59:00,2026-03-02T18:00:00\r\n");
    // Without --user the table covers the monitor's records of no person. The temperature unit is
    // written as UTF-8 bytes.
    QTest::newRow("monitor's records of no person")
        << QStringList{}
        << QByteArray(
               "Pulse rate,/min,1,75.0,,75,75,2026-03-01T10:00:00,2026-03-01T10:00:00\r\n"
               "Heart rate,/min,1,64.0,,64,64,2026-03-01T09:00:00,2026-03-01T09:00:00\r\n"
               "SpO2,%,1,95.0,,95,95,2026-03-01T10:00:00,2026-03-01T10:00:00\r\n"
               "Temperature,\xc2\xb0"
               "C,1,36.5,,36.5,36.5,2026-03-01T10:05:00,2026-03-01T10:05:00\r\n"
               "Average SpO2 (night),%,1,94.0,,94,94,2026-03-01T23:00:00,2026-03-01T23:00:00\r\n"
               "Lowest SpO2 (night),%,1,85.0,,85,85,2026-03-01T23:00:00,2026-03-01T23:00:00\r\n"
               "Time below 90% "
               "(night),min,1,12.5,,12.5,12.5,2026-03-01T23:00:00,2026-03-01T23:00:00\r\n");
}

void TestTrends::cliCsv()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, csv);
    const QString path = m_dir.filePath(QStringLiteral("trends.csv"));
    // The old file is removed first, so a file left by an earlier row cannot pass the comparison.
    QFile::remove(path);
    // Success must mean status 0 and an empty stderr, not merely a written file.
    const CliRun run = cli(QStringList{"trends", "--sn", Sn, "--csv", path} + args);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(readFile(path), CsvHeader + csv);
}

void TestTrends::cliPdf_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("texts");

    // Ann has blood pressure, pulse, heart rate, SpO2 and steps: five charts, two pages.
    QTest::newRow("Ann, all days") << QStringList{"--user", Ann} << 2
                                   << QStringList{"Trends",
                                                  "Person: Ann",
                                                  "Serial number: TR1",
                                                  "2026-03-02 \u2013 2026-03-05",
                                                  "Blood pressure (mmHg)",
                                                  "Steps (/day)",
                                                  "Systolic pressure (morning)",
                                                  "130.1",
                                                  "13.3",
                                                  "4 of 7 readings (57%)",
                                                  "Page 2 of 2"};
    // One day: blood pressure and pulse, one page.
    QTest::newRow("Ann, one day") << QStringList{"--user",     Ann,    "--from",
                                                 "2026-03-02", "--to", "2026-03-02"}
                                  << 1
                                  << QStringList{"2026-03-02 \u2013 2026-03-02", "131.0",
                                                 "Pulse rate (/min)", "Page 1 of 1"};
    // The texts of each row only need to appear somewhere in the joined text of all pages, in any
    // order.
    QTest::newRow("monitor") << QStringList{} << 2
                             << QStringList{"No person", "Temperature (\u00b0C)", "36.5",
                                            "Time below 90% (night) (min)"};
}

void TestTrends::cliPdf()
{
    QFETCH(QStringList, args);
    QFETCH(int, pages);
    QFETCH(QStringList, texts);
    const QString path = m_dir.filePath(QStringLiteral("trends.pdf"));
    QFile::remove(path);
    const CliRun run = cli(QStringList{"trends", "--sn", Sn, "--pdf", path} + args);
    QCOMPARE(run.status, 0);
    // The page count comes from pdfinfo, so a case where the file was not written fails here with
    // -1.
    QCOMPARE(pdfPages(path), pages);
    const QString text = pdfPageTexts(path).join(QLatin1Char(' '));
    for (const QString &expected : texts)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
    // Every page carries the date of the report.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    // The date check runs page by page, so one page lacking the line fails even if another page
    // has it.
    for (const QString &page : pdfPageTexts(path))
        QVERIFY(page.contains(QStringLiteral("Date of report: ") + today));
}

void TestTrends::cliFailures_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // Data errors, such as an unknown monitor or person or an empty range, end with status 1. Bad
    // or missing options end with status 2 and name the option or the problem.
    QTest::newRow("unknown monitor") << QStringList{"--sn", "NOPE"} << 1 << "no monitor NOPE";
    QTest::newRow("unknown person")
        << QStringList{"--sn", Sn, "--user", "TR1Eve"} << 1 << "no person TR1Eve";
    QTest::newRow("person of another monitor's kind: the device key")
        << QStringList{"--sn", Sn, "--user", "ab3xc8f4dde5p"} << 1 << "no person";
    QTest::newRow("nothing in the range")
        << QStringList{"--sn", Sn, "--user", Ann, "--from", "2027-01-01"} << 1
        << "no readings in the range";
    // Only the ISO form yyyy-MM-dd is accepted. A date in another form is an option error, status
    // 2.
    QTest::newRow("a date in another form")
        << QStringList{"--sn", Sn, "--from", "02.03.2026"} << 2 << "--from";
    QTest::newRow("no such day") << QStringList{"--sn", Sn, "--to", "2026-02-30"} << 2 << "--to";
    // A range whose start is after its end is an option error too. Only "after" in the message is
    // checked.
    QTest::newRow("from after to")
        << QStringList{"--sn", Sn, "--from", "2026-03-05", "--to", "2026-03-01"} << 2 << "after";
    QTest::newRow("no serial number") << QStringList{"--user", Ann} << 2 << "--sn";
}

void TestTrends::cliFailures()
{
    QFETCH(QStringList, args);
    const QString path = m_dir.filePath(QStringLiteral("failed.csv"));
    // "trends" and --csv come first and the case's own options follow. Rows without --sn are the
    // ones that test the missing serial number.
    const CliRun run = cli(QStringList{"trends", "--csv", path} + args);
    QTEST(run.status, "status");
    QFETCH(QString, message);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // No case may leave an output file behind. failed.csv is never created by any row, so a file
    // found here was written by the failing run itself.
    QVERIFY(!QFile::exists(path));
}

void TestTrends::cliCsvThatCannotBeWrittenLeavesNoFile()
{
    // A path below a regular file cannot be created, whoever runs the test.
    const QString file = m_dir.filePath(QStringLiteral("plain"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = file + QStringLiteral("/trends.csv");
    // Both outputs are tried below a regular file. Each must fail with status 1, a run-time error,
    // not the option error 2.
    const CliRun csv = cli({"trends", "--sn", Sn, "--user", Ann, "--csv", path});
    QCOMPARE(csv.status, 1);
    QVERIFY(!csv.err.isEmpty());
    const CliRun pdf = cli({"trends", "--sn", Sn, "--user", Ann, "--pdf", file + "/t.pdf"});
    QCOMPARE(pdf.status, 1);
    // Checks that no CSV was left behind at the path that could not be created.
    QVERIFY(!QFile::exists(path));
}

void TestTrends::cliPersonAcrossMonitors()
{
    // Ann of TR2 joined to Ann of TR1 (person 1), and TR2's oximeter reading given to her:
    // her statistics over both monitors, worked out by hand from the readings of TR1 (see
    // TrendFixture.h) and the three of TR2.
    const QString path = m_dir.filePath(QStringLiteral("person.csv"));
    // link and assign change the stored data for the rest of the run. This is the last slot, so
    // only this case sees the joined person.
    QCOMPARE(cli({"people", "link", "1", "TR2Ann"}).status, 0);
    QCOMPARE(cli({"people", "assign", "1", "20260306090000TR2"}).status, 0);
    // The person can be chosen by number or by name, and both must give the same file byte for
    // byte.
    for (const QString &person : {QStringLiteral("1"), QStringLiteral("Ann")}) {
        QFile::remove(path);
        const CliRun run = cli({"trends", "--person", person, "--csv", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        // SpO2 now has two readings, 93 and 97. The mean is 95.0 and the SD is sqrt((4 + 4) / 1) =
        // 2.83, shown as "2.8".
        QCOMPARE(readFile(path),
                 CsvHeader +
                     "Systolic pressure,mmHg,9,130.1,12.6,110,150,2026-03-02T03:59:00,"
                     "2026-03-06T20:00:00\r\n"
                     "Systolic pressure (morning),mmHg,3,130.0,10.0,120,140,2026-03-02T04:00:00,"
                     "2026-03-06T08:00:00\r\n"
                     "Systolic pressure (evening),mmHg,3,127.0,8.2,120,136,2026-03-02T18:00:00,"
                     "2026-03-06T20:00:00\r\n"
                     "Diastolic pressure,mmHg,9,83.6,7.6,70,95,2026-03-02T03:59:00,"
                     "2026-03-06T20:00:00\r\n"
                     "Diastolic pressure (morning),mmHg,3,82.7,6.4,78,90,2026-03-02T04:00:00,"
                     "2026-03-06T08:00:00\r\n"
                     "Diastolic pressure (evening),mmHg,3,83.0,2.6,80,85,2026-03-02T18:00:00,"
                     "2026-03-06T20:00:00\r\n"
                     "Pulse rate,/min,10,68.7,5.4,60,80,2026-03-02T03:59:00,2026-03-06T20:00:00\r\n"
                     "Heart rate,/min,1,72.0,,72,72,2026-03-04T07:30:00,2026-03-04T07:30:00\r\n"
                     "SpO2,%,2,95.0,2.8,93,97,2026-03-04T07:30:00,2026-03-06T09:00:00\r\n"
                     "Steps,/day,1,7500.0,,7500,7500,2026-03-03T08:05:00,"
                     "2026-03-03T08:05:00\r\n");
    }
    // The trend report of the person names her and both monitors' model.
    const QString pdf = m_dir.filePath(QStringLiteral("person.pdf"));
    // Only the person's name is checked in the PDF text.
    QCOMPARE(cli({"trends", "--person", "Ann", "--pdf", pdf}).status, 0);
    QVERIFY(pdfPageTexts(pdf).join(QLatin1Char(' ')).contains(QStringLiteral("Ann")));

    // An unknown name is a data error: status 1 and exactly this one line on stderr.
    const CliRun unknown = cli({"trends", "--person", "Eve", "--csv", path});
    QCOMPARE(unknown.status, 1);
    QCOMPARE(unknown.err, QStringLiteral("vexa-cli: There is no person Eve.\n"));
    // --person and --sn cannot be combined. Giving both is an option error, status 2.
    const CliRun both = cli({"trends", "--person", "1", "--sn", Sn, "--csv", path});
    QCOMPARE(both.status, 2);
}

// Creates the application object and runs the private slots in declaration order, with
// initTestCase first.
QTEST_MAIN(TestTrends)
#include "tst_trends.moc"
