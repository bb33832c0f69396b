#pragma once

#include "device/HidBackend.h"
#include "sim/MonitorFaults.h"

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>

class SimulatedMonitor;

// HidBackend serving simulated monitors. Monitors can be attached and detached at any time from
// any thread; each attached monitor has the path "sim:<id>". Detaching is unplugging: the path
// disappears from enumerate() and every read or write on its open handles fails.
class SimulatedBackend : public HidBackend
{
public:
    SimulatedBackend() = default;
    ~SimulatedBackend() override;

    // A backend with one monitor per image directory; null with *error set when a directory
    // does not exist. An image directory holding a file "open-error" gives a monitor that
    // cannot be opened, with that file's first line as the error ("Permission denied" when
    // the file is empty). VEXA_SIM_REPORT_LATENCY_US in the environment slows every report.
    static std::shared_ptr<SimulatedBackend> fromImages(const QStringList &imageDirs,
                                                        QString *error = nullptr);
    // Makes a backend of imageDirs the process-wide default (--simulate).
    static bool installDefault(const QStringList &imageDirs, QString *error = nullptr);

    // Id of the new monitor (> 0), or -1 when imageDir is not a directory.
    int attach(const QString &imageDir, const MonitorFaults &faults = {});
    bool detach(int id);
    std::shared_ptr<SimulatedMonitor> monitor(int id) const;
    QList<int> monitorIds() const;
    static QByteArray pathOf(int id);

    // Caps the wait of a read on a silent monitor (see SimulatedMonitor::setReadWaitLimit) for
    // the monitors attached now and later.
    void setReadWaitLimit(int ms);

    QList<QByteArray> enumerate() override;
    Handle open(const QByteArray &path) override;
    QString openError(const QByteArray &path) const override;
    // The path and the monitor's image directory: programs simulating one image share a lock.
    QByteArray lockKey(const QByteArray &path) const override;
    int write(Handle handle, const unsigned char *report, int length) override;
    int read(Handle handle, unsigned char *report, int length, int timeoutMs) override;
    void close(Handle handle) override;

private:
    std::shared_ptr<SimulatedMonitor> monitorOf(Handle handle) const;

    mutable QMutex m_mutex;
    QMap<int, std::shared_ptr<SimulatedMonitor>> m_monitors; // attached, by id
    QHash<Handle, std::shared_ptr<SimulatedMonitor>> m_handles;
    QHash<QByteArray, QString> m_openErrors; // path -> why its last open failed
    int m_nextId = 1;
    Handle m_nextHandle = 1;
    int m_readWaitLimit = -1;
};
