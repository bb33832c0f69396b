/*
 * Runs the main window: a tree of monitors, record kinds and persons drives the record list shown
 * by CheckDispController, and the toolbar, menus and context menus act on the current tree node.
 * TreeModelHelper fills the tree's model from the record store at start, on a store change, at
 * download end and after trash changes. After each refill, the window restores selection and
 * expansion using keys built from a node's serial, kind, check type and user id.
 * onTreeSelectItemChanged turns a selected node into m_currentSn and a controller filter, and it
 * is called directly after each refill. Deleted records go to a trash; the latest deletion can be
 * undone from the status bar or the Record menu. Geometry and expanded nodes are saved to the
 * config on close and read back at start.
 */
#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

#include "base/ConfigHelper.h"
#include "base/LastBackup.h"
#include "base/TrashSetting.h"
#include "device/widgets/SyncDlg.h"
#include "export/FhirExport.h"
#include "export/RecordListCsv.h"
#include "records/CheckHelper.h"
#include "store/DbOperator.h"
#include "store/RecordTrash.h"
#include "store/StoreBackup.h"
#include "store/StoreLocation.h"
#include "trends/widgets/TrendsWindow.h"
#include "ui/Aboutme.h"
#include "ui/BatchReportAction.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/FirstStartWidget.h"
#include "ui/MainMenuBar.h"
#include "ui/MyListWidget.h"
#include "ui/SettingDlg.h"
#include "ui/TrashDlg.h"
#include "ui/TreeModelHelper.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/BatchProgress.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/SaveMessage.h"
#include "ui/common/ScreenFit.h"
#include "ui/common/WorkerRun.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/IOnConfigChanged.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTimer>

#include <atomic>

// m_model and the controller are QObject children of the window; the tree helper has no parent and
// is deleted in the destructor.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), m_model(new QStandardItemModel(this)),
      m_controller(new CheckDispController(this)), m_treeHelper(new TreeModelHelper)
{
    ui->setupUi(this);
    // Names for screen readers, for this and every later window.
    AccessibleNames::install();
    // 1300 x 845 with a minimum of 1024 x 768, or less on a smaller screen.
    ScreenFit::apply(this, size(), minimumSize());
    // Kept through m_syncDlg, which every later use checks before calling.
    auto *syncDlg = new SyncDlg(this);
    m_syncDlg = syncDlg;

    setWindowIcon(QIcon(QStringLiteral(":/xdumper")));
    setWindowTitle(QStringLiteral("Vexa Browser"));

    ui->treeView->setIconSize(QSize(24, 24));
    ui->treeView->setAccessibleName(tr("Monitors and kinds of records"));
    ui->listWidget->setAccessibleName(tr("Records"));
    const QString multiSelect = tr("Select multiple records using CTRL and SHIFT key");
    ui->btnPDF->setToolTip(multiSelect);
    ui->btnPrint->setToolTip(multiSelect);
    ui->btnEdf->setToolTip(multiSelect);
    ui->btnConn->setToolTip(tr("Download records from an attached monitor"));
    ui->btnSetting->setToolTip(tr("Setting"));
    ui->btnAbout->setToolTip(tr("About me"));

    // The verdict and label tables follow the installed translator.
    CheckHelper::retranslate();

    // The list is handed to the controller before the menu bar is built, because the list's
    // context menu asks the controller for it.
    m_controller->setListWidget(ui->listWidget);
    new MainMenuBar(this, m_controller);
    // Must follow the menu bar, since it finds "menuFile", "actionSettings" and "menuRecord" by
    // object name. Without them, Deleted records and Back up are not added, and Undo becomes a
    // window action instead of a menu entry.
    setUpTrash();
    if (m_syncDlg)
        m_syncDlg->setModal(true);

    m_treeHelper->setModel(m_model);
    // Records longer in the trash than the setting says are deleted for good at start.
    const int expired = RecordTrash().expire(TrashSetting::days());
    if (expired > 0)
        qInfo().noquote()
            << QStringLiteral("deleted %1 records of the trash for good").arg(expired);
    if (!m_treeHelper->load()) {
        // Shown once the window is up, not before it.
        const QString problem = DbOperator::instance()->status().text();
        // The status text is copied now, because onTreeSelectItemChanged below resets the store
        // status before the queued message box runs.
        QTimer::singleShot(0, this, [this, problem] { showStoreProblem(problem); });
    }
    ui->treeView->setModel(m_model);
    ui->treeView->setHeaderHidden(true);
    // Expansion belongs to the view, so it can only be restored once the model is set on it.
    restoreExpanded(ConfigHelper::instance()->treeExpanded());

    if (m_model->rowCount() > 0) {
        const QModelIndex first = m_model->index(0, 0);
        // Selecting before the connection below: the list is filled by the direct call.
        ui->treeView->setCurrentIndex(first);
        onTreeSelectItemChanged(first, first);
    } else {
        // An empty store shows the first-start card instead of a record list.
        showFirstStartHint();
    }

    connect(ui->treeView, &TreeViewST::selectItemChanged, this,
            &MainWindow::onTreeSelectItemChanged);
    ui->treeView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->treeView, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu *menu = treeContextMenu(ui->treeView->indexAt(at));
        if (!menu)
            return;
        menu->exec(ui->treeView->viewport()->mapToGlobal(at));
        delete menu;
    });
    // Queued, so the tree update runs after the controller's emitting code has returned, not in
    // the middle of its delete.
    connect(m_controller, &CheckDispController::deleteCheckItem, this,
            &MainWindow::onDeleteCheckItem, Qt::QueuedConnection);
    connect(m_controller, &CheckDispController::recordsTrashed, this,
            &MainWindow::onRecordsTrashed);
    connect(syncDlg, &SyncDlg::downloadEnd, this, &MainWindow::onDownloadEnd);
    // Also queued: the tree icons and the dialog show run after the download dialog's own handling
    // has finished.
    connect(syncDlg, &SyncDlg::connectChange, this, &MainWindow::onConnectChanged,
            Qt::QueuedConnection);
    // A monitor this user may not open: the dialog says why.
    connect(
        syncDlg, &SyncDlg::accessRefused, this,
        [this] {
            if (!m_controller->viewerOpen() && m_syncDlg)
                m_syncDlg->show();
        },
        Qt::QueuedConnection);

    // If the resource cannot be opened, the window keeps the default style.
    QFile qss(QStringLiteral(":/res/qss/mainwindow.qss"));
    if (qss.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(qss.readAll()));

    // Runs last, so a saved size or maximised state replaces the size ScreenFit gave.
    restoreGeometryFromConfig();
}

