/*
 * Builds the vexa-cli dispatcher and runs one invocation. run() first takes --help, --version,
 * --data-dir, --store and --simulate out of the arguments wherever they stand, and finds the
 * command named by the first argument left. It then prepares the run in a fixed order: no writes
 * to the configuration, the database server, the data directory override, recovery of an
 * interrupted data-directory move, log-only Qt warnings, folder modes and simulated monitors. Only
 * after all of that does it pass the remaining arguments to the command. Each setup step that
 * fails returns its exit status, and the command does not run.
 */
#include "cli/CliDispatcher.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "base/OwnerOnly.h"
#include "cli/BackupCommand.h"
#include "cli/DataDirCommand.h"
#include "cli/DeleteCommand.h"
#include "cli/DevicesCommand.h"
#include "cli/DownloadCommand.h"
#include "cli/ExportCommand.h"
#include "cli/HolterReportCommand.h"
#include "cli/ImportCommand.h"
#include "cli/PeopleCommand.h"
#include "cli/RecordsCommand.h"
#include "cli/ReportCommand.h"
#include "cli/RestoreCommand.h"
#include "cli/SleepReportCommand.h"
#include "cli/StoreCommand.h"
#include "cli/TrashCommand.h"
#include "cli/SummaryCommand.h"
#include "cli/TrendsCommand.h"
#include "records/CheckHelper.h"
#include "records/CheckType.h"
#include "sim/SimulatedBackend.h"
#include "store/DataDirModes.h"
#include "store/DataDirMove.h"
#include "store/StoreLocation.h"

#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace {

// Opens the log only when there is something to write.
void warningToLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The per-thread flag stops recursion: a Qt warning raised while the log itself is being
    // written is not logged again. Debug and info messages are dropped.
    static thread_local bool writing = false;
    if (!writing && type != QtDebugMsg && type != QtInfoMsg) {
        writing = true;
        LogHelper::instance()->write(QStringLiteral("Warning: ") + message);
        writing = false;
    }
    // A fatal message, after being logged, is printed to stderr in Qt's format and the process
    // aborts.
    if (type == QtFatalMsg) {
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')),
                   stderr);
        std::abort();
    }
}

} // namespace

CliDispatcher CliDispatcher::withAllCommands()
{
    // The order of the add calls is the order usage() lists the commands, and the order find()
    // searches.
    CliDispatcher dispatcher;
    dispatcher.add(std::make_unique<DevicesCommand>());
    dispatcher.add(std::make_unique<DownloadCommand>());
    dispatcher.add(std::make_unique<ImportCommand>());
    dispatcher.add(std::make_unique<RecordsCommand>());
    dispatcher.add(std::make_unique<ReportCommand>());
    dispatcher.add(std::make_unique<SleepReportCommand>());
    dispatcher.add(std::make_unique<HolterReportCommand>());
    dispatcher.add(std::make_unique<ExportCommand>());
    dispatcher.add(std::make_unique<TrendsCommand>());
    dispatcher.add(std::make_unique<DataDirCommand>());
    dispatcher.add(std::make_unique<StoreCommand>());
    dispatcher.add(std::make_unique<DeleteCommand>());
    dispatcher.add(std::make_unique<TrashCommand>());
    dispatcher.add(std::make_unique<BackupCommand>());
    dispatcher.add(std::make_unique<RestoreCommand>());
    dispatcher.add(std::make_unique<PeopleCommand>());
    dispatcher.add(std::make_unique<SummaryCommand>());
    return dispatcher;
}

void CliDispatcher::add(std::unique_ptr<CliCommand> command)
{
    m_commands.push_back(std::move(command));
}

CliCommand *CliDispatcher::find(const QString &name) const
{
    // A linear search on the exact name; with duplicate names the first one added wins; nullptr
    // when none matches.
    for (const auto &command : m_commands) {
        if (command->name() == name)
            return command.get();
    }
    return nullptr;
}

QString CliDispatcher::usage() const
{
    QString text =
        QStringLiteral("usage: vexa-cli [--data-dir DIR] [--store URI] [--simulate DIR]... "
                       "COMMAND [ARGS]\n"
                       "       vexa-cli --help | --version\n\ncommands:\n");
    for (const auto &command : m_commands)
        text += QStringLiteral("  %1\n      %2\n").arg(command->synopsis(), command->summary());
    text += QStringLiteral("\ncheck types (--type CODE):\n");
    for (const int code : CheckType::all())
        text += QStringLiteral("  %1  %2\n").arg(code, 3).arg(CheckHelper::checkTypeName(code));
    text += QStringLiteral("\n--data-dir, --store and --simulate may also follow the command.\n");
    text += QStringLiteral("\nexit status: 0 success, 1 failure, 2 usage error, 3 imported "
                           "with records left out (download, import)\n");
    return text;
}

QString CliDispatcher::usageLine(const QString &message)
{
    return QStringLiteral("vexa-cli: %1 (usage: vexa-cli [OPTIONS] COMMAND [ARGS]; "
                          "vexa-cli --help for more)\n")
        .arg(message);
}

