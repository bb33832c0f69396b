#include "device/widgets/SyncDlg.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "device/DeviceManager.h"
#include "device/VexaDevice.h"
#include "device/widgets/DownloadDeviceWidget.h"
#include "device/widgets/DownloadEndText.h"
#include "import/DownloadImporter.h"
#include "import/StoredCheckLookup.h"
#include "import/SyncStrategy.h"
#include "import/WorkFolderLock.h"
#include "records/DevFilter.h"
#include "store/DbOperator.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/WorkerRun.h"
#include "ui_SyncDlg.h"

#include <QDir>
#include <QFile>
#include <QListWidgetItem>
#include <QMap>
#include <QMenu>

namespace {
const QSize kRowSizeHint(10, 100);
// How long an import waits for another program's lock on the store before it fails.
constexpr int ImportLockWaitMs = 1000;
} // namespace

SyncDlg::SyncDlg(QWidget *parent, DeviceManager *manager)
    : QDialog(parent), m_manager(manager ? manager : new DeviceManager), ui(new Ui::SyncDlg)
{
    m_manager->setStoredCheck(StoredCheckLookup::inStore());
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QFile style(QStringLiteral(":/res/qss/sync.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
    ui->btnRefresh->setToolTip(tr("Refresh Device List"));
    ui->btnDownload->setToolTip(tr("Download all device files"));
    ui->listWidget->setAccessibleName(tr("Attached monitors"));

    // Folders of downloads and imports that a killed or crashed program left behind.
    for (const QString &name :
         WorkFolderLock::removeStaleFolders(ConfigHelper::instance()->dataDir()))
        LogHelper::instance()->write(QStringLiteral("Removed the abandoned folder ") + name);

    connect(m_manager, &DeviceManager::hasNewConnect, this, &SyncDlg::refreshDevList);
    connect(m_manager, &DeviceManager::deviceDownloadEnd, this, &SyncDlg::onDownloadEnd);
    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this, &SyncDlg::onItemDoubleClicked);
    ui->listWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->listWidget, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu *menu = monitorContextMenu(this);
        if (!menu)
            return;
        menu->exec(ui->listWidget->viewport()->mapToGlobal(at));
        delete menu;
    });
    ui->labelNoMonitor->setVisible(ui->listWidget->count() == 0);
}

SyncDlg::~SyncDlg()
{
    // Rows share the workers; drop them before the manager closes the links.
    ui->listWidget->clear();
    delete ui;
    // Waits for the workers: a stopped download ends at its next report.
    delete m_manager;
    m_syncStrategy.reset();
    // A download whose end never arrived is never imported; its folder would only be in the
    // way of the next one.
    if (m_downloading) {
        m_stopping = true;
        endDownload();
    }
}

void SyncDlg::refreshDevList()
{
    QList<std::shared_ptr<VexaDevice>> devices = m_manager->devices();
    QStringList lost;
    QStringList appeared;

    for (int row = 0; row < ui->listWidget->count();) {
        QListWidgetItem *item = ui->listWidget->item(row);
        auto *widget = qobject_cast<DownloadDeviceWidget *>(ui->listWidget->itemWidget(item));
        const std::shared_ptr<VexaDevice> device = widget ? widget->device() : nullptr;
        const int at = device ? devices.indexOf(device) : -1;
        if (at >= 0) {
            devices.removeAt(at);
            ++row;
            continue;
        }
        const QString sn = device ? device->serialNumber() : QString();
        lost.append(sn);
        if (m_downloading && sn == m_currentSerialNumber) {
            m_downloading = false;
            m_currentSerialNumber.clear();
        }
        ui->listWidget->removeItemWidget(item);
        delete ui->listWidget->takeItem(row);
    }

    for (const std::shared_ptr<VexaDevice> &device : devices) {
        auto *item = new QListWidgetItem(ui->listWidget);
        auto *row = new DownloadDeviceWidget(device, ui->listWidget);
        // A larger system font makes the row taller, never cut.
        item->setSizeHint(
            QSize(kRowSizeHint.width(), qMax(kRowSizeHint.height(), row->sizeHint().height())));
        // Screen readers name the row after the monitor it shows.
        item->setData(Qt::AccessibleTextRole,
                      tr("%1, %2, serial number %3")
                          .arg(device->displayName(), DevFilter::modelName(device->info().hwMajor),
                               device->serialNumber()));
        ui->listWidget->setItemWidget(item, row);
        appeared.append(device->serialNumber());
    }

    if (ui->listWidget->selectedItems().isEmpty() && ui->listWidget->count() > 0)
        ui->listWidget->setCurrentRow(0);
    // An empty list says why it is empty, so that Connect never shows a blank window.
    ui->labelNoMonitor->setVisible(ui->listWidget->count() == 0);
    emit connectChange(lost, appeared);
    showAccessHint();
}

