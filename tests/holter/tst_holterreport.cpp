/*
 * Drives HolterReport with files built byte by byte by HolterFileBuilder and written into a
 * temporary folder for the run. It checks which recordings load, which are refused as damaged, and
 * what the report exposes afterwards. Each data-driven slot pairs a _data table of bytes and
 * expected counts with a body that writes the file, loads it and compares the results. Several
 * tests first load a good file, so they can show that a failed load leaves nothing of it behind.
 * The screening tests share one fourteen-minute file in which each minute sits at, or just inside,
 * one criterion.
 */
#include "HolterDurationTable.h"
#include "HolterFileBuilder.h"

#include "holter/HolterReport.h"
#include "holter/mySingleton.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestHolterReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void load_data();
    void load();
    void failedLoadReplacesPreviousRecording();
    void damagedHeaders_data();
    void damagedHeaders();
    void fileLargerThanAnyMonitorFile();
    void packedValues();
    void headerTexts();
    void durationText_data();
    void durationText();
    void leadText_data();
    void leadText();
    void pauseCount();
    void screen_data();
    void screen();
    void singletonIsShared();

private:
    QString write(const QString &name, const QByteArray &bytes);
    // Holds every file written by write(); it is removed with the test object, so reused names
    // such as "load" or "good" are simply overwritten between rows.
    QTemporaryDir m_dir;
};

void TestHolterReport::initTestCase()
{
    // If the temporary folder could not be made, every write() would return an empty path, so the
    // run stops here instead.
    QVERIFY(m_dir.isValid());
}

QString TestHolterReport::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure just like a failed open, so a test never loads a file that
    // holds fewer bytes than its table row.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestHolterReport::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("usePath"); // false: an empty path
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("samples");

    // At 7500 samples per minute (125 per second, as the 45-second row shows), three minutes give
    // 22500 samples.
    const HolterFileBuilder plain = HolterFileBuilder::plainMinutes(3);
    QTest::newRow("plain") << plain.bytes() << true << true << 3 << 3 * 7500;

    HolterFileBuilder packed = HolterFileBuilder::plainMinutes(2);
    packed.encoding = 192;
    // 18750 bytes in 5-byte groups make 3750 groups; at four samples a group, as the partial-group
    // row below shows, that is 15000 samples, the same as two plain minutes.
    packed.wave = QByteArray(9375 * 2, '\x11'); // 2 minutes of samples in 5-byte groups
    QTest::newRow("packed") << packed.bytes() << true << true << 2 << 2 * 7500;

    // 13 bytes claim 20 decoded bytes (10 samples); only two whole groups (8 samples) exist.
    packed.wave = QByteArray(13, '\x22');
    QTest::newRow("packed, partial last group") << packed.bytes() << true << true << 2 << 8;

    // A file one byte shorter or one byte longer than the header and its parts add up to is
    // refused, so the size must match exactly.
    QByteArray shortByOne = plain.bytes();
    shortByOne.chop(1);
    QTest::newRow("size one byte short") << shortByOne << true << false << 0 << 0;
    QTest::newRow("size one byte long")
        << plain.bytes() + QByteArray(1, '\0') << true << false << 0 << 0;

    // waveOffset + waveLength is the file size only when it wraps around 32 bits.
    HolterFileBuilder overflow = HolterFileBuilder::plainMinutes(1);
    const qint64 size = overflow.bytes().size();
    // Worked through: 0xFFFFFF00 + (size + 0x100) = 2^32 + size, which a 32-bit sum truncates to
    // exactly size; the row still expects the file to be refused.
    overflow.waveOffsetOverride = 0xFFFFFF00;
    overflow.waveLengthOverride = size + 0x100;
    QTest::newRow("offset + length overflows 32 bits")
        << overflow.bytes() << true << false << 0 << 0;

    // The header claims an hour of summaries, the file holds the header, 2 summaries and a
    // 40-byte wave: no summary is read out of the wave bytes, the recording is damaged.
    HolterFileBuilder truncated = HolterFileBuilder::plainMinutes(2);
    // 3600 s claims 60 summaries of 20 bytes, which is 1200 bytes after the 62-byte header, while
    // the file holds only 40 summary bytes and then 40 wave bytes.
    truncated.duration = 3600;
    truncated.wave = QByteArray(40, '\0');
    QTest::newRow("summaries past the wave offset") << truncated.bytes() << true << false << 0 << 0;

    // One byte short of the 62-byte header.
    QTest::newRow("header only, 61 bytes") << QByteArray(61, '\0') << true << false << 0 << 0;
    // The bytes are a valid plain file; only the empty path passed to load() makes this row fail.
    QTest::newRow("empty path") << plain.bytes() << false << false << 0 << 0;

    // Under a minute: no summaries at all.
    QTest::newRow("45 seconds") << HolterFileBuilder::plainMinutes(0, 45).bytes() << true << true
                                << 0 << 45 * 125;
}

