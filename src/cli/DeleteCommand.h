#pragma once

#include "cli/CliCommand.h"

// delete FLOWID...: moves the stored records into the trash, as one deletion (the browser's
// Undo brings it back whole). A key that is no stored record fails the command and nothing
// is moved.
class DeleteCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("delete"); }
    QString synopsis() const override { return QStringLiteral("delete FLOWID..."); }
    QString summary() const override;
    int run(const QStringList &args) override;
};
