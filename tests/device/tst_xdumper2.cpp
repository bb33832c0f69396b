/*
 * Tests XDumper2's transfer protocol at three levels. The first is CRC-8 values and hand-built
 * 1152-byte frames. The second replays a recorded session through ReplayBackend and compares each
 * request byte for byte. The third is a simulated monitor with injectable faults, reached through
 * HidClass and a RecordingBackend tap in each Rig. A frame goes out as 18 reports and the unframed
 * information request as 10, and answers are counted in reports of 64 bytes. Results are checked
 * as return values, local files, command counts at the monitor, progress signals and the lines of
 * the link log.
 */
#include "FileSizeLimit.h"
#include "MonitorImageFixture.h"
#include "RecordingBackend.h"
#include "base/LogHelper.h"
#include "device/Crc8.h"
#include "device/LinkProtocol.h"
#include "device/XDumper2.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedMonitor.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace LinkProtocol;
namespace fx = MonitorImageFixture;

Q_DECLARE_METATYPE(MonitorFaults)

namespace {
// Device files of the test image and their sizes.
const QList<QPair<QString, int>> kFiles = {
    {"f1", 1},           {"f635", 635},
    {"f636", 636},       {"f1000", 1000},
    {"zero", 0},         {"w6395", 6395},
    {"w6396", 6396},     {"w12790", 12790},
    {"waveFile", 20000}, {"name19chars_is_ok", 700},
};

// One simulated monitor behind an XDumper2, with the frames it is sent recorded and the log
// written to a file of its own.
struct Rig
{
    // Declared first, so it is destroyed last, after every member that uses the image and the log
    // inside it.
    QTemporaryDir tmp;
    std::shared_ptr<SimulatedBackend> sim = std::make_shared<SimulatedBackend>();
    // Forwards every call to sim and records the reports on the way, so tests can read the frames
    // the monitor was sent.
    std::shared_ptr<RecordingBackend> tap = std::make_shared<RecordingBackend>(sim);
    std::shared_ptr<SimulatedMonitor> monitor;
    // Declared before dumper, so it is destroyed after it, and the raw pointer the dumper holds
    // stays valid for the dumper's whole life.
    std::unique_ptr<LogHelper> log;
    std::unique_ptr<XDumper2> dumper;

    explicit Rig(const MonitorFaults &faults = {}, bool withInfo = true)
    {
        const QString image = tmp.path() + "/image";
        fx::writeImage(image, 2, "SIM0001");
        // Each file's content comes from its size and its index in kFiles.
        for (int i = 0; i < kFiles.size(); ++i)
            fx::writeFile(image + "/" + kFiles[i].first, fx::pattern(kFiles[i].second, i));
        // Without dev.dat the monitor refuses the information request, as the first failure row
        // expects.
        if (!withInfo)
            QFile::remove(image + "/dev.dat");
        sim->setReadWaitLimit(0); // a silent monitor answers reads at once with a timeout
        const int id = sim->attach(image, faults);
        monitor = sim->monitor(id);
        auto hid = std::make_shared<HidClass>(tap);
        // Points HidClass at the attached monitor rather than letting it choose a device.
        hid->setPath(SimulatedBackend::pathOf(id));
        dumper = std::make_unique<XDumper2>(hid, nullptr);
        log = std::make_unique<LogHelper>(tmp.path() + "/link.log");
        dumper->setLog(log.get());
    }

    QString image(const QString &name) const { return tmp.path() + "/image/" + name; }
    QString local(const QString &name) const { return tmp.path() + "/" + name; }

    bool connect()
    {
        char info[DeviceInfoSize];
        // The information request also opens the transport, and ping and the file count fail
        // before it.
        return dumper->getDeviceInfo(info);
    }

    // Messages logged so far (the log is closed to read it).
    QStringList logLines()
    {
        // Closing the log writes it to the file. The dumper is then left with no log, so it keeps
        // no pointer to the deleted one, and nothing after this call is logged.
        log.reset();
        dumper->setLog(nullptr);
        QStringList lines;
        const QString text = QString::fromUtf8(fx::readFile(tmp.path() + "/link.log"));
        for (const QString &line : text.split("\r\n", Qt::SkipEmptyParts))
            lines.append(line.mid(20)); // drop "yyyy-MM-dd HH:mm:ss "
        return lines;
    }
};

// A request frame laid out by hand from the protocol table, not by the code under test: start
// byte 0xAC at 0, command at 1, name at 15, block count (little-endian) at 35, the check byte
// at 1151 given as worked out by hand (CRC-8, polynomial 0x07), zero everywhere else.
QByteArray literalFrame(quint8 command, const QByteArray &name, quint32 blocks, quint8 check)
{
    QByteArray frame(1152, '\0');
    frame[0] = char(0xAC);
    frame[1] = char(command);
    // A 19-character name fills bytes 15 to 33, while a 20-character name would reach byte 35,
    // where the block count begins.
    frame.replace(15, name.size(), name);
    frame[35] = char(blocks & 0xFF);
    frame[36] = char((blocks >> 8) & 0xFF);
    frame[37] = char((blocks >> 16) & 0xFF);
    // In little-endian order, a count of 10 puts 0x0A at byte 35 and zeros at bytes 36 to 38.
    frame[38] = char((blocks >> 24) & 0xFF);
    frame[1151] = char(check);
    return frame;
}

// A device that answers from a recorded session: each read takes a control byte (0xFF
// timeout, 0xFE failure, else a report length modulo 65) and that many bytes, the format of
// the fuzz seeds in tests/data/link. Every written report is kept.
class ReplayBackend : public HidBackend
{
public:
    explicit ReplayBackend(const QByteArray &answers) : m_answers(answers) {}

