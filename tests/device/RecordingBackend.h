#pragma once

#include "device/HidBackend.h"

#include <QByteArray>
#include <QList>
#include <QSet>

#include <cstring>
#include <memory>

// A HidBackend that records every report written and answers reads from a queue of reports
// (an empty queue is a silent device). With an inner backend it forwards everything to it and
// only records, so the frames sent to a simulated monitor can be checked.
class RecordingBackend : public HidBackend
{
public:
    explicit RecordingBackend(std::shared_ptr<HidBackend> inner = nullptr)
        : m_inner(std::move(inner))
    {}

    QList<QByteArray> written; // every report passed to write(), in order
    QList<QByteArray> toRead;  // reports read() hands out, front first
    QSet<int> failingWrites;   // indexes (into all write calls) that return -1
    QList<QByteArray> paths = {QByteArrayLiteral("rec:0")};
    int opens = 0;
    int closes = 0;
    int reads = 0;
    Handle lastHandle = 0;

    QList<QByteArray> enumerate() override { return m_inner ? m_inner->enumerate() : paths; }
    Handle open(const QByteArray &path) override
    {
        ++opens;
        lastHandle = m_inner ? m_inner->open(path) : (paths.contains(path) ? 7 : 0);
        return lastHandle;
    }
    int write(Handle handle, const unsigned char *report, int length) override
    {
        m_requested = true;
        const int index = written.size();
        written.append(QByteArray(reinterpret_cast<const char *>(report), length));
        if (failingWrites.contains(index))
            return -1;
        return m_inner ? m_inner->write(handle, report, length) : length;
    }
    int read(Handle handle, unsigned char *report, int length, int timeoutMs) override
    {
        ++reads;
        if (m_inner)
            return m_inner->read(handle, report, length, timeoutMs);
        // The queued reports answer requests: none is there before the first request.
        if (toRead.isEmpty() || (timeoutMs == 0 && !m_requested))
            return 0;
        const QByteArray next = toRead.takeFirst();
        const int count = qMin(length, int(next.size()));
        std::memcpy(report, next.constData(), size_t(count));
        return count;
    }
    void close(Handle handle) override
    {
        ++closes;
        if (m_inner)
            m_inner->close(handle);
    }

    // The payload bytes of written reports [first, first + count), report ids dropped.
    QByteArray payload(int first, int count) const
    {
        QByteArray out;
        for (int i = first; i < first + count && i < written.size(); ++i)
            out += written.at(i).mid(1);
        return out;
    }

private:
    std::shared_ptr<HidBackend> m_inner;
    bool m_requested = false;
};