MainWindow::~MainWindow()
{
    // Neither the generated form nor the tree helper is a QObject child of the window, so both are
    // deleted by hand.
    delete ui;
    delete m_treeHelper;
}

// A saved maximised state wins over the saved position and size. An empty saved size means none
// was stored, and the ScreenFit size stays. The size is capped per dimension: 1920x1080 saved on a
// screen with 1366x728 available becomes 1366x728.
void MainWindow::restoreGeometryFromConfig()
{
    const ConfigHelper *config = ConfigHelper::instance();
    if (config->maxSize()) {
        // The caller's show() then shows the window maximised.
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (!config->mainwindowSize().isEmpty()) {
        move(config->mainwindowPos());
        resize(config->mainwindowSize().boundedTo(ScreenFit::available(this)));
    }
}

QStandardItem *MainWindow::currentNode() const
{
    // Null when the tree has no current index, such as in an empty store.
    return m_model->itemFromIndex(ui->treeView->currentIndex());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Quitting waits for the download's worker; it is stopped first, or the window stays.
    auto *syncDlg = qobject_cast<SyncDlg *>(m_syncDlg);
    // Quitting while a download runs asks first. The default answer is No, and any answer other
    // than Yes keeps the window open.
    if (syncDlg && syncDlg->isDownloading()) {
        const auto answer =
            DialogSeam::messageBox(this, QMessageBox::Question, tr("Message"),
                                   tr("A download is running. Stop it and quit?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        syncDlg->stopDownload();
    }
    ConfigHelper *config = ConfigHelper::instance();
    // Saved only for a close that is accepted.
    config->setMaxSize(isMaximized());
    config->setMainwindowPos(pos());
    config->setMainwindowSize(size());
    config->setTreeExpanded(expandedNodes());
    event->accept();
}

void MainWindow::on_btnConn_clicked()
{
    if (m_syncDlg)
        m_syncDlg->show();
}

// The previous index is ignored. m_currentSn changes for every node kind, and later toolbar
// actions use it.
void MainWindow::onTreeSelectItemChanged(const QModelIndex &current, const QModelIndex &)
{
    QStandardItem *item = m_model->itemFromIndex(current);
    if (!item)
        return;
    m_currentSn = item->data(TreeModelHelper::SnRole).toString();
    const int type = item->data(TreeModelHelper::CheckTypeRole).toInt();
    DbOperator *store = DbOperator::instance();
    // Reset first, so the status checked at the end reflects only the queries made for this
    // selection.
    store->resetStatus();
    switch (item->data(TreeModelHelper::KindRole).toInt()) {
    case TreeModelHelper::DeviceNode:
        m_controller->showDevice(m_currentSn, item->data(TreeModelHelper::OnlineRole).toBool());
        break;
    case TreeModelHelper::CountedKindNode:
    // A kind node with an empty user id lists the records of every person of that kind; a person
    // node narrows the list to that user id.
    case TreeModelHelper::PersonKindNode:
        m_controller->setFilter(m_currentSn, type, QString());
        m_controller->refresh();
        break;
    case TreeModelHelper::PersonNode:
        m_controller->setFilter(m_currentSn, type,
                                item->data(TreeModelHelper::UserIdRole).toString());
        m_controller->refresh();
        break;
    // Other node kinds change only m_currentSn and leave the list as it was.
    default:
        break;
    }
    if (!store->status().isOk())
        showStoreProblem(store->status().text());
}

void MainWindow::showStoreProblem(const QString &text)
{
    DialogSeam::messageBox(this, QMessageBox::Warning, tr("Message"), text);
}

void MainWindow::onDeleteCheckItem(const QString &sn, int checkFunc, const QString &userid)
{
    m_treeHelper->onRecordDeleted(sn, checkFunc, userid);
}

void MainWindow::onDownloadEnd(const QString &sn)
{
    // A failed refill shows the store's status and skips the expansion and selection of new
    // records.
    if (!m_treeHelper->onDownloadFinished(sn)) {
        showStoreProblem(DbOperator::instance()->status().text());
        return;
    }
    ui->treeView->expand(ui->treeView->currentIndex());
    if (auto *syncDlg = qobject_cast<SyncDlg *>(m_syncDlg))
        openNewRecords(sn, syncDlg->lastNewTypes());
}

namespace {
// Builds a node's identity across reloads. Roles a node lacks give 0 or an empty string, so a
// device node with serial "A1" becomes "A1/<kind>/0/". Two nodes with the same four values share
// one key.
QString nodeKey(const QModelIndex &index)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(index.data(TreeModelHelper::SnRole).toString())
        .arg(index.data(TreeModelHelper::KindRole).toInt())
        .arg(index.data(TreeModelHelper::CheckTypeRole).toInt())
        .arg(index.data(TreeModelHelper::UserIdRole).toString());
}
} // namespace

// Breadth-first over the tree. A collapsed node is skipped with all of its descendants, so an
// expanded child under a collapsed parent is not recorded.
QStringList MainWindow::expandedNodes() const
{
    QStringList nodes;
    QList<QModelIndex> pending;
    for (int row = 0; row < m_model->rowCount(); ++row)
        pending.append(m_model->index(row, 0));
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeFirst();
        if (!ui->treeView->isExpanded(index))
            continue;
        nodes.append(nodeKey(index));
        for (int row = 0; row < m_model->rowCount(index); ++row)
            pending.append(m_model->index(row, 0, index));
    }
    return nodes;
}

// Mirrors expandedNodes: it descends only into nodes whose key is listed. Keys that no longer
// match any node are ignored.
void MainWindow::restoreExpanded(const QStringList &nodes)
{
    if (nodes.isEmpty())
        return;
    QList<QModelIndex> pending;
    for (int row = 0; row < m_model->rowCount(); ++row)
        pending.append(m_model->index(row, 0));
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeFirst();
        if (!nodes.contains(nodeKey(index)))
            continue;
        ui->treeView->expand(index);
        for (int row = 0; row < m_model->rowCount(index); ++row)
            pending.append(m_model->index(row, 0, index));
    }
}

