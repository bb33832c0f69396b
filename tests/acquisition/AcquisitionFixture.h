#pragma once

#include "MonitorImageWriter.h"
#include "ProbeBackend.h"

#include <QDateTime>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class DeviceManager;
class LogHelper;

// Per test: a fresh data directory (store reopened there), a simulated backend behind a
// probe, monitor images under a scratch folder and a log of the device texts.
class AcquisitionFixture
{
public:
    AcquisitionFixture();
    ~AcquisitionFixture();

    QString dataDir() const { return m_dataDir; }
    ProbeBackend &backend() { return *m_backend; }
    std::shared_ptr<ProbeBackend> backendPtr() { return m_backend; }
    SimulatedBackend &sim() { return m_backend->inner(); }
    LogHelper *log() { return m_log.get(); }

    // A new image folder (not attached).
    MonitorImageWriter image(const QString &name);
    // Writes a model 3 image with every kind of check, two users, one extended user and a
    // Holter recording of the second user.
    MonitorImageWriter fullImage(const QString &name, const QByteArray &sn);
    // A model 3 image whose records share start times in pairs: an ECG and an oximeter record
    // at time, two persons' daily checks (users 1 "Ada" and 2 "Ben") a minute later, and a
    // temperature of its own two minutes later.
    MonitorImageWriter sharedStartImage(const QString &name, const QByteArray &sn,
                                        const QDateTime &time);
    int attach(const MonitorImageWriter &image, const MonitorFaults &faults = {});
    // Attaches a model 3 monitor holding one oximeter record; its simulated id.
    int attachOxiMonitor(const QString &name, const QByteArray &sn);

    // A manager on this backend without timed refresh, logging to log().
    std::unique_ptr<DeviceManager> makeManager();
    // Runs one refresh and waits for it.
    static void refresh(DeviceManager &manager);
    // Starts the download of index and waits for its end; the path the manager passed on.
    static QString download(DeviceManager &manager, int index);
    // Imports a finished download as the dialog does; the serial number, empty on failure.
    QString importDownload(const QString &path);

    // The log's lines so far (message part only). Call with no manager alive.
    QStringList takeLog();

    // Row count of a store table.
    static int rows(const QString &table);
    // Relative paths of every file below dir, sorted.
    static QStringList filesBelow(const QString &dir);
    // Folders of the data directory whose name starts with "temp_".
    QStringList tempFolders() const;

private:
    QTemporaryDir m_root;
    QString m_dataDir;
    std::shared_ptr<ProbeBackend> m_backend;
    std::unique_ptr<LogHelper> m_log;
};
