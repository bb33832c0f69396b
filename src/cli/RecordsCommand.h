#pragma once

#include "cli/CliCommand.h"

// records [--sn SN] [--type CODE]: one line per stored record, tab-separated: flowid, serial
// number, check-type code, checktime, user id. Devices by serial number, types ascending,
// records newest first.
class RecordsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("records"); }
    QString synopsis() const override { return QStringLiteral("records [--sn SN] [--type CODE]"); }
    QString summary() const override;
    int run(const QStringList &args) override;
};