// Only the first type in the list is opened. If the monitor has no kind node of that type, nothing
// is selected.
void MainWindow::openNewRecords(const QString &sn, const QList<int> &types)
{
    QStandardItem *device = m_treeHelper->deviceNode(sn);
    if (!device)
        return;
    if (types.isEmpty()) {
        // Nothing new: a window that showed nothing (the first-start card) shows the monitor.
        if (!ui->treeView->currentIndex().isValid())
            ui->treeView->setCurrentIndex(device->index());
        return;
    }
    ui->treeView->expand(device->index());
    for (int row = 0; row < device->rowCount(); ++row) {
        QStandardItem *kind = device->child(row);
        if (!kind || kind->data(TreeModelHelper::CheckTypeRole).toInt() != types.first())
            continue;
        // Selecting the node fills the list (newest first); its first row is then selected.
        ui->treeView->setCurrentIndex(kind->index());
        ui->treeView->expand(kind->index());
        MyListWidget *list = ui->listWidget;
        // Row 0 is taken as the newest record; with no records, or no model, no row is selected.
        if (m_controller->hasRecords() && list->model()) {
            const QModelIndex newest = list->model()->index(0, 0);
            list->setCurrentIndex(newest);
            list->scrollTo(newest);
        }
        return;
    }
}