    QList<QByteArray> written;

    // True once each recorded byte has been handed out.
    bool exhausted() const { return m_pos == m_answers.size(); }
    QList<QByteArray> enumerate() override { return {QByteArrayLiteral("replay:0")}; }
    Handle open(const QByteArray &) override { return 1; }
    int write(Handle, const unsigned char *report, int length) override
    {
        written.append(QByteArray(reinterpret_cast<const char *>(report), length));
        return length;
    }
    int read(Handle, unsigned char *report, int length, int timeoutMs) override
    {
        // Answers follow requests: nothing is waiting for a read that does not wait.
        if (timeoutMs == 0 || m_pos >= m_answers.size())
            return 0;
        // Each answer uses up one control byte, even when it turns into a timeout or a failure.
        const int control = quint8(m_answers.at(m_pos++));
        if (control == 0xFF)
            return 0;
        if (control == 0xFE)
            return -1;
        // The control byte modulo 65 gives the length, which is then cut to the caller's buffer
        // and to the bytes left. For example, 64 gives a full report and 65 gives an empty one.
        const int count = std::min({control % 65, length, int(m_answers.size() - m_pos)});
        std::memcpy(report, m_answers.constData() + m_pos, size_t(count));
        m_pos += count;
        return count;
    }
    void close(Handle) override {}

private:
    QByteArray m_answers;
    int m_pos = 0;
};

// The counts are of reports the monitor has sent, and the rows pass -1 for a count they do not
// use. shortCommand names the command whose answer is cut to shortReports reports.
MonitorFaults faults(int silentAfter, int unplugAfter, int shortCommand = -1, int shortReports = 0)
{
    MonitorFaults f;
    f.silentAfterReports = silentAfter;
    f.unplugAfterReports = unplugAfter;
    f.shortCommand = shortCommand;
    f.shortReports = shortReports;
    return f;
}
} // namespace

class TestXDumper2 : public QObject
{
    Q_OBJECT

private slots:
    void crc8_data();
    void crc8();
    void frameCheckBytes_data();
    void frameCheckBytes();
    void recordedSessionReplay();
    void deviceInfo();
    void deviceInfoFailures_data();
    void deviceInfoFailures();
    void pingAndFileCount();
    void readFile_data();
    void readFile();
    void dataFramesAreIdentical();
    void progressOfNormalFile();
    void refusedOpen_data();
    void refusedOpen();
    void openNotWrittenStillSendsClose();
    void readFileFailures_data();
    void readFileFailures();
    void createFileFails_data();
    void createFileFails();
    void readLargeFile_data();
    void readLargeFile();
    void progressOfLargeFile();
    void readLargeFileFailures_data();
    void readLargeFileFailures();
    void nameTooLong_data();
    void nameTooLong();
    void announcedSize_data();
    void announcedSize();
    void noTrafficAfterCloseLink();
    void unexaminedOrShortAnswers_data();
    void unexaminedOrShortAnswers();
    void lateAnswerIsNotTakenForTheNext_data();
    void lateAnswerIsNotTakenForTheNext();
    void localWriteFails_data();
    void localWriteFails();
};

void TestXDumper2::crc8_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("crc");
    // This is the standard check value of CRC-8 with polynomial 0x07 and initial value 0.
    QTest::newRow("check value") << QByteArray("123456789") << 0xF4;
    // With nothing to process, the initial value 0 comes back unchanged.
    QTest::newRow("empty") << QByteArray() << 0x00;
    // The byte 0x01 is shifted left eight times, and the last shift carries its top bit out and
    // XORs in the polynomial, leaving 0x07.
    QTest::newRow("one byte 0x01") << QByteArray(1, '\x01') << 0x07;
}

void TestXDumper2::crc8()
{
    QFETCH(QByteArray, data);
    QFETCH(int, crc);
    QCOMPARE(int(Crc8::compute(data.constData(), data.size())), crc);
}

void TestXDumper2::frameCheckBytes_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("check");
    QTest::newRow("ping") << 0x06 << QByteArray() << 0 << 0xC9;
    QTest::newRow("file count") << 0x1B << QByteArray() << 0 << 0x5A;
    QTest::newRow("open usr.dat") << 0x0B << QByteArray("usr.dat") << 0 << 0x85;
    QTest::newRow("read usr.dat") << 0x0C << QByteArray("usr.dat") << 0 << 0x96;
    QTest::newRow("close file") << 0x0D << QByteArray() << 0 << 0x45;
    QTest::newRow("close link") << 0x04 << QByteArray() << 0 << 0x70;
    QTest::newRow("open large waveFile") << 0x1E << QByteArray("waveFile") << 10 << 0xCB;
    QTest::newRow("read large block") << 0x1F << QByteArray("waveFile") << 10 << 0x14;
    QTest::newRow("close large file") << 0x20 << QByteArray("waveFile") << 10 << 0x9F;
}

void TestXDumper2::frameCheckBytes()
{
    QFETCH(int, command);
    QFETCH(QByteArray, name);
    QFETCH(int, blocks);
    QFETCH(int, check);
    // makeFrame must lay out the same bytes as the hand-built frame, check byte included.
    QCOMPARE(XDumper2::makeFrame(quint8(command), name, quint32(blocks)),
             literalFrame(quint8(command), name, quint32(blocks), quint8(check)));
}

