#pragma once

#include "store/StoreStatus.h"

#include <QSqlDatabase>
#include <QString>

// Checks the record store on a PostgreSQL server and brings it to the current schema, as
// StoreSchema does for the embedded file.
//
// The tables are those of ":/res/db/db_vexa_pg.sql" in the connection's current schema. The
// version is the row of the table vexa_schema (none: 0, the schema before versions were
// kept, or an empty database). prepare():
//   - refuses a newer version and a database holding tables that are not this store's (in
//     the current schema or any other but the server's own), and writes nothing to it;
//   - at the current version, changes nothing;
//   - at an earlier version, creates the missing tables and columns and sets the version in
//     one transaction, under an advisory lock so that two workstations starting at once do
//     it once. Creating needs a role with the right to create tables; a role without it gets
//     the server's refusal in words.
class PostgresSchema
{
public:
    static QString resourcePath();

    static StoreStatus prepare(QSqlDatabase &db, const QString &location);
    // The version stored in db (0 without one); -1 when it cannot be read.
    static int storedVersion(QSqlDatabase &db);
};
