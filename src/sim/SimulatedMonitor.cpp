/*
 * Emulates one monitor over 64-byte HID reports, serving files from an image directory.
 * writeReport gathers incoming reports into m_request until a whole information request or frame
 * has arrived. handleRequest then builds the answer, applies the faults and queues it in m_output
 * with a due time per report. readReport hands out the queued reports one at a time once each is
 * due, and waits on m_wake otherwise. takeSlot models latency by placing reports in either
 * direction into fixed time slots. m_mutex guards the link state and faults, and the file listing
 * has its own m_listMutex.
 */
#include "sim/SimulatedMonitor.h"

#include "device/Crc8.h"
#include "device/LinkProtocol.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QMutexLocker>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include <sys/stat.h>

using namespace LinkProtocol;

namespace {
// Payload bytes per report, not counting the report-id byte the host writes first.
constexpr int ReportSize = 64;
const QString DevInfoFile = QStringLiteral("dev.dat");

using Clock = std::chrono::steady_clock;

// A steady clock, so wall-clock changes never move a slot or a deadline.
qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

void sleepUntilNs(qint64 ns)
{
    std::this_thread::sleep_until(Clock::time_point(std::chrono::nanoseconds(ns)));
}

// Builds a ResponseSize answer: the start byte, the status, the command at byte 2, the value
// little-endian at ValueOffset (0x01020304 gives 04 03 02 01) and, in the last byte, a CRC-8 of
// every earlier byte.
QByteArray response(quint8 command, quint8 status, quint32 value = 0)
{
    QByteArray out(ResponseSize, '\0');
    out[0] = char(StartByte);
    out[StatusOffset] = char(status);
    out[2] = char(command);
    for (int i = 0; i < 4; ++i)
        out[ValueOffset + i] = char((value >> (8 * i)) & 0xFF);
    out[ResponseSize - 1] = char(Crc8::compute(out.constData(), ResponseSize - 1));
    return out;
}
} // namespace

SimulatedMonitor::SimulatedMonitor(const QString &imageDir, const MonitorFaults &faults)
    : m_dir(imageDir), m_faults(faults)
{}

MonitorFaults SimulatedMonitor::faults() const
{
    QMutexLocker lock(&m_mutex);
    return m_faults;
}

void SimulatedMonitor::setFaults(const MonitorFaults &faults)
{
    QMutexLocker lock(&m_mutex);
    m_faults = faults;
    // Wakes waiting readers so that a lifted silence takes effect at once.
    m_wake.wakeAll();
}

void SimulatedMonitor::setReadWaitLimit(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_readWaitLimit = ms;
}

void SimulatedMonitor::unplug()
{
    QMutexLocker lock(&m_mutex);
    m_plugged = false;
    m_file.close();
    m_wake.wakeAll();
}

bool SimulatedMonitor::isPlugged() const
{
    QMutexLocker lock(&m_mutex);
    return m_plugged;
}

qint64 SimulatedMonitor::reportsReceived() const
{
    QMutexLocker lock(&m_mutex);
    return m_reportsReceived;
}

qint64 SimulatedMonitor::reportsSent() const
{
    QMutexLocker lock(&m_mutex);
    return m_reportsSent;
}

qint64 SimulatedMonitor::commandCount(quint8 command) const
{
    QMutexLocker lock(&m_mutex);
    return m_commandCounts[command];
}

int SimulatedMonitor::waitingReaders() const
{
    QMutexLocker lock(&m_mutex);
    return m_waitingReaders;
}

// Runs with m_mutex held. With a 1000 us latency, a call 2.5 ms after the clock start, when slot 0
// was the last one taken, gets slot 2 and is due at 3 ms; a second call at the same moment gets
// slot 3, due at 4 ms.
qint64 SimulatedMonitor::takeSlot()
{
    const qint64 latency = qint64(m_faults.reportLatencyUs) * 1000;
    if (latency <= 0)
        return 0;
    const qint64 now = nowNs();
    // A changed latency restarts the slot clock from now.
    if (latency != m_slotLatencyNs) {
        m_slotLatencyNs = latency;
        m_clockStartNs = now;
        m_lastSlot = -1;
    }
    // Slots are fixed: a report goes in the slot running now, or the first free one after
    // it, and is through at that slot's end. A sleep that wakes late delays no later report,
    // since each deadline is counted from the start.
    const qint64 running = (now - m_clockStartNs) / latency;
    m_lastSlot = std::max(m_lastSlot + 1, running);
    return m_clockStartNs + (m_lastSlot + 1) * latency;
}