void TestXDumper2::recordedSessionReplay()
{
    // The session: device information, ping, file count 7, usr.dat (54 bytes, one piece),
    // waveFile as a large file of 7000 bytes in blocks of ten reports, 20150102030405.wav
    // refused (status 1), close link.
    QFile file(QStringLiteral(VEXA_TEST_DATA "/link/session.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray session = file.readAll();
    // The session is two harness bytes, then 310 recorded answers, each a control byte and 64
    // bytes: 2 + 310 × 65 = 20152.
    QCOMPARE(session.size(), 20152);
    QCOMPARE(quint8(session.at(0)), quint8(9)); // block count 1 + 9 % 12, as the harness reads it
    QCOMPARE(quint8(session.at(1)), quint8(0)); // no failing write
    // The harness bytes are skipped, and only the answers are replayed.
    auto backend = std::make_shared<ReplayBackend>(session.mid(2));
    XDumper2 dumper(std::make_shared<HidClass>(backend), nullptr);
    QTemporaryDir dir;
    LogHelper log(dir.filePath("link.log"));
    dumper.setLog(&log);

    QByteArray info(30, '\0');
    QVERIFY(dumper.getDeviceInfo(info.data()));
    // The information comes back as 0x02, four zeros, then SIM0001, padded with zeros to 30 bytes.
    QCOMPARE(info, QByteArray("\x02\0\0\0\0SIM0001", 12) + QByteArray(18, '\0'));
    QVERIFY(dumper.ping());
    QCOMPARE(dumper.getFileCount(), 7);
    QCOMPARE(dumper.readFile(dir.filePath("usr.dat"), "usr.dat"), 54);
    // The 7000 bytes take two block requests: 6395 bytes from the first block and 605 from the
    // second.
    QCOMPARE(dumper.readLargeFile(dir.filePath("waveFile"), "waveFile", 10), 7000);
    // A refused open returns 0 and leaves no local file, as checked below.
    QCOMPARE(dumper.readFile(dir.filePath("20150102030405"), "20150102030405.wav"), 0);
    QCOMPARE(dumper.closeLink(), 1);
    QVERIFY(backend->exhausted());

    // Every request, byte for byte: reports of 65 bytes, report id 0, then the payload.
    QList<QByteArray> expected;
    expected.append(QByteArray(640, '\x43')); // device information, not framed
    expected.append(literalFrame(0x06, "", 0, 0xC9));
    expected.append(literalFrame(0x1B, "", 0, 0x5A));
    expected.append(literalFrame(0x0B, "usr.dat", 0, 0x85));
    expected.append(literalFrame(0x0C, "usr.dat", 0, 0x96));
    expected.append(literalFrame(0x0D, "", 0, 0x45));
    expected.append(literalFrame(0x1E, "waveFile", 10, 0xCB));
    expected.append(literalFrame(0x1F, "waveFile", 10, 0x14));
    // The two block requests are identical, so the frame carries no block index.
    expected.append(literalFrame(0x1F, "waveFile", 10, 0x14));
    expected.append(literalFrame(0x20, "waveFile", 10, 0x9F));
    // The refused open is still followed by a close frame.
    expected.append(literalFrame(0x0B, "20150102030405.wav", 0, 0xB8));
    expected.append(literalFrame(0x0D, "", 0, 0x45));
    expected.append(literalFrame(0x04, "", 0, 0x70));
    QByteArray sent;
    for (const QByteArray &report : qAsConst(backend->written)) {
        QCOMPARE(report.size(), 65);
        QCOMPARE(report.at(0), '\0');
        sent += report.mid(1);
    }
    int at = 0;
    for (int i = 0; i < expected.size(); ++i) {
        QVERIFY2(sent.mid(at, expected.at(i).size()) == expected.at(i),
                 qPrintable(QString("request %1").arg(i)));
        at += expected.at(i).size();
    }
    // No request went out beyond the thirteen expected.
    QCOMPARE(at, sent.size());

    // The files hold the data bytes of the recorded answers: a piece from offset 4 of a
    // 640-byte response, a block's data from offset 5 of its 6400 bytes.
    QByteArray answers; // the session's report payloads, control bytes dropped
    // Each answer of this session is read as a full 64-byte report, so the payloads sit every 65
    // bytes, one past each control byte.
    for (int pos = 2; pos < session.size(); pos += 65)
        answers += session.mid(pos + 1, 64);
    const int usrData = 640 * 4; // after information, ping, count and the open answer
    QCOMPARE(fx::readFile(dir.filePath("usr.dat")), answers.mid(usrData + 4, 54));
    const int firstBlock = usrData + 640 * 2 + 640; // after the piece, the close and the start
    // 6395 + 605 = 7000, because each block's data starts after 5 bytes of its 6400.
    QCOMPARE(fx::readFile(dir.filePath("waveFile")),
             answers.mid(firstBlock + 5, 6395) + answers.mid(firstBlock + 6400 + 5, 605));
    QVERIFY(!QFileInfo::exists(dir.filePath("20150102030405")));
}

void TestXDumper2::deviceInfo()
{
    Rig rig;
    QByteArray info(DeviceInfoSize, '\0');
    QVERIFY(rig.dumper->getDeviceInfo(info.data()));
    // fx::deviceInfo builds the bytes expected for the values passed to writeImage.
    QCOMPARE(info, fx::deviceInfo(2, "SIM0001"));
    // The request is 640 bytes of 0x43 in ten reports.
    QCOMPARE(rig.tap->written.size(), 10);
    QCOMPARE(rig.tap->payload(0, 10), QByteArray(640, '\x43'));
}

void TestXDumper2::deviceInfoFailures_data()
{
    QTest::addColumn<bool>("withInfo");
    QTest::addColumn<MonitorFaults>("faults");
    QTest::newRow("no dev.dat: refused") << false << MonitorFaults();
    // With silentAfter set to 0, the monitor sends no report at all.
    QTest::newRow("silent") << true << faults(0, -1);
    // One report holds all the information; an answer cut to nothing is no answer.
    QTest::newRow("answer cut to nothing")
        << true << faults(-1, -1, SimulatedMonitor::InfoCommand, 0);
}

void TestXDumper2::deviceInfoFailures()
{
    QFETCH(bool, withInfo);
    QFETCH(MonitorFaults, faults);
    Rig rig(faults, withInfo);
    QByteArray info(DeviceInfoSize, '\x55');
    QVERIFY(!rig.dumper->getDeviceInfo(info.data()));
    // A failed request leaves the caller's buffer untouched.
    QCOMPARE(info, QByteArray(DeviceInfoSize, '\x55'));
}

void TestXDumper2::pingAndFileCount()
{
    Rig rig;
    QVERIFY(!rig.dumper->ping()); // not opened yet
    QCOMPARE(rig.dumper->getFileCount(), -1);
    QVERIFY(rig.connect());
    QVERIFY(rig.dumper->ping());
    QCOMPARE(rig.dumper->getFileCount(), kFiles.size()); // dev.dat is not a device file
    // Silence starts from the reports already sent, so every later request goes unanswered.
    rig.monitor->setFaults(faults(int(rig.monitor->reportsSent()), -1));
    QVERIFY(!rig.dumper->ping());
    QCOMPARE(rig.dumper->getFileCount(), -1);
}

void TestXDumper2::readFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dataRequests");
    QTest::newRow("1 byte") << "f1" << 1;
    // A piece carries at most 635 bytes, so one more byte needs a second data request.
    QTest::newRow("635 bytes: one piece") << "f635" << 1;
    QTest::newRow("636 bytes: two pieces") << "f636" << 2;
    // 635 + 365 bytes make two pieces.
    QTest::newRow("1000 bytes") << "f1000" << 2;
    // A 19-character name still fits the frame, while 20 characters are refused in nameTooLong.
    QTest::newRow("19-character name") << "name19chars_is_ok" << 2;
}

void TestXDumper2::readFile()
{
    QFETCH(QString, name);
    QFETCH(int, dataRequests);
    Rig rig;
    QVERIFY(rig.connect());
    const QByteArray expected = fx::readFile(rig.image(name));

    QCOMPARE(rig.dumper->readFile(rig.local(name), name), expected.size());

    QCOMPARE(fx::readFile(rig.local(name)), expected);
    QCOMPARE(rig.monitor->commandCount(CmdOpenFile), 1);
    QCOMPARE(rig.monitor->commandCount(CmdReadFile), dataRequests);
    QCOMPARE(rig.monitor->commandCount(CmdCloseFile), 1);
    // A successful normal copy writes nothing to the log.
    QVERIFY(rig.logLines().isEmpty());
}

void TestXDumper2::dataFramesAreIdentical()
{
    Rig rig;
    QVERIFY(rig.connect());
    QCOMPARE(rig.dumper->readFile(rig.local("f1000"), "f1000"), 1000);
    // info (10 reports), open, data, data, close (18 reports each)
    QCOMPARE(rig.tap->written.size(), 10 + 4 * 18);
    QCOMPARE(rig.tap->payload(10, 18), XDumper2::makeFrame(CmdOpenFile, "f1000"));
    QCOMPARE(rig.tap->payload(28, 18), XDumper2::makeFrame(CmdReadFile, "f1000"));
    // The two data requests are byte-identical, so the request does not say which piece it wants.
    QCOMPARE(rig.tap->payload(46, 18), XDumper2::makeFrame(CmdReadFile, "f1000"));
    QCOMPARE(rig.tap->payload(64, 18), XDumper2::makeFrame(CmdCloseFile));
}

void TestXDumper2::progressOfNormalFile()
{
    Rig rig;
    QVERIFY(rig.connect());
    QSignalSpy spy(rig.dumper.get(), &XDumper2::downloadProgress);
    QCOMPARE(rig.dumper->readFile(rig.local("f1000"), "f1000"), 1000);
    // Progress starts at 0 and follows each piece: 635, then all 1000.
    const QList<QList<QVariant>> expected = {{0, 1000}, {635, 1000}, {1000, 1000}};
    QCOMPARE(QList<QList<QVariant>>(spy), expected);
}

void TestXDumper2::refusedOpen_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("name");
    // Names the file the monitor refuses, and an empty string refuses none.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("normal: no such file") << false << "nothere.dat" << QString() << QStringList();
    QTest::newRow("normal: refused by the device") << false << "f1000"
                                                   << "f1000" << QStringList();
    // An empty file ends like a refusal: the result is 0 and no local file is made.
    QTest::newRow("normal: empty file") << false << "zero" << QString() << QStringList();
    QTest::newRow("normal: dev.dat is no device file")
        << false << "dev.dat" << QString() << QStringList();
    QTest::newRow("normal: outside the image")
        << false << "../image/f1" << QString() << QStringList();
    // Only the large copy logs its refusal.
    const QStringList largeRefused{"Get file large start ack code != ACKCMD_OK."};
    QTest::newRow("large: no such file") << true << "nowave" << QString() << largeRefused;
    QTest::newRow("large: refused by the device") << true << "waveFile"
                                                  << "waveFile" << largeRefused;
}

