// Runs vexa-monitor-gen and checks the image as the program's own readers see it: the files
// a download would fetch, records that parse, ECG waves whose header agrees with the beats,
// a Holter recording whose minute summaries agree with its decoded wave, real WAV files.

#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/DeviceFileBlock.h"
#include "records/HolterHeader.h"
#include "records/RecordReader.h"
#include "records/UserFileRecords.h"
#include "records/WaveFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Sample units per millivolt. rPeaks uses it to turn its 0.7 mV rise into units: 0.7 × 779.97 ≈
// 546.
constexpr double UnitsPerMv = 779.9732209273494;

// Result of one generator run. exitCode stays -1 when the run timed out or did not exit normally,
// so a crash never reads as success.
struct Run
{
    int exitCode = -1;
    QByteArray err;
};

// Runs the generator with args and waits up to 300000 ms (five minutes). The 24-hour Holter row
// can take a while. A timeout returns the default Run, whose err is empty.
Run runGenerator(const QStringList &args)
{
    QProcess p;
    // The binary path comes from the VEXA_BINARY_DIR macro, joined to the literal at compile time.
    p.start(QStringLiteral(VEXA_BINARY_DIR "/tools/vexa-monitor-gen"), args);
    Run r;
    if (!p.waitForFinished(300000))
        return r;
    // A crash gives -1 rather than whatever exitCode() holds, so errors() can tell exit codes 1
    // and 2 apart from a crash.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = p.readAllStandardError();
    return r;
}

// Returns an empty array when the file cannot be opened. Callers treat an absent list file like an
// empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

// Name -> SHA-256 of every file in dir.
QMap<QString, QByteArray> digest(const QString &dir)
{
    QMap<QString, QByteArray> out;
    // QMap keeps the names sorted. Comparing two digests therefore compares the same file names
    // and their hashes pairwise.
    for (const QString &name : QDir(dir).entryList(QDir::Files)) {
        out.insert(
            name, QCryptographicHash::hash(readFile(dir + "/" + name), QCryptographicHash::Sha256));
    }
    return out;
}

// A size that is not a multiple of sizeof(T) only logs a warning and does not fail the test. The
// bytes are still handed to RecordReader::parse.
template <class T> QVector<T> list(const QString &dir, const QString &name)
{
    const QByteArray bytes = readFile(dir + "/" + name);
    if (bytes.size() % int(sizeof(T)) != 0)
        qWarning("%s is not a whole number of records", qPrintable(name));
    return RecordReader::parse<T>(bytes);
}

// The files a download of this monitor asks for, in the download's own walk: list files,
// then the record files and voice notes the lists lead to. A list the monitor does not
// keep is simply absent; a record file or voice note a record announces must be there
// (missing collects those that are not).
QSet<QString> downloadedFiles(const QString &dir, int model, QStringList *missing)
{
    // dev.dat is always part of a download, whatever the model.
    QSet<QString> files{QStringLiteral("dev.dat")};
    // Adds name only when the file is on disk and reports whether it did. Lists the model may lack
    // are probed this way.
    auto fetch = [&](const QString &name) {
        if (QFile::exists(dir + "/" + name)) {
            files.insert(name);
            return true;
        }
        return false;
    };
    // A record file named by its start time must exist, and so must its ".wav" when voice is
    // non-zero. Each absent one is appended to *missing, so missing must not be null.
    auto fetchRecord = [&](const RecordTime &t, int voice) {
        if (!fetch(t.toText()))
            missing->append(t.toText());
        if (voice && !fetch(t.toText() + ".wav"))
            missing->append(t.toText() + ".wav");
    };
    // Tactis models keep a single list, 1dlc.dat, whose records carry no voice notes. Nothing else
    // is looked for.
    if (DevFilter::isTactis(model)) {
        if (fetch("1dlc.dat")) {
            for (const auto &r : list<DailyTactisRecord>(dir, "1dlc.dat"))
                fetchRecord(r.recordTime, 0);
        }
        return files;
    }
    fetch("usr.dat");
    fetch("xusr.dat");
    auto supports = [model](int type) { return DevFilter::isSupport(model, unsigned(type)); };
    // supports() is tested first, so a file of a type the model lacks is never counted as fetched.
    // The image test then flags it as extra.
    if (supports(CheckType::Ecg) && fetch("ecg.dat")) {
        for (const auto &r : list<EcgRecord>(dir, "ecg.dat"))
            fetchRecord(r.recordTime, r.voice);
    }
    if (supports(CheckType::Slm) && fetch("slm.dat")) {
        for (const auto &r : list<SlmRecord>(dir, "slm.dat"))
            fetchRecord(r.recordTime, 0);
    }
    if (supports(CheckType::Oxi))
        fetch("oxi.dat");
    if (supports(CheckType::Temperature))
        fetch("tmp.dat");
    // The per-user lists are named from the user indexes in usr.dat (daily, blood pressure,
    // pedometer). Spot lists are named from xusr.dat.
    const auto users = list<UserFileRecord>(dir, "usr.dat");
    const auto extUsers = list<ExtUserFileRecord>(dir, "xusr.dat");
    for (const auto &u : users) {
        const QString daily = CheckType::listFileName(CheckType::Daily, u.index);
        if (supports(CheckType::Daily) && fetch(daily)) {
            for (const auto &r : list<DailyRecord>(dir, daily))
                fetchRecord(r.recordTime, r.voice);
        }
    }
    for (const auto &u : users) {
        if (supports(CheckType::Nibp))
            fetch(CheckType::listFileName(CheckType::Nibp, u.index));
    }
    for (const auto &u : users) {
        if (supports(CheckType::Pedo))
            fetch(CheckType::listFileName(CheckType::Pedo, u.index));
    }
    for (const auto &u : extUsers) {
        const QString spot = CheckType::listFileName(CheckType::Spot, u.index);
        if (supports(CheckType::Spot) && fetch(spot)) {
            for (const auto &r : list<SpotRecord>(dir, spot))
                fetchRecord(r.recordTime, r.voice);
        }
    }
    // The Holter recording has the fixed name "waveFile" and no list entry of its own.
    if (supports(CheckType::Holter))
        fetch("waveFile");
    return files;
}

