#include "ui/SettingDlg.h"
#include "ui_SettingDlg.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "base/TrashSetting.h"
#include "import/WorkFolderLock.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "store/DbOperator.h"
#include "store/MoveFileThread.h"
#include "store/StoreLocation.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/ScreenFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {

// Language codes of the configuration; each language is named in itself.
struct Language
{
    int code;
    const char *name;
};
const Language kLanguages[] = {{0, "English"}, {2, "Deutsch"}, {1, "T\u00fcrk\u00e7e"}};

// The progress bar shows permille of the bytes to move.
const int kProgressSteps = 1000;

} // namespace

SettingDlg::SettingDlg(QWidget *parent) : QDialog(parent), ui(new Ui::SettingDlg)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const ConfigHelper *config = ConfigHelper::instance();
    (config->distanceUnit() ? ui->radioMetric : ui->radioImperial)->setChecked(true);
    (config->tempUnit() ? ui->radioCelsuis : ui->radioFahrenheight)->setChecked(true);
    ui->spinTrashDays->setValue(TrashSetting::days());
    hideUnsupportedUnits();
    fillLanguages();

    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(ui->editDataDir, &QLineEdit::textChanged, ui->editDataDir, &QLineEdit::setToolTip);
    ui->editDataDir->setText(config->dataDir());
    // A folder given with --data-dir is for this run: a move moves it and leaves "dataDir".
    ui->labelDataDirNote->setVisible(config->hasDataDirOverride());
    ui->progressBar->hide();

    const QString server = config->storeServer().trimmed();
    (server.isEmpty() ? ui->radioStoreLocal : ui->radioStoreServer)->setChecked(true);
    ui->editServer->setText(server);
    connect(ui->radioStoreServer, &QRadioButton::toggled, this, &SettingDlg::updateServerControls);
    updateServerControls();
    // Tall enough for every row in the style sheet's fonts and paddings and in every language
    // (the form's 520 x 480 cut the server field), no larger than the screen.
    ensurePolished();
    // The wrapped note below the server field spans the grid, whose height for a width comes
    // out short: the field was squeezed below its text. Its own height is its minimum.
    for (QWidget *field :
         {static_cast<QWidget *>(ui->editServer), static_cast<QWidget *>(ui->editDataDir),
          static_cast<QWidget *>(ui->comboBox)})
        field->setMinimumHeight(field->sizeHint().height());
    adjustSize();
    ScreenFit::apply(this, size().expandedTo(QSize(520, 0)));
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

void SettingDlg::updateServerControls()
{
    const bool server = ui->radioStoreServer->isChecked();
    ui->labelServer->setEnabled(server);
    ui->editServer->setEnabled(server);
}

QString SettingDlg::chosenServer() const
{
    return ui->radioStoreServer->isChecked() ? ui->editServer->text().trimmed() : QString();
}

bool SettingDlg::checkStore(const QString &server)
{
    if ((m_downloadRunning && m_downloadRunning()) ||
        WorkFolderLock::anyHeld(ConfigHelper::instance()->dataDir())) {
        showMessage(tr("A download is running. Change where the records are kept when it has "
                       "finished."));
        return false;
    }
    if (!ui->radioStoreServer->isChecked())
        return true;
    const QString problem = StoreLocation::problem(server);
    if (!problem.isEmpty()) {
        showMessage(tr("The records cannot be kept on this database server: %1.\nNothing was "
                       "changed.")
                        .arg(problem));
        return false;
    }
    // A server that does not answer takes up to its connect timeout: the check runs on a
    // thread of its own while the dialog waits, painted and not taking input.
    StoreStatus status;
    QThread *thread = QThread::create([&status, server] { status = StoreLocation::check(server); });
    QEventLoop loop;
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    setEnabled(false);
    m_checking = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    thread->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    delete thread;
    QApplication::restoreOverrideCursor();
    m_checking = false;
    setEnabled(true);
    if (!status.isOk()) {
        LogHelper::instance()->write(QStringLiteral("Database server refused: ") + status.text());
        showMessage(tr("The records cannot be kept on this database server: %1.\nNothing was "
                       "changed.")
                        .arg(status.text()));
        return false;
    }
    return true;
}

