#pragma once

#include "store/StoreStatus.h"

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
    // Opens a connection of its own to the server of conninfo, checks its store and brings
    // it to the current schema (creating it on first use, as the first open would), and
    // closes it again; the store in use is not touched. Ok when the server can keep the
    // records, else why not. Any thread.
    static StoreStatus check(const QString &conninfo);
};
