/*
 * Speaks the monitor's request/response protocol over one shared HidClass. makeFrame builds each
 * request as a zero-filled frame: a start byte, the command, the name, a 4-byte block count and a
 * CRC-8 check byte over every byte before it. setCommand reuses a frame for the next command and
 * renews its check byte. Each exchange first drains stale input, then writes one frame and reads
 * one answer, which must hold every byte the caller will look at. A file copy opens the file on
 * the device and repeats the same read frame until the announced size is written locally. It then
 * sends the close command whether the copy succeeded or not.
 */
#include "device/XDumper2.h"

#include "base/LogHelper.h"
#include "device/Crc8.h"
#include "device/DownloadedFile.h"
#include "device/LinkProtocol.h"

#include <QLoggingCategory>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace LinkProtocol;

namespace {
Q_LOGGING_CATEGORY(lcLink, "vexa.device.link")

// An answer carrying a status and a value must hold at least this many bytes.
constexpr int kValueEnd = ValueOffset + 4;

// Little-endian 4-byte value; callers first make sure at least kValueEnd bytes arrived.
quint32 valueField(const char *response)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(response) + ValueOffset);
}
} // namespace

// Without a given transport each link gets its own new HidClass.
XDumper2::XDumper2(QObject *parent) : XDumper2(std::make_shared<HidClass>(), parent) {}

XDumper2::XDumper2(std::shared_ptr<HidClass> hid, QObject *parent)
    : QObject(parent), m_hid(std::move(hid))
{}

QByteArray XDumper2::makeFrame(quint8 command, const QByteArray &name, quint32 blockCount)
{
    // Zero-filled, so unused name bytes and a zero block count need no further writes.
    QByteArray frame(FrameSize, '\0');
    frame[0] = char(StartByte);
    frame[CommandOffset] = char(command);
    std::memcpy(frame.data() + NameOffset, name.constData(),
                size_t(std::min(int(name.size()), MaxNameLength)));
    // Least significant byte first, e.g. a block count of 300 (0x12C) gives the bytes 0x2C, 0x01,
    // 0, 0.
    for (int i = 0; i < 4; ++i)
        frame[BlockCountOffset + i] = char((blockCount >> (8 * i)) & 0xFF);
    frame[CheckOffset] = char(Crc8::compute(frame.constData(), CheckOffset));
    return frame;
}

void XDumper2::setCommand(QByteArray &frame, quint8 command)
{
    // The command byte lies inside the checked range, so the check byte must be computed again.
    frame[CommandOffset] = char(command);
    frame[CheckOffset] = char(Crc8::compute(frame.constData(), CheckOffset));
}

bool XDumper2::sendFrame(const QByteArray &frame)
{
    // What is left of an earlier answer (late, or cut short) must not answer this request.
    m_hid->drain();
    return m_hid->write(frame.constData(), int(frame.size()));
}

bool XDumper2::readAnswer(char *buffer, int length, int used)
{
    int received = 0;
    // An answer that arrives but is shorter than used counts as a failure, like a failed read.
    return m_hid->read(buffer, length, &received, used) && received >= used;
}

bool XDumper2::exchange(const QByteArray &request, char *response, int responseLength, int used)
{
    return sendFrame(request) && readAnswer(response, responseLength, used);
}

bool XDumper2::checkName(const QByteArray &name)
{
    if (name.size() <= MaxNameLength)
        return true;
    log(QStringLiteral("Device file name too long: ") + QString::fromLatin1(name));
    return false;
}

void XDumper2::logWriteFailure(const DownloadedFile &file)
{
    m_localFileFailed = true;
    log(QStringLiteral("Write file %1 failed: %2").arg(file.path(), file.errorString()));
}

void XDumper2::log(const QString &message)
{
    (m_log ? m_log : LogHelper::instance())->write(message);
}

bool XDumper2::getDeviceInfo(char *info)
{
    // Only this call opens the transport; the information request is a run of InfoRequestByte, not
    // a makeFrame frame.
    if (!m_hid->open())
        return false;
    const QByteArray request(InfoRequestSize, char(InfoRequestByte));
    char response[ResponseSize];
    if (!exchange(request, response, ResponseSize, InfoOffset + DeviceInfoSize) ||
        quint8(response[StatusOffset]) != AckOk)
        return false;
    // info must have room for DeviceInfoSize bytes.
    std::memcpy(info, response + InfoOffset, DeviceInfoSize);
    return true;
}

bool XDumper2::ping()
{
    char response[ResponseSize];
    // Any answer of at least one byte counts; its status is not looked at.
    return exchange(makeFrame(CmdPing), response, ResponseSize, 1);
}

int XDumper2::closeLink()
{
    char response[ResponseSize];
    const bool answered = exchange(makeFrame(CmdCloseLink), response, ResponseSize, 1);
    // Closed whether or not the device answered.
    m_hid->close();
    return answered ? 1 : 0;
}

int XDumper2::getFileCount()
{
    char response[ResponseSize];
    if (!exchange(makeFrame(CmdFileCount), response, ResponseSize, kValueEnd) ||
        quint8(response[StatusOffset]) != AckOk)
        return -1;
    // A value of 0x80000000 or more comes back negative.
    return qint32(valueField(response));
}