bool SettingDlg::switchStore(const QString &server)
{
    ConfigHelper *config = ConfigHelper::instance();
    const QString before = StoreLocation::server();
    DbOperator *store = DbOperator::instance();
    StoreLocation::setServer(server);
    // During a move the store is closed; the move opens it again, on the new choice.
    if (!isMoving()) {
        store->closeDatabase();
        store->resetStatus();
        if (!store->openDatabase()) {
            const QString why = store->status().text();
            StoreLocation::setServer(before);
            store->closeDatabase();
            store->openDatabase();
            showMessage(tr("The records cannot be kept on this database server: %1.\nNothing "
                           "was changed.")
                            .arg(why));
            return false;
        }
    }
    config->setStoreServer(server);
    LogHelper::instance()->write(server.isEmpty()
                                     ? QStringLiteral("Records on this computer.")
                                     : QStringLiteral("Records on the database server:") + server);
    return true;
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
    const QString server = chosenServer();
    // Against the setting: a run on another server given at start (--store) keeps it unless
    // the setting is changed.
    // A server chosen with no address is refused (checkStore), not taken for this computer.
    const bool newStore = server != ConfigHelper::instance()->storeServer().trimmed() ||
                          (ui->radioStoreServer->isChecked() && server.isEmpty());
    if (newStore && !checkStore(server))
        return;
    if (moving && !startMove(from, to))
        return;
    if (newStore && !switchStore(server))
        return;
    const bool languageChanged =
        ui->comboBox->currentData().toInt() != ConfigHelper::instance()->language();
    storeChoices();
    QString error;
    if (!ConfigHelper::instance()->save(&error) ||
        !TrashSetting::setDays(ui->spinTrashDays->value(), &error))
        showMessage(tr("The settings could not be saved: %1\nThey apply until the program ends.")
                        .arg(error));
    if (newStore)
        emit storeChanged();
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
    std::unique_ptr<DataDirMove> move = DataDirMove::ofDataDirInUse(to);
    const DataDirMove::Result refusal = move->check();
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
    case DataDirMove::Outcome::Busy:
        showMessage(tr("The data directory %1 is being moved by another program, or a move "
                       "that was interrupted waits to be completed at the next start. Nothing "
                       "was moved.")
                        .arg(QDir::toNativeSeparators(from)));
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

    m_moveThread = new MoveFileThread(std::move(move), this);
    connect(m_moveThread, &MoveFileThread::moveFinish, this, &SettingDlg::moveFinish,
            Qt::QueuedConnection);

    // Nothing else can be changed while the files move.
    for (QWidget *control : std::initializer_list<QWidget *>{
             ui->groupBox_3, ui->gbxDistance, ui->gbxTemp, ui->btnDataDir, ui->editDataDir})
        control->setEnabled(false);
    ui->progressBar->setRange(0, kProgressSteps);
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
    // Bytes, so that a large database or wave file shows as the share of the work it is.
    const qint64 total = m_moveThread->bytesTotal();
    const qint64 done = m_moveThread->bytesDone();
    ui->progressBar->setValue(total > 0 ? int(done * kProgressSteps / total) : 0);
}

void SettingDlg::moveFinish()
{
    m_moveThread->wait();
    m_timer->stop();
    const DataDirMove::Result result = m_moveThread->result();
    const QString from = m_moveThread->source();
    const QString to = m_moveThread->destination();
    ConfigHelper *config = ConfigHelper::instance();
    if (result.ok() || result.committed) {
        // The move switched "dataDir" itself (or, with --data-dir, left it alone).
        config->dataDirMoved(from, to);
        LogHelper::instance()->reopen(to + QLatin1Char('/') + LogHelper::fileName());
        LogHelper::instance()->write(QStringLiteral("Data dir moved to:") + to);
    }
    if (!result.ok()) {
        LogHelper::instance()->write(QStringLiteral("Data dir move failed at ") + result.path +
                                     QStringLiteral(": ") + result.error);
    }
    // The GUI thread's own connection, in whichever directory is now in use.
    DbOperator::instance()->openDatabase();

    ui->progressBar->setValue(kProgressSteps);
    m_moving = false;
    if (result.committed && !result.ok()) {
        showMessage(tr("The data directory was moved to %1, but the setting that points "
                       "there could not be saved (%2: %3). It is saved at the next start.")
                        .arg(QDir::toNativeSeparators(to), QDir::toNativeSeparators(result.path),
                             result.error));
    } else if (!result.ok()) {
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
    if (m_moving || m_checking) {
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
