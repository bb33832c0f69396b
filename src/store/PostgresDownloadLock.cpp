/*
 * Holds a server-side advisory lock for one serial number on a connection of its own. tryLock
 * opens a uniquely named connection, asks pg_try_advisory_lock for the fixed class and hashtext of
 * the serial number, and keeps the connection only while the lock is held. unlock, which the
 * destructor calls, closes the connection, which releases the lock, and removes it from Qt's
 * registry.
 */
#include "store/PostgresDownloadLock.h"

#include "store/PostgresEngine.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// First key of the advisory locks of downloads; the second is the serial number's hash.
const int kDownloadLockClass = 0x56455841;
// Numbers the connection names so that each attempt in the process gets a name of its own.
QAtomicInt g_counter{0};
} // namespace

PostgresDownloadLock::PostgresDownloadLock(const QString &conninfo, const QString &sn)
    : m_conninfo(conninfo), m_sn(sn)
{}

PostgresDownloadLock::~PostgresDownloadLock()
{
    unlock();
}

PostgresDownloadLock::Result PostgresDownloadLock::tryLock()
{
    // A second call while the lock is held opens nothing new.
    if (m_locked)
        return Taken;
    m_connection = QStringLiteral("vexa_download_lock_%1").arg(g_counter.fetchAndAddOrdered(1));
    const PostgresEngine engine(m_conninfo);
    bool taken = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(engine.driver(), m_connection);
        engine.configure(db, 1000);
        if (!db.open()) {
            m_error = engine.openFailure(db.lastError()).text();
        } else {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("select pg_try_advisory_lock(?, hashtext(?))"));
            query.addBindValue(kDownloadLockClass);
            query.addBindValue(m_sn);
            if (!query.exec() || !query.next())
                m_error = engine.classify(query.lastError()).text();
            else
                taken = query.value(0).toBool();
        }
    }
    if (taken) {
        m_locked = true;
        return Taken;
    }
    // Every outcome except a taken lock drops the connection. An empty m_error means the server
    // answered but another session holds the lock.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
    return m_error.isEmpty() ? HeldElsewhere : Failed;
}

void PostgresDownloadLock::unlock()
{
    // Without a kept connection there is no lock to release.
    if (m_connection.isEmpty())
        return;
    m_locked = false;
    {
        // Closing the connection ends the session and with it the lock.
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
    m_connection.clear();
}
