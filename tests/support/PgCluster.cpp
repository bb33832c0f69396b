/*
 * Runs a throwaway PostgreSQL cluster for tests by driving the installed server programs as child
 * processes. start() picks the newest installed version, creates the cluster once in a temporary
 * folder (initdb plus appended settings) and then starts it with pg_ctl. stop() and restart()
 * reuse the same data folder, which m_dir keeps alive for the object's lifetime. Every external
 * command goes through run(), which fixes the environment, switches to the owner account under
 * root and leaves the failure text in m_error for error(). psql() and the database helpers connect
 * as the superuser over the socket in that folder.
 */
#include "PgCluster.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QVersionNumber>

#include <pwd.h>
#include <unistd.h>

namespace {

// The account that owns the cluster folder and runs initdb, pg_ctl and the server when the tests
// run as root.
const char *const kOwner = "nobody";

bool asRoot()
{
    return ::geteuid() == 0;
}

} // namespace

PgCluster::PgCluster() = default;

// The server is stopped in the body, before members are destroyed, so m_dir removes the folder
// only after pg_ctl has shut the server down.
PgCluster::~PgCluster()
{
    if (m_running)
        stop();
}

QString PgCluster::binDir()
{
    // Debian keeps the server programs per major version.
    const QDir root(QStringLiteral("/usr/lib/postgresql"));
    // Keeps the highest version whose bin holds initdb: folders "13" and "15" give ".../15/bin". A
    // name that is not a version parses to a null version, which never compares greater, so it is
    // never chosen.
    QString best;
    QVersionNumber bestVersion;
    const QStringList versions = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : versions) {
        const QString bin = root.filePath(name + QStringLiteral("/bin"));
        const QVersionNumber version = QVersionNumber::fromString(name);
        if (QFile::exists(bin + QStringLiteral("/initdb")) && version > bestVersion) {
            best = bin;
            bestVersion = version;
        }
    }
    return best;
}

QString PgCluster::socketDir() const
{
    // Empty until the first start() has created the folder.
    return m_dir ? m_dir->path() : QString();
}

QString PgCluster::uri(const QString &database, const QString &user) const
{
    return QStringLiteral("postgresql:///%1?host=%2&user=%3")
        .arg(database, socketDir(), user.isEmpty() ? superuser() : user);
}

bool PgCluster::run(const QString &program, const QStringList &arguments, bool asOwner,
                    QString *output) const
{
    QProcess process;
    process.setWorkingDirectory(socketDir());
    QStringList args = arguments;
    QString command = program;
    // Under root the command becomes "runuser -u nobody -- program args..."; the prepends go in
    // reverse so the list reads in that order.
    if (asOwner && asRoot()) {
        args.prepend(program);
        args.prepend(QStringLiteral("--"));
        args.prepend(QLatin1String(kOwner));
        args.prepend(QStringLiteral("-u"));
        command = QStringLiteral("runuser");
    }
    // LC_ALL=C keeps the programs' messages in English; without the removed PG variables an
    // outside setting could point psql at another server or database.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.remove(QStringLiteral("PGSERVICE"));
    env.remove(QStringLiteral("PGHOST"));
    env.remove(QStringLiteral("PGDATABASE"));
    process.setProcessEnvironment(env);
    process.start(command, args);
    // Each command gets two minutes; a stuck one is killed and reaped before returning.
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        // run() is const so that const helpers such as psql() can use it; the error text is still
        // recorded.
        const_cast<PgCluster *>(this)->m_error = program + QStringLiteral(" did not finish");
        return false;
    }
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The output is handed back even when the command then fails.
    if (output)
        *output = out.trimmed();
    // A crash or a non-zero exit is a failure, reported with the command's standard error.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const_cast<PgCluster *>(this)->m_error =
            program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