void TestHolterReport::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, usePath);
    QFETCH(bool, loaded);
    QFETCH(int, minutes);
    QFETCH(int, samples);

    // The file is written even for the empty-path row, so that row can fail only through the path
    // given to load().
    const QString path = write(QStringLiteral("load"), bytes);
    QVERIFY(!path.isEmpty());
    HolterReport report;
    // The return value and isLoaded() must agree, and a refused file must leave both the minutes
    // and the samples empty.
    QCOMPARE(report.load(usePath ? path : QString()), loaded);
    QCOMPARE(report.isLoaded(), loaded);
    QCOMPARE(int(report.minutes().size()), minutes);
    QCOMPARE(int(report.samples().size()), samples);
    // Every row, packed ones included, expects encoding() to read 0.
    QCOMPARE(report.encoding(), 0);
}

void TestHolterReport::failedLoadReplacesPreviousRecording()
{
    HolterReport report;
    QVERIFY(report.load(write(QStringLiteral("good"), HolterFileBuilder::plainMinutes(2).bytes())));
    // All thresholds are off except a lowest heart rate of 0, which every real heart rate meets,
    // so both minutes match; this gives matches() something the failed load below must clear.
    report.screen(-1, 0, -1, -1, -1, false, false);
    QCOMPARE(int(report.matches().size()), 2);
    // The ramp of the plain builder: sample 1 is -999.
    QCOMPARE(report.samples().at(1), qint16(-999));

    // A path inside the folder that was never written, so opening it fails.
    QVERIFY(!report.load(m_dir.filePath(QStringLiteral("missing"))));
    QVERIFY(!report.isLoaded());
    QVERIFY(report.samples().empty());
    QVERIFY(report.minutes().empty());
    QVERIFY(report.matches().empty());
    // Zero seconds reads "0s", the text the report gives once nothing is loaded.
    QCOMPARE(report.durationText(), QStringLiteral("0s"));
}

void TestHolterReport::damagedHeaders_data()
{
    // Each a 16-minute recording (16 summaries, 2 s of wave) with one header field damaged.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");

    HolterFileBuilder longer = HolterFileBuilder::plainMinutes(16);
    longer.wave.resize(500);
    // 1200 s claims 20 minutes against the 16 summaries actually held.
    longer.duration = 20 * 60;
    QTest::newRow("20 minutes claimed, 16 held")
        << longer.bytes()
        << "The Holter recording is damaged: its header claims 20 minutes, the file holds 16.";
    HolterFileBuilder none = longer;
    none.duration = 0xFFFFFFFF; // 4294967295 s: 71582788 whole minutes
    QTest::newRow("duration 0xFFFFFFFF")
        << none.bytes()
        << "The Holter recording is damaged: its header claims 71582788 minutes, the file holds "
           "16.";
    // The wave said to start 8 bytes into the summaries: 15 of them before it, 16 claimed.
    HolterFileBuilder early = HolterFileBuilder::plainMinutes(16);
    early.wave.resize(500);
    // 62 header bytes plus 15 summaries of 20 bytes plus 8 more is 370, so only 15 whole summaries
    // fit before the wave.
    early.waveOffsetOverride = 62 + 15 * 20 + 8;
    // The length is set to reach exactly the end of the file, so only the offset is at fault.
    early.waveLengthOverride = early.bytes().size() - early.waveOffsetOverride;
    QTest::newRow("wave offset inside the summaries")
        << early.bytes()
        << "The Holter recording is damaged: its header claims 16 minutes, the file holds 15.";
    HolterFileBuilder past = HolterFileBuilder::plainMinutes(16);
    past.wave.resize(500);
    const int size = past.bytes().size(); // 62 + 320 + 500 = 882
    // 982 is 100 bytes past the 882-byte end, and a zero length makes the wave end there too,
    // hence "bytes 982 to 982".
    past.waveOffsetOverride = size + 100;
    past.waveLengthOverride = 0;
    QTest::newRow("wave offset past the end")
        << past.bytes()
        << "The Holter recording is damaged: its header places the wave at bytes 982 to 982, the "
           "file holds 882 bytes.";
    // 40 bytes, under the 62-byte header, gets its own message naming the byte count.
    QTest::newRow("header cut short")
        << QByteArray(40, '\0')
        << "The Holter recording is damaged: it holds 40 bytes, less than its 62-byte header.";
}

