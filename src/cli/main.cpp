#include "base/Resources.h"
#include "cli/CliDispatcher.h"
#include "reports/paint/ReportFont.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>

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
    // Reports are laid out for the declared font; say so when it is missing.
    const QString fontProblem = ReportFont::startupProblem();
    if (!fontProblem.isEmpty())
        std::fprintf(stderr, "warning: %s\n", qPrintable(fontProblem));
    return CliDispatcher::withAllCommands().run(QCoreApplication::arguments());
}
