#pragma once

#include "cli/CliCommand.h"

// import FOLDER: imports a download folder ("dev.dat" and the monitor's files) as a finished
// download is imported. FOLDER is not changed: its regular files are copied into the data
// directory's download folder first. Prints "imported SN".
class ImportCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("import"); }
    QString synopsis() const override { return QStringLiteral("import FOLDER"); }
    QString summary() const override;
    int run(const QStringList &args) override;
};
