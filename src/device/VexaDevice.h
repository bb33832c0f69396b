#pragma once

#include "device/DownloadStrategy.h"
#include "records/DeviceFileBlock.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class DownloadStrategy;
class HidBackend;
class LogHelper;
class QThread;
class XDumper2;

// One attached monitor: its link engine, its 30-byte information block and the texts derived
// from it, and its download, which runs in the worker's own thread.
//
// Threads: init(), ping() and closeLink() run in the discovery thread; downloadAll() is
// called from the GUI thread and the download itself runs in the worker thread. The device
// mutex keeps a ping and the start of a download apart: the refresh tests the state and
// pings under it, the download switches to Downloading under it, and a refresh leaves a
// downloading monitor alone.
class VexaDevice : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        NotReady = 0,
        Ready = 1,
        Downloading = 2
    };

    // Why the last download failed.
    enum DownloadFailure
    {
        NoFailure,
        FolderNotCreated, // the download folder cannot be created
        FileNotWritten,   // a local file could not be written whole (disk full, not writable)
        LinkFailed,       // the monitor stopped answering, was unplugged or refused
        Cancelled         // stopped by cancelDownload()
    };

    // backend: where the monitor is reached (null: HidBackend::defaultBackend()).
    explicit VexaDevice(QObject *parent = nullptr, std::shared_ptr<HidBackend> backend = nullptr);
    // Stops the worker thread and waits for it (a running download is finished first).
    ~VexaDevice() override;
    // The same for an owner that shuts down while others still hold this device: returns once
    // the worker thread has ended. Downloads asked for afterwards never run.
    void endWorker();

    // The monitor init() opens (a path of HidBackend::enumerate()); empty: the first one.
    void setDevicePath(const QByteArray &path);
    QByteArray devicePath() const;
    // The log the worker's texts go to; null (the default) means LogHelper::instance().
    void setLog(LogHelper *log);
    // Which records the store holds already, for downloads that skip them. Set before download.
    void setStoredCheck(const DownloadStrategy::StoredCheck &check) { m_storedCheck = check; }

    // Reads the information block (opening the transport), derives the texts and starts the
    // worker thread. 1 on success, 0 when the monitor did not answer.
    int init();
    // After init() failed: another program has this monitor open.
    bool heldElsewhere() const;
    // 1 when the monitor answered (state Ready), else 0 (state NotReady).
    int ping();
    // Closes the link; 0 (state NotReady) when the monitor answered, else the state.
    int closeLink();
    // Starts a download in the worker thread unless one is running.
    void downloadAll();
    // Stops the download that downloadAll() started, from any thread: the worker gives up at
    // its next report and the download ends as failed (Cancelled). Its folder is left to the
    // receiver of downloadEnd, as for every failed download.
    void cancelDownload();

    DeviceFileBlock info() const { return m_info; }
    QString displayName() const { return m_displayName; }
    QString serialNumber() const { return m_serialNumber; }
    QString version() const { return m_version; }
    int state() const { return m_state.load(); }
    // Set before downloadEnd is emitted; read it in the receiver of downloadEnd.
    DownloadFailure downloadFailure() const { return m_failure.load(); }

    // The process-wide device mutex.
    static QMutex &deviceMutex();
    // "<dataDir>/temp_<serialNumber>/": where a download of this monitor is collected.
    static QString downloadFolder(const QString &dataDir, const QString &serialNumber);
    static QString deviceInfoFileName() { return QStringLiteral("dev.dat"); }

signals:
    void signalDownloadAllFile();
    void downloadEnd(bool isComplete, QString path);
    void fileDownloadProgress(int fileDownloaded, int totalFile);
    void singleFileDownloadProgress(int current, int total);

private slots:
    void downloadAllFile_SLOT();

private:
    bool prepareFolder(const QString &folder);
    void log(const QString &message);

    XDumper2 *m_link;
    std::atomic<int> m_state{NotReady};
    std::atomic<DownloadFailure> m_failure{NoFailure};
    DeviceFileBlock m_info;
    QString m_displayName;
    QString m_version;
    QString m_serialNumber;
    QThread *m_thread = nullptr;
    std::shared_ptr<DownloadStrategy> m_strategy;
    LogHelper *m_log = nullptr;
    DownloadStrategy::StoredCheck m_storedCheck;
};
