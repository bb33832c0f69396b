#pragma once

#include "cli/CliCommand.h"

// trash [--restore FLOWID... | --empty [--older-than DAYS]]
//   without options: one line per record in the trash, tab-separated: flowid, sn, type code,
//   checktime, userid, when it was deleted (UTC, ISO 8601); latest deletion first;
//   --restore: brings the records back (a key not in the trash fails, nothing restored);
//   --empty: deletes every record of the trash for good (with --older-than, those deleted
//   more than DAYS days ago).
class TrashCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("trash"); }
    QString synopsis() const override
    {
        return QStringLiteral("trash [--restore FLOWID... | --empty [--older-than DAYS]]");
    }
    QString summary() const override;
    int run(const QStringList &args) override;

private:
    int list();
    int restore(const QStringList &keys);
    int empty(const QStringList &args);
};