// The times of the records that carry an ECG wave with the 21-byte header.
QVector<RecordTime> ecgRecordTimes(const QString &dir)
{
    // Gathers the start times from ecg.dat, from every user's daily list and from every spot list.
    // Each of these records has a wave file named by its time.
    QVector<RecordTime> times;
    for (const auto &r : list<EcgRecord>(dir, "ecg.dat"))
        times.append(r.recordTime);
    for (const auto &u : list<UserFileRecord>(dir, "usr.dat")) {
        for (const auto &r :
             list<DailyRecord>(dir, CheckType::listFileName(CheckType::Daily, u.index)))
            times.append(r.recordTime);
    }
    for (const auto &u : list<ExtUserFileRecord>(dir, "xusr.dat")) {
        for (const auto &r :
             list<SpotRecord>(dir, CheckType::listFileName(CheckType::Spot, u.index)))
            times.append(r.recordTime);
    }
    return times;
}

// R peaks: local maxima (within +-150 ms) that stand at least 0.7 mV above the lowest
// sample within +-64 ms (the QRS, not a T or P wave).
QVector<int> rPeaks(const QVector<qint16> &s, int rate)
{
    QVector<int> peaks;
    // Half-width of the maximum window: 37 samples at 250/s (148 ms), 18 at 125/s (144 ms).
    const int w = rate * 15 / 100;
    // Half-width of the QRS depth window: 16 samples at 250/s, 8 at 125/s.
    const int near = rate * 64 / 1000;
    // Only positions whose whole ±w window lies inside the signal are tried. A beat within w
    // samples of either end is never reported.
    for (int i = w; i + w < s.size(); ++i) {
        const int v = s[i];
        bool isMax = true;
        // Earlier samples must be strictly lower, later ones at most equal. On a flat top only the
        // leftmost sample of the plateau counts as the maximum.
        for (int k = i - w; k <= i + w && isMax; ++k)
            isMax = s[k] < v || (s[k] == v && k >= i);
        if (!isMax)
            continue;
        int low = v;
        for (int k = i - near; k <= i + near; ++k)
            low = std::min(low, int(s[k]));
        // The drop to the lowest nearby sample must exceed about 546 units. This keeps taller but
        // rounder T or P waves out.
        if (v - low > 0.7 * UnitsPerMv) {
            peaks.append(i);
            // Skips the next w samples, together with the loop's own ++i. One complex cannot be
            // counted twice.
            i += w;
        }
    }
    return peaks;
}

