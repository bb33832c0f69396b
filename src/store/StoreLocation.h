#pragma once

#include <QString>

// Where the record store of this process is kept: the SQLite file of the data directory
// (the default), or a PostgreSQL server named by a libpq connection string (a URI or
// "service=NAME"). Chosen before the store is first opened: by --store for one run, or by
// the saved setting. DbOperator::openDatabase() reads it.
class StoreLocation
{
public:
    // The server's connection string; empty for the local file.
    static QString server();
    // Empty for the local file. Takes effect at the next DbOperator::openDatabase().
    static void setServer(const QString &conninfo);
    // Why conninfo cannot name a server, in words; empty when it can. A connection string
    // holding a password is refused: the password belongs in ~/.pgpass or the service
    // file, where it is not shown, logged or saved with the settings.
    static QString problem(const QString &conninfo);
};