bool PgCluster::start()
{
    if (m_running)
        return true;
    const QString bin = binDir();
    if (bin.isEmpty()) {
        m_error =
            QStringLiteral("PostgreSQL server programs not found (Debian package postgresql)");
        return false;
    }
    // The cluster is created only once; a later start() after stop() reuses it. If any step here
    // fails, m_created stays false and the next start() makes a new folder.
    if (!m_created) {
        m_dir =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/vexa-pg-XXXXXX"));
        if (!m_dir->isValid()) {
            m_error = QStringLiteral("no temporary folder for the cluster");
            return false;
        }
        // initdb runs as nobody, so the folder must belong to nobody before it can create data
        // inside it.
        if (asRoot()) {
            const passwd *owner = ::getpwnam(kOwner);
            if (!owner || ::chown(QFile::encodeName(socketDir()).constData(), owner->pw_uid,
                                  owner->pw_gid) != 0) {
                m_error = QStringLiteral("cannot give the cluster folder to nobody");
                return false;
            }
        }
        const QString data = socketDir() + QStringLiteral("/data");
        if (!run(bin + QStringLiteral("/initdb"),
                 {QStringLiteral("-D"), data, QStringLiteral("-U"), superuser(),
                  QStringLiteral("--auth=trust"), QStringLiteral("-E"), QStringLiteral("UTF8"),
                  QStringLiteral("--locale=C"), QStringLiteral("-N")},
                 true))
            return false;
        // Socket only, in the cluster's own folder; durability is not the point of a test.
        const QString settings = QStringLiteral("\nlisten_addresses = ''\n"
                                                "unix_socket_directories = '%1'\n"
                                                "fsync = off\nsynchronous_commit = off\n"
                                                "full_page_writes = off\n")
                                     .arg(socketDir());
        // Appended settings come after the defaults in the file, and a later line overrides an
        // earlier one.
        QFile conf(data + QStringLiteral("/postgresql.conf"));
        if (!conf.open(QIODevice::Append) || conf.write(settings.toUtf8()) < 0) {
            m_error = QStringLiteral("cannot write postgresql.conf");
            return false;
        }
        conf.close();
        m_created = true;
    }
    // -w makes pg_ctl wait until the server accepts connections, so callers can connect once this
    // returns true.
    if (!run(bin + QStringLiteral("/pg_ctl"),
             {QStringLiteral("-D"), socketDir() + QStringLiteral("/data"), QStringLiteral("-l"),
              socketDir() + QStringLiteral("/server.log"), QStringLiteral("-w"),
              QStringLiteral("start")},
             true))
        return false;
    m_running = true;
    return true;
}

bool PgCluster::stop()
{
    if (!m_running)
        return true;
    // Cleared before pg_ctl runs, so a failed stop is not tried again by the destructor.
    m_running = false;
    return run(binDir() + QStringLiteral("/pg_ctl"),
               {QStringLiteral("-D"), socketDir() + QStringLiteral("/data"), QStringLiteral("-m"),
                QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("stop")},
               true);
}

bool PgCluster::restart()
{
    // stop() returns true on a stopped cluster, so this also starts one that was not running.
    return stop() && start();
}

bool PgCluster::psql(const QString &sql, const QString &database, QString *output) const
{
    // -X ignores any psqlrc; -q, -A and -t give bare unaligned rows; ON_ERROR_STOP makes a failing
    // statement end psql with a non-zero exit, which run() reports. Runs as the caller, not
    // through runuser, since the socket trusts every role.
    return run(QStringLiteral("psql"),
               {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"),
                QStringLiteral("-t"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                QStringLiteral("-h"), socketDir(), QStringLiteral("-U"), superuser(),
                QStringLiteral("-d"), database.isEmpty() ? QStringLiteral("postgres") : database,
                QStringLiteral("-c"), sql},
               false, output);
}

bool PgCluster::createDatabase(const QString &name, const QString &owner) const
{
    QString sql = QStringLiteral("create database \"%1\"").arg(name);
    if (!owner.isEmpty())
        sql += QStringLiteral(" owner \"%1\"").arg(owner);
    return psql(sql);
}

bool PgCluster::requirePassword(const QString &database, const QString &user,
                                const QString &password)
{
    // Doubles single quotes for the SQL literal: it's becomes it''s.
    QString quoted = password;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    // The database goes first because the role owns it and cannot be dropped while it does; "with
    // (force)" ends open sessions on it.
    if (!psql(QStringLiteral("drop database if exists \"%1\" with (force)").arg(database)) ||
        !psql(QStringLiteral("drop role if exists \"%1\"").arg(user)) ||
        !psql(QStringLiteral("create role \"%1\" login password '%2'").arg(user, quoted)) ||
        !createDatabase(database, user))
        return false;
    // The first matching line decides: this one goes before initdb's "trust" lines.
    const QString hbaPath = socketDir() + QStringLiteral("/data/pg_hba.conf");
    QFile hba(hbaPath);
    if (!hba.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("cannot read pg_hba.conf");
        return false;
    }
    const QByteArray rules = hba.readAll();
    hba.close();
    // For example "local vexa_test alice scram-sha-256".
    const QByteArray line =
        QStringLiteral("local %1 %2 scram-sha-256\n").arg(database, user).toUtf8();
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) || hba.write(line + rules) < 0) {
        m_error = QStringLiteral("cannot write pg_hba.conf");
        return false;
    }
    hba.close();
    // Makes the server read pg_hba.conf again without a restart.
    return psql(QStringLiteral("select pg_reload_conf()"));
}

bool PgCluster::dropDatabase(const QString &name) const
{
    return psql(QStringLiteral("drop database if exists \"%1\" with (force)").arg(name));
}
