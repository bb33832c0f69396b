#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class VexaDevice;

namespace Ui {
class DownloadDeviceWidget;
}

// One row of the download dialog: the monitor's model, serial number and version, replaced
// by file and byte progress while a download runs. Shares the worker with the manager's list,
// so the worker lives at least as long as its row. GUI thread; the worker's signals arrive
// queued.
class DownloadDeviceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DownloadDeviceWidget(std::shared_ptr<VexaDevice> device, QWidget *parent = nullptr);
    ~DownloadDeviceWidget() override;

    std::shared_ptr<VexaDevice> device() const { return m_device; }

    // The row's end state: "Download completed" (full progress bar) or "Download failed",
    // with details (why it failed, records not stored) in the tooltip. Shown whether or not
    // a progress signal came before.
    // newRecords: the records the import added (shown when completed), -1 when unknown.
    void showEndState(bool completed, const QString &details, int newRecords = -1);

public slots:
    // A failed transfer ends the row here; a finished one waits for its import
    // (showEndState from the dialog).
    void onDownloadEnd(bool isComplete, QString path);
    void fileDownloadProgress(int fileDownloaded, int totalFile);
    void singleFileDownloadProgress(int current, int total);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void showProgressView(bool progress);

    Ui::DownloadDeviceWidget *ui;
    std::shared_ptr<VexaDevice> m_device;
    // The worker's byte progress, shown once per pass of the event loop: a fast transfer
    // sends far more updates than the window can paint.
    int m_bytesDone = 0;
    int m_bytesTotal = 0;
    bool m_bytesQueued = false;
};
