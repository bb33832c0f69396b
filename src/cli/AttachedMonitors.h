#pragma once

#include <QList>

#include <memory>

class DeviceManager;
class VexaDevice;

// The monitors attached now, found by one discovery pass of a DeviceManager that has no
// timed refresh. The links are closed when the object goes.
class AttachedMonitors
{
public:
    AttachedMonitors();
    ~AttachedMonitors();

    DeviceManager *manager() const { return m_manager.get(); }
    QList<std::shared_ptr<VexaDevice>> devices() const;

private:
    std::unique_ptr<DeviceManager> m_manager;
};