void TestXDumper2::refusedOpen()
{
    QFETCH(bool, large);
    QFETCH(QString, name);
    QFETCH(QString, refused);
    QFETCH(QStringList, logged);
    MonitorFaults f;
    f.refusedFileName = refused;
    Rig rig(f);
    QVERIFY(rig.connect());
    QSignalSpy spy(rig.dumper.get(), &XDumper2::downloadProgress);

    const int result = large ? rig.dumper->readLargeFile(rig.local("out"), name, 10)
                             : rig.dumper->readFile(rig.local("out"), name);
    QCOMPARE(result, 0);

    // A refused open creates no local file.
    QVERIFY(!QFile::exists(rig.local("out")));
    // No data request (0x0C / 0x1F), one close (0x0D / 0x20).
    QCOMPARE(rig.monitor->commandCount(large ? 0x1F : 0x0C), 0);
    QCOMPARE(rig.monitor->commandCount(large ? 0x20 : 0x0D), 1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(rig.logLines(), logged);
}

void TestXDumper2::openNotWrittenStillSendsClose()
{
    Rig rig;
    QVERIFY(rig.connect());
    // Reports 0 to 9 carry the information request, so write 10 is the first report of the open
    // frame.
    rig.tap->failingWrites = {10}; // first report of the open frame
    QCOMPARE(rig.dumper->readFile(rig.local("f1000"), "f1000"), -1);
    // The open stops after its one failed report, and the full 18-report close frame follows.
    QCOMPARE(rig.tap->written.size(), 11 + 18);
    QCOMPARE(rig.tap->payload(11, 18), XDumper2::makeFrame(CmdCloseFile));
    QCOMPARE(rig.logLines(), QStringList{"Get file size failed."});
}

void TestXDumper2::readFileFailures_data()
{
    QTest::addColumn<MonitorFaults>("faults");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("localSize"); // -1: no local file

    // The device information exchange takes the first 10 reports, the open answer the next 10.
    QTest::newRow("open not sent") << faults(-1, 10) << "Get file size failed." << -1;
    QTest::newRow("open not answered") << faults(10, -1) << "Get file size failed." << -1;
    QTest::newRow("open answer cut to nothing")
        << faults(-1, -1, CmdOpenFile, 0) << "Get file size failed." << -1;
    // From this row on the open succeeded, so a local file exists, empty when no data came.
    QTest::newRow("data not sent") << faults(-1, 20) << "Get file data send failed." << 0;
    QTest::newRow("data not answered") << faults(20, -1) << "Get file data ack failed." << 0;
    // Nine reports hold 576 bytes, which cannot hold a 635-byte piece that starts at offset 4 and
    // so needs 639 bytes.
    QTest::newRow("data answer short")
        << faults(-1, -1, CmdReadFile, 9) << "Get file data ack failed." << 0;
    // Report 35 falls inside the second piece's answer, reports 30 to 39, after the first 635
    // bytes were written.
    QTest::newRow("unplugged in the 2nd piece")
        << faults(-1, 35) << "Get file data ack failed." << 635;
    QTest::newRow("silent in the 2nd piece")
        << faults(35, -1) << "Get file data ack failed." << 635;
}

void TestXDumper2::readFileFailures()
{
    QFETCH(MonitorFaults, faults);
    QFETCH(QString, logged);
    QFETCH(int, localSize);
    Rig rig(faults);
    QVERIFY(rig.connect());

    QCOMPARE(rig.dumper->readFile(rig.local("f1000"), "f1000"), -1);

    QCOMPARE(rig.logLines(), QStringList{logged});
    if (localSize < 0) {
        QVERIFY(!QFile::exists(rig.local("f1000")));
    } else {
        // What arrived before the failure stays, and it is real data, never filler.
        QCOMPARE(fx::readFile(rig.local("f1000")),
                 fx::readFile(rig.image("f1000")).left(localSize));
    }
}

void TestXDumper2::createFileFails_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("logged"); // "%1" stands for the local path
    QTest::newRow("normal") << false << "Create file %1 failed.";
    QTest::newRow("large") << true << "Create Holter file failed.";
}

