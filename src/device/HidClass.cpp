/*
 * Opens a monitor through the backend only after taking its DeviceLock, and moves byte blocks on
 * that handle until close() releases both handle and lock. write() slices data into zero-padded
 * output reports. read() gathers input reports into the caller's buffer, with a timeout that
 * shortens once enough bytes are in. drain() empties stale input, and write() and read() check the
 * cancel flag between reports.
 */
#include "device/HidClass.h"

#include "device/DeviceLock.h"

#include <algorithm>
#include <cstring>

HidClass::HidClass(std::shared_ptr<HidBackend> backend) : m_backend(std::move(backend)) {}

HidClass::~HidClass()
{
    close();
}

bool HidClass::open()
{
    if (m_handle != 0)
        return true;
    if (!m_backend)
        return false;
    // With no path set, the first enumerated monitor is used; if none is attached, open fails.
    QByteArray path = m_path;
    if (path.isEmpty()) {
        const QList<QByteArray> paths = m_backend->enumerate();
        if (paths.isEmpty())
            return false;
        path = paths.first();
    }
    // Reset before each attempt, so it describes only the latest open().
    m_heldElsewhere = false;
    auto lock = std::make_unique<DeviceLock>(m_backend->lockKey(path));
    if (!lock->tryLock() && lock->heldElsewhere()) {
        m_heldElsewhere = true;
        return false;
    }
    // (A lock that cannot be written at all does not keep the monitor from being used.)
    m_handle = m_backend->open(path);
    if (m_handle == 0)
        return false;
    // The lock is kept only once a handle exists; after a failed open it is destroyed on return,
    // which releases it.
    m_deviceLock = std::move(lock);
    return true;
}

void HidClass::noteSerialNumber(const QString &serialNumber)
{
    if (m_deviceLock)
        m_deviceLock->setNote(serialNumber);
}

void HidClass::close()
{
    if (m_handle == 0)
        return;
    m_backend->close(m_handle);
    m_handle = 0;
    // The lock is released only after the backend handle is closed, so another program never gets
    // the monitor while this handle is still live.
    m_deviceLock.reset();
}

bool HidClass::write(const char *data, int length)
{
    if (m_handle == 0)
        return false;
    if (length < 1)
        return true;
    unsigned char report[OutputReportSize];
    for (int offset = 0; offset < length; offset += ReportSize) {
        if (m_cancelled)
            return false;
        std::memset(report, 0, sizeof report);
        // For example, 130 bytes become three reports carrying 64, 64 and 2 data bytes, the last
        // padded with zeros; byte 0 of each stays 0, the report id.
        const int piece = std::min(length - offset, ReportSize);
        std::memcpy(report + 1, data + offset, size_t(piece));
        if (m_backend->write(m_handle, report, OutputReportSize) < 0)
            return false;
    }
    return true;
}

int HidClass::drain()
{
    if (m_handle == 0)
        return 0;
    unsigned char report[ReportSize];
    int discarded = 0;
    // Bounded: a device that keeps sending cannot hold the caller here for ever.
    while (discarded < 4096 && m_backend->read(m_handle, report, ReportSize, 0) > 0)
        ++discarded;
    return discarded;
}

bool HidClass::read(char *buffer, int length, int *received, int enough)
{
    if (received)
        *received = 0;
    if (m_handle == 0)
        return false;
    // A length of 0 asks for 640 bytes; a negative length returns false before any read.
    const int wanted = length == 0 ? DefaultReadLength : length;
    if (wanted < 1)
        return false;
    unsigned char report[ReportSize];
    int total = 0;
    while (total < wanted && !m_cancelled) {
        // For example, with enough 20 and 640 bytes wanted, the first report may take the full
        // m_timeout (1000 ms); once 64 bytes are in, each later report waits at most 50 ms.
        const int timeout = enough > 0 && total >= enough
                                ? std::min(m_timeout, TrailingReportTimeoutMs)
                                : m_timeout;
        const int count = m_backend->read(m_handle, report, ReportSize, timeout);
        // A timeout (0) and a failure (-1) both end the read with whatever has arrived, and the
        // caller cannot tell which it was.
        if (count < 1)
            break;
        // Clamped to the space left, so the last report never writes past the wanted length. For
        // example, with 576 bytes in, 640 wanted copies 64 bytes and 600 wanted copies 24.
        const int copied = std::min({count, ReportSize, wanted - total});
        std::memcpy(buffer + total, report, size_t(copied));
        total += copied;
    }
    if (received)
        *received = total;
    // A cancel during the read makes it fail even when bytes arrived, although *received still
    // reports them.
    return total != 0 && !m_cancelled;
}
