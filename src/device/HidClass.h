#pragma once

#include "device/HidBackend.h"

#include <QByteArray>

#include <atomic>
#include <memory>

class DeviceLock;

// One blocking HID connection to a monitor. It knows nothing of commands: it moves byte blocks
// as 64-byte reports. write() sends each 64-byte slice as a 65-byte output report with report
// id 0x00 (the last slice zero-padded); read() collects 64-byte input reports, waiting up to
// 1000 ms for each, until the wanted length has arrived or the device falls silent.
//
// No lock: one thread at a time (the device layer keeps pings and downloads apart). Only
// cancel() may be called from any other thread.
class HidClass
{
public:
    static constexpr unsigned short VendorId = 0xC25A;
    static constexpr unsigned short ProductId = 0x330E;
    static constexpr int ReportSize = 64;
    static constexpr int OutputReportSize = ReportSize + 1;
    static constexpr int DefaultReadLength = 640;
    static constexpr int ReadTimeoutMs = 1000;
    // Wait for each further report once a read has what its caller uses.
    static constexpr int TrailingReportTimeoutMs = 50;

    explicit HidClass(std::shared_ptr<HidBackend> backend = HidBackend::defaultBackend());
    // Closes a handle that is still held.
    ~HidClass();
    HidClass(const HidClass &) = delete;
    HidClass &operator=(const HidClass &) = delete;

    // The device open() uses. Empty (the default): the first attached monitor.
    void setPath(const QByteArray &path) { m_path = path; }
    QByteArray path() const { return m_path; }

    // True at once when a handle is held; otherwise opens the device and tells whether it worked.
    // The device's DeviceLock is taken first and held until close(): a monitor that another
    // program has open is not opened (heldElsewhere()).
    bool open();
    void close();
    // After a failed open(): another program has this monitor.
    bool heldElsewhere() const { return m_heldElsewhere; }
    // Leaves the monitor's serial number for the programs that are refused it.
    void noteSerialNumber(const QString &serialNumber);
    bool isOpen() const { return m_handle != 0; }

    // True when every report was accepted; length below 1 sends nothing and is true.
    bool write(const char *data, int length);
    // Reads up to length bytes (640 when length is 0) into buffer; never writes past the
    // wanted length. True when at least one byte arrived; *received, when given, gets the count.
    // Once enough bytes (when given) have arrived, each further report is waited for only
    // TrailingReportTimeoutMs, so a short answer does not cost a whole timeout.
    bool read(char *buffer, int length, int *received = nullptr, int enough = 0);
    // Stops the transfer in progress: from the next report on, read() and write() fail until
    // clearCancel(). Any thread; the transfer's own thread notices it within one report.
    void cancel() { m_cancelled = true; }
    void clearCancel() { m_cancelled = false; }
    bool isCancelled() const { return m_cancelled; }
    // Discards the input reports that are already waiting (the rest of an answer that came
    // late or was cut short), so that they are never read as the answer to the next request.
    // The number of reports discarded.
    int drain();

private:
    std::shared_ptr<HidBackend> m_backend;
    HidBackend::Handle m_handle = 0;
    int m_timeout = ReadTimeoutMs;
    QByteArray m_path;
    std::unique_ptr<DeviceLock> m_deviceLock;
    bool m_heldElsewhere = false;
    std::atomic<bool> m_cancelled{false};
};
