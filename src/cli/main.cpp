#include "app/Resources.h"
#include "cli/CliDispatcher.h"

#include <QGuiApplication>
#include <QLoggingCategory>

// vexa-cli needs no display: reports are painted offscreen.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Debug traces of the store and the link would mix with the command's output.
    if (qEnvironmentVariableIsEmpty("VEXA_CLI_DEBUG"))
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    vexa::initCoreResources();
    return CliDispatcher::withAllCommands().run(QCoreApplication::arguments());
}
