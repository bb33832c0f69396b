#pragma once

#include "cli/CliCommand.h"

// sleep-report FLOWID (--pdf FILE | --jpg FILE | --csv FILE): the sleep report of a stored
// Sleep Monitor record, the same page as the viewer (PDF at 300 dpi, JPG of 1050 x 1485
// pixels), or its samples as CSV. Files are written whole or not at all.
class SleepReportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("sleep-report"); }
    QString synopsis() const override
    {
        return QStringLiteral("sleep-report FLOWID (--pdf FILE | --jpg FILE | --csv FILE)");
    }
    QString summary() const override;
    int run(const QStringList &args) override;
};
