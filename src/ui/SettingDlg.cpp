#include "ui/SettingDlg.h"
#include "ui_SettingDlg.h"

#include "app/ConfigHelper.h"
#include "app/LogHelper.h"
#include "device/DevFilter.h"
#include "records/CheckType.h"
#include "records/WorkFolderLock.h"
#include "store/DbOperator.h"
#include "store/MoveFileThread.h"
#include "ui/DialogSeam.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Language codes of the configuration; each language is named in itself.
struct Language
{
    int code;
    const char *name;
};
const Language kLanguages[] = {{0, "English"}, {2, "Deutsch"}, {1, "T\u00fcrk\u00e7e"}};

} // namespace

SettingDlg::SettingDlg(QWidget *parent) : QDialog(parent), ui(new Ui::SettingDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const ConfigHelper *config = ConfigHelper::instance();
    (config->distanceUnit() ? ui->radioMetric : ui->radioImperial)->setChecked(true);
    (config->tempUnit() ? ui->radioCelsuis : ui->radioFahrenheight)->setChecked(true);
    hideUnsupportedUnits();
    fillLanguages();

    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(ui->editDataDir, &QLineEdit::textChanged, ui->editDataDir, &QLineEdit::setToolTip);
    ui->editDataDir->setText(config->dataDir());
    ui->progressBar->hide();
}

SettingDlg::~SettingDlg()
{
    delete ui;
}

void SettingDlg::setDownloadRunning(const std::function<bool()> &downloadRunning)
{
    m_downloadRunning = downloadRunning;
}

void SettingDlg::hideUnsupportedUnits()
{
    bool thermometer = false;
    bool pedometer = false;
    const QVector<int> models = DbOperator::instance()->listModelCodes();
    for (int model : models) {
        thermometer = thermometer || DevFilter::isSupport(model, CheckType::Temperature);
        pedometer = pedometer || DevFilter::isSupport(model, CheckType::Pedo);
        if (thermometer && pedometer)
            break;
    }
    ui->gbxTemp->setVisible(thermometer);
    ui->gbxDistance->setVisible(pedometer);
}

void SettingDlg::fillLanguages()
{
    for (const Language &language : kLanguages)
        ui->comboBox->addItem(QString::fromUtf8(language.name), language.code);
    const int index = ui->comboBox->findData(ConfigHelper::instance()->language());
    ui->comboBox->setCurrentIndex(index < 0 ? 0 : index);
}

void SettingDlg::on_btnDataDir_clicked()
{
    const QString dir =
        DialogSeam::getExistingDirectory(this, tr("Browser"), ConfigHelper::instance()->dataDir());
    if (!dir.isEmpty())
        ui->editDataDir->setText(QDir::cleanPath(dir));
}

void SettingDlg::on_buttonBox_rejected()
{
    close();
}

void SettingDlg::on_buttonBox_accepted()
{
    const QString from = QDir::cleanPath(ConfigHelper::instance()->dataDir());
    const QString to = QDir::cleanPath(ui->editDataDir->text());
    const bool moving = !to.isEmpty() && to != from;
    if (moving && !startMove(from, to))
        return;
    const bool languageChanged =
        ui->comboBox->currentData().toInt() != ConfigHelper::instance()->language();
    storeChoices();
    emit configChange();
    close();
    // A new language is installed at start: offer to start again now (not while data move).
    if (languageChanged && !isMoving()) {
        const auto answer =
            DialogSeam::messageBox(parentWidget(), QMessageBox::Question, tr("Language"),
                                   tr("The new language is used from the next start. Restart now?"),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes && qApp) {
            // main() starts the program again once this one has ended.
            qApp->setProperty("vexaRestart", true);
            if (QWidget *window = parentWidget() ? parentWidget()->window() : nullptr)
                window->close();
            else
                QCoreApplication::quit();
        }
    }
}

void SettingDlg::storeChoices()
{
    ConfigHelper *config = ConfigHelper::instance();
    config->setTempUnit(ui->radioCelsuis->isChecked());
    config->setDistanceUnit(ui->radioMetric->isChecked());
    const int language = ui->comboBox->currentData().toInt();
    if (language != config->language())
        config->setLanguage(language);
}