void TestXDumper2::createFileFails()
{
    QFETCH(bool, large);
    QFETCH(QString, logged);
    Rig rig;
    QVERIFY(rig.connect());
    // The folder does not exist, so the local file cannot be created.
    const QString path = rig.local("missing-folder/waveFile");
    const int result = large ? rig.dumper->readLargeFile(path, "waveFile", 10)
                             : rig.dumper->readFile(path, "waveFile");
    QCOMPARE(result, -1);
    // localFileFailed is set after the failed create.
    QVERIFY(rig.dumper->localFileFailed());
    QCOMPARE(rig.monitor->commandCount(large ? 0x1F : 0x0C), 0);
    // The device file still gets its close frame, and no data is asked for.
    QCOMPARE(rig.monitor->commandCount(large ? 0x20 : 0x0D), 1);
    QCOMPARE(rig.logLines(), QStringList{QString(logged).replace("%1", path)});
}

void TestXDumper2::readLargeFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("blockCount");
    QTest::addColumn<int>("blocks");
    // At a block count of 10, one block carries 6395 data bytes, so one byte more needs a second
    // block.
    QTest::newRow("6395 bytes: one block") << "w6395" << 10 << 1;
    QTest::newRow("6396 bytes: two blocks") << "w6396" << 10 << 2;
    QTest::newRow("12790 bytes: two full blocks") << "w12790" << 10 << 2;
    // 20000 = 3 × 6395 + 815, which takes four blocks.
    QTest::newRow("waveFile") << "waveFile" << 10 << 4;
    // With a block count of 1 each block carries 635 bytes, so 6396 = 10 × 635 + 46 takes 11
    // blocks.
    QTest::newRow("one report per block") << "w6396" << 1 << 11;
}

