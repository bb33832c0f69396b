/*
 * Exercises the simulated HID backend and the monitors it serves through the same write and read
 * calls a real device handle takes. init gives each test a new temporary directory, a backend
 * whose read wait limit is 0, and one attached and opened image "one", so m_backend, m_id and
 * m_handle are valid when every test starts. exchange() cuts requests into 65-byte output reports
 * and gathers the answer from 64-byte input reports; status() and value() then read fields of that
 * answer. Later cases drive XDumper2 on several threads against monitors of their own, inject
 * report latency, and install the backend as the process-wide default.
 */
#include "MonitorImageFixture.h"
#include "base/LogHelper.h"
#include "device/LinkProtocol.h"
#include "device/XDumper2.h"
#include "sim/SimulatedBackend.h"
#include "sim/SimulatedMonitor.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace LinkProtocol;
namespace fx = MonitorImageFixture;

namespace {
// Sends one request as 65-byte reports straight to the backend and reads `reports` reports back.
QByteArray exchange(HidBackend &backend, HidBackend::Handle handle, const QByteArray &request,
                    int reports = 10)
{
    // The request is cut into 64-byte pieces, one per report: a 640-byte request makes exactly 10
    // reports, while a 100-byte one makes two, the second carrying 36 bytes followed by zeros.
    for (int offset = 0; offset < request.size(); offset += 64) {
        QByteArray report(65, '\0');
        const QByteArray piece = request.mid(offset, 64);
        // Byte 0 of every report stays zero and the piece fills bytes 1 to 64, so 65 bytes are
        // written even for a short last piece.
        report.replace(1, piece.size(), piece);
        // One short or failed write gives up with an empty answer, which status() turns into -1,
        // so the caller's comparison fails.
        if (backend.write(handle, reinterpret_cast<const uchar *>(report.constData()), 65) != 65)
            return QByteArray();
    }
    QByteArray answer;
    // At most `reports` reads of up to 64 bytes, each waiting up to 1000 ms; the default of 10
    // covers a full 640-byte answer.
    for (int i = 0; i < reports; ++i) {
        uchar report[64];
        const int n = backend.read(handle, report, 64, 1000);
        // The first read that yields nothing or fails ends collection, so an answer cut short
        // shows up in the callers as a size below 640.
        if (n < 1)
            break;
        answer.append(reinterpret_cast<const char *>(report), n);
    }
    return answer;
}

int status(const QByteArray &answer)
{
    // Byte 1 of the answer, read unsigned, is the status; an answer of 0 or 1 bytes gives -1.
    return answer.size() > 1 ? quint8(answer.at(1)) : -1;
}

quint32 value(const QByteArray &answer)
{
    // Four bytes at offset 4, little-endian; the answer must hold at least 8 bytes.
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(answer.constData()) + 4);
}
} // namespace

class TestSimulatedMonitor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void requestChecks_data();
    void requestChecks();
    void fileState_data();
    void fileState();
    void fileCountIgnoresFoldersAndDevDat();
    void attachAndDetach();
    void detachWakesWaitingReader();
    void parallelDownloads();
    void latencyStillAnswers();
    void defaultBackendFromImages();

private:
    QByteArray makeImage(const QString &name, const QByteArray &serial);

    // Replaced in every init, so each test writes its images into a directory of its own, and the
    // previous directory goes with its QTemporaryDir.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::shared_ptr<SimulatedBackend> m_backend;
    // Handle and attach id of the image "one" opened by init; the tests below show open returning
    // 0 and attach returning -1 on failure.
    HidBackend::Handle m_handle = 0;
    int m_id = 0;
};

// Writes a fixture image with the given serial, plus a 54-byte usr.dat and a 30000-byte waveFile,
// each filled by fx::pattern with its own seed. Returns the directory as UTF-8 for attach().
QByteArray TestSimulatedMonitor::makeImage(const QString &name, const QByteArray &serial)
{
    const QString dir = m_tmp->path() + "/" + name;
    fx::writeImage(dir, 2, serial);
    fx::writeFile(dir + "/usr.dat", fx::pattern(54, 1));
    fx::writeFile(dir + "/waveFile", fx::pattern(30000, 2));
    return dir.toUtf8();
}

void TestSimulatedMonitor::init()
{
    m_tmp = std::make_unique<QTemporaryDir>();
    m_backend = std::make_shared<SimulatedBackend>();
    m_backend->setReadWaitLimit(0);
    // pathOf turns the attach id into the path that open() accepts and enumerate() reports.
    m_id = m_backend->attach(QString::fromUtf8(makeImage("one", "SN1")));
    m_handle = m_backend->open(SimulatedBackend::pathOf(m_id));
    QVERIFY(m_handle != 0);
}

