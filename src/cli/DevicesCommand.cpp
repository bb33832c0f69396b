/*
 * Lists the attached monitors on stdout, one tab-separated line each, then one "no access" line
 * per path that the device manager could not open. Stdout is flushed before anything goes to
 * stderr. Stderr then gets a note when nothing at all was found, and an access hint per
 * inaccessible path. The exit status is Failure whenever any path was inaccessible, even if other
 * monitors were listed.
 */
#include "cli/DevicesCommand.h"

#include "cli/AttachedMonitors.h"
#include "device/DeviceManager.h"
#include "device/VexaDevice.h"
#include "records/DevFilter.h"

#include <QMap>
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
        // The model code is info().hwMajor, and the same number gives the name column through
        // DevFilter::modelName.
        const int model = device->info().hwMajor;
        out() << device->serialNumber() << '\t' << model << '\t' << DevFilter::modelName(model)
              << '\t' << device->version() << '\n';
    }
    const QMap<QByteArray, QString> inaccessible = monitors.manager()->inaccessibleMonitors();
    for (auto it = inaccessible.cbegin(); it != inaccessible.cend(); ++it)
        out() << QString::fromLocal8Bit(it.key()) << "\tno access\n";
    // Stdout is flushed first so that the listing comes out ahead of the stderr hints that follow.
    out().flush();
    // An empty listing alone looks like a failure to report anything.
    if (monitors.devices().isEmpty() && inaccessible.isEmpty())
        err() << "No monitor attached.\n";
    for (auto it = inaccessible.cbegin(); it != inaccessible.cend(); ++it)
        err() << "vexa-cli: " << DeviceManager::accessHint(QString::fromLocal8Bit(it.key()))
              << '\n';
    err().flush();
    // Monitors that were listed fine do not outweigh an inaccessible one: any entry in
    // inaccessible fails the command.
    return inaccessible.isEmpty() ? Success : Failure;
}
