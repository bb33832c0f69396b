#include "base/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <cerrno>

// What the writers write to: hands every write on to the file and remembers the first one
// that did not go out whole. A write cut short (a file size limit, a full disk) returns a
// short count without any error of its own, and QSaveFile::commit() would not notice it.
class OutputFile::Sink : public QIODevice
{
public:
    explicit Sink(QIODevice *file) : m_file(file) { QIODevice::open(QIODevice::WriteOnly); }

    bool isSequential() const override { return true; }
    bool failed() const { return m_failed; }
    qint64 written() const { return m_written; }
    // Why the first failed write failed, in the system's words (empty when it did not say).
    QString reason() const { return m_reason; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        if (m_failed)
            return -1;
        qint64 done = qMax<qint64>(m_file->write(data, len), 0);
        if (done < len) {
            // A write cut short (or a flush of earlier bytes cut short) gives no error of its
            // own; the next attempt fails with the cause (EFBIG, ENOSPC, ...).
            errno = 0;
            const qint64 more = m_file->write(data + done, len - done);
            const int cause = errno;
            if (more > 0)
                done += more;
            if (done != len) {
                m_failed = true;
                if (cause != 0)
                    m_reason = qt_error_string(cause);
                return -1;
            }
        }
        m_written += len;
        return len;
    }

private:
    QIODevice *m_file;
    bool m_failed = false;
    qint64 m_written = 0;
    QString m_reason;
};

OutputFile::OutputFile(const QString &path) : m_path(path) {}

QFileDevice::Permissions OutputFile::newFilePermissions()
{
    // umask(2) reads the mask only by changing it, which would race with other threads
    // creating files; the kernel shows it in /proc/self/status.
    uint mask = 022;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint value = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                mask = value;
        }
    }
    const uint mode = 0666 & ~mask;
    QFileDevice::Permissions permissions;
    // Qt's owner and user flags are the same bits on Unix.
    if (mode & 0400)
        permissions |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (mode & 0200)
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (mode & 0040)
        permissions |= QFileDevice::ReadGroup;
    if (mode & 0020)
        permissions |= QFileDevice::WriteGroup;
    if (mode & 0004)
        permissions |= QFileDevice::ReadOther;
    if (mode & 0002)
        permissions |= QFileDevice::WriteOther;
    return permissions;
}

OutputFile::~OutputFile()
{
    cancel();
}

bool OutputFile::open()
{
    cancel();
    m_error.clear();
    const QFileInfo target(m_path);
    m_inPlace = target.exists() && !target.isFile() && !target.isDir();
    if (m_inPlace)
        m_file = std::make_unique<QFile>(m_path);
    else
        m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        fail(m_file->errorString());
        return false;
    }
    m_sink = std::make_unique<Sink>(m_file.get());
    return true;
}

QIODevice *OutputFile::device() const
{
    return m_sink.get();
}

bool OutputFile::commit()
{
    if (!m_file) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 was not opened").arg(m_path);
        return false;
    }
    // QSaveFile::commit() ignores an error of its final flush: flush here and check.
    const bool flushed = m_file->flush() && m_file->error() == QFileDevice::NoError;
    QString reason = m_sink->reason();
    if (!flushed && reason.isEmpty()) {
        // A flush cut short gives no cause of its own; a second attempt fails with it.
        errno = 0;
        m_file->flush();
        if (errno != 0)
            reason = qt_error_string(errno);
    }
    if (m_sink->failed() || !flushed) {
        if (reason.isEmpty())
            reason = m_file->error() != QFileDevice::NoError
                         ? m_file->errorString()
                         : QStringLiteral("%1 was not written whole").arg(m_path);
        fail(reason);
        return false;
    }
    if (!m_inPlace && m_file->size() != m_sink->written()) {
        fail(QStringLiteral("%1 was not written whole").arg(m_path));
        return false;
    }
    bool ok;
    if (m_inPlace) {
        m_file->close();
        ok = m_file->error() == QFileDevice::NoError;
    } else {
        ok = static_cast<QSaveFile *>(m_file.get())->commit();
    }
    if (!ok)
        m_error = m_file->errorString();
    m_sink.reset();
    m_file.reset();
    return ok;
}

void OutputFile::cancel()
{
    m_sink.reset();
    if (!m_file)
        return;
    // A QSaveFile must not be closed: its destructor removes the temporary file.
    if (m_inPlace)
        m_file->close();
    m_file.reset();
}

void OutputFile::fail(const QString &reason)
{
    m_error = reason;
    cancel();
}