// A wide complex: more than 5 samples within +-80 ms above half-way between its peak and
// the lowest sample near it (125 samples/s).
bool isWide(const QVector<qint16> &s, int peak, int rate)
{
    // 10 samples each side at 125/s. Both windows are clamped to the signal, so a peak near either
    // end is still handled.
    const int near = rate * 80 / 1000;
    int low = s[peak];
    for (int k = std::max(0, peak - near); k <= std::min(int(s.size()) - 1, peak + near); ++k)
        low = std::min(low, int(s[k]));
    // Midpoint between the peak and the trough around it. For a peak of 1000 and a trough of -200
    // it is 400.
    const double half = (s[peak] + low) / 2.0;
    int above = 0;
    for (int k = std::max(0, peak - near); k <= std::min(int(s.size()) - 1, peak + near); ++k)
        above += s[k] > half ? 1 : 0;
    // At 125/s a complex is wide with 6 or more samples above the midpoint. At 250/s it needs 11
    // or more.
    return above > 5 * rate / 125;
}

quint16 u16(const QByteArray &b, int at)
{
    // Little-endian 16-bit read. The caller must keep at + 1 inside b.
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}
quint32 u32(const QByteArray &b, int at)
{
    // Little-endian 32-bit read made of two u16 reads, the low half first.
    return quint32(u16(b, at)) | (quint32(u16(b, at + 2)) << 16);
}

// The packed 10-bit wave as the Holter review decodes it.
QVector<qint16> decodePacked(const QByteArray &wave)
{
    QVector<qint16> out;
    // Each 5-byte group holds four samples: bytes 0 to 3 are their low 8 bits, and byte 4 packs
    // their top 2 bits, two bits per sample, sample 0 lowest. A trailing partial group is dropped.
    const int groups = wave.size() / 5;
    out.reserve(groups * 4);
    for (int g = 0; g < groups; ++g) {
        const quint8 high = quint8(wave[g * 5 + 4]);
        for (int k = 0; k < 4; ++k) {
            // Example: low byte 0x10 with high bits 2 gives 0x210 = 528.
            int v = quint8(wave[g * 5 + k]) | (((high >> (2 * k)) & 3) << 8);
            // Bit 9 is the sign of the 10-bit value. 528 becomes 528 - 1024 = -496.
            if (v & 0x200)
                v -= 0x400;
            // The value is scaled by 8.42 and truncated toward zero: -496 gives -4176.
            out.append(qint16(int(v * 8.42)));
        }
    }
    return out;
}

} // namespace

// Each slot runs the generator into a fresh QTemporaryDir, which is removed at the end of the
// slot. The image is then read back with the program's own record and wave readers.
class TestMonitorGen : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameBytes_data();
    void sameSeedSameBytes();
    void imageHoldsWhatDownloadFetches_data();
    void imageHoldsWhatDownloadFetches();
    void recordsCountScalesWithDays();
    void ecgWavesAgreeWithTheirHeaders();
    void holterSummariesAgreeWithWave_data();
    void holterSummariesAgreeWithWave();
    void voiceNotesAreWavFiles();
    void sleepSummaryAgreesWithSamples();
    void errors_data();
    void errors();
    void refusesDirectoryInUse();
};

void TestMonitorGen::sameSeedSameBytes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("holter");
    // Model and Holter minutes are passed as command-line text. The Pro row also writes a Holter
    // recording, so its bytes are covered too.
    QTest::newRow("pro with holter") << "0"
                                     << "3";
    QTest::newRow("pod") << "2"
                         << "0";
    QTest::newRow("cardilo") << "5"
                             << "0";
}

void TestMonitorGen::sameSeedSameBytes()
{
    QFETCH(QString, model);
    QFETCH(QString, holter);
    QTemporaryDir tmp;
    const QStringList common{"--model",          model, "--sn", "SN123", "--days", "3",
                             "--holter-minutes", holter};
    // a and b use seed 42 and c uses seed 43. They sit in separate subdirectories because the
    // generator refuses a directory that already holds files.
    const QString a = tmp.path() + "/a", b = tmp.path() + "/b", c = tmp.path() + "/c";
    QCOMPARE(runGenerator(QStringList{a} + common + QStringList{"--seed", "42"}).exitCode, 0);
    QCOMPARE(runGenerator(QStringList{b} + common + QStringList{"--seed", "42"}).exitCode, 0);
    QCOMPARE(runGenerator(QStringList{c} + common + QStringList{"--seed", "43"}).exitCode, 0);
    const auto da = digest(a);
    // More than three files means the image holds more than dev.dat and a couple of lists. Equal
    // digests of near-empty images would prove little.
    QVERIFY(da.size() > 3);
    QCOMPARE(digest(b), da);
    // A different seed must change at least one file's content or the set of names.
    QVERIFY(digest(c) != da);
}

