#pragma once

#include "device/HidBackend.h"
#include "sim/SimulatedBackend.h"

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QWaitCondition>

#include <memory>

// A HidBackend in front of a SimulatedBackend that sees every request: it records the names
// of the files opened, and can make a monitor miss pings (the ping request never reaches
// the monitor and its read times out at once).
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

    QList<QByteArray> enumerate() override { return m_inner->enumerate(); }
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
    }

private:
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
    QStringList m_openedNames;
    bool m_hold = false;
    int m_readersHeld = 0;
    QWaitCondition m_released;
};
