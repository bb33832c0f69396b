#pragma once

#include "store/StoreStatus.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

class QSqlError;

// What differs between the database engines that can keep the record store: how a
// connection is made, how the schema is checked and brought up to date, how failures are
// classified, and the engine's phrasing of the few statements that have no common form.
// DbOperator asks its engine and keeps everything else in one form for both.
//
// The store's statements are written in the embedded engine's phrasing ("insert or replace",
// "insert or ignore", "begin immediate", "rowid"); statement() gives the engine's own.
class StoreEngine
{
public:
    enum Kind
    {
        Sqlite,  // one file in the data directory, record files in its folders
        Postgres // a database server shared by a practice
    };

    virtual ~StoreEngine() = default;

    // The engine for location: a file path (SQLite) or a server's connection string.
    static std::shared_ptr<const StoreEngine> create(Kind kind, const QString &location);

    virtual Kind kind() const = 0;
    // The Qt SQL driver.
    virtual QString driver() const = 0;
    // The file or server, as messages show it (never a password).
    virtual QString location() const = 0;
    // Names the database of a new connection and sets its options; before open().
    virtual void configure(QSqlDatabase &db, int lockWaitMs) const = 0;
    // Settings of an opened connection.
    virtual void opened(QSqlDatabase &db, int lockWaitMs) const = 0;
    // Why a connection could not be opened.
    virtual StoreStatus openFailure(const QSqlError &error) const = 0;
    // Checks the store and brings it to the current schema (see StoreSchema).
    virtual StoreStatus prepare(QSqlDatabase &db) const = 0;
    // A failed statement.
    virtual StoreStatus classify(const QSqlError &error) const = 0;
    // The engine's form of a store statement.
    virtual QString statement(const QString &sql) const = 0;
    // Whether transaction control statements may be prepared like any other.
    virtual bool preparesControl() const = 0;
    // Whether a failed statement ends the transaction it ran in (its commit then rolls back).
    virtual bool failureAbortsTransaction() const = 0;
    // Sets how long a statement waits for another connection's lock.
    virtual QString lockWaitStatement(int milliseconds) const = 0;
    // The schema version the opened store carries; -1 when it cannot be read.
    virtual int schemaVersion(QSqlDatabase &db) const = 0;
    // Bound values one statement may carry.
    virtual int maxVariables(QSqlDatabase &db) const = 0;
};