void MainWindow::showFirstStartHint()
{
    // The card's download request opens the same sync dialog as the toolbar button.
    auto *hint = new FirstStartWidget;
    connect(hint, &FirstStartWidget::downloadRequested, this, &MainWindow::on_btnConn_clicked);
    m_controller->showHintCard(hint);
}

void MainWindow::on_btnAbout_clicked()
{
    auto *about = new Aboutme(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->setModal(true);
    about->show();
}

void MainWindow::on_btnSetting_clicked()
{
    auto *setting = new SettingDlg(this);
    // The settings dialog asks through this callback whether a download runs. The QPointer makes
    // the callback answer false once the sync dialog is gone.
    QPointer<SyncDlg> syncDlg = qobject_cast<SyncDlg *>(m_syncDlg);
    setting->setDownloadRunning([syncDlg] { return syncDlg && syncDlg->isDownloading(); });
    connect(setting, &SettingDlg::configChange, this, &MainWindow::onConfigChanged);
    connect(setting, &SettingDlg::storeChanged, this, &MainWindow::onStoreChanged);
    setting->setAttribute(Qt::WA_DeleteOnClose);
    setting->setModal(true);
    // Kept so onConnectChanged can tell whether the data directory is being moved.
    m_settingDlg = setting;
    setting->show();
}

void MainWindow::on_btnPrint_clicked()
{
    // A short-lived helper per click. The current node may be null, and the helper receives it as
    // it is.
    BatchReportAction(this, m_controller).print(currentNode(), m_currentSn);
}

void MainWindow::on_btnPDF_clicked()
{
    BatchReportAction(this, m_controller).savePdf(currentNode(), m_currentSn);
}

void MainWindow::on_btnEdf_clicked()
{
    BatchReportAction(this, m_controller).exportEdf(currentNode(), m_currentSn);
}

// Returns null when the click is not on a node, and no menu then appears. The caller deletes the
// menu after exec, so the captured node pointer is used only while the menu is open. Device nodes
// get FHIR and trends, person nodes get all three entries, and other nodes get CSV only.
QMenu *MainWindow::treeContextMenu(const QModelIndex &index)
{
    QStandardItem *node = m_model->itemFromIndex(index);
    if (!node)
        return nullptr;
    const int kind = node->data(TreeModelHelper::KindRole).toInt();
    auto *menu = new QMenu(this);
    if (kind != TreeModelHelper::DeviceNode) {
        QAction *csv = menu->addAction(tr("Export CSV…"));
        csv->setObjectName(QStringLiteral("actionExportCsv"));
        connect(csv, &QAction::triggered, this, [this, node] { exportCsv(node); });
    }
    // Every record of the monitor, or of the person.
    if (kind == TreeModelHelper::DeviceNode || kind == TreeModelHelper::PersonNode) {
        QAction *fhir = menu->addAction(tr("Export FHIR…"));
        fhir->setObjectName(QStringLiteral("actionExportFhir"));
        connect(fhir, &QAction::triggered, this, [this, node] { exportFhir(node); });
        QAction *trends = menu->addAction(tr("Show trends…"));
        trends->setObjectName(QStringLiteral("actionShowTrends"));
        connect(trends, &QAction::triggered, this, [this, node] { showTrends(node); });
    }
    return menu;
}

void MainWindow::exportFhir(const QStandardItem *node)
{
    const QString sn = node->data(TreeModelHelper::SnRole).toString();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Export FHIR…"), OutputFileDialog::defaultName(sn, stamp, QStringLiteral("json")),
        tr("FHIR File(*.json)"), QStringLiteral("json"));
    // An empty path means the file dialog was cancelled.
    if (path.isEmpty())
        return;
    FhirBundle::Counts counts;
    QString error;
    const QString userid = node->data(TreeModelHelper::UserIdRole).toString();
    // Read and written on a worker while the window keeps answering; Cancel, pressed before
    // the records are read, writes nothing.
    BatchProgress progress(QStringLiteral("fhirProgress"), tr("Export FHIR…"),
                           tr("Exporting FHIR file..."), 1, this);
    bool written = false;
    bool stopped = false;
    // The worker writes into these locals by reference, so they are read only after run and finish
    // have returned.
    progress.run([&] {
        WorkerRun::step(0);
        stopped = progress.cancelled();
        if (!stopped)
            written = FhirExport::write(path, sn, userid, QDate(), QDate(), &counts, &error);
    });
    progress.finish();
    // Cancelling is silent: no file and no message.
    if (stopped)
        return;
    if (written)
        SaveMessage::saved(this, path, FhirExport::summary(counts));
    else
        SaveMessage::failed(this, path, error);
}

