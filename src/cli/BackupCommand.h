#pragma once

#include "cli/CliCommand.h"

// backup FILE: writes a backup archive of the store and its record files (StoreBackup), whole
// or not at all; the store may be in use meanwhile.
class BackupCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("backup"); }
    QString synopsis() const override { return QStringLiteral("backup FILE"); }
    QString summary() const override;
    int run(const QStringList &args) override;
};
