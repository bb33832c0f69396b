#pragma once

#include "cli/CliCommand.h"

// export FLOWID --edf FILE: an ECG-bearing record as EDF+ (EdfWriter), written whole or not
// at all. The CSV form of record lists (--type CODE [--sn SN] --csv FILE) is parsed but not
// built yet: it fails with a message saying so.
class ExportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("export"); }
    QString synopsis() const override { return QStringLiteral("export FLOWID --edf FILE"); }
    QString summary() const override;
    int run(const QStringList &args) override;

private:
    int exportEdf(const QString &flowid, const QString &path);
    int exportCsv(int checkType, const QString &sn, const QString &path);
};
