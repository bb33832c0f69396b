/*
 * Gives HidBackend its defaults: no open-error text, the path itself as lock key, and one
 * process-wide backend that is created lazily and can be replaced under a mutex.
 */
#include "device/HidBackend.h"

#include "device/HidapiBackend.h"

#include <QMutex>
#include <QMutexLocker>

namespace {
QMutex defaultMutex;
std::shared_ptr<HidBackend> defaultInstance;
} // namespace

HidBackend::~HidBackend() = default;

QString HidBackend::openError(const QByteArray &) const
{
    return QString();
}

QByteArray HidBackend::lockKey(const QByteArray &path) const
{
    return path;
}

std::shared_ptr<HidBackend> HidBackend::defaultBackend()
{
    QMutexLocker lock(&defaultMutex);
    // Created on first use only, so a setDefault() before then means no HidapiBackend is ever
    // built; every caller shares the same instance.
    if (!defaultInstance)
        defaultInstance = std::make_shared<HidapiBackend>();
    return defaultInstance;
}

void HidBackend::setDefault(std::shared_ptr<HidBackend> backend)
{
    QMutexLocker lock(&defaultMutex);
    defaultInstance = std::move(backend);
}