void TestXDumper2::readLargeFile()
{
    QFETCH(QString, name);
    QFETCH(int, blockCount);
    QFETCH(int, blocks);
    Rig rig;
    QVERIFY(rig.connect());
    const QByteArray expected = fx::readFile(rig.image(name));

    QCOMPARE(rig.dumper->readLargeFile(rig.local(name), name, blockCount), expected.size());

    QCOMPARE(fx::readFile(rig.local(name)), expected);
    QCOMPARE(rig.monitor->commandCount(CmdOpenLargeFile), 1);
    QCOMPARE(rig.monitor->commandCount(CmdReadLargeBlock), blocks);
    QCOMPARE(rig.monitor->commandCount(CmdCloseLargeFile), 1);
    // A successful large copy logs only the announced size.
    QCOMPARE(rig.logLines(), QStringList{"Large file size:" + QString::number(expected.size())});
    // Open, block and close frames carry the name and the block count.
    const QByteArray open = XDumper2::makeFrame(CmdOpenLargeFile, name.toLatin1(), blockCount);
    QCOMPARE(rig.tap->payload(10, 18), open);
    // The close frame comes after the open frame and one frame per block.
    QCOMPARE(rig.tap->payload(10 + 18 * (blocks + 1), 18),
             XDumper2::makeFrame(CmdCloseLargeFile, name.toLatin1(), blockCount));
}

void TestXDumper2::progressOfLargeFile()
{
    Rig rig;
    QVERIFY(rig.connect());
    QSignalSpy spy(rig.dumper.get(), &XDumper2::downloadProgress);
    QCOMPARE(rig.dumper->readLargeFile(rig.local("w6396"), "w6396", 10), 6396);
    // Progress follows the blocks: 0, then 6395 after the first block, then 6396.
    const QList<QList<QVariant>> expected = {{0, 6396}, {6395, 6396}, {6396, 6396}};
    QCOMPARE(QList<QList<QVariant>>(spy), expected);
}

void TestXDumper2::readLargeFileFailures_data()
{
    QTest::addColumn<MonitorFaults>("faults");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<int>("localSize"); // -1: no local file

    // Each row that gets past the start logs the size of waveFile first.
    const QString size = "Large file size:20000";
    QTest::newRow("start not sent")
        << faults(-1, 10) << QStringList{"Get file large start send failed."} << -1;
    // Reports 0 to 9 answer the information request, so silence after 10 reports hits the start
    // answer.
    QTest::newRow("start not answered")
        << faults(10, -1) << QStringList{"Get file large start ack failed."} << -1;
    QTest::newRow("start answer cut to nothing")
        << faults(-1, -1, CmdOpenLargeFile, 0) << QStringList{"Get file large start ack failed."}
        << -1;
    QTest::newRow("block not sent")
        << faults(-1, 20) << QStringList{size, "get large data send failed."} << 0;
    QTest::newRow("block not answered")
        << faults(20, -1) << QStringList{size, "get large data ack failed."} << 0;
    // 99 reports hold 6336 bytes, short of the 6400 that a full block needs.
    QTest::newRow("block short") << faults(-1, -1, CmdReadLargeBlock, 99)
                                 << QStringList{size, "get large data ack failed."} << 0;
    // 10 information reports + 10 start reports + 100 first-block reports = 120, so report 170
    // lies in the second block.
    QTest::newRow("unplugged in the 2nd block")
        << faults(-1, 170) << QStringList{size, "get large data ack failed."} << 6395;
}

void TestXDumper2::readLargeFileFailures()
{
    QFETCH(MonitorFaults, faults);
    QFETCH(QStringList, logged);
    QFETCH(int, localSize);
    Rig rig(faults);
    QVERIFY(rig.connect());

    QCOMPARE(rig.dumper->readLargeFile(rig.local("waveFile"), "waveFile", 10), -1);

    QCOMPARE(rig.logLines(), logged);
    if (localSize < 0) {
        QVERIFY(!QFile::exists(rig.local("waveFile")));
    } else {
        QCOMPARE(fx::readFile(rig.local("waveFile")),
                 fx::readFile(rig.image("waveFile")).left(localSize));
    }
}

void TestXDumper2::nameTooLong_data()
{
    QTest::addColumn<bool>("large");
    QTest::newRow("normal") << false;
    QTest::newRow("large") << true;
}

void TestXDumper2::nameTooLong()
{
    QFETCH(bool, large);
    Rig rig;
    QVERIFY(rig.connect());
    const QString name = "name_of_20_chars.dat";
    // A 20-character name would overlap the block count at byte 35 of the frame.
    QCOMPARE(name.size(), 20);
    const int before = rig.tap->written.size();
    const int result = large ? rig.dumper->readLargeFile(rig.local("x"), name, 10)
                             : rig.dumper->readFile(rig.local("x"), name);
    QCOMPARE(result, -1);
    // The name is refused before any report is written.
    QCOMPARE(rig.tap->written.size(), before);
    QVERIFY(!QFile::exists(rig.local("x")));
    QCOMPARE(rig.logLines(), QStringList{"Device file name too long: " + name});
}

void TestXDumper2::announcedSize_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<quint32>("size");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<bool>("localFile");
    // 0x80000000 does not fit a signed 32-bit size, and the log shows it unsigned.
    QTest::newRow("normal, negative size")
        << false << 0x80000000u << -1 << QStringList{"Invalid file size 2147483648."} << false;
    // A normal file of size 0 ends like a refusal: the result is 0, no local file is made and
    // nothing is logged.
    QTest::newRow("normal, size 0") << false << 0u << 0 << QStringList{} << false;
    QTest::newRow("large, negative size")
        << true << 0xFFFFFFFFu << -1 << QStringList{"Invalid file size 4294967295."} << false;
    // A large file of size 0 is created empty, logs its size and emits progress once.
    QTest::newRow("large, size 0") << true << 0u << 0 << QStringList{"Large file size:0"} << true;
}

