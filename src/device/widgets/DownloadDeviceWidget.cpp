/*
 * Shows one attached monitor and the progress of its download. The card starts with its details;
 * the first file-count report switches it to two progress bars and a counter, and hiding the card
 * switches it back. Per-file byte reports are merged, so at most one repaint is queued at a time.
 * When a download ends as failed, the card shows "Download failed" with the failure text as
 * tooltip; showEndState(true, …) shows the completed view.
 */
#include "device/widgets/DownloadDeviceWidget.h"

#include "device/VexaDevice.h"
#include "device/widgets/DownloadEndText.h"
#include "records/DevFilter.h"
#include "ui_DownloadDeviceWidget.h"

#include <QPixmap>
#include <QTimer>

DownloadDeviceWidget::DownloadDeviceWidget(std::shared_ptr<VexaDevice> device, QWidget *parent)
    : QWidget(parent), ui(new Ui::DownloadDeviceWidget), m_device(std::move(device))
{
    ui->setupUi(this);
    showProgressView(false);
    ui->labelDevImage->setPixmap(QPixmap(QStringLiteral(":/deviceLogo")));
    ui->labelDeviceName->setText(m_device->displayName());
    ui->labelDevString->setText(DevFilter::modelName(m_device->info().hwMajor));
    ui->labelSN->setText(tr("Serial Number:") + QLatin1Char(' ') + m_device->serialNumber());
    ui->labelVersion->setText(tr("Software Version:") + QLatin1Char(' ') + m_device->version());

    connect(m_device.get(), &VexaDevice::fileDownloadProgress, this,
            &DownloadDeviceWidget::fileDownloadProgress);
    connect(m_device.get(), &VexaDevice::downloadEnd, this, &DownloadDeviceWidget::onDownloadEnd);
    connect(m_device.get(), &VexaDevice::singleFileDownloadProgress, this,
            [this](int current, int total) {
                // The newest values are always stored, even when an update is already queued, so
                // the queued call paints the latest pair.
                m_bytesDone = current;
                m_bytesTotal = total;
                // A flag means a repaint is already queued; e.g. 50 reports before the event loop
                // runs give one repaint.
                if (m_bytesQueued)
                    return;
                m_bytesQueued = true;
                // After the updates already waiting: only the latest one is painted.
                QTimer::singleShot(0, this, [this] {
                    m_bytesQueued = false;
                    singleFileDownloadProgress(m_bytesDone, m_bytesTotal);
                });
            });
}

DownloadDeviceWidget::~DownloadDeviceWidget()
{
    delete ui;
}

void DownloadDeviceWidget::showProgressView(bool progress)
{
    ui->progressBar->setVisible(progress);
    ui->progressBarSingleFile->setVisible(progress);
    ui->labelProgress->setVisible(progress);
    ui->labelDevString->setVisible(!progress);
    ui->labelSN->setVisible(!progress);
    ui->labelVersion->setVisible(!progress);
}

void DownloadDeviceWidget::fileDownloadProgress(int fileDownloaded, int totalFile)
{
    // The range is set again with every report, taking the total from that report.
    ui->progressBar->setRange(0, totalFile);
    ui->progressBar->setValue(fileDownloaded);
    ui->labelProgress->setText(QStringLiteral("%1/%2").arg(fileDownloaded).arg(totalFile));
    // Clears a tooltip left by an earlier end state.
    ui->labelProgress->setToolTip(QString());
    setToolTip(QString());
    showProgressView(true);
}

void DownloadDeviceWidget::singleFileDownloadProgress(int current, int total)
{
    ui->progressBarSingleFile->setRange(0, total);
    ui->progressBarSingleFile->setValue(current);
}

void DownloadDeviceWidget::onDownloadEnd(bool isComplete, QString path)
{
    Q_UNUSED(path)
    if (!isComplete)
        showEndState(false, DownloadEndText::download(m_device->downloadFailure()));
}

void DownloadDeviceWidget::showEndState(bool completed, const QString &details, int newRecords)
{
    if (completed) {
        // With a maximum of 0 or less, no value could show a full bar; a range of 0 to 1 lets the
        // next line fill it.
        if (ui->progressBar->maximum() <= 0)
            ui->progressBar->setRange(0, 1);
        ui->progressBar->setValue(ui->progressBar->maximum());
        ui->labelProgress->setText(
            newRecords < 0 ? tr("Download completed")
                           : tr("Download completed: %n new records", nullptr, newRecords));
    } else {
        ui->labelProgress->setText(tr("Download failed"));
    }
    ui->labelProgress->setToolTip(details);
    setToolTip(details);
    showProgressView(true);
}

void DownloadDeviceWidget::hideEvent(QHideEvent *event)
{
    // Resets to the details view, so a card shown again after a download starts without progress.
    showProgressView(false);
    QWidget::hideEvent(event);
}
