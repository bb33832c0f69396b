#pragma once

#include "cli/CliCommand.h"

// restore FILE [--data-dir DIR]: checks the whole backup archive, then restores it into the
// data directory (the one of --data-dir, given before or after the command), which must hold
// no records yet. A damaged or foreign archive is refused and nothing is written.
class RestoreCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("restore"); }
    QString synopsis() const override { return QStringLiteral("restore FILE [--data-dir DIR]"); }
    QString summary() const override;
    int run(const QStringList &args) override;
};
