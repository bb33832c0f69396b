#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/ConfigHelper.h"
#include "device/widgets/SyncDlg.h"
#include "reports/paint/CheckHelper.h"
#include "reports/paint/RecordListCsv.h"
#include "store/DbOperator.h"
#include "ui/Aboutme.h"
#include "ui/BatchReportAction.h"
#include "ui/CheckDispController.h"
#include "ui/DialogSeam.h"
#include "ui/MyMessageBox.h"
#include "ui/OutputFileDialog.h"
#include "ui/ScreenFit.h"
#include "ui/SettingDlg.h"
#include "ui/TreeModelHelper.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/IOnConfigChanged.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QStandardItemModel>
#include <QTimer>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), ui(new Ui::MainWindow), m_model(new QStandardItemModel(this)),
      m_controller(new CheckDispController(this)), m_treeHelper(new TreeModelHelper)
{
    ui->setupUi(this);
    // 1300 x 845 with a minimum of 1024 x 768, or less on a smaller screen.
    ScreenFit::apply(this, size(), minimumSize());
    auto *syncDlg = new SyncDlg(this);
    m_syncDlg = syncDlg;

    setWindowIcon(QIcon(QStringLiteral(":/xdumper")));
    setWindowTitle(QStringLiteral("Vexa Browser"));

    ui->treeView->setIconSize(QSize(24, 24));
    const QString multiSelect = tr("Select multiple records using CTRL and SHIFT key");
    ui->btnPDF->setToolTip(multiSelect);
    ui->btnPrint->setToolTip(multiSelect);
    ui->btnEdf->setToolTip(multiSelect);
    ui->btnConn->setToolTip(tr("Connect"));
    ui->btnSetting->setToolTip(tr("Setting"));
    ui->btnAbout->setToolTip(tr("About me"));

    // The verdict and label tables follow the installed translator.
    CheckHelper::retranslate();

    m_controller->setListWidget(ui->listWidget);
    if (m_syncDlg)
        m_syncDlg->setModal(true);

    m_treeHelper->setModel(m_model);
    if (!m_treeHelper->load()) {
        // Shown once the window is up, not before it.
        const QString problem = DbOperator::instance()->status().text();
        QTimer::singleShot(0, this, [this, problem] { showStoreProblem(problem); });
    }
    ui->treeView->setModel(m_model);
    ui->treeView->setHeaderHidden(true);

    if (m_model->rowCount() > 0) {
        const QModelIndex first = m_model->index(0, 0);
        // Selecting before the connection below: the list is filled by the direct call.
        ui->treeView->setCurrentIndex(first);
        onTreeSelectItemChanged(first, first);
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
    connect(m_controller, &CheckDispController::deleteCheckItem, this,
            &MainWindow::onDeleteCheckItem, Qt::QueuedConnection);
    connect(syncDlg, &SyncDlg::downloadEnd, this, &MainWindow::onDownloadEnd);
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

    QFile qss(QStringLiteral(":/res/qss/mainwindow.qss"));
    if (qss.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(qss.readAll()));

    restoreGeometryFromConfig();
}

MainWindow::~MainWindow()
{
    delete ui;
    delete m_treeHelper;
}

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
    return m_model->itemFromIndex(ui->treeView->currentIndex());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Quitting waits for the download's worker; it is stopped first, or the window stays.
    auto *syncDlg = qobject_cast<SyncDlg *>(m_syncDlg);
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
    config->setMaxSize(isMaximized());
    config->setMainwindowPos(pos());
    config->setMainwindowSize(size());
    event->accept();
}

void MainWindow::on_btnConn_clicked()
{
    if (m_syncDlg)
        m_syncDlg->show();
}

void MainWindow::onTreeSelectItemChanged(const QModelIndex &current, const QModelIndex &)
{
    QStandardItem *item = m_model->itemFromIndex(current);
    if (!item)
        return;
    m_currentSn = item->data(TreeModelHelper::SnRole).toString();
    const int type = item->data(TreeModelHelper::CheckTypeRole).toInt();
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    switch (item->data(TreeModelHelper::KindRole).toInt()) {
    case TreeModelHelper::DeviceNode:
        m_controller->showDevice(m_currentSn, item->data(TreeModelHelper::OnlineRole).toBool());
        break;
    case TreeModelHelper::CountedKindNode:
    case TreeModelHelper::PersonKindNode:
        m_controller->setFilter(m_currentSn, type, QString());
        m_controller->refresh();
        break;
    case TreeModelHelper::PersonNode:
        m_controller->setFilter(m_currentSn, type,
                                item->data(TreeModelHelper::UserIdRole).toString());
        m_controller->refresh();
        break;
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
    if (!m_treeHelper->onDownloadFinished(sn)) {
        showStoreProblem(DbOperator::instance()->status().text());
        return;
    }
    ui->treeView->expand(ui->treeView->currentIndex());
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
    QPointer<SyncDlg> syncDlg = qobject_cast<SyncDlg *>(m_syncDlg);
    setting->setDownloadRunning([syncDlg] { return syncDlg && syncDlg->isDownloading(); });
    connect(setting, &SettingDlg::configChange, this, &MainWindow::onConfigChanged);
    setting->setAttribute(Qt::WA_DeleteOnClose);
    setting->setModal(true);
    m_settingDlg = setting;
    setting->show();
}

void MainWindow::on_btnPrint_clicked()
{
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

QMenu *MainWindow::treeContextMenu(const QModelIndex &index)
{
    QStandardItem *node = m_model->itemFromIndex(index);
    if (!node || node->data(TreeModelHelper::KindRole).toInt() == TreeModelHelper::DeviceNode)
        return nullptr;
    auto *menu = new QMenu(this);
    QAction *csv = menu->addAction(tr("Export CSV…"));
    csv->setObjectName(QStringLiteral("actionExportCsv"));
    connect(csv, &QAction::triggered, this, [this, node] { exportCsv(node); });
    return menu;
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
    if (!list.appendStored(sn, node->data(TreeModelHelper::UserIdRole).toString()) ||
        !list.table().write(path)) {
        MyMessageBox::information(this, tr("Message"),
                                  tr("Create file failed.") + QLatin1Char('\n') +
                                      QDir::toNativeSeparators(path));
    }
}

void MainWindow::onConnectChanged(const QStringList &lostConn, const QStringList &newConn)
{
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
    if (!newConn.isEmpty() && !m_controller->viewerOpen() && m_syncDlg && !moving)
        m_syncDlg->show();

    QStandardItem *current = currentNode();
    if (current &&
        current->data(TreeModelHelper::KindRole).toInt() == TreeModelHelper::DeviceNode) {
        m_controller->updateDeviceState(current->data(TreeModelHelper::OnlineRole).toBool());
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
    if (type != 8 && type != 4 && type != 32)
        return;
    const QList<CheckItemBase *> items = m_controller->itemWidgets();
    for (CheckItemBase *item : items) {
        if (auto *configurable = dynamic_cast<IOnConfigChanged *>(item))
            configurable->onConfigChanged();
    }
}
