/*
 * Appends lines, each a timestamp, a space, the message and CRLF, to a log file under a mutex, so
 * write, flush and reopen may be called from several threads. The constructor truncates the file
 * when it already exceeds kMaxSize and appends otherwise; if the open fails, every later call does
 * nothing until reopen succeeds. The instance's path is taken from the configured data directory
 * at first use.
 */
#include "app/LogHelper.h"

#include "app/ConfigHelper.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

LogHelper::LogHelper(const QString &path) : m_file(path)
{
    const qint64 size = m_file.size();
    qDebug() << "log file size:" << size;
    const QIODevice::OpenMode mode = size > kMaxSize ? QIODevice::WriteOnly | QIODevice::Truncate
                                                     : QIODevice::WriteOnly | QIODevice::Append;
    m_open = m_file.open(mode);
}

LogHelper::~LogHelper()
{
    if (m_open)
        m_file.close();
}

LogHelper *LogHelper::instance()
{
    // The path is fixed at first use; a later change of data directory moves the log only through
    // reopen.
    static LogHelper helper(ConfigHelper::instance()->dataDir() + QLatin1Char('/') + fileName());
    return &helper;
}

void LogHelper::write(const QString &message)
{
    QMutexLocker lock(&m_mutex);
    if (!m_open)
        return;
    const QString line =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
        QLatin1Char(' ') + message + QStringLiteral("\r\n");
    m_file.write(line.toUtf8());
    // Each line reaches the file at once, so a crash or a kill keeps the lines before it.
    m_file.flush();
}

void LogHelper::flush()
{
    QMutexLocker lock(&m_mutex);
    if (m_open)
        m_file.flush();
}

void LogHelper::reopen(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    if (m_open)
        m_file.close();
    m_file.setFileName(path);
    // Reopening always appends, whatever the file's size.
    m_open = m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}
