#pragma once

#include "cli/CliCommand.h"

// people: one line per person, tab-separated: number, name, the user ids of the linked
// monitor persons (comma-separated) and the number of records.
// people link P USERID..., people unlink P USERID..., people assign P FLOWID...,
// people unassign FLOWID...: change links and assignments; P is a person's number or exact
// name. Each change is whole or nothing.
class PeopleCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("people"); }
    QString synopsis() const override
    {
        return QStringLiteral(
            "people [link|unlink P USERID... | assign P FLOWID... | unassign FLOWID...]");
    }
    QString summary() const override;
    int run(const QStringList &args) override;
};
