#pragma once

#include "cli/CliCommand.h"

// devices: one line per attached monitor, tab-separated: serial number, model code, model
// name, version. A monitor this user may not open is listed as "<path>\tno access", with
// the hint on stderr, and makes the command fail.
class DevicesCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("devices"); }
    QString synopsis() const override { return QStringLiteral("devices"); }
    QString summary() const override;
    int run(const QStringList &args) override;
};
