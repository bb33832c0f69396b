#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

// The one seam between the program and USB: enumerate monitors, open one by path, move single
// HID reports, close. HidapiBackend talks to real monitors, SimulatedBackend (src/sim) to
// monitor images. A handle is a small positive number (0 = none); a handle that was closed or
// whose device went away makes write/read fail instead of touching freed memory.
//
// Threads: enumerate/open/close may be called from any thread. write/read on one handle must
// come from one thread at a time; different handles may be used in parallel.
class HidBackend
{
public:
    using Handle = int;

    virtual ~HidBackend();

    // Paths of the attached monitors (vendor 0xC25A, product 0x330E), in the platform's order.
    virtual QList<QByteArray> enumerate() = 0;
    // Opens the device at path; 0 when it is not there or cannot be opened.
    virtual Handle open(const QByteArray &path) = 0;
    // Why the last open() of path failed, in words (for example "Permission denied"); empty
    // when it succeeded or the backend cannot tell. A monitor that enumerates but cannot be
    // opened is one this user may not use.
    virtual QString openError(const QByteArray &path) const;
    // The name of the device at path that every program on this machine uses for it (the
    // key of its DeviceLock). The path itself, unless the backend knows better.
    virtual QByteArray lockKey(const QByteArray &path) const;
    // Writes one output report (report id first). Bytes written, or -1 on failure.
    virtual int write(Handle handle, const unsigned char *report, int length) = 0;
    // Reads one input report into report (at most length bytes), waiting up to timeoutMs.
    // Bytes read, 0 on timeout, -1 on failure (for example a device that went away).
    virtual int read(Handle handle, unsigned char *report, int length, int timeoutMs) = 0;
    virtual void close(Handle handle) = 0;

    // The backend new transports use: HidapiBackend unless setDefault() chose another one.
    static std::shared_ptr<HidBackend> defaultBackend();
    // Chooses the process-wide backend (for example a SimulatedBackend for --simulate).
    // Transports created before keep the backend they were created with.
    static void setDefault(std::shared_ptr<HidBackend> backend);
};
