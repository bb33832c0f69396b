#pragma once

#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/types.h>
#include <unistd.h>

// Freezes a program the test started (SIGSTOP) the moment it first touches a file in a folder
// (inotify: a file opened, created or renamed into it; the folder itself does not count), so
// that the test can change the world under the program at a known point of its work and then
// let it go on (SIGCONT). Watch before the program starts.
class FileEventStop
{
public:
    FileEventStop(const QString &dir, uint32_t mask)
    {
        m_fd = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), mask) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FileEventStop()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileEventStop(const FileEventStop &) = delete;
    FileEventStop &operator=(const FileEventStop &) = delete;

    bool isValid() const { return m_fd >= 0; }

    // Waits up to timeoutMs for the first event (about the file named name, when given) and
    // stops pid then. False when no such event came.
    bool stopAtFirstEvent(qint64 pid, int timeoutMs, const QString &name = QString())
    {
        m_name = QFile::encodeName(name);
        QElapsedTimer timer;
        timer.start();
        while (m_fd >= 0 && timer.elapsed() < timeoutMs) {
            pollfd p{m_fd, POLLIN, 0};
            const int ready = ::poll(&p, 1, 50);
            if (ready < 0 && errno != EINTR)
                return false;
            if (ready > 0 && (p.revents & POLLIN) && fileEvent())
                return ::kill(pid_t(pid), SIGSTOP) == 0;
        }
        return false;
    }

    static bool resume(qint64 pid) { return ::kill(pid_t(pid), SIGCONT) == 0; }

private:
    // Reads the pending events: true when one is about a file (not the folder itself, which
    // a program listing it opens).
    bool fileEvent()
    {
        alignas(inotify_event) char buffer[4096];
        const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
        bool file = false;
        for (ssize_t at = 0; size > 0 && at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            file = file || (!(event->mask & IN_ISDIR) &&
                            (m_name.isEmpty() || (event->len > 0 && m_name == event->name)));
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
        return file;
    }

    int m_fd = -1;
    QByteArray m_name;
};
