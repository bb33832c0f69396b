/*
 * Keeps the list of attached monitors on a discovery thread. The timer, or a call to
 * requestRefresh, queues onRefreshDevice, which pings each listed monitor that is not downloading
 * and drops those that fail twice. It then enumerates the backend for new paths to open. Paths
 * that cannot be opened, are held by another program, or were refused for a non-plain serial
 * number are remembered, so each is logged once. m_listMutex guards the list and these maps for
 * readers on other threads, and VexaDevice::deviceMutex keeps pings and closes apart from a
 * download starting.
 */
#include "device/DeviceManager.h"

#include "base/LogHelper.h"
#include "device/DeviceLock.h"
#include "device/HidBackend.h"
#include "device/VexaDevice.h"
#include "records/PlainName.h"

#include <QDir>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

DeviceManager::DeviceManager(QObject *parent, std::shared_ptr<HidBackend> backend,
                             int refreshPeriodMs)
    : QObject(parent), m_backend(backend ? std::move(backend) : HidBackend::defaultBackend())
{
    // The timer has no parent and stays on the constructing thread; its lambda only calls
    // requestRefresh, which queues the real work onto the discovery thread this object is moved
    // to.
    m_timer = new QTimer;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("discovery"));
    moveToThread(m_thread);
    m_thread->start();
    connect(m_timer, &QTimer::timeout, m_timer, [this] { requestRefresh(); });
    // A period of 0 or less leaves the timer stopped, so refreshes then happen only on request.
    if (refreshPeriodMs > 0)
        m_timer->start(refreshPeriodMs);
}

DeviceManager::~DeviceManager()
{
    // The timer stops and the discovery thread is joined first, so no refresh changes the list
    // while it is torn down.
    m_timer->stop();
    m_thread->quit();
    m_thread->wait();
    delete m_timer;
    delete m_thread;
    QList<std::shared_ptr<VexaDevice>> devices;
    {
        QMutexLocker lock(&m_listMutex);
        devices.swap(m_devices);
    }
    for (const std::shared_ptr<VexaDevice> &device : devices) {
        // A downloading monitor's transport belongs to its worker thread until the download
        // ends; the worker's destructor waits for that. The test and the close hold the device
        // mutex, under which a worker switches to downloading: the two never overlap.
        QMutexLocker lock(&VexaDevice::deviceMutex());
        if (device->state() != VexaDevice::Downloading)
            device->closeLink();
    }
    // The workers' threads end here, before the backend they use can go, also for workers
    // that others (the dialog's rows) still hold.
    for (const std::shared_ptr<VexaDevice> &device : devices)
        device->endWorker();
    devices.clear();
}

QList<std::shared_ptr<VexaDevice>> DeviceManager::devices() const
{
    QMutexLocker lock(&m_listMutex);
    return m_devices;
}

QMap<QByteArray, QString> DeviceManager::inaccessibleMonitors() const
{
    QMutexLocker lock(&m_listMutex);
    return m_inaccessible;
}

QString DeviceManager::accessHint(const QString &path)
{
    return tr("A monitor is connected, but this user may not open it (%1). Install the "
              "program's udev rule, then unplug and plug in the monitor.")
        .arg(path);
}

void DeviceManager::download(int index)
{
    const QList<std::shared_ptr<VexaDevice>> list = devices();
    if (index >= 0 && index < list.size())
        list.at(index)->downloadAll();
}

bool DeviceManager::download(const std::shared_ptr<VexaDevice> &device)
{
    // The list lock is held through downloadAll, so a device that a refresh has removed is not
    // started.
    QMutexLocker lock(&m_listMutex);
    if (!device || !m_devices.contains(device))
        return false;
    device->downloadAll();
    return true;
}

