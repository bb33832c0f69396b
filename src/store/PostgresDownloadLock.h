#pragma once

#include <QString>

// The server's lock on downloading one monitor, when the store is on a database server:
// workstations with data directories of their own share no lock file, so two downloads of
// one monitor at two workstations meet here instead. A PostgreSQL advisory lock on the serial
// number, held by a connection of its own until unlock() or the object goes (or the program
// dies: the server then drops it with the connection).
//
// Use it in one thread: the thread that made it.
class PostgresDownloadLock
{
public:
    enum Result
    {
        Taken,
        HeldElsewhere, // another workstation (or program) downloads this monitor
        Failed         // the server cannot be asked; error() says why
    };

    PostgresDownloadLock(const QString &conninfo, const QString &sn);
    ~PostgresDownloadLock();
    PostgresDownloadLock(const PostgresDownloadLock &) = delete;
    PostgresDownloadLock &operator=(const PostgresDownloadLock &) = delete;

    Result tryLock();
    void unlock();
    bool isLocked() const { return m_locked; }
    QString error() const { return m_error; }

private:
    QString m_conninfo;
    QString m_sn;
    QString m_connection;
    bool m_locked = false;
    QString m_error;
};