void TestHolterReport::damagedHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    HolterReport report;
    // A good recording is loaded first, so the checks below also show that the failed load
    // discards it.
    QVERIFY(report.load(write(QStringLiteral("good"), HolterFileBuilder::plainMinutes(2).bytes())));
    QVERIFY(!report.load(write(QStringLiteral("damaged"), bytes)));
    QCOMPARE(report.errorString(), why);
    // Nothing of it, and nothing of the recording before, is left to show.
    QVERIFY(!report.isLoaded());
    QCOMPARE(report.minuteCount(), 0);
    QCOMPARE(int(report.minutes().size()), 0);
    QCOMPARE(int(report.samples().size()), 0);
    QCOMPARE(report.pauseCount(), 0);
    QCOMPARE(report.durationText(), QStringLiteral("0s"));
}

void TestHolterReport::fileLargerThanAnyMonitorFile()
{
    // 2^31 bytes, one more than a monitor can hand over; sparse, so it takes no disk space.
    const QString path = m_dir.filePath(QStringLiteral("huge"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(HolterFileBuilder::plainMinutes(1).bytes()) > 0);
    // resize() extends the file past the written bytes without writing them; 1 << 31 is
    // 2147483648, the size the message must name.
    QVERIFY(file.resize(qint64(1) << 31));
    file.close();
    HolterReport report;
    QVERIFY(!report.load(path));
    QVERIFY(!report.isLoaded());
    // Only the start of the message is checked, led by the path; QVERIFY2 prints the whole text
    // when it fails.
    QVERIFY2(report.errorString().startsWith(path + QStringLiteral(" is not a monitor file: it "
                                                                   "holds 2147483648 bytes")),
             qPrintable(report.errorString()));
    // Removed at once so the huge file does not stay in the folder while later tests run.
    QFile::remove(path);
}

void TestHolterReport::packedValues()
{
    // Codes 0x1FF, 0x200, 0x000, 0x3FF: low bytes FF 00 00 FF, high bit pairs 01 10 00 11.
    HolterFileBuilder b;
    b.encoding = 192;
    // Five bytes make one group of four samples, laid out as in the comment above.
    b.wave = QByteArray::fromHex("ff0000ffc9");
    HolterReport report;
    QVERIFY(report.load(write(QStringLiteral("packed"), b.bytes())));
    const std::vector<qint16> expected{4302, -4311, 0, -8};
    QCOMPARE(report.samples(), expected);
}

void TestHolterReport::headerTexts()
{
    // Each 65535 or 0xFFFFFFFF field is expected to read "--" and the others their plain numbers,
    // so both 16-bit and 32-bit fields are checked both ways.
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(1);
    b.year = 2021;
    b.month = 11;
    b.day = 7;
    b.hour = 23;
    b.minute = 5;
    b.second = 9;
    b.maxHr = 131;
    b.minHr = 65535;
    b.avgHr = 72;
    b.qrsCount = 65535;
    b.pvcCount = 0;
    b.sdnn = 48;
    b.rmssd = 0xFFFFFFFF;
    b.mean = 833;
    b.pnn50 = 0xFFFFFFFF;
    HolterReport report;
    QVERIFY(report.load(write(QStringLiteral("texts"), b.bytes())));
    QCOMPARE(report.startTime(), QDateTime(QDate(2021, 11, 7), QTime(23, 5, 9)));
    // minuteStart(n) is the start time plus n minutes: 23:05:09 + 2 min = 23:07:09.
    QCOMPARE(report.minuteStart(2), QDateTime(QDate(2021, 11, 7), QTime(23, 7, 9)));
    QCOMPARE(report.maxHrText(), QStringLiteral("131"));
    QCOMPARE(report.minHrText(), QStringLiteral("--"));
    QCOMPARE(report.avgHrText(), QStringLiteral("72"));
    QCOMPARE(report.qrsCountText(), QStringLiteral("--"));
    QCOMPARE(report.pvcCountText(), QStringLiteral("0"));
    QCOMPARE(report.sdnnText(), QStringLiteral("48"));
    QCOMPARE(report.rmssdText(), QStringLiteral("--"));
    QCOMPARE(report.meanText(), QStringLiteral("833"));
    QCOMPARE(report.pnn50Text(), QStringLiteral("--"));
}

void TestHolterReport::durationText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // The rows come from holterDurations::cases, declared in HolterDurationTable.h; each case
    // gives a name, a number of seconds and the expected text.
    for (const holterDurations::Case &c : holterDurations::cases)
        QTest::addRow("%s", c.name) << c.seconds << QString::fromLatin1(c.text);
}

