/*
 * Checks HidClass over a RecordingBackend, which records each written report and hands out queued
 * ones. Writes must come out as 65-byte reports, each a zero report id then 64 payload bytes, with
 * the last one padded with zeros, and they must stop at the first failed report. Reads gather
 * 64-byte reports until the wanted length is reached, 640 when 0 is asked, or until the device
 * falls silent. The other tests cover open and close bookkeeping, the destructor, cancelling from
 * inside a read, the failure paths of HidapiBackend and a device lock that cannot be created.
 */
#include "RecordingBackend.h"
#include "device/HidClass.h"
#include "device/HidapiBackend.h"

#include <QtTest>

// HidClass against a recording backend: how blocks become reports and reports become blocks.
class TestHidClass : public QObject
{
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void writeStopsAtFailedReport();
    void read_data();
    void read();
    void readStopsAtWantedLength();
    void openTwiceKeepsOneHandle();
    void openUsesPathOrFirstDevice();
    void closedTransportDoesNotTouchBackend();
    void destructorClosesHandle();
    void hidapiRefusesUnknownDevices();
    void cancelStopsAtTheNextReport();
    void deviceLockThatCannotBeCreated();
};

void TestHidClass::write_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("reports");
    QTest::newRow("0 bytes") << 0 << 0;
    QTest::newRow("1 byte") << 1 << 1;
    QTest::newRow("64 bytes") << 64 << 1;
    QTest::newRow("65 bytes") << 65 << 2;
    // At 64 bytes per report, 1152 bytes make exactly 18 reports, while 65 bytes need a second
    // report that holds one byte.
    QTest::newRow("1152-byte frame") << 1152 << 18;
}

void TestHidClass::write()
{
    QFETCH(int, length);
    QFETCH(int, reports);
    auto backend = std::make_shared<RecordingBackend>();
    HidClass hid(backend);
    QVERIFY(hid.open());
    QByteArray data(length, '\0');
    // Each byte depends on its index, so a dropped, repeated or reordered byte changes the payload
    // compared below.
    for (int i = 0; i < length; ++i)
        data[i] = char(i * 7 + 1);

    QVERIFY(hid.write(data.constData(), length));

    QCOMPARE(backend->written.size(), reports);
    for (const QByteArray &report : qAsConst(backend->written)) {
        QCOMPARE(report.size(), 65);
        QCOMPARE(report.at(0), '\0');
    }
    // Payloads carry the data in order, the last one padded with zeros.
    QByteArray expected = data;
    // For 65 bytes in 2 reports, this appends 128 − 65 = 63 zeros.
    expected.append(QByteArray(reports * 64 - length, '\0'));
    QCOMPARE(backend->payload(0, reports), expected);
}

void TestHidClass::writeStopsAtFailedReport()
{
    auto backend = std::make_shared<RecordingBackend>();
    // The third write call fails, and the backend still records that report before it returns -1.
    backend->failingWrites = {2};
    HidClass hid(backend);
    QVERIFY(hid.open());
    const QByteArray data(1152, 'x');
    QVERIFY(!hid.write(data.constData(), data.size()));
    // Reports 0 to 2 reach the backend, and none of the remaining 15 of the 18 is tried.
    QCOMPARE(backend->written.size(), 3);
}

void TestHidClass::read_data()
{
    QTest::addColumn<int>("served");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("received");
    QTest::newRow("full 640") << 10 << 640 << true << 640;
    // A length of 0 asks for 640 bytes, which is ten reports.
    QTest::newRow("length 0 reads 640") << 10 << 0 << true << 640;
    // Three reports give 192 bytes, and running dry after some data still counts as success.
    QTest::newRow("partial: silent after 3") << 3 << 640 << true << 192;
    QTest::newRow("silent") << 0 << 640 << false << 0;
    QTest::newRow("negative length") << 10 << -5 << false << 0;
    QTest::newRow("large block") << 100 << 6400 << true << 6400;
}