// The size comes from the device: one that does not fit a file size fails the copy, and the
// close frame still goes out.
void TestXDumper2::announcedSize()
{
    QFETCH(bool, large);
    QFETCH(quint32, size);
    QFETCH(int, result);
    QFETCH(QStringList, logged);
    QFETCH(bool, localFile);
    QTemporaryDir tmp;
    auto device = std::make_shared<RecordingBackend>();
    QByteArray answer(64, '\0');
    // The status goes at byte 1 and the size, little-endian, at ValueOffset.
    answer[1] = char(AckOk);
    qToLittleEndian<quint32>(size, answer.data() + ValueOffset);
    device->toRead.append(answer);
    // Nine zero reports complete the answer to ten reports.
    for (int i = 1; i < 10; ++i)
        device->toRead.append(QByteArray(64, '\0'));
    auto hid = std::make_shared<HidClass>(device);
    QVERIFY(hid->open());
    XDumper2 dumper(hid, nullptr);
    auto log = std::make_unique<LogHelper>(tmp.filePath("link.log"));
    dumper.setLog(log.get());
    QSignalSpy progress(&dumper, &XDumper2::downloadProgress);

    const QString local = tmp.filePath("out");
    QCOMPARE(large ? dumper.readLargeFile(local, "waveFile", 10) : dumper.readFile(local, "f"),
             result);

    QCOMPARE(QFile::exists(local), localFile);
    QCOMPARE(progress.count(), localFile ? 1 : 0);
    // Open and close frames, nothing in between.
    QCOMPARE(device->written.size(), 2 * 18);
    // The second frame, reports 18 to 35, is the close that matches the kind of open.
    QCOMPARE(quint8(device->payload(18, 18).at(CommandOffset)),
             large ? CmdCloseLargeFile : CmdCloseFile);
    // Destroying the log writes it out before the file is read.
    log.reset();
    QStringList lines;
    for (const QString &line : QString::fromUtf8(fx::readFile(tmp.filePath("link.log")))
                                   .split("\r\n", Qt::SkipEmptyParts))
        lines.append(line.mid(20));
    QCOMPARE(lines, logged);
}

void TestXDumper2::noTrafficAfterCloseLink()
{
    Rig rig;
    QVERIFY(rig.connect());
    QCOMPARE(rig.dumper->closeLink(), 1);
    QCOMPARE(rig.monitor->commandCount(CmdCloseLink), 1);
    // closeLink also closes the HID transport.
    QCOMPARE(rig.tap->closes, 1);
    const int written = rig.tap->written.size();
    const int reads = rig.tap->reads;

    QVERIFY(!rig.dumper->ping());
    QCOMPARE(rig.dumper->getFileCount(), -1);
    QCOMPARE(rig.dumper->readFile(rig.local("f1"), "f1"), -1);
    QCOMPARE(rig.dumper->readLargeFile(rig.local("w6395"), "w6395", 10), -1);
    // With the link already closed, closeLink sends nothing and returns 0.
    QCOMPARE(rig.dumper->closeLink(), 0);

    QCOMPARE(rig.tap->written.size(), written);
    // None of these calls wrote or read a report.
    QCOMPARE(rig.tap->reads, reads);
    // The information request opens the link again.
    QVERIFY(rig.connect());
    QVERIFY(rig.dumper->ping());
}

void TestXDumper2::unexaminedOrShortAnswers_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("shortCommand");
    QTest::addColumn<int>("reports");
    QTest::addColumn<int>("result");

    // Answers whose content is not looked at count whatever their length.
    QTest::newRow("ping in one report") << "ping" << int(CmdPing) << 1 << 1;
    QTest::newRow("ping not answered") << "ping" << int(CmdPing) << 0 << 0;
    QTest::newRow("close link in one report") << "close" << int(CmdCloseLink) << 1 << 1;
    // The close answer is not examined, so the copy still returns all 1000 bytes.
    QTest::newRow("close file in one report") << "f1000" << int(CmdCloseFile) << 1 << 1000;
    QTest::newRow("close large file in one report")
        << "large f1000" << int(CmdCloseLargeFile) << 1 << 1000;
    // The others need every byte they use: status and value, then the data of the piece.
    QTest::newRow("file count in one report") << "count" << int(CmdFileCount) << 1 << 10;
    QTest::newRow("open in one report") << "f1" << int(CmdOpenFile) << 1 << 1;
    // Offset 4 plus one data byte fit in one 64-byte report.
    QTest::newRow("one data byte in one report") << "f1" << int(CmdReadFile) << 1 << 1;
    // 1000 bytes from offset 5 end in the 16th report of the block.
    QTest::newRow("last block in 16 reports")
        << "large f1000" << int(CmdReadLargeBlock) << 16 << 1000;
    // 15 reports hold 960 bytes, short of the 1005 needed, so the copy fails.
    QTest::newRow("last block in 15 reports")
        << "large f1000" << int(CmdReadLargeBlock) << 15 << -1;
    // The information is taken from the first report alone, and the test finds SIM0001 at offset
    // 5.
    QTest::newRow("information in one report")
        << "info" << int(SimulatedMonitor::InfoCommand) << 1 << 1;
}

