/*
 * Represents one attached monitor. init() reads its device information through the XDumper2 link,
 * derives the serial number, display name and version, and moves the object into a worker thread
 * of its own. downloadAll() signals into that thread, where downloadAllFile_SLOT prepares a folder
 * per serial number, saves the device information, runs the model's DownloadStrategy and reports
 * through downloadEnd. m_state moves between NotReady, Ready and Downloading; the switch to
 * Downloading is made under a process-wide mutex.
 */
#include "device/VexaDevice.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "base/OwnerOnly.h"
#include "device/DownloadStrategy.h"
#include "device/DownloadedFile.h"
#include "device/HidBackend.h"
#include "device/HidClass.h"
#include "device/XDumper2.h"
#include "records/DevFilter.h"
#include "records/PlainName.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

VexaDevice::VexaDevice(QObject *parent, std::shared_ptr<HidBackend> backend)
    : QObject(parent),
      m_link(new XDumper2(
          std::make_shared<HidClass>(backend ? std::move(backend) : HidBackend::defaultBackend()),
          this))
{
    // With the default connection, a signal emitted from another thread runs this slot in the
    // thread the object lives in, which after init() is its worker.
    connect(this, &VexaDevice::signalDownloadAllFile, this, &VexaDevice::downloadAllFile_SLOT);
}

VexaDevice::~VexaDevice()
{
    // quit() takes effect only once the event loop regains control, so a running download ends
    // before wait() returns and the thread is deleted.
    endWorker();
    delete m_thread;
    m_strategy.reset();
}

void VexaDevice::endWorker()
{
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->wait();
}

void VexaDevice::setDevicePath(const QByteArray &path)
{
    m_link->setDevicePath(path);
}

QByteArray VexaDevice::devicePath() const
{
    return m_link->devicePath();
}

void VexaDevice::setLog(LogHelper *log)
{
    m_log = log;
    m_link->setLog(log);
}

QMutex &VexaDevice::deviceMutex()
{
    static QMutex mutex;
    return mutex;
}

QString VexaDevice::downloadFolder(const QString &dataDir, const QString &serialNumber)
{
    // For example, data dir "/d" and serial "AB12" give "/d/temp_AB12/", ending with the slash the
    // strategies append names to.
    return QStringLiteral("%1/temp_%2/").arg(dataDir, serialNumber);
}

void VexaDevice::log(const QString &message)
{
    (m_log ? m_log : LogHelper::instance())->write(message);
}

int VexaDevice::init()
{
    // If the device information cannot be read, the monitor stays NotReady and gets no worker
    // thread.
    char info[DeviceFileBlock::Size] = {};
    if (!m_link->getDeviceInfo(info)) {
        m_state = NotReady;
        return 0;
    }
    m_info.fromBytes(QByteArray(info, DeviceFileBlock::Size));
    // A monitor without a serial number gets DevFilter's default for its hardware major, which
    // then names its folder and display name.
    if (m_info.serialNumber().isEmpty())
        m_info.setSerialNumber(DevFilter::defaultSerialNumber(m_info.hwMajor).toLatin1());
    m_serialNumber = m_info.serialNumber();
    m_displayName = DevFilter::namePrefix(m_info.hwMajor) + m_serialNumber;
    m_version = DeviceFileBlock::versionText(m_info.appVer);
    // Left at the device lock for programs that are refused this monitor.
    m_link->hid()->noteSerialNumber(m_serialNumber);

    // NotReady while the object moves to its worker thread; Ready only once that thread has
    // started.
    m_state = NotReady;
    m_thread = new QThread;
    moveToThread(m_thread);
    m_thread->start();
    m_state = Ready;
    return 1;
}

bool VexaDevice::heldElsewhere() const
{
    return m_link->hid()->heldElsewhere();
}

int VexaDevice::ping()
{
    const int answered = m_link->ping() ? 1 : 0;
    // A missed ping makes the monitor NotReady, and a download then does not start until a ping
    // succeeds again.
    m_state = answered ? Ready : NotReady;
    return answered;
}