void SyncDlg::showAccessHint()
{
    QStringList paths;
    QStringList refused;
    QStringList hints;
    const QMap<QByteArray, QString> inaccessible = m_manager->inaccessibleMonitors();
    for (auto it = inaccessible.cbegin(); it != inaccessible.cend(); ++it) {
        const QString path = QString::fromLocal8Bit(it.key());
        paths.append(path);
        hints.append(DeviceManager::accessHint(path));
        if (!m_inaccessiblePaths.contains(path))
            refused.append(path);
    }
    m_inaccessiblePaths = paths;
    ui->labelAccessHint->setText(hints.join(QLatin1Char('\n')));
    ui->labelAccessHint->setVisible(!hints.isEmpty());
    if (!refused.isEmpty())
        emit accessRefused(refused);
}

QMenu *SyncDlg::monitorContextMenu(QWidget *parent)
{
    if (ui->listWidget->selectionModel()->selectedIndexes().isEmpty())
        return nullptr;
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("monitorContextMenu"));
    QAction *download =
        menu->addAction(tr("&Download"), this, [this] { startSelectedDownload(false); });
    download->setObjectName(QStringLiteral("actionDownload"));
    download->setEnabled(!m_downloading);
    QAction *again = menu->addAction(tr("Download deleted records &again"), this,
                                     [this] { startSelectedDownload(true); });
    again->setObjectName(QStringLiteral("actionDownloadDeleted"));
    again->setToolTip(tr("Also brings back the records that were deleted for good. Records in "
                         "the trash stay there."));
    again->setEnabled(!m_downloading);
    return menu;
}

void SyncDlg::startSelectedDownload(bool includeDeleted)
{
    if (m_downloading)
        return;
    const QModelIndexList selected = ui->listWidget->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        // Said, not silently ignored: no monitor to download from, or none chosen.
        DialogSeam::messageBox(this, QMessageBox::Information, tr("Download"),
                               ui->listWidget->count() == 0
                                   ? tr("No monitor is attached. Connect a monitor with its USB "
                                        "cable and switch it on; it appears in the list.")
                                   : tr("Choose the monitor to download from in the list."));
        return;
    }
    // The row's own worker, not the list position: a monitor that went away a moment ago
    // may still have its row while the manager's list has already moved up.
    auto *widget = qobject_cast<DownloadDeviceWidget *>(
        ui->listWidget->itemWidget(ui->listWidget->item(selected.first().row())));
    if (!widget)
        return;
    const QString sn = widget->device()->serialNumber();
    // Held from here until the import is done, so that no other program empties the folder.
    auto lock = std::make_unique<WorkFolderLock>(
        VexaDevice::downloadFolder(ConfigHelper::instance()->dataDir(), sn), sn);
    if (!lock->tryLock() && lock->heldElsewhere()) {
        LogHelper::instance()->write(
            QStringLiteral("%1 is being downloaded by another program").arg(sn));
        widget->showEndState(false, DownloadEndText::downloadedElsewhere());
        return;
    }
    if (!m_manager->download(widget->device()))
        return;
    m_downloadLock = std::move(lock);
    m_downloading = true;
    m_includeDeleted = includeDeleted;
    m_currentSerialNumber = sn;
}

