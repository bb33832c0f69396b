#include "cli/DevicesCommand.h"

#include "cli/AttachedMonitors.h"
#include "device/DevFilter.h"
#include "device/VexaDevice.h"

#include <QTextStream>

QString DevicesCommand::summary() const
{
    return QStringLiteral("attached monitors: serial, model code, model name, version");
}

int DevicesCommand::run(const QStringList &args)
{
    if (!args.isEmpty())
        return usageError(QStringLiteral("devices takes no arguments"));
    AttachedMonitors monitors;
    for (const auto &device : monitors.devices()) {
        const int model = device->info().hwMajor;
        out() << device->serialNumber() << '\t' << model << '\t' << DevFilter::modelName(model)
              << '\t' << device->version() << '\n';
    }
    out().flush();
    return Success;
}
