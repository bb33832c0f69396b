#include "ui/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/ConfigHelper.h"

#include <QCloseEvent>
#include <QFile>
#include <QIcon>

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    setWindowIcon(QIcon(QStringLiteral(":/xdumper")));
    setWindowTitle(QStringLiteral("Vexa Browser"));

    const QString multiSelect = tr("Select multiple records using CTRL and SHIFT key");
    ui->btnPDF->setToolTip(multiSelect);
    ui->btnPrint->setToolTip(multiSelect);
    ui->btnConn->setToolTip(tr("Connect"));
    ui->btnSetting->setToolTip(tr("Setting"));
    ui->btnAbout->setToolTip(tr("About me"));

    QFile qss(QStringLiteral(":/res/qss/mainwindow.qss"));
    if (qss.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(qss.readAll()));

    restoreGeometryFromConfig();
}

MainWindow::~MainWindow()
{
    delete ui;
}

void MainWindow::restoreGeometryFromConfig()
{
    const ConfigHelper *config = ConfigHelper::instance();
    if (config->maxSize()) {
        // The caller's show() then shows the window maximised.
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (!config->mainwindowSize().isEmpty()) {
        move(config->mainwindowPos());
        resize(config->mainwindowSize());
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    ConfigHelper *config = ConfigHelper::instance();
    config->setMaxSize(isMaximized());
    config->setMainwindowPos(pos());
    config->setMainwindowSize(size());
    event->accept();
}