int VexaDevice::closeLink()
{
    // A link reported closed makes the monitor NotReady and returns 0; otherwise the state is
    // returned unchanged.
    if (m_link->closeLink() == 1) {
        m_state = NotReady;
        return 0;
    }
    return m_state;
}

void VexaDevice::downloadAll()
{
    // A request during a running download is ignored.
    if (m_state == Downloading)
        return;
    // Cleared here, not in the worker: a cancel that comes before the worker starts counts.
    m_link->hid()->clearCancel();
    emit signalDownloadAllFile();
}

void VexaDevice::cancelDownload()
{
    m_link->hid()->cancel();
}

bool VexaDevice::prepareFolder(const QString &folder)
{
    // A folder left by an interrupted run would mix its files into this download.
    QDir dir(folder);
    // A folder that cannot be removed fails the preparation instead of being reused.
    if (dir.exists() && !dir.removeRecursively())
        return false;
    return OwnerOnly::makeDir(folder);
}

void VexaDevice::downloadAllFile_SLOT()
{
    log(m_serialNumber + QStringLiteral(" start download."));
    const QString folder = downloadFolder(ConfigHelper::instance()->dataDir(), m_serialNumber);
    bool result = false;
    DownloadFailure failure = NoFailure;
    // The lambda returns at the first failure with failure set, so the logging, state reset and
    // downloadEnd below run on every path.
    [&] {
        // The serial number names a folder: discovery admits only plain ones, and nothing
        // else may reach the file system.
        if (!PlainName::isPlain(m_serialNumber) || !prepareFolder(folder)) {
            log(folder + QStringLiteral(" created failed."));
            failure = FolderNotCreated;
            return;
        }
        {
            // A link closed meanwhile (the program is quitting) is not used again.
            QMutexLocker lock(&deviceMutex());
            if (m_link->hid()->isCancelled()) {
                failure = Cancelled;
                return;
            }
            // Only a Ready monitor with an open handle starts; this check and the switch to
            // Downloading happen under one lock.
            if (m_state != Ready || !m_link->hid()->isOpen()) {
                failure = LinkFailed;
                return;
            }
            m_state = Downloading;
        }
        // The device information goes into the same folder, first, under deviceInfoFileName().
        if (!DownloadedFile::writeWhole(folder + deviceInfoFileName(), m_info.toBytes())) {
            log(QStringLiteral("Can't save device information."));
            failure = FileNotWritten;
            return;
        }

        m_strategy = DownloadStrategy::create(m_info.hwMajor, m_storedCheck);
        m_strategy->setType(m_info.hwMajor);
        m_strategy->setSn(m_serialNumber);
        m_strategy->setLog(m_log);
        m_strategy->setDumper(m_link);
        connect(m_strategy.get(), &DownloadStrategy::fileDownloadProgress, this,
                &VexaDevice::fileDownloadProgress, Qt::DirectConnection);
        connect(m_strategy.get(), &DownloadStrategy::singleFileDownloadProgress, this,
                &VexaDevice::singleFileDownloadProgress);
        // Cleared before the run, so localFileFailed() below reflects only this download.
        m_link->clearFailure();
        result = m_strategy->download(folder);
        if (result)
            return;
        // A cancel outranks every other cause; otherwise a local write failure is told apart from
        // a link failure.
        if (m_link->hid()->isCancelled())
            failure = Cancelled;
        else
            failure = m_link->localFileFailed() ? FileNotWritten : LinkFailed;
    }();
    if (failure == Cancelled)
        log(m_serialNumber + QStringLiteral(" download cancelled."));
    m_failure = failure;
    log(QStringLiteral("Download result:") + QString::number(result ? 1 : 0));
    // Back to Ready on every outcome, before downloadEnd is emitted.
    m_state = Ready;
    emit downloadEnd(result, folder);
}