void DeviceManager::requestRefresh()
{
    // The exchange collapses repeated requests: while a refresh is queued but not yet started,
    // further calls return here. onRefreshDevice clears the flag first, so a request arriving
    // during a refresh queues one more.
    if (m_refreshQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(this, &DeviceManager::onRefreshDevice, Qt::QueuedConnection);
}

void DeviceManager::log(const QString &message)
{
    (m_log ? m_log : LogHelper::instance())->write(message);
}

bool DeviceManager::pingTwice(VexaDevice &device)
{
    if (device.ping())
        return true;
    const QString message = QStringLiteral("SN:%1,type:%2 ping failed.")
                                .arg(device.serialNumber())
                                .arg(device.info().hwMajor);
    log(message + QStringLiteral("--first time"));
    // One failed ping is tolerated. After SecondPingDelayMs a second ping decides, and only then
    // is the link closed and the device dropped from the list.
    QThread::msleep(SecondPingDelayMs);
    if (device.ping())
        return true;
    log(message + QStringLiteral(" Device offline."));
    device.closeLink();
    return false;
}

void DeviceManager::onRefreshDevice()
{
    m_refreshQueued = false;
    bool changed = false;

    const QList<std::shared_ptr<VexaDevice>> current = devices();
    for (const std::shared_ptr<VexaDevice> &device : current) {
        bool stays = true;
        {
            QMutexLocker lock(&VexaDevice::deviceMutex());
            // A downloading monitor is not pinged and stays in the list; the device mutex keeps
            // this check and the ping from overlapping the switch to downloading.
            if (device->state() != VexaDevice::Downloading)
                stays = pingTwice(*device);
        }
        if (!stays) {
            QMutexLocker lock(&m_listMutex);
            m_devices.removeOne(device);
            changed = true;
        }
    }

    // changed is passed by reference, so new devices and changes in the inaccessible paths also
    // trigger hasNewConnect.
    openNewDevices(changed);
    if (changed)
        emit hasNewConnect();
    emit refreshFinished();
}

void DeviceManager::openNewDevices(bool &changed)
{
    const QList<QByteArray> attached = m_backend->enumerate();
    QSet<QByteArray> held;
    for (const std::shared_ptr<VexaDevice> &device : devices())
        held.insert(device->devicePath());
    // A refused monitor is looked at again only after it was unplugged; one that could not
    // be opened is told about again after it was plugged in again.
    m_refusedPaths.intersect(QSet<QByteArray>(attached.begin(), attached.end()));
    {
        QMutexLocker lock(&m_listMutex);
        for (auto it = m_inaccessible.begin(); it != m_inaccessible.end();) {
            if (attached.contains(it.key())) {
                ++it;
            } else {
                it = m_inaccessible.erase(it);
                changed = true;
            }
        }
        for (auto it = m_heldElsewhere.begin(); it != m_heldElsewhere.end();)
            it = attached.contains(it.key()) ? std::next(it) : m_heldElsewhere.erase(it);
    }

    // Each attempt takes a slot even if the monitor does not answer or is refused: with one slot
    // left and two new paths, only the first is tried in this refresh.
    int room = MaxDevices - devices().size();
    for (const QByteArray &path : attached) {
        if (room <= 0)
            break;
        if (held.contains(path) || m_refusedPaths.contains(path))
            continue;
        --room;
        auto device = std::make_shared<VexaDevice>(nullptr, m_backend);
        device->setDevicePath(path);
        device->setLog(m_log);
        device->setStoredCheck(m_storedCheck);
        const bool answered = device->init();
        // Access and held-elsewhere notes are updated before the answer check, so a path that
        // fails to open is still recorded.
        if (noteAccess(path))
            changed = true;
        noteHeldElsewhere(path, device->heldElsewhere());
        if (!answered)
            continue;
        if (!PlainName::isPlain(device->serialNumber())) {
            // Shown percent-encoded: the text comes from the monitor.
            const QString shown =
                QString::fromLatin1(device->serialNumber().toLatin1().toPercentEncoding());
            log(QStringLiteral("device refused: serial number \"%1\" is not a plain name, Type %2")
                    .arg(shown, QString::number(device->info().hwMajor)));
            device->closeLink();
            m_refusedPaths.insert(path);
            continue;
        }
        connect(device.get(), &VexaDevice::downloadEnd, this, &DeviceManager::onDeviceDownloadEnd);
        {
            QMutexLocker lock(&m_listMutex);
            m_devices.append(device);
        }
        changed = true;
        log(QStringLiteral("new device connected: SN %1, Type %2")
                .arg(device->serialNumber())
                .arg(device->info().hwMajor));
    }
}

bool DeviceManager::noteAccess(const QByteArray &path)
{
    const QString error = m_backend->openError(path);
    {
        QMutexLocker lock(&m_listMutex);
        // The result says whether the inaccessible map changed: true when a path became openable
        // and was removed, or failed for the first time. An error already noted returns false and
        // is not logged again.
        if (error.isEmpty())
            return m_inaccessible.remove(path) > 0;
        if (m_inaccessible.contains(path))
            return false;
        m_inaccessible.insert(path, error);
    }
    log(QStringLiteral("cannot open device %1: %2").arg(QString::fromLocal8Bit(path), error));
    return true;
}

QMap<QByteArray, QString> DeviceManager::heldElsewhere() const
{
    QMutexLocker lock(&m_listMutex);
    return m_heldElsewhere;
}

void DeviceManager::noteHeldElsewhere(const QByteArray &path, bool held)
{
    QString serialNumber;
    {
        QMutexLocker lock(&m_listMutex);
        if (!held) {
            m_heldElsewhere.remove(path);
            return;
        }
        if (m_heldElsewhere.contains(path))
            return;
        // The note is read once, when a path is first seen held; it is the serial number the
        // holder wrote, or empty.
        serialNumber = DeviceLock::note(m_backend->lockKey(path));
        m_heldElsewhere.insert(path, serialNumber);
    }
    // Left alone, and tried again at every refresh until the other program lets it go.
    log(QStringLiteral("device %1 (SN %2) is used by another program")
            .arg(QString::fromLocal8Bit(path), serialNumber));
}

void DeviceManager::onDeviceDownloadEnd(bool isComplete, QString path)
{
    // The folder of an incomplete download is removed and the path cleared, so listeners get an
    // empty path for a failed download.
    if (!isComplete) {
        if (!path.isEmpty())
            QDir(path).removeRecursively();
        path.clear();
    }
    emit deviceDownloadEnd(path);
}