int SimulatedMonitor::writeReport(const unsigned char *report, int length)
{
    // The slot is reserved under the lock, but the sleep happens without it so reads and other
    // writes can go on; plugging is checked again after the sleep.
    qint64 due = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_plugged)
            return -1;
        due = takeSlot();
    }
    if (due > 0)
        sleepUntilNs(due);
    QMutexLocker lock(&m_mutex);
    // Byte 0 is the report id, so a report without it carries nothing.
    if (!m_plugged || length < 1)
        return -1;
    ++m_reportsReceived;
    // Byte 0 is the report id; the device sees 64 payload bytes, zero-padded.
    char payload[ReportSize] = {};
    // A 65-byte report fills the payload exactly; longer ones are cut to 64 bytes, and shorter
    // ones leave zeros.
    std::memcpy(payload, report + 1, size_t(std::min(length - 1, ReportSize)));

    if (m_request.isEmpty()) {
        // The first byte tells the request: 0x43 the information request, anything else a
        // frame, whose start byte is checked once it is complete.
        m_requestSize = quint8(payload[0]) == InfoRequestByte ? InfoRequestSize : FrameSize;
    }
    // Whole 64-byte payloads are appended; any bytes past m_requestSize are dropped when the
    // request is handled.
    m_request.append(payload, ReportSize);
    if (m_request.size() >= m_requestSize)
        handleRequest();
    return length;
}

void SimulatedMonitor::handleRequest()
{
    // Called with m_mutex held. The buffer is reset before answering, so the next report starts a
    // new request.
    const QByteArray request = m_request.left(m_requestSize);
    m_request.clear();
    m_requestSize = 0;
    quint8 command = 0;
    QByteArray out = answer(request, &command);
    // Counted before any fault applies, so silenced and shortened answers still count.
    ++m_commandCounts[command];
    // A negative shortReports counts as 0, leaving an empty answer that queues nothing.
    if (m_faults.shortCommand == command)
        out.truncate(std::max(0, m_faults.shortReports) * ReportSize);
    if (m_faults.silentAfterReports >= 0 && m_reportsSent >= m_faults.silentAfterReports)
        return; // a silent monitor takes the request and never answers it
    // Drops the reports already read, along with their due times, before queuing more: with
    // m_outputPos at 128, two entries go.
    if (m_outputPos > 0) {
        m_outputDue.remove(0, std::min(int(m_outputDue.size()), m_outputPos / ReportSize));
        m_output.remove(0, m_outputPos);
        m_outputPos = 0;
    }
    // Queued after any unread reports; each started report then gets its own slot, so a 150-byte
    // answer takes three.
    m_output.append(out);
    // The answer's reports cross the link one slot after another, whether or not they are
    // read at once (the host keeps them until they are).
    for (int i = 0; i < out.size(); i += ReportSize)
        m_outputDue.append(takeSlot());
    m_late = m_faults.lateCommand == command;
    m_wake.wakeAll();
}

int SimulatedMonitor::readReport(unsigned char *report, int length, int timeoutMs)
{
    QMutexLocker lock(&m_mutex);
    int waitMs = timeoutMs;
    // The cap shortens only the wait on a silent or idle link: a timeout of -1 (forever) with a
    // 200 ms cap waits 200 ms. readerDeadline keeps the caller's own timeout for reports still in
    // transit.
    if (m_readWaitLimit >= 0 && (waitMs < 0 || waitMs > m_readWaitLimit))
        waitMs = m_readWaitLimit;
    QDeadlineTimer deadline(waitMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                       : QDeadlineTimer(waitMs));
    const QDeadlineTimer readerDeadline(timeoutMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever)
                                                      : QDeadlineTimer(timeoutMs));
    for (;;) {
        if (!m_plugged)
            return -1;
        const bool silent =
            m_faults.silentAfterReports >= 0 && m_reportsSent >= m_faults.silentAfterReports;
        if (!silent && m_outputPos < m_output.size()) {
            // The late answer's first read times out, and its reports stay queued for the next
            // read.
            if (m_late) {
                m_late = false;
                return 0;
            }
            const qint64 due = m_outputDue.value(m_outputPos / ReportSize);
            const qint64 now = nowNs();
            if (due <= now)
                break;
            // The report is still on its way (the monitor is not silent): wait for it, or for
            // the reader's own timeout.
            const qint64 remaining = readerDeadline.remainingTimeNSecs();
            // Zero means the caller's timeout has run out; a negative value means it waits
            // forever.
            if (remaining == 0)
                return 0;
            const qint64 until = remaining < 0 ? due : std::min(due, now + remaining);
            lock.unlock();
            sleepUntilNs(until);
            lock.relock();
            continue;
        }
        // There is no deliverable report, or the monitor is silent, so the reader waits on m_wake
        // until the capped deadline.
        if (deadline.hasExpired())
            return 0;
        ++m_waitingReaders;
        const bool woken = m_wake.wait(&m_mutex, deadline);
        --m_waitingReaders;
        if (!woken)
            return m_plugged ? 0 : -1;
    }
    // The last report of an answer may be short; full holds it zero-padded.
    const int available = std::min(ReportSize, int(m_output.size()) - m_outputPos);
    unsigned char full[ReportSize] = {};
    std::memcpy(full, m_output.constData() + m_outputPos, size_t(available));
    m_outputPos += available;
    if (m_outputPos >= m_output.size()) {
        m_output.clear();
        m_outputDue.clear();
        m_outputPos = 0;
    }
    ++m_reportsSent;
    // With unplugAfterReports at 3, the third report is still delivered, and then the monitor
    // unplugs.
    if (m_faults.unplugAfterReports >= 0 && m_reportsSent >= m_faults.unplugAfterReports) {
        m_plugged = false;
        m_file.close();
        m_wake.wakeAll();
    }
    lock.unlock();
    // The copy is made after unlocking; at most 64 bytes go out, and a negative length copies
    // none.
    const int count = std::min(length, ReportSize);
    std::memcpy(report, full, size_t(std::max(0, count)));
    return std::max(0, count);
}

