#pragma once

#include "cli/CliCommand.h"

// holter-report FLOWID --pdf FILE [--minutes-per-page 15|30]: the Holter report of a stored
// recording (summary page and wave pages) as a PDF at 300 dpi. Without --minutes-per-page the
// "totalLinesPerPage" setting decides; the option does not change the setting.
class HolterReportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("holter-report"); }
    QString synopsis() const override
    {
        return QStringLiteral("holter-report FLOWID --pdf FILE [--minutes-per-page 15|30]");
    }
    QString summary() const override;
    int run(const QStringList &args) override;
};
