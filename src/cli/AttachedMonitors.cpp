/*
 * Lists the monitors attached now with one discovery pass that blocks inside the constructor, so
 * devices() is filled by the time the object exists.
 */
#include "cli/AttachedMonitors.h"

#include "device/DeviceManager.h"
#include "device/VexaDevice.h"
#include "import/StoredCheckLookup.h"

#include <QEventLoop>

AttachedMonitors::AttachedMonitors()
    : m_manager(std::make_unique<DeviceManager>(nullptr, nullptr, 0))
{
    m_manager->setStoredCheck(StoredCheckLookup::inStore());
    // A local event loop holds the constructor until the manager emits refreshFinished; the
    // connection is made before the refresh is requested.
    QEventLoop loop;
    QObject::connect(m_manager.get(), &DeviceManager::refreshFinished, &loop, &QEventLoop::quit);
    m_manager->requestRefresh();
    loop.exec();
}

AttachedMonitors::~AttachedMonitors() = default;

QList<std::shared_ptr<VexaDevice>> AttachedMonitors::devices() const
{
    return m_manager->devices();
}
