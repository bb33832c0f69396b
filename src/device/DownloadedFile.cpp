/*
 * Writes a downloaded file and checks it. open() truncates the file and restricts its permissions,
 * and append() reports short writes. finish() flushes, closes and compares the size on disk with
 * the announced size. Each failed step keeps the system's text for errorString(), and the
 * destructor closes an unfinished file without checking it.
 */
#include "device/DownloadedFile.h"

#include "base/OwnerOnly.h"

#include <QFileInfo>

DownloadedFile::DownloadedFile(const QString &path) : m_file(path) {}

DownloadedFile::~DownloadedFile()
{
    abandon();
}

bool DownloadedFile::open()
{
    // A file that opens but whose permissions cannot be restricted still counts as failed; it
    // stays open until abandon() or destruction.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        m_file.setPermissions(OwnerOnly::FilePermissions)) {
        return true;
    }
    m_error = m_file.errorString();
    return false;
}

bool DownloadedFile::append(const char *data, qint64 length)
{
    if (m_file.write(data, length) == length)
        return true;
    m_error = m_file.errorString();
    return false;
}

bool DownloadedFile::finish(qint64 expectedSize)
{
    // On a file that was never opened or is already closed, this returns false and leaves m_error
    // as it was.
    if (!m_file.isOpen())
        return false;
    // QFile keeps up to 16 KiB in its buffer: a failure of the disk shows only here.
    const bool flushed = m_file.flush();
    m_file.close();
    if (!flushed || m_file.error() != QFileDevice::NoError) {
        m_error = m_file.errorString();
        return false;
    }
    // The size is read back from the file system, not counted from the appends. For example, 1000
    // bytes appended but 512 on disk fails with "512 bytes on disk, 1000 expected".
    const qint64 onDisk = QFileInfo(m_file.fileName()).size();
    if (onDisk != expectedSize) {
        m_error = QStringLiteral("%1 bytes on disk, %2 expected").arg(onDisk).arg(expectedSize);
        return false;
    }
    return true;
}

void DownloadedFile::abandon()
{
    if (m_file.isOpen())
        m_file.close();
}

bool DownloadedFile::writeWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    DownloadedFile file(path);
    // Short-circuits: a failed open skips append and finish, and the destructor closes whatever is
    // left open.
    const bool written =
        file.open() && file.append(bytes.constData(), bytes.size()) && file.finish(bytes.size());
    if (!written && error)
        *error = file.errorString();
    return written;
}
