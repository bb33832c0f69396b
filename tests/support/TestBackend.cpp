// Linked into every test program that uses the device layer: when the application object is
// created, the process-wide HID backend becomes an empty simulated one, so a monitor plugged
// into the machine is never opened and never opens a dialog in the middle of a test. Tests
// attach simulated monitors to a backend of their own.

#include "sim/SimulatedBackend.h"

#include <QCoreApplication>

namespace {
void useSimulatedBackend()
{
    HidBackend::setDefault(std::make_shared<SimulatedBackend>());
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(useSimulatedBackend)