void TestSimulatedMonitor::requestChecks_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");

    QByteArray badCheck = XDumper2::makeFrame(CmdPing);
    // Flips the lowest bit of byte 1151 of an otherwise valid ping frame.
    badCheck[1151] = char(badCheck[1151] ^ 0x01);
    QByteArray badStart = XDumper2::makeFrame(CmdPing);
    badStart[0] = char(0xAD);
    // The information request is 640 bytes of one value rather than a makeFrame frame; badInfo is
    // the same request with one byte in the middle set to zero.
    QByteArray badInfo(640, '\x43');
    badInfo[300] = 0;

    QTest::newRow("ping") << XDumper2::makeFrame(CmdPing) << 0;
    QTest::newRow("wrong check byte") << badCheck << int(SimulatedMonitor::StatusBadFrame);
    QTest::newRow("wrong start byte") << badStart << int(SimulatedMonitor::StatusBadFrame);
    QTest::newRow("unknown command")
        << XDumper2::makeFrame(0x99) << int(SimulatedMonitor::StatusBadCommand);
    QTest::newRow("information request") << QByteArray(640, '\x43') << 0;
    QTest::newRow("spoilt information request") << badInfo << int(SimulatedMonitor::StatusBadFrame);
}

void TestSimulatedMonitor::requestChecks()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    const QByteArray answer = exchange(*m_backend, m_handle, request);
    // Every answer, accepted or refused, is exactly ten 64-byte reports.
    QCOMPARE(answer.size(), 640);
    QCOMPARE(::status(answer), status);
    // Nothing else is left over for the next request.
    QCOMPARE(::status(exchange(*m_backend, m_handle, XDumper2::makeFrame(CmdPing))), 0);
}

void TestSimulatedMonitor::fileState_data()
{
    QTest::addColumn<QList<QByteArray>>("requests");
    QTest::addColumn<int>("status"); // of the last answer

    const QByteArray open = XDumper2::makeFrame(CmdOpenFile, "usr.dat");
    const QByteArray data = XDumper2::makeFrame(CmdReadFile, "usr.dat");
    // Large-file requests carry a block count. The rows below show that it must lie between 1 and
    // 1000, since 0 and 1001 are refused, and that a block request must repeat the count of the
    // open: 9 against 10 is refused.
    const QByteArray openLarge = XDumper2::makeFrame(CmdOpenLargeFile, "waveFile", 10);
    const QByteArray block = XDumper2::makeFrame(CmdReadLargeBlock, "waveFile", 10);
    const int refused = SimulatedMonitor::StatusRefused;
    QTest::newRow("data without open") << QList<QByteArray>{data} << refused;
    QTest::newRow("data of another name")
        << QList<QByteArray>{open, XDumper2::makeFrame(CmdReadFile, "xusr.dat")} << refused;
    // usr.dat holds 54 bytes, so once the first read has returned the file, the second read is
    // past its end.
    QTest::newRow("data after the end") << QList<QByteArray>{open, data, data} << refused;
    QTest::newRow("data after close")
        << QList<QByteArray>{open, XDumper2::makeFrame(CmdCloseFile), data} << refused;
    QTest::newRow("block of a normal open") << QList<QByteArray>{open, block} << refused;
    QTest::newRow("block with another count")
        << QList<QByteArray>{openLarge, XDumper2::makeFrame(CmdReadLargeBlock, "waveFile", 9)}
        << refused;
    QTest::newRow("large open with no blocks")
        << QList<QByteArray>{XDumper2::makeFrame(CmdOpenLargeFile, "waveFile", 0)} << refused;
    QTest::newRow("large open of too many blocks")
        << QList<QByteArray>{XDumper2::makeFrame(CmdOpenLargeFile, "waveFile", 1001)} << refused;
    QTest::newRow("close link ends the open file")
        << QList<QByteArray>{open, XDumper2::makeFrame(CmdCloseLink), data} << refused;
    QTest::newRow("first piece") << QList<QByteArray>{open, data} << 0;
}

void TestSimulatedMonitor::fileState()
{
    QFETCH(QList<QByteArray>, requests);
    QFETCH(int, status);
    QByteArray answer;
    // Each request's answer overwrites the one before unchecked; only the answer to the row's last
    // request is compared.
    for (const QByteArray &request : qAsConst(requests))
        answer = exchange(*m_backend, m_handle, request);
    QCOMPARE(answer.size(), 640);
    QCOMPARE(::status(answer), status);
}

