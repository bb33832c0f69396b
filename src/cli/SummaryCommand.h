#pragma once

#include "cli/CliCommand.h"

// summary --person P [--from YYYY-MM-DD] [--to YYYY-MM-DD] --pdf FILE: the summary for the
// doctor of a person (number or exact name) over a range of days, as one A4 PDF in the
// configured language, written whole or not at all.
class SummaryCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("summary"); }
    QString synopsis() const override
    {
        return QStringLiteral(
            "summary --person P [--from YYYY-MM-DD] [--to YYYY-MM-DD] --pdf FILE");
    }
    QString summary() const override;
    int run(const QStringList &args) override;
};