QByteArray SimulatedMonitor::answer(const QByteArray &request, quint8 *command)
{
    // The first byte alone tells the information request apart from a frame; a frame reports the
    // byte at CommandOffset as its command.
    if (quint8(request.at(0)) == InfoRequestByte) {
        *command = InfoCommand;
        return answerInfo(request);
    }
    *command = quint8(request.at(CommandOffset));
    return answerFrame(request);
}

QByteArray SimulatedMonitor::answerInfo(const QByteArray &request)
{
    // Every byte of the request must be InfoRequestByte; a single stray byte gives a bad-frame
    // answer.
    if (request.count(char(InfoRequestByte)) != request.size())
        return response(InfoCommand, StatusBadFrame);
    QFile file(m_dir + QLatin1Char('/') + DevInfoFile);
    if (!file.open(QIODevice::ReadOnly))
        return response(InfoCommand, StatusRefused);
    // Up to DeviceInfoSize bytes of dev.dat are copied; a shorter file leaves the rest zero, and
    // the CRC is then recomputed over the filled response.
    const QByteArray info = file.read(DeviceInfoSize);
    QByteArray out = response(InfoCommand, AckOk);
    std::memcpy(out.data() + InfoOffset, info.constData(), size_t(info.size()));
    out[ResponseSize - 1] = char(Crc8::compute(out.constData(), ResponseSize - 1));
    return out;
}

QByteArray SimulatedMonitor::answerFrame(const QByteArray &frame)
{
    const quint8 command = quint8(frame.at(CommandOffset));
    // A frame with a wrong start byte, or a CRC-8 that does not match the bytes before
    // CheckOffset, gets a bad-frame answer under its own command.
    if (quint8(frame.at(0)) != StartByte ||
        quint8(frame.at(CheckOffset)) != Crc8::compute(frame.constData(), CheckOffset))
        return response(command, StatusBadFrame);

    // The name field must hold its terminating zero; otherwise no file can match.
    const char *nameField = frame.constData() + NameOffset;
    const void *end = std::memchr(nameField, 0, NameFieldSize);
    const QString name =
        end ? QString::fromLatin1(nameField, int(static_cast<const char *>(end) - nameField))
            : QString();
    const quint32 blocks = qFromLittleEndian<quint32>(
        reinterpret_cast<const uchar *>(frame.constData()) + BlockCountOffset);

    switch (command) {
    case CmdCloseLink:
        closeFile();
        return response(command, AckOk);
    case CmdPing:
        return response(command, AckOk);
    case CmdFileCount:
        return response(command, AckOk, quint32(deviceFiles().size()));
    case CmdOpenFile:
        return openFile(name, false, 0);
    case CmdReadFile:
        return readPiece(name);
    case CmdCloseFile:
    case CmdCloseLargeFile:
        closeFile();
        return response(command, AckOk);
    case CmdOpenLargeFile:
        return openFile(name, true, blocks);
    case CmdReadLargeBlock:
        return readBlock(name, blocks);
    default:
        return response(command, StatusBadCommand);
    }
}