void TestMonitorGen::imageHoldsWhatDownloadFetches_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("holterMinutes");
    // The row name gives the hardware major number that dev.dat must carry. A non-zero
    // holterMinutes asks for a Holter recording on models that support it.
    QTest::newRow("Vexa Pro (0)") << 0 << 2;
    QTest::newRow("Vexa Lite HDMI (1)") << 1 << 0;
    QTest::newRow("Vexa Pod (2)") << 2 << 0;
    QTest::newRow("Vexa Plus (3), any type") << 3 << 2;
    QTest::newRow("Cardilo (5)") << 5 << 0;
    QTest::newRow("Vexa ECG (49)") << 49 << 0;
}

void TestMonitorGen::imageHoldsWhatDownloadFetches()
{
    QFETCH(int, model);
    QFETCH(int, holterMinutes);
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/img";
    QCOMPARE(runGenerator({dir, "--model", QString::number(model), "--sn", "A1B2C3", "--days", "6",
                           "--holter-minutes", QString::number(holterMinutes)})
                 .exitCode,
             0);

    DeviceFileBlock block;
    // readFile returns the number of bytes read, which must be a whole device block.
    QCOMPARE(block.readFile(dir + "/dev.dat"), int(DeviceFileBlock::Size));
    QCOMPARE(int(block.hwMajor), model);
    QCOMPARE(block.serialNumber(), QString("A1B2C3"));

    // Nothing the download would not fetch, nothing it asks for is missing.
    const QStringList names = QDir(dir).entryList(QDir::Files);
    const QSet<QString> all(names.begin(), names.end());
    QStringList missing;
    const QSet<QString> fetched = downloadedFiles(dir, model, &missing);
    QCOMPARE(missing, QStringList());
    // Set difference: a file on disk that the download walk would never request fails here.
    QCOMPARE(all - fetched, QSet<QString>());

    // Every list the model keeps has records.
    const auto users = list<UserFileRecord>(dir, "usr.dat");
    const auto extUsers = list<ExtUserFileRecord>(dir, "xusr.dat");
    // A Tactis model is expected to keep only its daily list. Other models are checked against
    // every type the model supports.
    const QVector<int> types =
        DevFilter::isTactis(model) ? QVector<int>{CheckType::DailyTactis} : CheckType::all();
    int kept = 0;
    for (int type : types) {
        // Holter is checked apart through waveFile. DailyTactis is skipped for non-Tactis models
        // even where isSupport would allow it.
        if (type == CheckType::Holter || !DevFilter::isSupport(model, unsigned(type)) ||
            (type == CheckType::DailyTactis && !DevFilter::isTactis(model)))
            continue;
        ++kept;
        bool found = false;
        if (type == CheckType::Spot) {
            for (const auto &u : extUsers)
                found = found || all.contains(CheckType::listFileName(type, u.index));
        } else if (CheckType::isUserBound(type)) {
            for (const auto &u : users)
                found = found || all.contains(CheckType::listFileName(type, u.index));
        } else {
            found = all.contains(CheckType::listFileName(type));
        }
        // At least one list file of each kept type must exist: per extended user for spot, per
        // user for user-bound types, otherwise one fixed name.
        QVERIFY2(found, qPrintable(CheckHelper::checkTypeName(type)));
    }
    QVERIFY(kept > 0);
    // waveFile exists exactly when Holter minutes were requested.
    QCOMPARE(all.contains("waveFile"), holterMinutes > 0);

    if (!DevFilter::isTactis(model)) {
        QVERIFY(!users.isEmpty());
        for (const auto &u : users)
            QVERIFY(!u.nameBytes().isEmpty());
        // xusr.dat is written only for models that keep spot checks.
        QCOMPARE(all.contains("xusr.dat"), DevFilter::isSupport(model, CheckType::Spot));
    }

    // Detail files parse with the program's readers.
    for (const QString &name : all) {
        // Record detail files are named by their 14-character start time. Lists, waveFile and
        // voice notes have other lengths.
        if (name.size() != 14)
            continue;
        const QByteArray bytes = readFile(dir + "/" + name);
        QVector<qint16> samples;
        // The file kind is chosen by content. Tactis detail files are heart-check waves. Otherwise
        // a file is an ECG wave when it has a 21-byte header starting with a zero u16 and then a
        // u32 equal to the even number of sample bytes after it. Anything else must be a sleep
        // recording.
        if (DevFilter::isTactis(model)) {
            HeartCheckWaveHeader h;
            QVERIFY(WaveFile::parseHeartCheck(bytes, &h, &samples));
            QCOMPARE(int(h.dataLength), samples.size() * 2);
            QVERIFY(h.mode >= 1 && h.mode <= 4);
        } else if (bytes.size() > 21 && (bytes.size() - 21) % 2 == 0 && u16(bytes, 0) == 0 &&
                   u32(bytes, 2) == quint32(bytes.size() - 21)) {
            EcgWaveHeader h;
            QVERIFY(WaveFile::parseEcg(bytes, &h, &samples));
            // 7500 samples, i.e. 30 seconds at 250 samples per second.
            QCOMPARE(samples.size(), 30 * 250);
        } else {
            const auto sleep = WaveFile::parseSleep(bytes);
            // Sleep samples are 2 s apart, so more than 5400 samples means a night of more than
            // three hours.
            QVERIFY2(sleep.size() > 3 * 3600 / 2, qPrintable(name));
        }
    }
    // The recording must last the requested minutes and belong to a user listed in usr.dat.
    if (holterMinutes > 0) {
        HolterHeader h;
        QVERIFY(h.readFile(dir + "/waveFile"));
        QCOMPARE(int(h.duration), holterMinutes * 60);
        QVERIFY(std::any_of(users.begin(), users.end(),
                            [&](const UserFileRecord &u) { return u.index == h.userIndex; }));
        QVERIFY(!all.contains(h.checktime())); // no record shares the recording's name
    }
}

