/*
 * Implements HidBackend on hidapi. Open hid_device pointers are kept in a table under
 * m_handlesMutex, keyed by integer handles, so callers never see a pointer and a closed handle
 * simply misses the lookup. Enumerate, open, close and the destructor also hold one process-wide
 * mutex around their hidapi calls, while read and write hold no lock during the transfer. Each
 * failed open records a reason per path for openError().
 */
#include "device/HidapiBackend.h"

#include <hidapi.h>

#include <QMutexLocker>

#include <cerrno>
#include <cstring>

namespace {
// hidapi's enumerate/open/close are not safe to run in parallel.
QMutex &hidapiMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

HidapiBackend::~HidapiBackend()
{
    QMutexLocker lock(&hidapiMutex());
    // Every handle still open when the backend goes away is closed here.
    for (hid_device *dev : qAsConst(m_devices))
        hid_close(dev);
    m_devices.clear();
}

QList<QByteArray> HidapiBackend::enumerate()
{
    QMutexLocker lock(&hidapiMutex());
    QList<QByteArray> paths;
    // Filtered by the monitor's vendor and product ids; entries without a path are skipped.
    hid_device_info *list = hid_enumerate(VendorId, ProductId);
    for (hid_device_info *info = list; info; info = info->next) {
        if (info->path)
            paths.append(QByteArray(info->path));
    }
    hid_free_enumeration(list);
    return paths;
}

HidBackend::Handle HidapiBackend::open(const QByteArray &path)
{
    QMutexLocker lock(&hidapiMutex());
    // errno is cleared before the call and saved right after it, before anything else can change
    // it.
    errno = 0;
    hid_device *dev = hid_open_path(path.constData());
    const int openErrno = errno;
    QMutexLocker handles(&m_handlesMutex);
    if (!dev) {
        // hidraw's open(2) leaves errno behind (EACCES for a node this user may not open).
        const wchar_t *hidText = hid_error(nullptr);
        // strerror's text comes first, then hidapi's global error text; if both are empty the
        // fallback "cannot open" is stored, so a failed path never has an empty error.
        QString text = openErrno != 0 ? QString::fromLocal8Bit(std::strerror(openErrno))
                                      : QString::fromWCharArray(hidText ? hidText : L"");
        m_openErrors.insert(path, text.isEmpty() ? QStringLiteral("cannot open") : text);
        return 0;
    }
    // A successful open forgets the path's earlier failure.
    m_openErrors.remove(path);
    // Handles count up from 1, so 0 stays free to mean none and a closed handle's number is not
    // given to a later open.
    const Handle handle = m_nextHandle++;
    m_devices.insert(handle, dev);
    return handle;
}

QString HidapiBackend::openError(const QByteArray &path) const
{
    QMutexLocker lock(&m_handlesMutex);
    return m_openErrors.value(path);
}

hid_device *HidapiBackend::device(Handle handle)
{
    QMutexLocker lock(&m_handlesMutex);
    return m_devices.value(handle, nullptr);
}

int HidapiBackend::write(Handle handle, const unsigned char *report, int length)
{
    hid_device *dev = device(handle);
    if (!dev || length < 0)
        return -1;
    return hid_write(dev, report, size_t(length));
}

int HidapiBackend::read(Handle handle, unsigned char *report, int length, int timeoutMs)
{
    hid_device *dev = device(handle);
    if (!dev || length < 0)
        return -1;
    return hid_read_timeout(dev, report, size_t(length), timeoutMs);
}

void HidapiBackend::close(Handle handle)
{
    QMutexLocker lock(&hidapiMutex());
    hid_device *dev = nullptr;
    {
        QMutexLocker handles(&m_handlesMutex);
        // The pointer leaves the table before hid_close, so a later read or write lookup of this
        // handle finds nothing instead of a closed device.
        dev = m_devices.take(handle);
    }
    if (dev)
        hid_close(dev);
}