void TestHidClass::read()
{
    QFETCH(int, served);
    QFETCH(int, length);
    QFETCH(bool, result);
    QFETCH(int, received);
    auto backend = std::make_shared<RecordingBackend>();
    QByteArray sent;
    for (int i = 0; i < served; ++i) {
        const QByteArray report(64, char('a' + i % 26));
        backend->toRead.append(report);
        sent += report;
    }
    HidClass hid(backend);
    QVERIFY(hid.open());
    // The buffer is filled with 0xEE and has room for one more report past the largest length, so
    // bytes written beyond the count can be seen.
    QByteArray buffer(qMax(length, 640) + 64, '\xEE');
    // No row expects -1, so every row proves that read sets the count.
    int count = -1;
    QCOMPARE(hid.read(buffer.data(), length, &count), result);
    QCOMPARE(count, received);
    QCOMPARE(buffer.left(received), sent.left(received));
}

void TestHidClass::readStopsAtWantedLength()
{
    // 100 wanted, two 64-byte reports arrive: only 100 bytes may land in the buffer.
    auto backend = std::make_shared<RecordingBackend>();
    backend->toRead = {QByteArray(64, 'a'), QByteArray(64, 'b'), QByteArray(64, 'c')};
    HidClass hid(backend);
    QVERIFY(hid.open());
    QByteArray buffer(128, '\xEE');
    int count = 0;
    QVERIFY(hid.read(buffer.data(), 100, &count));
    QCOMPARE(count, 100);
    QCOMPARE(buffer.left(100), QByteArray(64, 'a') + QByteArray(36, 'b'));
    QCOMPARE(buffer.mid(100), QByteArray(28, '\xEE'));
    QCOMPARE(backend->toRead.size(), 1); // the third report is left for the next read
}

void TestHidClass::openTwiceKeepsOneHandle()
{
    auto backend = std::make_shared<RecordingBackend>();
    HidClass hid(backend);
    QVERIFY(hid.open());
    QVERIFY(hid.open());
    // The second open finds the transport already open and does not reach the backend.
    QCOMPARE(backend->opens, 1);
}

void TestHidClass::openUsesPathOrFirstDevice()
{
    auto backend = std::make_shared<RecordingBackend>();
    backend->paths = {"rec:first", "rec:second"};
    {
        HidClass hid(backend);
        // With no path set, open still finds a listed device, and the backend gives handle 7 for
        // any path in its list.
        QVERIFY(hid.open());
        QCOMPARE(backend->lastHandle, 7);
    }
    HidClass byPath(backend);
    byPath.setPath("rec:missing");
    // A path the backend does not list yields handle 0, so open fails and the transport stays
    // closed.
    QVERIFY(!byPath.open());
    QVERIFY(!byPath.isOpen());
    byPath.setPath("rec:second");
    QVERIFY(byPath.open());

    backend->paths.clear();
    HidClass none(backend);
    // With nothing enumerated and no path set, open has no device to try.
    QVERIFY(!none.open());
}

void TestHidClass::closedTransportDoesNotTouchBackend()
{
    auto backend = std::make_shared<RecordingBackend>();
    backend->toRead = {QByteArray(64, 'a')};
    HidClass hid(backend);
    char buffer[640];
    // Before any open, write and read fail without calling the backend, as the counts checked
    // below show.
    QVERIFY(!hid.write("x", 1));
    QVERIFY(!hid.read(buffer, 640));

    QVERIFY(hid.open());
    hid.close();
    hid.close(); // closing twice is harmless
    // close reaches the backend only while a handle is open.
    QCOMPARE(backend->closes, 1);
    QVERIFY(!hid.write("x", 1));
    QVERIFY(!hid.read(buffer, 640));
    QVERIFY(backend->written.isEmpty());
    QCOMPARE(backend->reads, 0);

    // A closed transport can be opened again and used.
    QVERIFY(hid.open());
    QVERIFY(hid.write("x", 1));
}

void TestHidClass::destructorClosesHandle()
{
    auto backend = std::make_shared<RecordingBackend>();
    {
        HidClass hid(backend);
        QVERIFY(hid.open());
    }
    QCOMPARE(backend->closes, 1);
    {
        // A transport that was never opened has no handle, so its destructor calls no close.
        HidClass never(backend);
    }
    QCOMPARE(backend->closes, 1);
}