void TestMonitorGen::recordsCountScalesWithDays()
{
    QTemporaryDir tmp;
    // 25 days at 8 records a day must give exactly 200 records across all lists.
    QCOMPARE(runGenerator({tmp.path() + "/img", "--model", "3", "--sn", "X", "--days", "25",
                           "--records-per-day", "8"})
                 .exitCode,
             0);
    int records = 0;
    const QString dir = tmp.path() + "/img";
    for (const QString &name : QDir(dir).entryList({"*.dat"}, QDir::Files)) {
        const qint64 size = QFileInfo(dir + "/" + name).size();
        // Each divisor is the byte size of one record of that list. dev.dat, usr.dat and xusr.dat
        // match no branch and are not counted.
        if (name == "ecg.dat")
            records += size / 10;
        else if (name == "oxi.dat")
            records += size / 12;
        else if (name == "tmp.dat")
            records += size / 11;
        else if (name == "slm.dat")
            records += size / 18;
        else if (name.endsWith("ped.dat"))
            records += size / 29;
        else if (name.endsWith("dlc.dat"))
            records += size / 17;
        else if (name.endsWith("spc.dat"))
            records += size / 28;
        else if (name.endsWith("nibp.dat"))
            records += size / 11;
    }
    QCOMPARE(records, 25 * 8);
}

void TestMonitorGen::ecgWavesAgreeWithTheirHeaders()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/img";
    QCOMPARE(
        runGenerator({dir, "--model", "2", "--sn", "E", "--days", "10", "--seed", "7"}).exitCode,
        0);
    int checked = 0;
    QHash<QString, int> faces; // checktime -> face byte of the ecg.dat records
    for (const auto &r : list<EcgRecord>(dir, "ecg.dat")) {
        // way must lie within 1 to 5 for every ecg.dat record.
        QVERIFY(r.way >= 1 && r.way <= 5);
        faces.insert(r.recordTime.toText(), r.face);
    }
    for (const RecordTime &t : ecgRecordTimes(dir)) {
        const QByteArray bytes = readFile(dir + "/" + t.toText());
        EcgWaveHeader h;
        QVector<qint16> samples;
        QVERIFY(WaveFile::parseEcg(bytes, &h, &samples));
        QCOMPARE(int(h.dataLength), samples.size() * 2);
        QVERIFY(h.hr >= 28 && h.hr <= 255);
        QVERIFY(h.qrs >= 25 && h.qrs <= 205);
        QVERIFY(h.qt >= 181 && h.qt <= 900);
        QVERIFY(h.qtc >= 241 && h.qtc <= 600);
        QVERIFY(h.st >= -90 && h.st <= 90);
        // Only ecg.dat records carry a face byte. It is non-zero exactly when the wave header
        // reports a non-zero result; daily and spot waves skip this check.
        if (faces.contains(t.toText()))
            QCOMPARE(faces.value(t.toText()) != 0, h.result != 0);

        const QVector<int> peaks = rPeaks(samples, 250);
        QVERIFY(peaks.size() >= 2);
        // Mean R-R interval in seconds, from the first to the last peak. Five peaks from sample
        // 100 to 1100 give 1000 / 4 / 250 = 1.0 s, and 60 / 1.0 = 60 bpm.
        const double meanRr = double(peaks.last() - peaks.first()) / (peaks.size() - 1) / 250.0;
        const int counted = int(std::lround(60.0 / meanRr));
        QVERIFY2(std::abs(counted - int(h.hr)) <= 3,
                 qPrintable(QString("header %1, counted %2").arg(h.hr).arg(counted)));
        // Bit 0x01 of the result marks a rate above 100 and bit 0x02 a rate below 50. These match
        // the high and low heart-rate bits of the ECG result table.
        QCOMPARE(bool(h.result & 0x01), h.hr > 100);
        QCOMPARE(bool(h.result & 0x02), h.hr < 50);
        ++checked;
    }
    QVERIFY(checked >= 10);
}

