#pragma once

#include "device/DownloadStrategy.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

class HidBackend;
class LogHelper;
class QThread;
class QTimer;
class VexaDevice;

// Finds monitors and keeps one worker per attached monitor, at most ten. Lives in a
// discovery thread of its own: every refresh (each 2000 ms, or on request) pings the known
// monitors, drops those that miss two pings in a row, and opens monitors that no worker
// holds yet. A finished download arrives here; a failed one has its folder removed.
//
// Threads: constructed and destroyed in the GUI thread; onRefreshDevice and
// onDeviceDownloadEnd run in the discovery thread. devices(), inaccessibleMonitors() and
// download() may be called from any thread.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int RefreshPeriodMs = 2000;
    static constexpr int SecondPingDelayMs = 100;
    static constexpr int MaxDevices = 10;

    // backend: where monitors are enumerated (null: HidBackend::defaultBackend()).
    // refreshPeriodMs: the timed refresh; 0 leaves refreshes to requestRefresh().
    explicit DeviceManager(QObject *parent = nullptr, std::shared_ptr<HidBackend> backend = nullptr,
                           int refreshPeriodMs = RefreshPeriodMs);
    // Stops the timer and the discovery thread, closes the link of every listed monitor that is
    // not downloading, and returns once every worker thread has ended (a running download is
    // finished or cancelled first), also where others still hold the workers.
    ~DeviceManager() override;

    QList<std::shared_ptr<VexaDevice>> devices() const;
    // Monitors that are attached but that this user may not open: path -> the open error.
    // Each is logged once per plug-in; opening is tried again on every refresh.
    QMap<QByteArray, QString> inaccessibleMonitors() const;
    // Monitors that another program has open, left alone until it lets them go: path -> the
    // serial number that program noted (empty when it did not). Logged once per plug-in.
    QMap<QByteArray, QString> heldElsewhere() const;
    // What the user is told about such a monitor.
    static QString accessHint(const QString &path);
    // Starts the download of the device at index; any other index is ignored.
    void download(int index);
    // Starts the download of device if it is still listed; false when it is not.
    bool download(const std::shared_ptr<VexaDevice> &device);
    // Queues a refresh into the discovery thread, unless one is queued already; never runs
    // one beside a refresh in progress.
    void requestRefresh();
    // The log the device texts go to; null (the default) means LogHelper::instance().
    // Set before the first refresh.
    void setLog(LogHelper *log) { m_log = log; }
    // Handed to every monitor opened afterwards: which records the store holds already, so a
    // download skips their files. Set before the first refresh; empty means none.
    void setStoredCheck(const DownloadStrategy::StoredCheck &check) { m_storedCheck = check; }

signals:
    void hasNewConnect();
    void deviceDownloadEnd(QString path);
    // A refresh has run (whether or not the list changed).
    void refreshFinished();

public slots:
    void onRefreshDevice();
    void onDeviceDownloadEnd(bool isComplete, QString path);

private:
    bool pingTwice(VexaDevice &device);
    void openNewDevices(bool &changed);
    // After an open attempt: notes the monitor at path as not openable when the backend says
    // so (logged once), or forgets that it was. True when the noted set changed.
    bool noteAccess(const QByteArray &path);
    void noteHeldElsewhere(const QByteArray &path, bool held);
    void log(const QString &message);

    QList<std::shared_ptr<VexaDevice>> m_devices;
    QTimer *m_timer = nullptr;
    QThread *m_thread = nullptr;
    mutable QMutex m_listMutex; // the list is changed in the discovery thread, copied anywhere
    std::shared_ptr<HidBackend> m_backend;
    std::atomic<bool> m_refreshQueued{false};
    QSet<QByteArray> m_refusedPaths; // monitors refused for their serial number, still attached
    QMap<QByteArray, QString> m_inaccessible;  // under m_listMutex
    QMap<QByteArray, QString> m_heldElsewhere; // under m_listMutex
    LogHelper *m_log = nullptr;
    DownloadStrategy::StoredCheck m_storedCheck;
};
