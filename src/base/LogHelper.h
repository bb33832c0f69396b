#pragma once

#include <QFile>
#include <QMutex>
#include <QObject>

#include <cstdio>

// The append-only log "VexaBrowser.log" in the data directory. One line per message:
// "yyyy-MM-dd HH:mm:ss message\r\n", UTF-8, local time. write() is safe from any thread;
// the mutex keeps whole lines together, and each line reaches the file at once.
// A file larger than 30 MiB (31,457,280 bytes) is emptied when the log is opened. A new log
// file is created 0600.
class LogHelper : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxSize = 31457280;

    explicit LogHelper(const QString &path);
    ~LogHelper() override;

    // The process-wide log in ConfigHelper::instance()->dataDir(), created on first use
    // under a once-guard; its path is fixed from then on.
    static LogHelper *instance();
    static QString fileName() { return QStringLiteral("VexaBrowser.log"); }

    void write(const QString &message);
    // Hands the lines written so far to the file system.
    void flush();
    // Goes on in the file at path (appending), as after the data directory has moved.
    void reopen(const QString &path);
    bool isOpen() const { return m_open; }

    // Routes every Qt message of the process (qDebug() ... qFatal()) into this log; only
    // warnings and worse are also written to echo (stderr by default), so that a console
    // is not flooded with traces. Call once this log exists; releaseQtMessages() undoes it.
    void captureQtMessages(FILE *echo = stderr);
    static void releaseQtMessages();

private:
    bool m_open = false;
    QFile m_file;
    QMutex m_mutex;
};