int XDumper2::readFile(const QString &localPath, const QString &deviceFileName)
{
    const QByteArray name = deviceFileName.toLatin1();
    // An over-long name fails before anything is sent, so no close command follows either.
    if (!checkName(name))
        return -1;

    DownloadedFile file(localPath);
    char response[ResponseSize];
    QByteArray frame = makeFrame(CmdOpenFile, name);
    int result = -1;
    // A lambda, so that every early return still reaches the close command below.
    [&] {
        if (!exchange(frame, response, ResponseSize, kValueEnd)) {
            log(QStringLiteral("Get file size failed."));
            return;
        }
        // A status other than AckOk means the device has no such file: the result is 0 and no
        // local file is created.
        const qint32 size =
            quint8(response[StatusOffset]) == AckOk ? qint32(valueField(response)) : 0;
        if (size < 0) {
            log(QStringLiteral("Invalid file size %1.").arg(quint32(size)));
            return;
        }
        if (size == 0) {
            result = 0;
            return;
        }
        if (!file.open()) {
            m_localFileFailed = true;
            log(QStringLiteral("Create file ") + localPath + QStringLiteral(" failed."));
            return;
        }
        emit downloadProgress(0, size);
        // The name stays in the frame, and each send of this same frame asks for the next piece.
        setCommand(frame, CmdReadFile);
        qint32 remaining = size;
        while (remaining > 0) {
            if (!sendFrame(frame)) {
                log(QStringLiteral("Get file data send failed."));
                return;
            }
            // For example, with 635-byte pieces a size of 1500 arrives as 635, 635 and 230 bytes;
            // the last answer may be that much shorter.
            const qint32 piece = std::min(remaining, qint32(PieceSize));
            if (!readAnswer(response, ResponseSize, DataOffset + piece)) {
                log(QStringLiteral("Get file data ack failed."));
                return;
            }
            qCDebug(lcLink) << "normalFile:" << remaining;
            if (!file.append(response + DataOffset, piece)) {
                logWriteFailure(file);
                return;
            }
            remaining -= piece;
            emit downloadProgress(size - remaining, size);
        }
        // finish(size) checks that the file was flushed, closed and holds exactly size bytes.
        if (!file.finish(size)) {
            logWriteFailure(file);
            return;
        }
        result = size;
    }();

    // The device expects the close whatever happened before.
    if (sendFrame(makeFrame(CmdCloseFile)))
        readAnswer(response, ResponseSize, 1);
    // -1 unless the lambda set 0 or the size; the outcome of the close does not change it.
    return result;
}

int XDumper2::readLargeFile(const QString &localPath, const QString &deviceFileName, int blockCount)
{
    const QByteArray name = deviceFileName.toLatin1();
    if (!checkName(name))
        return -1;
    // The block count sets the buffer size: each block holds blockCount times ResponseSize bytes,
    // of which BlockDataOffset are not data.
    if (blockCount < 1 || blockCount > MaxBlockCount) {
        log(QStringLiteral("Invalid block count %1.").arg(blockCount));
        return -1;
    }

    const int blockSize = blockCount * ResponseSize;
    std::vector<char> block(size_t(blockSize), '\0');
    DownloadedFile file(localPath);
    QByteArray frame = makeFrame(CmdOpenLargeFile, name, quint32(blockCount));
    int result = -1;
    [&] {
        if (!sendFrame(frame)) {
            log(QStringLiteral("Get file large start send failed."));
            return;
        }
        // The start answer is read only into the first ResponseSize bytes of the block buffer.
        if (!readAnswer(block.data(), ResponseSize, kValueEnd)) {
            log(QStringLiteral("Get file large start ack failed."));
            return;
        }
        // A refused start means there is no recording: 0 rather than a failure.
        if (quint8(block[StatusOffset]) != AckOk) {
            log(QStringLiteral("Get file large start ack code != ACKCMD_OK."));
            result = 0;
            return;
        }
        // Unlike readFile, an accepted size of 0 still creates an empty local file, skips the loop
        // and returns 0.
        const qint32 size = qint32(valueField(block.data()));
        if (size < 0) {
            log(QStringLiteral("Invalid file size %1.").arg(quint32(size)));
            return;
        }
        if (!file.open()) {
            m_localFileFailed = true;
            log(QStringLiteral("Create Holter file failed."));
            return;
        }
        setCommand(frame, CmdReadLargeBlock);
        emit downloadProgress(0, size);
        qint32 remaining = size;
        log(QStringLiteral("Large file size:") + QString::number(remaining));
        while (remaining > 0) {
            if (!sendFrame(frame)) {
                log(QStringLiteral("get large data send failed."));
                return;
            }
            // Each block answer carries at most blockSize minus BlockDataOffset data bytes.
            const qint32 piece = std::min(remaining, qint32(blockSize - BlockDataOffset));
            if (!readAnswer(block.data(), blockSize, BlockDataOffset + piece)) {
                log(QStringLiteral("get large data ack failed."));
                return;
            }
            qCDebug(lcLink) << "waveFile :" << remaining;
            if (!file.append(block.data() + BlockDataOffset, piece)) {
                logWriteFailure(file);
                return;
            }
            remaining -= piece;
            emit downloadProgress(size - remaining, size);
        }
        if (!file.finish(size)) {
            logWriteFailure(file);
            return;
        }
        result = size;
    }();

    // The close keeps the frame's name and block count, and it is sent on every path past the
    // checks above.
    setCommand(frame, CmdCloseLargeFile);
    if (sendFrame(frame))
        readAnswer(block.data(), ResponseSize, 1);
    return result;
}