bool SettingDlg::startMove(const QString &from, const QString &to)
{
    const DataDirMove::Result refusal =
        DataDirMove(from, to, QLatin1String(DbOperator::FileName)).check();
    switch (refusal.outcome) {
    case DataDirMove::Outcome::Ready:
        break;
    case DataDirMove::Outcome::SameFolder:
        return true;
    case DataDirMove::Outcome::Inside:
        showMessage(tr("Can not select subdirectory."));
        return false;
    case DataDirMove::Outcome::DestinationInUse:
        showMessage(tr("%1 is already there. Nothing was moved; choose an empty folder for the "
                       "data.")
                        .arg(QDir::toNativeSeparators(refusal.path)));
        return false;
    case DataDirMove::Outcome::SourceUnreadable:
    case DataDirMove::Outcome::Moved:
    case DataDirMove::Outcome::Failed:
        showMessage(tr("The data directory %1 cannot be read. Nothing was moved.")
                        .arg(QDir::toNativeSeparators(from)));
        return false;
    }
    // A download of this program, or of another one (vexa-cli) in the same data directory.
    if ((m_downloadRunning && m_downloadRunning()) || WorkFolderLock::anyHeld(from)) {
        showMessage(tr("A download is running. Move the data directory when it has finished."));
        return false;
    }

    m_moving = true;
    LogHelper::instance()->write(QStringLiteral("Moving data dir:") + from +
                                 QStringLiteral(" to ") + to);
    LogHelper::instance()->flush(); // the log moves with the rest
    // Nothing uses the store while its files move; it is opened again in moveFinish().
    DbOperator::instance()->closeDatabase();

    m_moveThread = new MoveFileThread(this);
    m_moveThread->setDestination(to);
    m_moveThread->setSource(from);
    m_moveThread->setDatabaseName(QLatin1String(DbOperator::FileName));
    connect(m_moveThread, &MoveFileThread::moveFinish, this, &SettingDlg::moveFinish,
            Qt::QueuedConnection);

    ui->progressBar->setRange(0, 1);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
    ui->buttonBox->hide();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &SettingDlg::onTimeOut);
    m_timer->start(100);
    m_moveThread->startMove();
    return true;
}

void SettingDlg::onTimeOut()
{
    if (!m_moveThread)
        return;
    m_entryCount = m_moveThread->total();
    ui->progressBar->setRange(0, qMax(1, m_entryCount));
    ui->progressBar->setValue(m_moveThread->done());
}

void SettingDlg::moveFinish()
{
    m_moveThread->wait();
    m_timer->stop();
    const DataDirMove::Result result = m_moveThread->result();
    const QString from = m_moveThread->source();
    const QString to = m_moveThread->destination();
    ConfigHelper *config = ConfigHelper::instance();
    if (result.ok()) {
        config->setDataDir(to);
        config->save(); // the next start finds the moved directory even after a crash
        LogHelper::instance()->reopen(to + QLatin1Char('/') + LogHelper::fileName());
        LogHelper::instance()->write(QStringLiteral("Data dir moved to:") + to);
    } else {
        LogHelper::instance()->write(QStringLiteral("Data dir move failed at ") + result.path +
                                     QStringLiteral(": ") + result.error);
    }
    // The GUI thread's own connection, in whichever directory is now configured.
    DbOperator::instance()->openDatabase();

    m_entryCount = qMax(1, m_moveThread->total());
    ui->progressBar->setRange(0, m_entryCount);
    ui->progressBar->setValue(m_entryCount);
    m_moving = false;
    if (!result.ok()) {
        QString text =
            tr("The data directory could not be moved to %1.\n%2: %3\nEvery file was put back; "
               "the data directory is still %4.")
                .arg(QDir::toNativeSeparators(to), QDir::toNativeSeparators(result.path),
                     result.error, QDir::toNativeSeparators(from));
        if (!result.leftBehind.isEmpty()) {
            text = tr("The data directory could not be moved to %1.\n%2: %3\nThe data directory "
                      "is still %4, but these files could not be put back and are still in the "
                      "new folder:\n%5")
                       .arg(QDir::toNativeSeparators(to), QDir::toNativeSeparators(result.path),
                            result.error, QDir::toNativeSeparators(from),
                            QDir::toNativeSeparators(result.leftBehind.join(QLatin1Char('\n'))));
        }
        showMessage(text);
    }
    close();
}

void SettingDlg::showMessage(const QString &text)
{
    DialogSeam::messageBox(this, QMessageBox::Information, tr("Message"), text, QMessageBox::Ok);
}

void SettingDlg::closeEvent(QCloseEvent *event)
{
    if (m_moving) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void SettingDlg::keyPressEvent(QKeyEvent *event)
{
    if (m_moving && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_End ||
                     event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
