#pragma once

#include "cli/CliCommand.h"

// download [--sn SN]: downloads every attached monitor (or the one with serial number SN),
// one after the other, and imports each download as the download dialog does. A progress
// bar per monitor goes to stderr; one line "imported SN" per monitor to stdout. SIGINT or
// SIGTERM stops the running transfer without storing any of it (exit status 1). A record in
// the trash stays there; one deleted for good is left out unless --include-deleted.
class DownloadCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("download"); }
    QString synopsis() const override
    {
        return QStringLiteral("download [--sn SN] [--include-deleted]");
    }
    QString summary() const override;
    int run(const QStringList &args) override;
};