void MainWindow::on_btnTrends_clicked()
{
    showTrends(currentNode());
}

// The toolbar passes the current node, which may be a kind node. In that case only its serial is
// used and the whole monitor's trends are shown. The window has this as its parent and is not
// deleted on close here.
TrendsWindow *MainWindow::showTrends(const QStandardItem *node)
{
    if (!node) {
        // An empty store has no monitor to show the trends of.
        DialogSeam::messageBox(this, QMessageBox::Information, tr("Trends"),
                               tr("There are no records yet, so there are no trends to show. "
                                  "Download the records of a monitor first (F5)."));
        return nullptr;
    }
    const bool person =
        node->data(TreeModelHelper::KindRole).toInt() == TreeModelHelper::PersonNode;
    auto *window = new TrendsWindow(
        node->data(TreeModelHelper::SnRole).toString(),
        person ? node->data(TreeModelHelper::UserIdRole).toString() : QString(), this);
    // A record picked in the trends window is selected in the main list.
    connect(window, &TrendsWindow::recordActivated, this, &MainWindow::selectRecord);
    window->show();
    return window;
}

// Finds the node that lists the record, selects it, then the record by its checktime. Returns
// false if the monitor, kind node or record is not found.
bool MainWindow::selectRecord(const QString &sn, int checkType, const QString &userid,
                              const QString &checktime)
{
    QStandardItem *device = m_treeHelper->deviceNode(sn);
    if (!device)
        return false;
    QStandardItem *target = nullptr;
    // Stops at the first kind node of the type. Within it, the last child whose user id matches
    // replaces the kind node; if none matches, the kind node itself is used.
    for (int row = 0; row < device->rowCount() && !target; ++row) {
        QStandardItem *kind = device->child(row);
        if (kind->data(TreeModelHelper::CheckTypeRole).toInt() != checkType)
            continue;
        target = kind;
        // A person's record is listed under the person's node.
        for (int i = 0; i < kind->rowCount(); ++i) {
            if (kind->child(i)->data(TreeModelHelper::UserIdRole).toString() == userid)
                target = kind->child(i);
        }
    }
    if (!target)
        return false;
    ui->treeView->expand(target->parent() ? target->parent()->index() : device->index());
    ui->treeView->setCurrentIndex(target->index());
    CheckListModel *model = m_controller->model();
    // Loads every row first, so a record beyond what the list has fetched so far can still be
    // found.
    model->fetchAll();
    for (int row = 0; row < model->recordCount(); ++row) {
        // The checktime strings must match exactly; the first matching row is selected.
        if (model->entry(row).checktime() != checktime)
            continue;
        const QModelIndex index = model->index(row, 0);
        ui->listWidget->setCurrentIndex(index);
        ui->listWidget->scrollTo(index, QAbstractItemView::PositionAtCenter);
        // Brings the main window in front of the trends window that made the request.
        raise();
        activateWindow();
        return true;
    }
    return false;
}

