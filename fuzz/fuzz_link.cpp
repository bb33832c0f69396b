// Drives every command of the link engine against a device that answers with arbitrary bytes:
// each read takes a control byte (0xFF timeout, 0xFE failure, else a report length modulo 65)
// and that many bytes.

#include "base/LogHelper.h"
#include "device/HidBackend.h"
#include "device/HidClass.h"
#include "device/XDumper2.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {
class FuzzBackend : public HidBackend
{
public:
    FuzzBackend(const uint8_t *data, size_t size, int failingWrite)
        : m_data(data), m_size(size), m_failingWrite(failingWrite)
    {}

    QList<QByteArray> enumerate() override { return {QByteArrayLiteral("fuzz:0")}; }
    Handle open(const QByteArray &) override { return 1; }
    int write(Handle, const unsigned char *, int length) override
    {
        return ++m_writes == m_failingWrite ? -1 : length;
    }
    int read(Handle, unsigned char *report, int length, int) override
    {
        const int control = take();
        if (control < 0 || control == 0xFF)
            return 0;
        if (control == 0xFE)
            return -1;
        const int count = std::min({control % 65, length, int(m_size - m_pos)});
        std::memcpy(report, m_data + m_pos, size_t(count));
        m_pos += size_t(count);
        return count;
    }
    void close(Handle) override {}
    int take() { return m_pos < m_size ? m_data[m_pos++] : -1; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
    int m_failingWrite;
    int m_writes = 0;
};

QTemporaryDir *workDir = nullptr;
LogHelper *linkLog = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_link";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    workDir = new QTemporaryDir;
    linkLog = new LogHelper(workDir->path() + "/link.log");
    qputenv("QT_LOGGING_RULES", "vexa.device.link.debug=false");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Byte 0: block count of the large copy; byte 1: number of the report write that fails
    // (0: none); then the device's answers.
    if (size < 2)
        return 0;
    const int blockCount = 1 + data[0] % 12;
    auto backend = std::make_shared<FuzzBackend>(data + 2, size - 2, data[1]);
    XDumper2 dumper(std::make_shared<HidClass>(backend), nullptr);
    dumper.setLog(linkLog);
    const QString dir = workDir->path();

    char info[30];
    dumper.getDeviceInfo(info);
    dumper.ping();
    dumper.getFileCount();
    dumper.readFile(dir + "/usr.dat", QStringLiteral("usr.dat"));
    dumper.readLargeFile(dir + "/waveFile", QStringLiteral("waveFile"), blockCount);
    dumper.readFile(dir + "/20150102030405", QStringLiteral("20150102030405.wav"));
    dumper.closeLink();
    QFile::remove(dir + "/usr.dat");
    QFile::remove(dir + "/waveFile");
    QFile::remove(dir + "/20150102030405");
    // The log grows with every run; keep it small.
    if (QFileInfo(dir + "/link.log").size() > (1 << 20)) {
        delete linkLog;
        QFile::remove(dir + "/link.log");
        linkLog = new LogHelper(dir + "/link.log");
    }
    return 0;
}
