#pragma once

#include "cli/CliCommand.h"

// trends --sn SN [--user USERID] [--from YYYY-MM-DD] [--to YYYY-MM-DD] (--csv F | --pdf F):
// the statistics of a person's readings (without --user: the monitor's records of no person)
// over whole local calendar days as a CSV table (TrendTable), or the trend report as PDF.
class TrendsCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("trends"); }
    QString synopsis() const override
    {
        return QStringLiteral("trends (--sn SN [--user USERID] | --person P) [--from YYYY-MM-DD] "
                              "[--to YYYY-MM-DD] (--csv FILE | --pdf FILE)");
    }
    QString summary() const override;
    int run(const QStringList &args) override;
};