int CliDispatcher::run(const QStringList &arguments)
{
    QTextStream err(stderr);
    QString dataDir;
    QStringList simulateDirs;
    QString server;
    // The options of the run come before the command or anywhere after it.
    QStringList rest;
    // The scan starts at 1 to skip the program name. --help or --version anywhere, even after the
    // command, ends the run at once with Success, before any other option is checked.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            QTextStream(stdout) << usage();
            return CliCommand::Success;
        }
        if (arg == QLatin1String("--version")) {
            QTextStream(stdout) << "vexa-cli " VEXA_VERSION "\n";
            return CliCommand::Success;
        }
        // Every other argument, the command name and its own options included, goes to rest in its
        // original order.
        if (arg != QLatin1String("--data-dir") && arg != QLatin1String("--simulate") &&
            arg != QLatin1String("--store")) {
            rest.append(arg);
            continue;
        }
        // Only the separate-word form is recognized here, and the value is whatever the next
        // argument is.
        if (i + 1 >= arguments.size()) {
            err << usageLine(arg + QStringLiteral(" needs a value"));
            return CliCommand::UsageError;
        }
        // A repeated --data-dir or --store keeps the last value; each --simulate adds one more
        // directory.
        if (arg == QLatin1String("--data-dir"))
            dataDir = arguments.at(++i);
        else if (arg == QLatin1String("--store"))
            server = arguments.at(++i);
        else
            simulateDirs.append(arguments.at(++i));
    }
    if (rest.isEmpty()) {
        err << usageLine(QStringLiteral("no command given"));
        return CliCommand::UsageError;
    }
    // rest.first() names the command and rest.mid(1) becomes its arguments.
    CliCommand *command = find(rest.first());
    if (!command) {
        err << usageLine(QStringLiteral("unknown command ") + rest.first());
        return CliCommand::UsageError;
    }

    // vexa-cli changes no setting: it never writes "config.ini" (a move of the data
    // directory switches "dataDir" itself).
    ConfigHelper::instance()->setPersistent(false);
    // A refused --store is a usage error (2), whereas a refused server from the settings ends the
    // run as a failure (1).
    if (!server.isEmpty()) {
        const QString problem = StoreLocation::problem(server);
        if (!problem.isEmpty()) {
            err << "vexa-cli: " << problem << '\n';
            return CliCommand::UsageError;
        }
        StoreLocation::setServer(server);
    } else {
        // The server chosen in the settings, unless --store names another for this run.
        // "store copy" copies the store of this computer whatever the setting says.
        const QString configured = ConfigHelper::instance()->storeServer().trimmed();
        // rest.value(1) gives an empty string when the command has no arguments, so "store" alone
        // does not count as a copy.
        const bool copiesLocal =
            command->name() == QLatin1String("store") && rest.value(1) == QLatin1String("copy");
        if (!configured.isEmpty() && !copiesLocal) {
            const QString problem = StoreLocation::problem(configured);
            if (!problem.isEmpty()) {
                err << "vexa-cli: the database server of the settings cannot be used: " << problem
                    << '\n';
                return CliCommand::Failure;
            }
            StoreLocation::setServer(configured);
        }
    }
    if (!dataDir.isEmpty()) {
        // The folder is created before the override is set; absolutePath resolves a relative DIR
        // against the current directory of this run.
        if (!OwnerOnly::makeDir(dataDir)) {
            err << "vexa-cli: cannot create the data directory " << dataDir << '\n';
            return CliCommand::Failure;
        }
        ConfigHelper::instance()->setDataDirOverride(QDir(dataDir).absolutePath());
    }
    // A move that a crash interrupted is finished or undone before anything reads the store.
    const DataDirMove::Recovery recovery = DataDirMove::recoverInUse();
    if (recovery.kind != DataDirMove::Recovery::Kind::Nothing) {
        // While another program moves the data directory, its folder is being emptied: the
        // refusal goes to stderr only, so that nothing is left there to stop the move.
        if (recovery.kind != DataDirMove::Recovery::Kind::Busy) {
            LogHelper::instance()->write(recovery.logLine());
            LogHelper::instance()->flush();
        }
        err << "vexa-cli: " << recovery.logLine() << '\n';
        err.flush();
        // A Failed recovery still lets data-dir run, Busy stops every command, and any other kind
        // is reported while the run goes on.
        const bool readsNothing = command->name() == QLatin1String("data-dir") &&
                                  recovery.kind == DataDirMove::Recovery::Kind::Failed;
        if ((recovery.kind == DataDirMove::Recovery::Kind::Busy ||
             recovery.kind == DataDirMove::Recovery::Kind::Failed) &&
            !readsNothing) {
            return CliCommand::Failure;
        }
    }
    // Warnings of Qt and its drivers (a server connection that broke: "Unable to free
    // statement", "Database not open") are no message for the user: stderr carries the one
    // line that says what failed, the log keeps them.
    qInstallMessageHandler(warningToLog);
    // Applied to the directory of this run, which includes the --data-dir override.
    DataDirModes::tightenAndLog(ConfigHelper::instance()->dataDir());
    if (!simulateDirs.isEmpty()) {
        QString error;
        // The simulated monitors are installed last, just before the command runs.
        if (!SimulatedBackend::installDefault(simulateDirs, &error)) {
            err << "vexa-cli: " << error << '\n';
            return CliCommand::Failure;
        }
    }
    return command->run(rest.mid(1));
}