void TestMonitorGen::holterSummariesAgreeWithWave_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seed");
    QTest::newRow("20 minutes") << 20 << 5;
    QTest::newRow("24 hours") << 1440 << 9;
}

void TestMonitorGen::holterSummariesAgreeWithWave()
{
    QFETCH(int, minutes);
    QFETCH(int, seed);
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/img";
    QCOMPARE(runGenerator({dir, "--model", "0", "--sn", "H", "--days", "1", "--records-per-day",
                           "0", "--holter-minutes", QString::number(minutes), "--seed",
                           QString::number(seed)})
                 .exitCode,
             0);
    const QByteArray file = readFile(dir + "/waveFile");
    HolterHeader h;
    QVERIFY(h.fromBytes(file));
    QCOMPARE(quint64(h.waveOffset) + h.waveLength, quint64(file.size()));
    // A 62-byte header, then one 20-byte summary per minute, then the wave. Twenty minutes put the
    // wave at 62 + 400 = 462.
    QCOMPARE(int(h.waveOffset), 62 + 20 * minutes);
    QCOMPARE(int(h.encoding), int(HolterHeader::PackedEncoding));
    QCOMPARE(int(h.duration), minutes * 60);
    QVERIFY(h.lead >= 0 && h.lead <= 3);
    const QVector<qint16> wave = decodePacked(file.mid(int(h.waveOffset)));
    // Five packed bytes make four samples, so waveLength × 16 / 10 / 2 is waveLength × 4 / 5.
    QCOMPARE(wave.size(), int(h.waveLength * 16 / 10 / 2));
    // 7500 samples per minute, i.e. 125 samples per second. The 24-hour row decodes 10.8 million
    // samples.
    QCOMPARE(wave.size(), minutes * 7500);

    const QVector<int> peaks = rPeaks(wave, 125);
    // The 16-bit count stops short of its "none" value on long recordings.
    QVERIFY(std::abs(std::min(peaks.size(), 65534) - int(h.qrsCount)) <= 2);
    int pvcTotal = 0;
    int maxHr = 0, minHr = 1000;
    int irregularMinutes = 0, pauseMinutes = 0;
    for (int m = 0; m < minutes; ++m) {
        // Summary of minute m: flags is a u32 at 0, the heart rate a u16 at 4, the QRS width at 8,
        // the PVC count at 10, QT at 12 and QTc at 14.
        const int at = 62 + 20 * m;
        const quint32 flags = u32(file, at);
        const int hr = u16(file, at + 4), qrs = u16(file, at + 8), pvc = u16(file, at + 10);
        const int qt = u16(file, at + 12), qtc = u16(file, at + 14);
        QVERIFY(flags != 0xFFFFFFFF);
        maxHr = std::max(maxHr, hr);
        minHr = std::min(minHr, hr);

        // Beats of this minute, counted on the decoded wave.
        double rrSum = 0;
        int beats = 0, wide = 0, maxRr = 0;
        QVector<int> nn; // normal-to-normal intervals, ms
        for (int i = 1; i < peaks.size(); ++i) {
            // A beat belongs to the minute of its later peak. The first peak of the recording
            // opens no interval.
            if (peaks[i] < m * 7500 || peaks[i] >= (m + 1) * 7500)
                continue;
            // At 125 samples/s each sample is 8 ms, so 100 samples apart gives 800 ms.
            const int rr = (peaks[i] - peaks[i - 1]) * 8;
            rrSum += rr;
            ++beats;
            maxRr = std::max(maxRr, rr);
            const bool pvcHere = isWide(wave, peaks[i], 125);
            wide += pvcHere ? 1 : 0;
            // Normal intervals exclude any interval with a wide complex at either end, and any
            // pause over 3000 ms.
            if (!pvcHere && !isWide(wave, peaks[i - 1], 125) && rr <= 3000)
                nn.append(rr);
        }
        // Every minute must hold more than ten beats, so the counted rate is meaningful.
        QVERIFY(beats > 10);
        const int counted = int(std::lround(60000.0 / (rrSum / beats)));
        QVERIFY2(
            std::abs(counted - hr) <= 3,
            qPrintable(QString("minute %1: summary %2, counted %3").arg(m).arg(hr).arg(counted)));
        QVERIFY2(std::abs(wide - pvc) <= 1,
                 qPrintable(QString("minute %1: %2 PVCs, %3 wide").arg(m).arg(pvc).arg(wide)));
        pvcTotal += pvc;
        // Flag 0x4000 is set exactly when the minute holds an interval longer than 3000 ms.
        QCOMPARE(bool(flags & 0x4000), maxRr > 3000);
        pauseMinutes += (flags & 0x4000) ? 1 : 0;
        // Irregularity: mean successive difference of normal intervals against their mean.
        double diff = 0, sum = 0;
        for (int i = 0; i < nn.size(); ++i) {
            sum += nn[i];
            if (i > 0)
                diff += std::abs(nn[i] - nn[i - 1]);
        }
        // Irregularity is the mean absolute successive difference over the mean interval. For 700,
        // 900, 700: 400 / 2 = 200, and 200 / 766.7 ≈ 0.26. Two or fewer intervals give 0.
        const double irregularity = nn.size() > 2 ? diff / (nn.size() - 1) / (sum / nn.size()) : 0;
        // Values from 0.07 to 0.13 lie too near the threshold for this test's peak detection, so
        // flag 0x800 is only compared outside that band.
        if (std::abs(irregularity - 0.1) > 0.03)
            QCOMPARE(bool(flags & 0x800), irregularity > 0.1);
        irregularMinutes += (flags & 0x800) ? 1 : 0;
        QVERIFY(qrs >= 70 && qrs <= 110);
        QVERIFY(qt >= 250 && qt <= 520);
        // QTc must match qt × sqrt(hr / 60) within 2 %. For qt 400 at 75 bpm that is about 447.
        QVERIFY(std::abs(qtc - qt * std::sqrt(hr / 60.0)) <= 0.02 * qtc);
    }
    // The header's PVC count must equal the sum of the minute summaries exactly.
    QVERIFY(std::abs(pvcTotal - int(h.pvcCount)) == 0);
    QCOMPARE(int(h.maxHr), maxHr);
    QCOMPARE(int(h.minHr), minHr);
    QVERIFY(h.avgHr >= minHr && h.avgHr <= maxHr);
    QVERIFY(h.sdnn != 0xFFFFFFFF && h.rmssd != 0xFFFFFFFF && h.pnn50 <= 100);
    // The header's mean interval in ms must lie within 150 of 60000 / avgHr. An avgHr of 75 gives
    // 800.
    QVERIFY(std::abs(int(h.mean) - int(60000 / h.avgHr)) < 150);
    QVERIFY(irregularMinutes >= 1);
    QVERIFY(pauseMinutes >= 1);
}

