#pragma once

#include "cli/CliCommand.h"

// export FLOWID --edf FILE: an ECG-bearing record or a Holter recording as EDF+ (EdfWriter).
// export --type CODE [--sn SN] --csv FILE: the stored records of one check type (of one
// monitor, or of every monitor) as a CSV table (RecordListCsv). Both written whole or not at
// all.
class ExportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString synopsis() const override
    {
        return QStringLiteral("export FLOWID --edf FILE | export --type CODE [--sn SN] --csv FILE");
    }
    QString summary() const override;
    int run(const QStringList &args) override;

private:
    int exportEdf(const QString &flowid, const QString &path);
    int exportCsv(int checkType, const QString &sn, const QString &path);
};
