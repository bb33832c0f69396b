/*
 * Keeps a timestamped log file and routes the process's Qt messages into it. The constructor
 * empties an oversized file before opening it, write() stamps, appends and flushes each line under
 * the mutex, and reopen() switches to another path under the same mutex. captureQtMessages()
 * stores the target log and the echo stream in atomics that routeMessage reads on any thread;
 * releaseQtMessages() uninstalls the handler and clears them.
 */
#include "base/LogHelper.h"

#include "base/ConfigHelper.h"
#include "base/OwnerOnly.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <atomic>
#include <cstdlib>

namespace {

// Read by routeMessage on whichever thread raises a message; null means no line goes to a file.
std::atomic<LogHelper *> g_target{nullptr};
std::atomic<FILE *> g_echo{nullptr};
// A message raised while one is being written (by the log itself) is not logged again.
thread_local bool t_inHandler = false;

QString levelPrefix(QtMsgType type)
{
    switch (type) {
    case QtWarningMsg:
        return QStringLiteral("Warning: ");
    case QtCriticalMsg:
        return QStringLiteral("Critical: ");
    case QtFatalMsg:
        return QStringLiteral("Fatal: ");
    default:
        return QString();
    }
}

void routeMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // write() or fputs() may raise a Qt message on this same thread; that nested message is
    // dropped instead of recursing into the handler.
    if (!t_inHandler) {
        t_inHandler = true;
        if (LogHelper *log = g_target.load())
            log->write(levelPrefix(type) + message);
        FILE *echo = g_echo.load();
        // Debug and info messages go to the file only; warnings, critical and fatal messages also
        // go to echo, in Qt's message pattern.
        if (echo && type != QtDebugMsg && type != QtInfoMsg) {
            const QString line = qFormatLogMessage(type, context, message) + QLatin1Char('\n');
            std::fputs(line.toLocal8Bit().constData(), echo);
            std::fflush(echo);
        }
        t_inHandler = false;
    }
    // Checked outside the guard, so a fatal message aborts even when it was raised inside the
    // handler.
    if (type == QtFatalMsg)
        std::abort();
}

} // namespace

LogHelper::LogHelper(const QString &path) : m_file(path)
{
    // The size before opening decides the mode: 31,457,281 bytes is over kMaxSize and is
    // truncated, while exactly 31,457,280 is appended to.
    const qint64 size = m_file.size();
    qDebug() << "log file size:" << size;
    // A missing file is created 0600 first, so the open below keeps that mode; an existing file
    // keeps its own mode.
    OwnerOnly::createFile(path);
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
    // A function-local static, so the path is taken from the data directory as it is on the first
    // call.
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

void LogHelper::captureQtMessages(FILE *echo)
{
    g_echo = echo;
    // The echo stream and the target are stored before the handler is installed, so its first call
    // sees both.
    g_target = this;
    qInstallMessageHandler(routeMessage);
}

void LogHelper::releaseQtMessages()
{
    qInstallMessageHandler(nullptr);
    g_target = nullptr;
    g_echo = nullptr;
}

void LogHelper::reopen(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    if (m_open)
        m_file.close();
    m_file.setFileName(path);
    OwnerOnly::createFile(path);
    // Unlike the constructor, this never truncates, whatever the file's size.
    m_open = m_file.open(QIODevice::WriteOnly | QIODevice::Append);
}