void TestMonitorGen::voiceNotesAreWavFiles()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/img";
    QCOMPARE(runGenerator({dir, "--model", "2", "--sn", "V", "--days", "8"}).exitCode, 0);
    const QStringList wavs = QDir(dir).entryList({"*.wav"}, QDir::Files);
    QVERIFY(!wavs.isEmpty());
    for (const QString &name : wavs) {
        const QByteArray b = readFile(dir + "/" + name);
        // The canonical 44-byte PCM header is checked field by field: 8000 Hz mono, 16 bits, byte
        // rate 16000, block align 2, and RIFF and data sizes that agree with the file size.
        QVERIFY(b.size() > 44);
        QCOMPARE(b.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(b, 4), quint32(b.size() - 8));
        QCOMPARE(b.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(b, 16), 16u);
        QCOMPARE(u16(b, 20), quint16(1)); // PCM
        QCOMPARE(u16(b, 22), quint16(1)); // mono
        QCOMPARE(u32(b, 24), 8000u);
        QCOMPARE(u32(b, 28), 16000u);
        QCOMPARE(u16(b, 32), quint16(2));
        QCOMPARE(u16(b, 34), quint16(16));
        QCOMPARE(b.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(b, 40), quint32(b.size() - 44));
        // Counts 16-bit samples whose magnitude exceeds 3000. More than 1000 of them rules out
        // silence or near-silence.
        int loud = 0;
        for (int i = 44; i + 1 < b.size(); i += 2)
            loud += std::abs(qint16(u16(b, i))) > 3000 ? 1 : 0;
        QVERIFY(loud > 1000);               // not silence
        QVERIFY(b.size() - 44 >= 2 * 8000); // at least a second
    }
}

