#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class DeviceManager;
class DownloadDeviceWidget;
class QMenu;
class QListWidgetItem;
class SyncStrategy;
class WorkFolderLock;

namespace Ui {
class SyncDlg;
}

// The download window: one row per attached monitor, one download at a time, and the import
// of each finished download (store rows, then the per-record files into the device folder).
// Owns the DeviceManager for the whole life of the program; closing only hides it.
//
// GUI thread. The manager's signals come from the discovery thread, queued; the import is
// started here while that monitor's worker is idle again, and runs on a worker thread of its
// own (WorkerRun) while the window keeps painting.
class SyncDlg : public QDialog
{
    Q_OBJECT

public:
    // manager: taken over; null creates the manager of the process's default backend.
    explicit SyncDlg(QWidget *parent = nullptr, DeviceManager *manager = nullptr);
    ~SyncDlg() override;

    DeviceManager *manager() const { return m_manager; }
    bool isDownloading() const { return m_downloading; }
    // For the program's end: stops the running download at the worker's next report. Nothing
    // of it is imported; its folder is removed when it ends, or at the latest when the dialog
    // goes (after the workers have ended).
    void stopDownload();
    QString currentSerialNumber() const { return m_currentSerialNumber; }
    // Check types that gained records in the last import, in the tree's order.
    QList<int> lastNewTypes() const { return m_lastNewTypes; }
    // The context menu of the monitor list (owned by the caller): "Download"
    // (actionDownload) and "Download deleted records again" (actionDownloadDeleted), which
    // also brings back the records deleted for good (a record in the trash stays there).
    // Null without a selected monitor.
    QMenu *monitorContextMenu(QWidget *parent);

signals:
    void downloadEnd(QString sn);
    void connectChange(QStringList lostConnect, QStringList newConnect);
    // Monitors were plugged in that this user may not open (the dialog shows why).
    void accessRefused(QStringList paths);

public slots:
    void refreshDevList();
    void onDownloadEnd(QString path);

private slots:
    void on_btnRefresh_clicked();
    void on_btnDownload_clicked();
    void on_btnOK_clicked();
    void onItemDoubleClicked(QListWidgetItem *item);

private:
    // includeDeleted: records deleted for good come back too.
    void startSelectedDownload(bool includeDeleted = false);
    void showAccessHint();
    DownloadDeviceWidget *rowWidget(const QString &sn) const;
    // Forgets the running download; a stopped one leaves no folder behind.
    void endDownload();

    DeviceManager *m_manager;
    bool m_downloading = false;
    bool m_stopping = false;       // stopDownload() was called for the running download
    bool m_includeDeleted = false; // the running download brings back records deleted for good
    QString m_currentSerialNumber;
    QList<int> m_lastNewTypes;
    QStringList m_inaccessiblePaths;
    std::shared_ptr<SyncStrategy> m_syncStrategy;
    std::unique_ptr<WorkFolderLock> m_downloadLock; // of the running download
    Ui::SyncDlg *ui;
};