void SyncDlg::on_btnDownload_clicked()
{
    startSelectedDownload();
}

void SyncDlg::onItemDoubleClicked(QListWidgetItem *item)
{
    Q_UNUSED(item)
    startSelectedDownload();
}

void SyncDlg::on_btnOK_clicked()
{
    if (!m_downloading)
        close();
}

void SyncDlg::on_btnRefresh_clicked()
{
    m_manager->requestRefresh();
}

DownloadDeviceWidget *SyncDlg::rowWidget(const QString &sn) const
{
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        auto *widget = qobject_cast<DownloadDeviceWidget *>(
            ui->listWidget->itemWidget(ui->listWidget->item(row)));
        if (widget && widget->device()->serialNumber() == sn)
            return widget;
    }
    return nullptr;
}

void SyncDlg::stopDownload()
{
    if (!m_downloading)
        return;
    m_stopping = true;
    LogHelper::instance()->write(m_currentSerialNumber + QStringLiteral(" download stopped."));
    if (DownloadDeviceWidget *widget = rowWidget(m_currentSerialNumber))
        widget->device()->cancelDownload();
}

void SyncDlg::endDownload()
{
    if (m_stopping) {
        QDir(VexaDevice::downloadFolder(ConfigHelper::instance()->dataDir(), m_currentSerialNumber))
            .removeRecursively();
    }
    m_downloadLock.reset();
    m_downloading = false;
    m_stopping = false;
    m_includeDeleted = false;
    m_currentSerialNumber.clear();
}

namespace {
// The check types in the order the tree lists them under a device.
constexpr int TreeOrder[] = {256, 1, 2, 4, 64, 8, 128, 16, 32, 512};

QMap<int, int> storedCounts(const QString &sn)
{
    QMap<int, int> counts;
    for (const int type : TreeOrder)
        counts.insert(type, DbOperator::instance()->countChecks(sn, type));
    return counts;
}
} // namespace

void SyncDlg::onDownloadEnd(QString path)
{
    // A failed transfer (empty path) has already ended its row; a stopped one is not imported,
    // even when its last report had arrived.
    if (!path.isEmpty() && !m_stopping) {
        DownloadImporter importer(ConfigHelper::instance()->dataDir());
        importer.setIncludeDeleted(m_includeDeleted);
        const QMap<int, int> before = storedCounts(m_currentSerialNumber);
        bool imported = false;
        // On a worker with its own store connection: the window keeps painting and its timers
        // keep running; the user's input waits until the import has ended.
        WorkerRun::run(
            [&] {
                // Another program's lock is reported as soon as the window's own statements
                // would.
                DbOperator::instance()->setLockWait(ImportLockWaitMs);
                imported = importer.import(path);
            },
            nullptr);
        m_syncStrategy = importer.strategy();
        int newRecords = 0;
        m_lastNewTypes.clear();
        if (imported) {
            const QMap<int, int> after = storedCounts(importer.serialNumber());
            const bool sameDevice = importer.serialNumber() == m_currentSerialNumber;
            for (const int type : TreeOrder) {
                const int gained = after.value(type) - (sameDevice ? before.value(type) : 0);
                if (gained > 0) {
                    newRecords += gained;
                    m_lastNewTypes.append(type);
                }
            }
            emit downloadEnd(importer.serialNumber());
        } else
            LogHelper::instance()->write(QStringLiteral("Import failed: ") + importer.errorText());
        if (DownloadDeviceWidget *widget = rowWidget(m_currentSerialNumber)) {
            widget->showEndState(imported,
                                 imported ? DownloadEndText::leftOut(importer)
                                          : DownloadEndText::import(importer.failure()),
                                 imported ? newRecords : -1);
        }
    }
    endDownload();
}
