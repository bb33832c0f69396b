/*
 * Serves HID calls from simulated monitors, one SimulatedMonitor per attached image directory,
 * kept in a map by id. enumerate lists the plugged monitors as prefixed paths. open parses the id
 * back, refuses unplugged monitors or those whose faults carry an open error, and maps a new
 * handle to the monitor. write and read resolve the handle to its monitor and forward to it. One
 * mutex guards the maps and counters.
 */
#include "sim/SimulatedBackend.h"

#include "sim/SimulatedMonitor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {
// Every simulated path starts with this prefix; open and lockKey parse the monitor id that follows
// it.
const QByteArray PathPrefix = QByteArrayLiteral("sim:");
}

SimulatedBackend::~SimulatedBackend() = default;

std::shared_ptr<SimulatedBackend> SimulatedBackend::fromImages(const QStringList &imageDirs,
                                                               QString *error)
{
    auto backend = std::make_shared<SimulatedBackend>();
    for (const QString &dir : imageDirs) {
        MonitorFaults faults;
        // Slow monitors for demonstrations and tests of programs running side by side.
        faults.reportLatencyUs = qEnvironmentVariableIntValue("VEXA_SIM_REPORT_LATENCY_US");
        QFile openError(QDir(dir).filePath(QStringLiteral("open-error")));
        if (openError.open(QIODevice::ReadOnly | QIODevice::Text)) {
            faults.openError = QString::fromUtf8(openError.readLine()).trimmed();
            if (faults.openError.isEmpty())
                faults.openError = QStringLiteral("Permission denied");
        }
        // The first bad directory discards the backend along with every monitor attached so far.
        if (backend->attach(dir, faults) < 0) {
            if (error)
                *error = QCoreApplication::translate("SimulatedBackend",
                                                     "Monitor image %1 is not a directory.")
                             .arg(QDir::toNativeSeparators(dir));
            return nullptr;
        }
    }
    return backend;
}

bool SimulatedBackend::installDefault(const QStringList &imageDirs, QString *error)
{
    std::shared_ptr<SimulatedBackend> backend = fromImages(imageDirs, error);
    if (!backend)
        return false;
    HidBackend::setDefault(backend);
    return true;
}

int SimulatedBackend::attach(const QString &imageDir, const MonitorFaults &faults)
{
    if (!QFileInfo(imageDir).isDir())
        return -1;
    // The absolute path is stored, so a later change of working directory does not move the image.
    auto monitor =
        std::make_shared<SimulatedMonitor>(QFileInfo(imageDir).absoluteFilePath(), faults);
    QMutexLocker lock(&m_mutex);
    // New monitors inherit the cap set by setReadWaitLimit; the default of -1 leaves reads
    // uncapped.
    monitor->setReadWaitLimit(m_readWaitLimit);
    // Ids start at 1 and are never reused, even after detach.
    const int id = m_nextId++;
    m_monitors.insert(id, monitor);
    return id;
}

bool SimulatedBackend::detach(int id)
{
    std::shared_ptr<SimulatedMonitor> monitor;
    {
        QMutexLocker lock(&m_mutex);
        // The monitor leaves the map under the lock but is unplugged outside it, which wakes its
        // waiting readers; open handles still hold it until they are closed.
        monitor = m_monitors.take(id);
    }
    if (!monitor)
        return false;
    monitor->unplug();
    return true;
}

std::shared_ptr<SimulatedMonitor> SimulatedBackend::monitor(int id) const
{
    QMutexLocker lock(&m_mutex);
    return m_monitors.value(id);
}

QList<int> SimulatedBackend::monitorIds() const
{
    QMutexLocker lock(&m_mutex);
    return m_monitors.keys();
}

QByteArray SimulatedBackend::pathOf(int id)
{
    return PathPrefix + QByteArray::number(id);
}

void SimulatedBackend::setReadWaitLimit(int ms)
{
    QMutexLocker lock(&m_mutex);
    m_readWaitLimit = ms;
    for (const auto &monitor : qAsConst(m_monitors))
        monitor->setReadWaitLimit(ms);
}

QList<QByteArray> SimulatedBackend::enumerate()
{
    QMutexLocker lock(&m_mutex);
    QList<QByteArray> paths;
    for (auto it = m_monitors.cbegin(); it != m_monitors.cend(); ++it) {
        // Monitors unplugged by a fault stay attached but are hidden here.
        if (it.value()->isPlugged())
            paths.append(pathOf(it.key()));
    }
    return paths;
}

HidBackend::Handle SimulatedBackend::open(const QByteArray &path)
{
    if (!path.startsWith(PathPrefix))
        return 0;
    bool ok = false;
    // A non-numeric id leaves ok false, and no monitor is looked up.
    const int id = path.mid(PathPrefix.size()).toInt(&ok);
    QMutexLocker lock(&m_mutex);
    const std::shared_ptr<SimulatedMonitor> monitor = ok ? m_monitors.value(id) : nullptr;
    if (!monitor || !monitor->isPlugged())
        return 0;
    const QString refusal = monitor->faults().openError;
    if (!refusal.isEmpty()) {
        // The refusal is kept per path so openError can report it; a later successful open clears
        // it.
        m_openErrors.insert(path, refusal);
        return 0;
    }
    m_openErrors.remove(path);
    // Handles start at 1, which keeps 0 free as the failure value.
    const Handle handle = m_nextHandle++;
    m_handles.insert(handle, monitor);
    return handle;
}

QByteArray SimulatedBackend::lockKey(const QByteArray &path) const
{
    bool ok = false;
    const int id = path.startsWith(PathPrefix) ? path.mid(PathPrefix.size()).toInt(&ok) : 0;
    QMutexLocker lock(&m_mutex);
    const std::shared_ptr<SimulatedMonitor> monitor = ok ? m_monitors.value(id) : nullptr;
    if (!monitor)
        return path;
    // For example, "sim:2" with image "/img/a" gives "sim:2:/img/a"; the canonical path makes two
    // spellings of one directory share a key.
    return path + ':' + QFileInfo(monitor->imageDir()).canonicalFilePath().toUtf8();
}

QString SimulatedBackend::openError(const QByteArray &path) const
{
    QMutexLocker lock(&m_mutex);
    return m_openErrors.value(path);
}

std::shared_ptr<SimulatedMonitor> SimulatedBackend::monitorOf(Handle handle) const
{
    QMutexLocker lock(&m_mutex);
    return m_handles.value(handle);
}

int SimulatedBackend::write(Handle handle, const unsigned char *report, int length)
{
    const std::shared_ptr<SimulatedMonitor> monitor = monitorOf(handle);
    // The monitor is looked up under the lock and called without it, so a blocking read does not
    // stall other handles; an unknown handle gives -1.
    return monitor ? monitor->writeReport(report, length) : -1;
}

int SimulatedBackend::read(Handle handle, unsigned char *report, int length, int timeoutMs)
{
    const std::shared_ptr<SimulatedMonitor> monitor = monitorOf(handle);
    return monitor ? monitor->readReport(report, length, timeoutMs) : -1;
}

void SimulatedBackend::close(Handle handle)
{
    QMutexLocker lock(&m_mutex);
    // Only the handle is dropped; the monitor keeps any open file and any queued output.
    m_handles.remove(handle);
}