void MainWindow::exportCsv(const QStandardItem *node)
{
    const QString sn = node->data(TreeModelHelper::SnRole).toString();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString path = OutputFileDialog::getSaveFileName(
        this, tr("Export CSV…"), OutputFileDialog::defaultName(sn, stamp, QStringLiteral("csv")),
        tr("CSV File(*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    RecordListCsv list(node->data(TreeModelHelper::CheckTypeRole).toInt());
    const QString userid = node->data(TreeModelHelper::UserIdRole).toString();
    // Read and written on a worker while the window keeps answering; Cancel, pressed before
    // the file is written, writes nothing.
    BatchProgress progress(QStringLiteral("csvProgress"), tr("Export CSV…"),
                           tr("Exporting CSV file..."), 1, this);
    bool fetched = false;
    bool written = false;
    bool stopped = false;
    QString error;
    progress.run([&] {
        // Reading runs before the cancel check, so Cancel pressed during the read still stops the
        // file from being written.
        fetched = list.appendStored(sn, userid);
        // A failed read returns with its error and no file; stopped stays false, so the failure is
        // reported.
        if (!fetched) {
            error = list.error();
            return;
        }
        WorkerRun::step(0);
        stopped = progress.cancelled();
        if (!stopped)
            written = list.table().write(path, &error);
    });
    progress.finish();
    if (stopped)
        return;
    if (written)
        SaveMessage::saved(this, path);
    else
        SaveMessage::failed(this, path, error);
}

void MainWindow::onConnectChanged(const QStringList &lostConn, const QStringList &newConn)
{
    // Lost monitors are found through the helper; new ones by scanning top-level rows. Both update
    // the online role and the icon.
    for (const QString &sn : lostConn) {
        if (QStandardItem *item = m_treeHelper->deviceNode(sn)) {
            item->setData(false, TreeModelHelper::OnlineRole);
            m_treeHelper->updateDeviceIcon(item, false);
        }
    }
    for (const QString &sn : newConn) {
        for (int row = 0; row < m_model->rowCount(); ++row) {
            QStandardItem *item = m_model->item(row);
            if (item && item->data(TreeModelHelper::SnRole).toString() == sn) {
                item->setData(true, TreeModelHelper::OnlineRole);
                m_treeHelper->updateDeviceIcon(item, true);
            }
        }
    }
    // No download may start while the data directory moves.
    const bool moving = m_settingDlg && m_settingDlg->isMoving();
    // A new connection opens the download dialog only if no record viewer is open and no
    // data-directory move is in progress.
    if (!newConn.isEmpty() && !m_controller->viewerOpen() && m_syncDlg && !moving)
        m_syncDlg->show();

    // A device page being shown is refreshed with the new online state.
    QStandardItem *current = currentNode();
    if (current &&
        current->data(TreeModelHelper::KindRole).toInt() == TreeModelHelper::DeviceNode) {
        m_controller->updateDeviceState(current->data(TreeModelHelper::OnlineRole).toBool());
    }
}

// Unlike reloadRecords, this does not restore expansion or the previous node: after a store
// change, the first node is selected.
void MainWindow::onStoreChanged()
{
    if (!m_treeHelper->load()) {
        showStoreProblem(DbOperator::instance()->status().text());
        return;
    }
    if (m_model->rowCount() > 0) {
        const QModelIndex first = m_model->index(0, 0);
        ui->treeView->setCurrentIndex(first);
        onTreeSelectItemChanged(first, first);
    } else {
        m_currentSn.clear();
        showFirstStartHint();
    }
}

void MainWindow::onConfigChanged()
{
    QStandardItem *current = currentNode();
    if (!current ||
        current->data(TreeModelHelper::KindRole).toInt() == TreeModelHelper::DeviceNode) {
        return;
    }
    const int type = current->data(TreeModelHelper::CheckTypeRole).toInt();
    // Only three check types react to a configuration change; all other types return here.
    if (type != 8 && type != 4 && type != 32)
        return;
    const QList<CheckItemBase *> items = m_controller->itemWidgets();
    for (CheckItemBase *item : items) {
        // Only item widgets that implement IOnConfigChanged are told.
        if (auto *configurable = dynamic_cast<IOnConfigChanged *>(item))
            configurable->onConfigChanged();
    }
}

void MainWindow::setUpTrash()
{
    if (auto *file = findChild<QMenu *>(QStringLiteral("menuFile"))) {
        auto *trash = new QAction(tr("Deleted &records..."), this);
        trash->setObjectName(QStringLiteral("actionDeletedRecords"));
        connect(trash, &QAction::triggered, this, &MainWindow::showTrash);
        // Before the settings, after the outputs.
        QAction *settings = findChild<QAction *>(QStringLiteral("actionSettings"));
        // With no "actionSettings", insertAction receives null and appends both entries at the end
        // of the menu.
        file->insertAction(settings, trash);
        auto *backup = new QAction(tr("&Back up..."), this);
        backup->setObjectName(QStringLiteral("actionBackUp"));
        connect(backup, &QAction::triggered, this, &MainWindow::backUp);
        file->insertAction(settings, backup);
        file->insertSeparator(settings);
    }
    auto *undo = new QAction(tr("&Undo delete"), this);
    undo->setObjectName(QStringLiteral("actionUndoDelete"));
    undo->setShortcut(QKeySequence::Undo);
    // Stays disabled until onRecordsTrashed records a deletion.
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &MainWindow::undoDelete);
    if (auto *record = findChild<QMenu *>(QStringLiteral("menuRecord")))
        record->addAction(undo);
    else
        addAction(undo);

    m_trashNotice = new QWidget(this);
    m_trashNotice->setObjectName(QStringLiteral("trashNotice"));
    auto *layout = new QHBoxLayout(m_trashNotice);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(m_trashNotice);
    label->setObjectName(QStringLiteral("labelTrashNotice"));
    auto *button = new QPushButton(tr("Undo"), m_trashNotice);
    button->setObjectName(QStringLiteral("btnUndoDelete"));
    connect(button, &QPushButton::clicked, this, &MainWindow::undoDelete);
    layout->addWidget(label);
    layout->addWidget(button);
    statusBar()->addWidget(m_trashNotice);
    // Hidden until a deletion; shown by onRecordsTrashed and hidden again by undoDelete or the
    // trash dialog.
    m_trashNotice->hide();

    auto *lastBackup = new QLabel(this);
    lastBackup->setObjectName(QStringLiteral("labelLastBackup"));
    // A permanent widget stays at the right and is not hidden by showMessage, such as the backup
    // message.
    statusBar()->addPermanentWidget(lastBackup);
    showLastBackup();
}

void MainWindow::showLastBackup()
{
    auto *label = findChild<QLabel *>(QStringLiteral("labelLastBackup"));
    if (!label)
        return;
    // An invalid time means no backup was ever recorded. The stored time is converted to local
    // time for display.
    const QDateTime when = LastBackup::when();
    label->setText(
        when.isValid()
            ? tr("Last backup: %1").arg(CheckHelper::dateTimeText(when.toLocalTime(), false))
            : tr("No backup made yet"));
}

void MainWindow::onRecordsTrashed(qint64 deletion, int count, int checkType)
{
    // Only the latest deletion is kept, so Undo brings back that batch alone; an earlier batch can
    // then be restored only from the trash dialog.
    m_lastDeletion = deletion;
    //: %1 is the kind of record ("ECG Recorder").
    const QString text = tr("%n %1 records moved to the trash.", nullptr, count)
                             .arg(CheckHelper::checkTypeName(checkType));
    m_trashNotice->findChild<QLabel *>(QStringLiteral("labelTrashNotice"))->setText(text);
    m_trashNotice->show();
    if (auto *undo = findChild<QAction *>(QStringLiteral("actionUndoDelete")))
        undo->setEnabled(true);
}

bool MainWindow::undoDelete()
{
    // 0 marks that there is nothing to undo.
    if (m_lastDeletion == 0)
        return false;
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    RecordTrash trash(store);
    const QStringList keys = trash.deletion(m_lastDeletion);
    // Fails if the deletion lookup left an error status or the restore is refused. m_lastDeletion
    // then stays set, so Undo can be tried again.
    if (!store->status().isOk() || !trash.restore(keys)) {
        showStoreProblem(tr("Nothing was restored: the record store did not accept the "
                            "change."));
        return false;
    }
    m_lastDeletion = 0;
    m_trashNotice->hide();
    if (auto *undo = findChild<QAction *>(QStringLiteral("actionUndoDelete")))
        undo->setEnabled(false);
    // Refills the tree and list, so the restored records appear.
    reloadRecords();
    return true;
}

void MainWindow::showTrash()
{
    auto *dialog = new TrashDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // Any change made in the dialog refills the tree and list.
    connect(dialog, &TrashDlg::recordsChanged, this, [this] {
        // What Undo would bring back may have been restored or deleted for good meanwhile.
        if (m_lastDeletion != 0 && RecordTrash().deletion(m_lastDeletion).isEmpty()) {
            m_lastDeletion = 0;
            m_trashNotice->hide();
            if (auto *undo = findChild<QAction *>(QStringLiteral("actionUndoDelete")))
                undo->setEnabled(false);
        }
        reloadRecords();
    });
    dialog->show();
}

void MainWindow::reloadRecords()
{
    // Expansion and the current node's key are taken before load, because the reload replaces the
    // items and their indexes.
    const QStringList open = expandedNodes();
    const QModelIndex current = ui->treeView->currentIndex();
    const QString currentKey = current.isValid() ? nodeKey(current) : QString();
    if (!m_treeHelper->load()) {
        showStoreProblem(DbOperator::instance()->status().text());
        return;
    }
    restoreExpanded(open);
    QList<QModelIndex> pending;
    for (int row = 0; row < m_model->rowCount(); ++row)
        pending.append(m_model->index(row, 0));
    QModelIndex found;
    // Breadth-first search for the old current node by key. If it no longer exists, the first
    // top-level node is used; if the tree is empty, the first-start card is shown.
    while (!pending.isEmpty() && !found.isValid()) {
        const QModelIndex index = pending.takeFirst();
        if (nodeKey(index) == currentKey)
            found = index;
        for (int row = 0; row < m_model->rowCount(index); ++row)
            pending.append(m_model->index(row, 0, index));
    }
    if (!found.isValid() && m_model->rowCount() > 0)
        found = m_model->index(0, 0);
    if (!found.isValid()) {
        m_currentSn.clear();
        showFirstStartHint();
        return;
    }
    ui->treeView->setCurrentIndex(found);
    // Called directly, so the list is refilled for the node even when the index is unchanged.
    onTreeSelectItemChanged(found, found);
}

bool MainWindow::backUp()
{
    // A server-backed store is not backed up here.
    if (!StoreLocation::server().isEmpty()) {
        DialogSeam::messageBox(this, QMessageBox::Information, tr("Back up"),
                               tr("The records are kept on a database server: back it up with "
                                  "the server's own tools."));
        return false;
    }
    ConfigHelper *config = ConfigHelper::instance();
    const QString suggested = config->lastSaveDir() +
                              QStringLiteral("/vexa-backup-%1.tar")
                                  .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    const QString file =
        DialogSeam::getSaveFileName(this, tr("Back up"), suggested, tr("Backup archive (*.tar)"));
    // An empty name means the save dialog was cancelled.
    if (file.isEmpty())
        return false;
    StoreBackup::Settings settings;
    settings.celsius = config->tempUnit();
    settings.metric = config->distanceUnit();
    settings.language = config->language();
    const QString dataDir = config->dataDir();

    // Progress runs in thousandths. Auto close and auto reset are off, so reaching the maximum
    // does not close or reset the dialog before the worker returns. The dialog appears only if the
    // work takes longer than 400 ms.
    QProgressDialog progress(tr("Backing up the records..."), tr("Cancel"), 0, 1000, this);
    progress.setObjectName(QStringLiteral("backupProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    // Atomic because the worker thread writes permille and reads cancelled while the GUI thread
    // does the opposite.
    std::atomic<bool> cancelled{false};
    std::atomic<int> permille{0};
    connect(&progress, &QProgressDialog::canceled, this, [&cancelled] { cancelled = true; });
    bool written = false;
    QString error;
    WorkerRun::run(
        [&] {
            written = StoreBackup::write(
                dataDir, file, settings,
                [&](qint64 done, qint64 total) {
                    // Computed in 64 bits: 3 MB done of 12 MB gives 250. A total of 0 gives 0.
                    // Returning false asks the writer to stop.
                    permille = total > 0 ? int(done * 1000 / total) : 0;
                    return !cancelled;
                },
                &error);
        },
        &progress,
        [&] {
            // Moves the worker's progress into the dialog; this stops once Cancel has been
            // pressed.
            if (!progress.wasCanceled())
                progress.setValue(permille);
        });
    progress.close();
    if (written) {
        statusBar()->showMessage(tr("Backup written to %1.").arg(QDir::toNativeSeparators(file)));
        // The reminder only: a config.ini that cannot be written is told by the settings.
        LastBackup::set(QDateTime::currentDateTimeUtc());
        showLastBackup();
        return true;
    }
    // A backup stopped with Cancel ends without a warning.
    if (!cancelled)
        DialogSeam::messageBox(this, QMessageBox::Warning, tr("Back up"),
                               tr("No backup was written: %1").arg(error));
    return false;
}
