#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A private PostgreSQL server for one test program: a new cluster (initdb) in a temporary
// folder, listening only on a Unix socket in that folder (no TCP port), stopped and removed
// when the object goes. Tests run as root and the server refuses to run as root, so the
// cluster then belongs to "nobody" and its commands run through runuser.
//
// Every role connects without a password over the socket (trust), except where a test
// switches a database to password authentication itself.
class PgCluster
{
public:
    PgCluster();
    ~PgCluster();
    PgCluster(const PgCluster &) = delete;
    PgCluster &operator=(const PgCluster &) = delete;

    // Creates and starts the cluster; false (and error()) when PostgreSQL is not installed
    // or does not start.
    bool start();
    // Stops the server now (fast shutdown): open connections break. start() runs it again
    // on the same cluster.
    bool stop();
    bool restart();
    bool isRunning() const { return m_running; }
    QString error() const { return m_error; }

    // The folder holding the socket.
    QString socketDir() const;
    // The superuser's name.
    static QString superuser() { return QStringLiteral("vexa_admin"); }
    // A libpq URI for database name as role user (the superuser when empty).
    QString uri(const QString &database, const QString &user = QString()) const;
    // Runs sql through psql in database (postgres when empty) as the superuser; the output
    // (tuples only, unaligned) in *output. False on any error.
    bool psql(const QString &sql, const QString &database = QString(),
              QString *output = nullptr) const;
    bool createDatabase(const QString &name, const QString &owner = QString()) const;
    bool dropDatabase(const QString &name) const;
    // Creates role user with password and database (owned by user), which from then on
    // takes user's logins by password only (scram-sha-256).
    bool requirePassword(const QString &database, const QString &user, const QString &password);

    // The folder of PostgreSQL's server programs (initdb, pg_ctl); empty when not installed.
    static QString binDir();

private:
    bool run(const QString &program, const QStringList &arguments, bool asOwner,
             QString *output = nullptr) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_error;
    bool m_running = false;
    bool m_created = false;
};
