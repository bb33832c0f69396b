#pragma once

#include "cli/CliCommand.h"

// store: the record store itself.
//   store init URI   creates (or brings up to date) the store on the database server URI
//                    and reports it as check does
//   store check      the store in use (the local file, or --store URI): engine, location,
//                    schema version, and the rows of each table, one "name<TAB>value" a line
//   store copy --to URI  copies the rows of the local store onto the server URI (one
//                    transaction; rows already there are kept) and reports per table
//                    "name<TAB>local rows<TAB>added<TAB>server rows"
class StoreCommand : public CliCommand
{
public:
    QString name() const override { return QStringLiteral("store"); }
    QString synopsis() const override
    {
        return QStringLiteral("store (init URI | check | copy --to URI)");
    }
    QString summary() const override;
    int run(const QStringList &args) override;

private:
    int check();
    int copy(const QString &to);
};