void TestHolterReport::durationText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    HolterFileBuilder b;
    // A 90-second case, for example, gets one summary, since 90 / 60 rounds down to 1.
    b.duration = quint32(seconds);
    b.minutes.resize(seconds / 60); // one summary per whole minute, no wave
    HolterReport report;
    QVERIFY(report.load(write(QStringLiteral("duration"), b.bytes())));
    QCOMPARE(report.durationText(), text);
}

void TestHolterReport::leadText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Codes 0 to 3 have texts; 4 and -1 lie outside that range and give an empty text, while the
    // load still succeeds.
    QTest::newRow("0") << 0 << "LEAD II";
    QTest::newRow("1") << 1 << "CC5";
    QTest::newRow("2") << 2 << "CM5";
    QTest::newRow("3") << 3 << "User-defined";
    QTest::newRow("4") << 4 << "";
    QTest::newRow("-1") << -1 << "";
}

void TestHolterReport::leadText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    HolterFileBuilder b;
    // qint8 keeps -1 as a signed byte for the out-of-range row.
    b.lead = qint8(code);
    HolterReport report;
    QVERIFY(report.load(write(QStringLiteral("lead"), b.bytes())));
    QCOMPARE(report.leadText(), text);
}

void TestHolterReport::pauseCount()
{
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(5);
    // Among readable flags, only minutes 0 and 2 carry bit 0x4000; 0x0800 alone is no pause, and
    // all-ones flags count as no data, so the count is 2.
    b.minutes[0].flags = 0x4000;
    b.minutes[1].flags = 0xFFFFFFFF; // no data, whatever its bits
    b.minutes[2].flags = 0x4800;
    b.minutes[3].flags = 0x0800;
    HolterReport report;
    QVERIFY(report.load(write(QStringLiteral("pauses"), b.bytes())));
    QCOMPARE(report.pauseCount(), 2);
}