void TestXDumper2::unexaminedOrShortAnswers()
{
    QFETCH(QString, operation);
    QFETCH(int, shortCommand);
    QFETCH(int, reports);
    QFETCH(int, result);
    Rig rig(faults(-1, -1, shortCommand, reports));
    if (operation == "info") {
        char info[DeviceInfoSize];
        QCOMPARE(rig.dumper->getDeviceInfo(info) ? 1 : 0, result);
        QCOMPARE(QByteArray(info + 5, 7), QByteArray("SIM0001"));
        return;
    }
    QVERIFY(rig.connect());
    // No operation returns -2, so a branch that is never taken shows up in the comparison.
    int got = -2;
    if (operation == "ping")
        got = rig.dumper->ping() ? 1 : 0;
    else if (operation == "close")
        got = rig.dumper->closeLink();
    else if (operation == "count")
        got = rig.dumper->getFileCount();
    else if (operation.startsWith("large "))
        got = rig.dumper->readLargeFile(rig.local("copy"), operation.mid(6), 10);
    else
        got = rig.dumper->readFile(rig.local("copy"), operation);
    QCOMPARE(got, result);
    // Copies of more than one byte are compared, and section drops the "large" prefix to get the
    // device name.
    if (result > 1 && operation != "count") {
        const QString name = operation.section(' ', -1);
        QCOMPARE(fx::readFile(rig.local("copy")), fx::readFile(rig.image(name)));
    }
}

void TestXDumper2::lateAnswerIsNotTakenForTheNext_data()
{
    QTest::addColumn<int>("lateCommand");
    QTest::newRow("late ping") << int(CmdPing);
    QTest::newRow("late file count") << int(CmdFileCount);
}

void TestXDumper2::lateAnswerIsNotTakenForTheNext()
{
    QFETCH(int, lateCommand);
    MonitorFaults f;
    f.lateCommand = lateCommand;
    Rig rig(f);
    QVERIFY(rig.connect());
    // The late answer counts as none...
    if (lateCommand == CmdPing)
        QVERIFY(!rig.dumper->ping());
    else
        QCOMPARE(rig.dumper->getFileCount(), -1);
    // ...and arrives while nothing waits for it: the next command gets its own answer.
    QCOMPARE(rig.dumper->readFile(rig.local("f1000"), "f1000"), 1000);
    QCOMPARE(fx::readFile(rig.local("f1000")), fx::readFile(rig.image("f1000")));
}

void TestXDumper2::localWriteFails_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("blockCount");
    QTest::addColumn<int>("sizeLimit"); // -1: the local file is /dev/full
    // Data requests (0x0C, or 0x1F for large blocks) the copy may send before it stops; -1:
    // not checked.
    QTest::addColumn<int>("requestsAtMost");

    // Files below QFile's 16 KiB buffer fail only when flushed or closed.
    QTest::newRow("normal, full disk") << "f1000" << false << 0 << -1 << -1;
    QTest::newRow("one byte, full disk") << "f1" << false << 0 << -1 << -1;
    QTest::newRow("large, full disk") << "w6395" << true << 10 << -1 << -1;
    // A limit cuts the local file at that size, as the end of localWriteFails checks.
    QTest::newRow("normal, cut at 700 bytes") << "f1000" << false << 0 << 700 << -1;
    QTest::newRow("large, cut at 10000 bytes") << "waveFile" << true << 10 << 10000 << -1;
    // 20000 bytes in pieces of 635: the 26th piece no longer fits the 16 KiB buffer, its flush
    // is cut at 10000 bytes, and the copy stops there instead of fetching the other 6 pieces.
    QTest::newRow("normal, write cut in the middle") << "waveFile" << false << 0 << 10000 << 26;
    // A block count of 1 gives 635-byte blocks, so the large copy hits the cut at the same
    // request.
    QTest::newRow("large, write cut in the middle") << "waveFile" << true << 1 << 10000 << 26;
}

void TestXDumper2::localWriteFails()
{
    QFETCH(QString, file);
    QFETCH(bool, large);
    QFETCH(int, blockCount);
    QFETCH(int, sizeLimit);
    QFETCH(int, requestsAtMost);
    Rig rig;
    QVERIFY(rig.connect());
    // A negative limit picks /dev/full, where every write fails with no space left.
    const QString local = sizeLimit < 0 ? QStringLiteral("/dev/full") : rig.local(file);
    const auto copy = [&] {
        return large ? rig.dumper->readLargeFile(local, file, blockCount)
                     : rig.dumper->readFile(local, file);
    };
    const auto dataRequests = [&] { return rig.monitor->commandCount(large ? 0x1F : 0x0C); };

    // The child's exit status: 1 the copy failed as it should, 2 it failed too late, 0 it
    // reported success.
    const int result = sizeLimit < 0 ? copy() : filesizelimit::runInChild(sizeLimit, [&] {
        int childResult = copy() == -1 ? 1 : 0;
        // A copy that failed only after more than requestsAtMost data requests counts as failing
        // too late.
        if (childResult && requestsAtMost >= 0 && dataRequests() > requestsAtMost)
            childResult = 2;
        rig.log.reset(); // the child ends without destructors: write the log out now
        return childResult;
    });

    // Without a child this is the copy's own -1, and in the child it is exit status 1.
    QCOMPARE(result, sizeLimit < 0 ? -1 : 1);
    const QStringList lines = rig.logLines();
    // The last log line names the failed write to the local path.
    QVERIFY2(!lines.isEmpty() && lines.last().startsWith("Write file " + local + " failed"),
             qPrintable(lines.join('|')));
    if (sizeLimit >= 0) {
        // Exactly the bytes below the limit were written, and they are the start of the device
        // file.
        QCOMPARE(QFileInfo(local).size(), qint64(sizeLimit));
        QCOMPARE(fx::readFile(local), fx::readFile(rig.image(file)).left(sizeLimit));
    }
}

QTEST_GUILESS_MAIN(TestXDumper2)
#include "tst_xdumper2.moc"
