#pragma once

#include "cli/CliCommand.h"

#include <QStringList>

#include <memory>
#include <vector>

// vexa-cli's front: applies the global options, then hands the rest to the named command.
//   vexa-cli [--data-dir DIR] [--simulate DIR]... COMMAND [ARGS]
// --data-dir uses DIR as the data directory for this run (the configuration is unchanged);
// --simulate serves the monitor image DIR instead of USB (repeatable).
class CliDispatcher
{
public:
    // A dispatcher knowing every command of the program.
    static CliDispatcher withAllCommands();

    void add(std::unique_ptr<CliCommand> command);
    // arguments as QCoreApplication::arguments() gives them (program name first).
    int run(const QStringList &arguments);
    QString usage() const;
    // A usage error in one line, with where to read more.
    static QString usageLine(const QString &message);

private:
    CliCommand *find(const QString &name) const;

    std::vector<std::unique_ptr<CliCommand>> m_commands;
};