// The caller holds m_listMutex, and the list, set and stamp are cached through this const method.
// A folder changed one second ago gives an empty stamp, so every call lists it again until two
// seconds have passed.
void SimulatedMonitor::refreshFileList() const
{
    // Listing the folder for every request made a download quadratic in the image's file
    // count, so the list is kept and read again only when the folder changed: adding,
    // removing or renaming an entry moves its modification and change times. A folder
    // changed within the last two seconds is listed every time, as its time stamps may not
    // have ticked yet for a change that follows at once.
    QByteArray stamp;
    struct stat st;
    if (::stat(QFile::encodeName(m_dir).constData(), &st) == 0) {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        if (now - qint64(st.st_mtim.tv_sec) > 2 && now - qint64(st.st_ctim.tv_sec) > 2) {
            stamp = QByteArray::number(qulonglong(st.st_ino)) + ':' +
                    QByteArray::number(qint64(st.st_mtim.tv_sec)) + '.' +
                    QByteArray::number(qint64(st.st_mtim.tv_nsec)) + ':' +
                    QByteArray::number(qint64(st.st_ctim.tv_sec)) + '.' +
                    QByteArray::number(qint64(st.st_ctim.tv_nsec));
        }
    }
    if (stamp.isEmpty() || stamp != m_listStamp) {
        m_fileList = QDir(m_dir).entryList(QDir::Files, QDir::Name);
        // dev.dat is served by the information request, never as a file, so it is left out of the
        // list and the count.
        m_fileList.removeAll(DevInfoFile);
        m_fileSet = QSet<QString>(m_fileList.begin(), m_fileList.end());
        m_listStamp = stamp;
    }
}

QStringList SimulatedMonitor::deviceFiles() const
{
    QMutexLocker lock(&m_listMutex);
    refreshFileList();
    return m_fileList;
}

bool SimulatedMonitor::isDeviceFile(const QString &name) const
{
    // Membership in the listing also keeps names like "../x" from leaving the image.
    QMutexLocker lock(&m_listMutex);
    refreshFileList();
    return !name.isEmpty() && m_fileSet.contains(name);
}

QByteArray SimulatedMonitor::openFile(const QString &name, bool large, quint32 blockCount)
{
    const quint8 command = large ? CmdOpenLargeFile : CmdOpenFile;
    // Any open file is closed first, so a refused open leaves no file open.
    closeFile();
    if (name == m_faults.refusedFileName || !isDeviceFile(name))
        return response(command, StatusRefused);
    // A large open needs a block count from 1 to MaxBlockCount, and readBlock then accepts only
    // that count.
    if (large && (blockCount < 1 || blockCount > quint32(MaxBlockCount)))
        return response(command, StatusRefused);
    m_file.setFileName(m_dir + QLatin1Char('/') + name);
    if (!m_file.open(QIODevice::ReadOnly))
        return response(command, StatusRefused);
    m_openName = name;
    m_openLarge = large;
    m_openBlocks = blockCount;
    return response(command, AckOk, quint32(std::min<qint64>(m_file.size(), 0x7FFFFFFF)));
}

QByteArray SimulatedMonitor::readPiece(const QString &name)
{
    // Pieces are read in sequence from the open normal file of the same name; end of file gives a
    // refused answer.
    if (!m_file.isOpen() || m_openLarge || name != m_openName)
        return response(CmdReadFile, StatusRefused);
    const QByteArray data = m_file.read(PieceSize);
    if (data.isEmpty())
        return response(CmdReadFile, StatusRefused);
    QByteArray out = response(CmdReadFile, AckOk);
    std::memcpy(out.data() + DataOffset, data.constData(), size_t(data.size()));
    out[ResponseSize - 1] = char(Crc8::compute(out.constData(), ResponseSize - 1));
    return out;
}

QByteArray SimulatedMonitor::readBlock(const QString &name, quint32 blockCount)
{
    if (!m_file.isOpen() || !m_openLarge || name != m_openName || blockCount != m_openBlocks)
        return response(CmdReadLargeBlock, StatusRefused);
    // Each block answer spans blockCount responses. Its data starts at BlockDataOffset, and a
    // final short read is zero-padded to the full block size.
    const int blockSize = int(blockCount) * ResponseSize;
    const QByteArray data = m_file.read(blockSize - BlockDataOffset);
    if (data.isEmpty())
        return response(CmdReadLargeBlock, StatusRefused);
    QByteArray out(blockSize, '\0');
    out[0] = char(StartByte);
    out[StatusOffset] = char(AckOk);
    out[2] = char(CmdReadLargeBlock);
    std::memcpy(out.data() + BlockDataOffset, data.constData(), size_t(data.size()));
    return out;
}

void SimulatedMonitor::closeFile()
{
    m_file.close();
    m_openName.clear();
    m_openLarge = false;
    m_openBlocks = 0;
}