void TestHidClass::hidapiRefusesUnknownDevices()
{
    // No monitor is attached to a test machine: only the failure paths can be seen.
    HidapiBackend backend;
    // openError is empty for a path that no open has been tried on.
    QVERIFY(backend.openError("/dev/no-such-hidraw").isEmpty());
    QCOMPARE(backend.open("/dev/no-such-hidraw"), 0);
    // The reason is the system's, for the path that was tried.
    QCOMPARE(backend.openError("/dev/no-such-hidraw"), QStringLiteral("No such file or directory"));
    QTemporaryFile file;
    QVERIFY(file.open());
    const QByteArray belowFile = QFile::encodeName(file.fileName()) + "/hidraw0";
    // A path below a regular file fails with the system's ENOTDIR text.
    QCOMPARE(backend.open(belowFile), 0);
    QCOMPARE(backend.openError(belowFile), QStringLiteral("Not a directory"));
    unsigned char report[65] = {};
    // Handle 0, the value a failed open returns, makes write and read return -1.
    QCOMPARE(backend.write(0, report, 65), -1);
    QCOMPARE(backend.read(0, report, 64, 10), -1);
    backend.close(0);
    HidClass hid(std::make_shared<HidapiBackend>());
    hid.setPath("/dev/no-such-hidraw");
    QVERIFY(!hid.open());
}

namespace {
// Cancels its transport from inside the read of report number cancelAt (1-based).
class CancellingBackend : public RecordingBackend
{
public:
    // This must point at the transport under test before a read reaches cancelAt, because read
    // calls cancel through it.
    HidClass *hid = nullptr;
    // The base read counts the call first, so reads is at least 1 when it is checked, and the
    // default of 0 never cancels.
    int cancelAt = 0;
    int read(Handle handle, unsigned char *report, int length, int timeoutMs) override
    {
        const int count = RecordingBackend::read(handle, report, length, timeoutMs);
        // The cancel comes after the report has left the queue, so once the cancel is cleared the
        // next read gets the following report.
        if (reads == cancelAt)
            hid->cancel();
        return count;
    }
};

// An environment variable set for one scope.
class ScopedEnv
{
public:
    // Records whether the variable was set and what its old value was, before overwriting it.
    ScopedEnv(const char *name, const QByteArray &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    // Puts the old value back, or removes the variable if it was not set before.
    ~ScopedEnv()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // The caller's pointer is kept, not a copy of the name, so the name must outlive the object.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};
} // namespace

void TestHidClass::cancelStopsAtTheNextReport()
{
    auto backend = std::make_shared<CancellingBackend>();
    for (char c = 'a'; c < 'a' + 10; ++c)
        backend->toRead.append(QByteArray(64, c));
    HidClass hid(backend);
    backend->hid = &hid;
    backend->cancelAt = 3;
    QVERIFY(hid.open());
    // The recording backend answers a read with no timeout only after some write, so a request
    // goes first.
    QVERIFY(hid.write("request", 7));
    char buffer[640];
    int count = -1;
    // The third report arrives; the fourth is never asked for.
    QVERIFY(!hid.read(buffer, 640, &count));
    QCOMPARE(backend->reads, 3);
    QVERIFY(hid.isCancelled());
    QVERIFY(!hid.write("next", 4));
    // The seven-byte request fits in one report, and the write after the cancel sends nothing.
    QCOMPARE(backend->written.size(), 1);

    hid.clearCancel();
    QVERIFY(hid.write("next", 4));
    QVERIFY(hid.read(buffer, 64, &count));
    // Reports a to c were taken by the cancelled read, so the next one is d.
    QCOMPARE(QByteArray(buffer, count), QByteArray(64, 'd'));
}

void TestHidClass::deviceLockThatCannotBeCreated()
{
    // The lock folder lies below a regular file: no lock file can be made there. The monitor
    // is used all the same (nothing else could then keep it from being used for good).
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain");
    QFile file(plain);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // Both variables are restored when these objects go out of scope at the end of the test.
    const ScopedEnv runtime("XDG_RUNTIME_DIR", QFile::encodeName(plain + "/run"));
    const ScopedEnv tmp("TMPDIR", QFile::encodeName(plain + "/tmp"));

    auto backend = std::make_shared<RecordingBackend>();
    HidClass hid(backend);
    QVERIFY(hid.open());
    QVERIFY(!hid.heldElsewhere());
    QCOMPARE(backend->opens, 1);
    // The lock attempt left plain as a regular file and made no folder in its place.
    QVERIFY(!QFileInfo(plain).isDir());
}

QTEST_GUILESS_MAIN(TestHidClass)
#include "tst_hidclass.moc"