void TestSimulatedMonitor::fileCountIgnoresFoldersAndDevDat()
{
    // A second image with a subfolder holding a file; the count must still be the two regular
    // files that makeImage wrote.
    const QString dir = QString::fromUtf8(makeImage("two", "SN2"));
    QDir(dir).mkdir("folder");
    fx::writeFile(dir + "/folder/inner.dat", "x");
    const int id = m_backend->attach(dir);
    const HidBackend::Handle handle = m_backend->open(SimulatedBackend::pathOf(id));
    const QByteArray answer = exchange(*m_backend, handle, XDumper2::makeFrame(CmdFileCount));
    QCOMPARE(status(answer), 0);
    QCOMPARE(value(answer), 2u); // usr.dat and waveFile
    // A folder name cannot be opened as a file.
    QCOMPARE(status(exchange(*m_backend, handle, XDumper2::makeFrame(CmdOpenFile, "folder"))),
             int(SimulatedMonitor::StatusRefused));
}

void TestSimulatedMonitor::attachAndDetach()
{
    // A directory that does not exist is not attached and gives -1.
    QCOMPARE(m_backend->attach(m_tmp->path() + "/nowhere"), -1);
    const int second = m_backend->attach(QString::fromUtf8(makeImage("two", "SN2")));
    // enumerate lists the attached devices in the order they were attached.
    QCOMPARE(m_backend->enumerate(),
             (QList<QByteArray>{SimulatedBackend::pathOf(m_id), SimulatedBackend::pathOf(second)}));
    const HidBackend::Handle other = m_backend->open(SimulatedBackend::pathOf(second));
    QVERIFY(other != 0);

    QVERIFY(m_backend->detach(m_id));
    // A second detach of the same id finds nothing and returns false.
    QVERIFY(!m_backend->detach(m_id));
    QCOMPARE(m_backend->enumerate(), QList<QByteArray>{SimulatedBackend::pathOf(second)});
    const uchar report[65] = {};
    uchar in[64];
    // After detach the old handle is dead for writing and reading, and its path no longer opens.
    QCOMPARE(m_backend->write(m_handle, report, 65), -1);
    QCOMPARE(m_backend->read(m_handle, in, 64, 1000), -1);
    QCOMPARE(m_backend->open(SimulatedBackend::pathOf(m_id)), 0);
    // The other monitor is not disturbed.
    QCOMPARE(status(exchange(*m_backend, other, XDumper2::makeFrame(CmdPing))), 0);

    // Plugging the same image in again gives a new device.
    const int again = m_backend->attach(QString::fromUtf8(makeImage("one", "SN1")));
    // Each attach gives a fresh id, so handles and paths of the detached device never reach the
    // new one.
    QVERIFY(again != m_id);
    QVERIFY(m_backend->open(SimulatedBackend::pathOf(again)) != 0);

    // An id that was never attached and a path that pathOf did not make are both refused with 0.
    QCOMPARE(m_backend->open("sim:999"), 0);
    QCOMPARE(m_backend->open("/dev/hidraw0"), 0);
    // close ends the handle just as detach does.
    m_backend->close(m_handle);
    QCOMPARE(m_backend->write(m_handle, report, 65), -1);
}

void TestSimulatedMonitor::detachWakesWaitingReader()
{
    // A reader waiting without limit on a silent monitor returns as soon as it is unplugged.
    m_backend->monitor(m_id)->setReadWaitLimit(-1);
    // Starts at 1, a value the read cannot return here, so a reader that never stored its result
    // fails the comparison.
    std::atomic<int> result{1};
    std::thread reader([&] {
        uchar in[64];
        result = m_backend->read(m_handle, in, 64, -1);
    });
    // Unplugged only once the reader waits, so the wake-up is what is tested.
    const std::shared_ptr<SimulatedMonitor> monitor = m_backend->monitor(m_id);
    // Waits up to 60 s until the monitor reports one blocked reader. Detaching earlier would let
    // read return -1 without ever having waited.
    QTRY_COMPARE_WITH_TIMEOUT(monitor->waitingReaders(), 1, 60000);
    QVERIFY(m_backend->detach(m_id));
    // The read's timeout is -1, so the join would hang if detach did not wake the reader.
    reader.join();
    QCOMPARE(result.load(), -1);
}

