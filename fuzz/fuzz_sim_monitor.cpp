// Sends arbitrary requests to a simulated monitor: raw reports, and well-formed frames with
// arbitrary command, name and block count (so the CRC check lets them through).

#include "device/XDumper2.h"
#include "sim/SimulatedMonitor.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <memory>

namespace {
// Holds the files the simulated monitor serves; created once in LLVMFuzzerInitialize and shared by
// every run.
QTemporaryDir *imageDir = nullptr;

// Fills the file with size bytes of 'w'; if the open fails nothing is written.
void writeFile(const QString &path, int size)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(size, 'w'));
}

// Cuts the request into 64-byte pieces, each copied after a zero first byte of a 65-byte report; a
// 70-byte request gives two reports, the second holding 6 bytes and zero padding.
void send(SimulatedMonitor &monitor, const QByteArray &request)
{
    for (int offset = 0; offset < request.size(); offset += 64) {
        unsigned char report[65] = {};
        const QByteArray piece = request.mid(offset, 64);
        std::memcpy(report + 1, piece.constData(), size_t(piece.size()));
        monitor.writeReport(report, 65);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_sim_monitor";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    imageDir = new QTemporaryDir;
    // The monitor's directory gets three files of fixed sizes before any input runs.
    writeFile(imageDir->path() + "/dev.dat", 30);
    writeFile(imageDir->path() + "/usr.dat", 54);
    writeFile(imageDir->path() + "/waveFile", 9000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    SimulatedMonitor monitor(imageDir->path());
    monitor.setReadWaitLimit(0);
    size_t pos = 0;
    while (pos < size) {
        // The kind byte modulo 3 picks the request: 0 a raw report of up to 64 bytes, 1 a built
        // frame when at least 6 bytes remain, anything else 640 bytes of 0x43; kind 4 with only 3
        // bytes left falls through to the last case.
        const uint8_t kind = data[pos++];
        const size_t left = size - pos;
        if (kind % 3 == 0) { // a raw report
            const size_t n = std::min<size_t>(64, left);
            send(monitor, QByteArray(reinterpret_cast<const char *>(data + pos), int(n)));
            pos += n;
        } else if (kind % 3 == 1 && left >= 6) { // a frame: command, block count, name length
            const quint8 command = data[pos];
            quint32 blocks = 0;
            std::memcpy(&blocks, data + pos + 1, 4);
            // The name length is byte 5 modulo 21, cut to the bytes left after the 6 header bytes;
            // byte 48 gives 6, and with 9 bytes left min(6, 3) = 3.
            const size_t nameLength = std::min<size_t>(data[pos + 5] % 21, left - 6);
            const QByteArray name(reinterpret_cast<const char *>(data + pos + 6), int(nameLength));
            pos += 6 + nameLength;
            send(monitor, XDumper2::makeFrame(command, name, blocks));
        } else {
            send(monitor, QByteArray(640, '\x43'));
        }
        unsigned char report[64];
        // Reads until readReport returns 0 or less, so answers do not pile up from one request to
        // the next.
        while (monitor.readReport(report, 64, 0) > 0) {
        }
    }
    return 0;
}
