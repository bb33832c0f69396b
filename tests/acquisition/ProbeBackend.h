#pragma once

#include "device/HidBackend.h"
#include "sim/SimulatedBackend.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <algorithm>
#include <functional>
#include <memory>

// A HidBackend in front of a SimulatedBackend that sees every request: it records the names
// of the files opened, and can make a monitor miss pings (the ping request never reaches
// the monitor and its read times out at once). A hook can run in the writing thread before the
// first report of a request with a given command goes out; from then until that handle is
// closed, calls that other threads make on the handle are counted as overlapping.
class ProbeBackend : public HidBackend
{
public:
    explicit ProbeBackend(std::shared_ptr<SimulatedBackend> inner) : m_inner(std::move(inner)) {}

    SimulatedBackend &inner() { return *m_inner; }
    void dropPings(const QByteArray &path, int count)
    {
        QMutexLocker lock(&m_mutex);
        m_dropPings[path] = count;
    }
    // While held, every read waits (a download stands still in the middle of a transfer).
    void holdReads(bool hold)
    {
        QMutexLocker lock(&m_mutex);
        m_hold = hold;
        m_released.wakeAll();
    }
    int readersHeld() const
    {
        QMutexLocker lock(&m_mutex);
        return m_readersHeld;
    }
    QStringList openedNames() const
    {
        QMutexLocker lock(&m_mutex);
        return m_openedNames;
    }

    // hook runs (once, outside the probe's lock) before the first report of the next request
    // with this command code.
    void beforeRequest(quint8 command, std::function<void()> hook)
    {
        QMutexLocker lock(&m_mutex);
        m_hookCommand = command;
        m_hook = std::move(hook);
    }
    // Calls from other threads on the hooked handle between the hook and its close.
    int overlappingCalls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_overlapping;
    }

    // A hidden monitor is left out of enumerate(), as if unplugged; shown again, it comes back
    // under the same path (as a device node that is used again).
    void setHidden(const QByteArray &path, bool hidden)
    {
        QMutexLocker lock(&m_mutex);
        if (hidden)
            m_hidden.insert(path);
        else
            m_hidden.remove(path);
    }

    QList<QByteArray> enumerate() override
    {
        QList<QByteArray> paths = m_inner->enumerate();
        QMutexLocker lock(&m_mutex);
        paths.erase(
            std::remove_if(paths.begin(), paths.end(),
                           [this](const QByteArray &path) { return m_hidden.contains(path); }),
            paths.end());
        return paths;
    }
    Handle open(const QByteArray &path) override
    {
        const Handle handle = m_inner->open(path);
        QMutexLocker lock(&m_mutex);
        if (handle)
            m_handles[handle] = State{path};
        return handle;
    }
    QString openError(const QByteArray &path) const override { return m_inner->openError(path); }
    QByteArray lockKey(const QByteArray &path) const override { return m_inner->lockKey(path); }
    int write(Handle handle, const unsigned char *report, int length) override
    {
        std::function<void()> hook;
        {
            QMutexLocker lock(&m_mutex);
            noteOverlap(handle);
            if (m_hook && m_handles[handle].remaining == 0 && length > 2 && report[1] == 0xAC &&
                report[2] == m_hookCommand) {
                hook.swap(m_hook);
                m_hookedHandle = handle;
                m_hookThread = QThread::currentThread();
            }
        }
        if (hook)
            hook();
        {
            QMutexLocker lock(&m_mutex);
            State &state = m_handles[handle];
            if (state.remaining == 0 && length > 2) {
                if (report[1] == 0xAC) {
                    state.remaining = 18;
                    state.swallow = false;
                    if (report[2] == 0x06 && m_dropPings.value(state.path) > 0) {
                        --m_dropPings[state.path];
                        state.swallow = true;
                        state.failRead = true;
                    } else if (report[2] == 0x0B && length >= 1 + 35) {
                        const QByteArray field(reinterpret_cast<const char *>(report) + 16, 20);
                        m_openedNames.append(QString::fromLatin1(field.constData()));
                    }
                } else if (report[1] == 0x43) {
                    state.remaining = 10;
                    state.swallow = false;
                }
            }
            if (state.remaining > 0)
                --state.remaining;
            if (state.swallow)
                return length;
        }
        return m_inner->write(handle, report, length);
    }
    int read(Handle handle, unsigned char *report, int length, int timeoutMs) override
    {
        {
            QMutexLocker lock(&m_mutex);
            noteOverlap(handle);
            ++m_readersHeld;
            while (m_hold)
                m_released.wait(&m_mutex);
            --m_readersHeld;
            State &state = m_handles[handle];
            if (state.failRead) {
                state.failRead = false;
                return 0;
            }
        }
        return m_inner->read(handle, report, length, timeoutMs);
    }
    void close(Handle handle) override
    {
        m_inner->close(handle);
        QMutexLocker lock(&m_mutex);
        m_handles.remove(handle);
        if (handle == m_hookedHandle)
            m_hookedHandle = 0;
    }

private:
    // Under m_mutex.
    void noteOverlap(Handle handle)
    {
        if (m_hookedHandle != 0 && handle == m_hookedHandle &&
            QThread::currentThread() != m_hookThread)
            ++m_overlapping;
    }

    struct State
    {
        QByteArray path;
        int remaining = 0;
        bool swallow = false;
        bool failRead = false;
    };

    std::shared_ptr<SimulatedBackend> m_inner;
    mutable QMutex m_mutex;
    QHash<Handle, State> m_handles;
    QHash<QByteArray, int> m_dropPings;
    QSet<QByteArray> m_hidden;
    QStringList m_openedNames;
    bool m_hold = false;
    int m_readersHeld = 0;
    QWaitCondition m_released;
    quint8 m_hookCommand = 0;
    std::function<void()> m_hook;
    Handle m_hookedHandle = 0;
    QThread *m_hookThread = nullptr;
    int m_overlapping = 0;
};