void TestSimulatedMonitor::parallelDownloads()
{
    // Several workers download from their own monitors while monitors come and go.
    constexpr int Workers = 3;
    QList<QByteArray> paths;
    QStringList images;
    for (int i = 0; i < Workers; ++i) {
        const QString dir = QString::fromUtf8(makeImage(QString("m%1").arg(i), "SN"));
        // Each worker's waveFile gets its own length and content: 40000, 41000 and 42000 bytes
        // with seeds 10 to 12. A download served from the wrong monitor therefore fails the
        // comparisons below.
        fx::writeFile(dir + "/waveFile", fx::pattern(40000 + i * 1000, 10 + i));
        images.append(dir);
        // All three images share the serial "SN", so workers tell them apart only by path.
        paths.append(SimulatedBackend::pathOf(m_backend->attach(dir)));
    }
    QTemporaryDir out;
    LogHelper log(out.path() + "/link.log");
    // A worker that left early because getDeviceInfo failed keeps -2, which the size comparison
    // then reports.
    std::vector<int> results(Workers, -2);
    std::vector<std::thread> threads;
    for (int i = 0; i < Workers; ++i) {
        // i is captured by value so each thread keeps its own index while the loop moves on;
        // everything else is shared by reference.
        threads.emplace_back([&, i] {
            // Each thread owns its HidClass and XDumper2; only the backend and the log are shared.
            auto hid = std::make_shared<HidClass>(m_backend);
            hid->setPath(paths[i]);
            XDumper2 dumper(hid, nullptr);
            dumper.setLog(&log);
            char info[DeviceInfoSize];
            if (!dumper.getDeviceInfo(info))
                return;
            const QString local = out.path() + QString("/wave%1").arg(i);
            // readLargeFile returns the byte count written, which is compared below with the
            // file's length, e.g. 41000 for worker 1.
            results[size_t(i)] = dumper.readLargeFile(local, "waveFile", 10);
            dumper.closeLink();
        });
    }
    // Fifty plug-and-unplug cycles of another device from the first image run on the main thread
    // while the workers download. Each attach takes a new id, so the workers' monitors must stay
    // reachable throughout.
    for (int round = 0; round < 50; ++round)
        m_backend->detach(m_backend->attach(images.first()));
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < Workers; ++i) {
        QCOMPARE(results[size_t(i)], 40000 + i * 1000);
        // The downloaded bytes must equal the image's waveFile byte for byte.
        QCOMPARE(fx::readFile(out.path() + QString("/wave%1").arg(i)),
                 fx::readFile(images[i] + "/waveFile"));
    }
}

void TestSimulatedMonitor::latencyStillAnswers()
{
    MonitorFaults faults;
    // Each report is delayed by 1000 µs; the answer must still arrive within exchange's 1000 ms
    // read waits.
    faults.reportLatencyUs = 1000;
    m_backend->monitor(m_id)->setFaults(faults);
    QCOMPARE(status(exchange(*m_backend, m_handle, XDumper2::makeFrame(CmdPing))), 0);
    // 18 reports received means the ping frame spans 18 × 64 = 1152 bytes; the 10 sent are the
    // 640-byte answer.
    QCOMPARE(m_backend->monitor(m_id)->reportsReceived(), 18);
    QCOMPARE(m_backend->monitor(m_id)->reportsSent(), 10);
}

void TestSimulatedMonitor::defaultBackendFromImages()
{
    // Restores the previous default backend when the test ends, whichever way it ends, so the rest
    // of the process does not keep this one.
    const auto restore = qScopeGuard(
        [previous = HidBackend::defaultBackend()] { HidBackend::setDefault(previous); });
    QString error;
    // Installing fails if any listed directory is missing, and the error names that directory.
    QVERIFY(!SimulatedBackend::installDefault({m_tmp->path() + "/nowhere"}, &error));
    QVERIFY(error.contains("nowhere"));

    const QString a = QString::fromUtf8(makeImage("a", "SNA"));
    const QString b = QString::fromUtf8(makeImage("b", "SNB"));
    QVERIFY(SimulatedBackend::installDefault({a, b}, &error));
    const std::shared_ptr<HidBackend> backend = HidBackend::defaultBackend();
    // Both images are attached to the installed backend.
    QCOMPARE(backend->enumerate().size(), 2);

    // A transport made now reaches the first image.
    XDumper2 dumper;
    QByteArray info(DeviceInfoSize, '\0');
    QVERIFY(dumper.getDeviceInfo(info.data()));
    // The expected block is built from the same arguments that makeImage passed to writeImage for
    // "a".
    QCOMPARE(info, fx::deviceInfo(2, "SNA"));
}

QTEST_GUILESS_MAIN(TestSimulatedMonitor)
#include "tst_simulatedmonitor.moc"