// One minute per case, in this order; each criterion at its boundary and just inside.
static HolterFileBuilder screeningFile()
{
    // 14 minutes, one per case; fields left alone keep the builder's values (HR 70, QRS 90, QTc
    // 400, PVC 0, as the table comment says).
    HolterFileBuilder b = HolterFileBuilder::plainMinutes(14);
    auto &m = b.minutes;
    m[0].heartRate = 50;
    m[1].heartRate = 51;
    m[2].heartRate = 120;
    m[3].heartRate = 119;
    // 9999 and 65535 are heart rates that never match: the "HR >= 0" row leaves out minutes 4 and
    // 5.
    m[4].heartRate = 9999;
    m[5].heartRate = 65535;
    m[6].qrs = 120;
    m[7].qrs = 119;
    m[8].qtc = 480;
    m[9].qtc = 479;
    m[10].pvc = 2;
    m[11].flags = 0x4000;
    m[12].flags = 0x0800;
    // Minute 13 has all-ones flags and no-value PVC, QRS and QTc, but its heart rate stays 70, so
    // it matches only "HR >= 0".
    m[13].flags = 0xFFFFFFFF;
    m[13].pvc = 65535;
    m[13].qrs = 9999;
    m[13].qtc = 65535;
    return b;
}

void TestHolterReport::screen_data()
{
    QTest::addColumn<QVector<int>>("thresholds"); // hrAtMost, hrAtLeast, qrs, qtc, pvc
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<bool>("pause");
    QTest::addColumn<QVector<int>>("matches");

    // Every other minute has HR 70, QRS 90, QTc 400, PVC 0.
    QTest::newRow("all off") << QVector<int>{-1, -1, -1, -1, -1} << false << false
                             << QVector<int>{};
    // Both heart-rate bounds are inclusive: at most 50 takes 50 but not 51, and at least 120 takes
    // 120 but not 119; QRS, QTc and PVC follow the same pattern.
    QTest::newRow("HR <= 50") << QVector<int>{50, -1, -1, -1, -1} << false << false
                              << QVector<int>{0};
    QTest::newRow("HR >= 120") << QVector<int>{-1, 120, -1, -1, -1} << false << false
                               << QVector<int>{2};
    QTest::newRow("QRS >= 120") << QVector<int>{-1, -1, 120, -1, -1} << false << false
                                << QVector<int>{6};
    QTest::newRow("QTc >= 480") << QVector<int>{-1, -1, -1, 480, -1} << false << false
                                << QVector<int>{8};
    QTest::newRow("PVCs >= 2") << QVector<int>{-1, -1, -1, -1, 2} << false << false
                               << QVector<int>{10};
    QTest::newRow("pause") << QVector<int>{-1, -1, -1, -1, -1} << false << true << QVector<int>{11};
    QTest::newRow("irregular") << QVector<int>{-1, -1, -1, -1, -1} << true << false
                               << QVector<int>{12};
    // A minute that meets several criteria appears once, and the indices come in minute order.
    QTest::newRow("several, each minute once") << QVector<int>{50, 120, 120, 480, 2} << true << true
                                               << QVector<int>{0, 2, 6, 8, 10, 11, 12};
    // A low threshold of 0 matches every real heart rate; sentinels still never do.
    QTest::newRow("HR >= 0") << QVector<int>{-1, 0, -1, -1, -1} << false << false
                             << QVector<int>{0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13};
}

void TestHolterReport::screen()
{
    QFETCH(QVector<int>, thresholds);
    QFETCH(bool, irregular);
    QFETCH(bool, pause);
    QFETCH(QVector<int>, matches);

    HolterReport report;
    QVERIFY(report.load(write(QStringLiteral("screen"), screeningFile().bytes())));
    // screen() returns the matching minute indices and also keeps them, which matches() then
    // returns.
    const std::vector<qint32> found = report.screen(thresholds[0], thresholds[1], thresholds[2],
                                                    thresholds[3], thresholds[4], irregular, pause);
    const std::vector<qint32> expected(matches.cbegin(), matches.cend());
    QCOMPARE(found, expected);
    QCOMPARE(report.matches(), expected);
}

void TestHolterReport::singletonIsShared()
{
    // Two calls must return the same object, and the shared report starts with nothing loaded.
    HolterReport *shared = mySingleton::instance()->holterReport();
    QVERIFY(shared);
    QCOMPARE(mySingleton::instance()->holterReport(), shared);
    QVERIFY(!shared->isLoaded());
}

// Runs without a GUI application, since nothing in this file paints.
QTEST_GUILESS_MAIN(TestHolterReport)
#include "tst_holterreport.moc"