void TestMonitorGen::sleepSummaryAgreesWithSamples()
{
    QTemporaryDir tmp;
    const QString dir = tmp.path() + "/img";
    QCOMPARE(runGenerator({dir, "--model", "3", "--sn", "S", "--days", "14", "--records-per-day",
                           "8", "--seed", "3"})
                 .exitCode,
             0);
    const auto records = list<SlmRecord>(dir, "slm.dat");
    QVERIFY(records.size() >= 7);
    int withDrops = 0;
    for (const auto &r : records) {
        const auto samples = WaveFile::parseSleep(readFile(dir + "/" + r.recordTime.toText()));
        // totalTime is in seconds, two per sample.
        QCOMPARE(quint32(samples.size() * 2), r.totalTime);
        int lowest = 255, drops = 0, low = 0, valid = 0, invalid = 0;
        double sum = 0;
        bool below = false;
        for (const auto &s : samples) {
            // 255 marks a sample with no valid reading. It is skipped without resetting below, so
            // a run under 90 % broken by invalid samples counts as one drop.
            if (s.spo2 == 255) {
                ++invalid;
                continue;
            }
            QVERIFY(s.spo2 >= 70 && s.spo2 <= 100);
            QVERIFY(s.pr >= 35 && s.pr <= 180);
            ++valid;
            sum += s.spo2;
            lowest = std::min(lowest, int(s.spo2));
            low += s.spo2 < 90;
            // A drop is counted on each step from 90 % or more to below 90 %. For 92, 88, 87, 89,
            // 91, 85 that gives 2 drops and 4 low samples, i.e. lowOxiTime 8 s.
            drops += (s.spo2 < 90 && !below);
            below = s.spo2 < 90;
        }
        QVERIFY(invalid > 0); // the probe needs a moment
        QCOMPARE(int(r.lowestOxi), lowest);
        QCOMPARE(int(r.averageOxi), int(std::lround(sum / valid)));
        QCOMPARE(int(r.lowOxiCount), drops);
        // smile is 1 exactly when the night had at least one drop. Every night must start at 22:00
        // or later.
        QCOMPARE(int(r.lowOxiTime), low * 2);
        QCOMPARE(r.smile, quint8(drops > 0 ? 1 : 0));
        withDrops += drops > 0;
        QVERIFY(r.recordTime.hour >= 22);
    }
    QVERIFY(withDrops > 0);
}

void TestMonitorGen::errors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    // Missing or invalid arguments are expected to exit with 2.
    QTest::newRow("no model") << QStringList{"--sn", "X"} << 2;
    QTest::newRow("no sn") << QStringList{"--model", "0"} << 2;
    // A serial number of 13 characters is refused.
    QTest::newRow("sn too long") << QStringList{"--model", "0", "--sn", "1234567890123"} << 2;
    QTest::newRow("bad days") << QStringList{"--model", "0", "--sn", "X", "--days", "0"} << 2;
    QTest::newRow("unknown option") << QStringList{"--model", "0", "--sn", "X", "--fast"} << 2;
    // A valid command the model cannot carry out exits with 1 instead.
    QTest::newRow("holter on a model without")
        << QStringList{"--model", "2", "--sn", "X", "--holter-minutes", "5"} << 1;
}

void TestMonitorGen::errors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QTemporaryDir tmp;
    // Every failure must explain itself on stderr and write no dev.dat.
    const Run r = runGenerator(QStringList{tmp.path() + "/img"} + args);
    QCOMPARE(r.exitCode, exitCode);
    QVERIFY(!r.err.isEmpty());
    QVERIFY(!QFile::exists(tmp.path() + "/img/dev.dat"));
}

void TestMonitorGen::refusesDirectoryInUse()
{
    // A directory that already holds files is refused and left as it was.
    QTemporaryDir used;
    QFile keep(used.path() + "/keep.txt");
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.close();
    // keep.txt must remain the only file after the refusal.
    QCOMPARE(runGenerator({used.path(), "--model", "0", "--sn", "X"}).exitCode, 1);
    QCOMPARE(QDir(used.path()).entryList(QDir::Files), QStringList{"keep.txt"});
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestMonitorGen)
#include "tst_monitorgen.moc"
