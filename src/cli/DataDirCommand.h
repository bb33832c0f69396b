#pragma once

#include "cli/CliCommand.h"

// data-dir: the data directory in use and where it came from ("--data-dir", "configuration",
// "default"), tab-separated on one line.
// data-dir --move DEST: moves the data directory to DEST as the settings dialog does
// (DataDirMove): the configured "dataDir" follows it, except in a run with --data-dir.
// Progress on stderr: on a terminal a line redrawn per file, elsewhere one line at the
// start and one at the end. Exit 0 only when every file is in place in DEST.
class DataDirCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("data-dir"); }
    QString synopsis() const override { return QStringLiteral("data-dir [--move DEST]"); }
    QString summary() const override;
    int run(const QStringList &args) override;

private:
    int move(const QString &destination);
};
