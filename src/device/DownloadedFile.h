#pragma once

#include <QFile>
#include <QString>

// A local file that a download fills piece by piece. It counts as written only when every
// append was taken, the flush and the close succeeded, and the file on disk holds exactly
// the size the monitor announced: a full disk or a file size limit therefore never leaves
// an empty or cut-off file that passes for a complete one.
class DownloadedFile
{
public:
    explicit DownloadedFile(const QString &path);
    ~DownloadedFile();
    DownloadedFile(const DownloadedFile &) = delete;
    DownloadedFile &operator=(const DownloadedFile &) = delete;

    // Creates or truncates the file, readable by its owner only (0600).
    bool open();
    bool isOpen() const { return m_file.isOpen(); }
    // False when the file took fewer bytes than given.
    bool append(const char *data, qint64 length);
    // Flushes and closes; true when both succeeded and the file holds expectedSize bytes.
    bool finish(qint64 expectedSize);
    // Closes without checking (after a failure).
    void abandon();

    QString path() const { return m_file.fileName(); }
    // Why the last step failed (the system's text), for the log.
    QString errorString() const { return m_error; }

    // Writes bytes as a whole file; true when all of them are known to be on disk.
    static bool writeWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr);

private:
    QFile m_file;
    QString m_error;
};
