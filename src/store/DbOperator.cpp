/*
 * Gives each thread its own Qt SQL connection to one record store, either a local SQLite file or a
 * Postgres server, and runs the program's inserts, deletes and queries on it. openDatabase() picks
 * the store, creates its StoreEngine and moves a shared generation counter; connection() compares
 * the thread's generation with it and reopens when they differ, so a store switch reaches every
 * thread on its next call. Statements pass through prepared() and execute(), which keep a
 * per-thread cache keyed by SQL text. Transactions nest through a depth counter and a failed flag,
 * and only the outermost level talks to the store. Bulk writers build multi-row inserts in
 * execRows(), using COPY on a server and raw sqlite3 statements in the shared-SQLite build. Each
 * failure is logged, and the first one per thread is kept as that thread's status.
 */
#include "store/DbOperator.h"

#include "base/ConfigHelper.h"
#include "store/DbTransaction.h"
#include "store/PersonAdoption.h"
#include "store/RecordColumns.h"
#include "store/StoreLocation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

namespace {

// How long a statement waits for another program's lock: the GUI thread must stay responsive,
// a worker (a download's import) may wait for another program to finish.
const int kMainThreadLockWaitMs = 1000;
const int kWorkerLockWaitMs = 30000;
// When a thread's cache reaches this many statements, the whole cache is dropped rather than one
// entry, so a QSqlQuery pointer taken earlier is deleted then; no pointer may be held across a
// later prepared() call.
const int kMaxCachedStatements = 64;

// Prefix of a multi-row insert: execRows or the Holter step appends one "(?, ?, ?)" group per row,
// with flowid, serial number and check type.
const QString kDevCheckPrefix =
    QStringLiteral("insert or replace into tb_devCheck (flowid, sn, checkType) values ");
// Two values per row, linking a record's flowid to the person who owns it.
const QString kCheckPrefix =
    QStringLiteral("insert or replace into tb_check (flowid, userid) values ");

// Numbers the connections of worker threads so each gets its own name. fetchAndAddOrdered returns
// the old value, so the first worker gets suffix 1.
QAtomicInt g_connectionCounter{0};

// The calling thread's connection to the store and its prepared statements. Destroyed with
// the thread (thread-local), which closes and unregisters the connection. A QThread drops it
// earlier, when it finishes (see hookThreadEnd()).
struct ThreadConnection
{
    // Name under which the connection is registered with QSqlDatabase. It is empty while none is
    // registered, and drop() uses that to skip removal.
    QString name;
    bool hooked = false; // dropped when this QThread finishes
    QSqlDatabase db;
    // Value of DbOperator's generation when this connection was opened; -1 means no usable
    // connection. connection() reopens whenever the two differ.
    int generation = -1;
    int depth = 0;       // nesting of open transactions
    bool lost = false;   // the server went away: reconnect once no transaction is open
    bool failed = false; // a nested part failed: the outermost commit rolls back
    // Limit of bound parameters per statement, replaced by the engine's value in attachHandle();
    // execRows divides it by the values per row to size each statement.
    int maxVariables = 999;
    // Held here so a store switch on another thread cannot free the engine this connection still
    // uses.
    std::shared_ptr<const StoreEngine> engine; // of the store this connection was opened on
    int lockWaitMs = -1;                       // -1: the default of the thread
    StoreStatus status;                        // first failure since the last resetStatus()
    sqlite3 *handle = nullptr; // the SQLite connection under db, for the bulk writers
    // Keyed by the SQL text as the caller passed it, before engine->statement() rewrites it. The
    // queries are owned here and deleted only by dropStatements().
    QHash<QString, QSqlQuery *> statements;
    // Statements prepared directly on handle; in the shared-SQLite build they are finalized
    // together with the Qt statements.
    QHash<QString, sqlite3_stmt *> rawStatements;
    // On a server: devices and persons known to be stored in the open transaction (an import
    // writes them first and then asks for them before each of their lists). Emptied when the
    // outermost transaction ends.
    QSet<QString> storedDevices;
    QSet<QString> storedUsers;

    ~ThreadConnection();

    // Remembering is done only inside an open transaction that has not failed, and only on a
    // server; otherwise refused() always asks the store. A failed transaction is rolled back, so
    // what it wrote must not be assumed stored.
    bool remembersStored() const
    {
        return depth > 0 && !failed && engine && engine->kind() == StoreEngine::Postgres;
    }
    void forgetStored()
    {
        storedDevices.clear();
        storedUsers.clear();
    }

    // Has to run before the connection closes or changes, because every cached statement is tied
    // to this db and to handle.
    void dropStatements()
    {
        qDeleteAll(statements);
        statements.clear();
#ifdef VEXA_SHARED_SQLITE
        for (sqlite3_stmt *statement : qAsConst(rawStatements))
            sqlite3_finalize(statement);
#endif
        rawStatements.clear();
    }

    // Returns the thread to having no connection. It rolls back an open transaction, clears the
    // nesting, failure and remembered rows, and unregisters the name. A second call finds depth 0
    // and an empty name and does nothing more.
    void drop()
    {
        dropStatements();
        if (depth > 0 && db.isOpen())
            QSqlQuery(db).exec(QStringLiteral("rollback"));
        depth = 0;
        failed = false;
        forgetStored();
        if (!name.isEmpty()) {
            db.close();
            // The last QSqlDatabase copy has to be released before removeDatabase, which Qt
            // refuses to do cleanly while a copy is still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            name.clear();
        }
        // -1 makes the next connection() call open anew, whatever the shared generation is.
        generation = -1;
        handle = nullptr;
        lost = false;
    }
};

// Each thread has its own instance, so its fields need no locking. Only m_generation and the
// members under m_mutex are shared between threads.
thread_local ThreadConnection t_connection;
// Set once t_connection is destroyed; trivial, so it can still be read after that.
thread_local bool t_connectionGone = false;

// The flag is set after drop() so the finished() hook, if it runs later on this thread, does not
// touch the destroyed object.
ThreadConnection::~ThreadConnection()
{
    drop();
    t_connectionGone = true;
}

// Writes the message and the error text on one line and the statement on the next.
void logFailure(const QString &message, const QString &error, const QString &sql)
{
    qDebug().noquote() << message + error + QLatin1Char('\n') + sql;
}

// Turns a null QString into an empty, non-null one. The bound value is then an empty string
// instead of an SQL NULL, so a key compares as text.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

// Builds one row of placeholders: 3 gives "(?, ?, ?)" and 0 gives "()".
QString rowPlaceholders(int values)
{
    QString row = QStringLiteral("(");
    for (int i = 0; i < values; ++i)
        row += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    return row + QLatin1Char(')');
}

// Runs after every successful open. The sqlite3 pointer is taken only when the driver reports that
// exact type, so a server driver's handle is never cast; in any other case handle stays null and
// the Qt path is used.
void attachHandle(ThreadConnection &c)
{
    c.maxVariables = c.engine->maxVariables(c.db);
#ifdef VEXA_SHARED_SQLITE
    const QVariant handle = c.db.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        c.handle = *static_cast<sqlite3 *const *>(handle.constData());
#endif
}

// Returns false before a QCoreApplication exists, so such a thread gets the worker's lock wait and
// naming.
bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A wait set with setLockWait() (0 or more) wins; otherwise the GUI thread waits 1000 ms and a
// worker 30000 ms.
int lockWait(const ThreadConnection &c)
{
    if (c.lockWaitMs >= 0)
        return c.lockWaitMs;
    return onMainThread() ? kMainThreadLockWaitMs : kWorkerLockWaitMs;
}

// A QThread's thread-local objects are destroyed only after QThread::wait() has returned, so
// its owner may already be past the wait, even out of main() and tearing down Qt SQL, when the
// connection would be removed. The connection goes in finished() instead, which the thread
// emits itself before wait() returns.
void hookThreadEnd(ThreadConnection &c)
{
    // The GUI thread's connection is not dropped through finished(). It goes with the thread-local
    // object or with closeDatabase(). hooked keeps each QThread to a single connection.
    if (c.hooked || onMainThread())
        return;
    QThread *thread = QThread::currentThread();
    if (!thread)
        return;
    c.hooked = true;
    // Direct: runs in the finishing thread, on its own connection. A thread Qt did not start
    // emits finished() after its thread-local objects are gone.
    QObject::connect(thread, &QThread::finished, [] {
        // Skips the drop when the thread-local object is already destroyed, as happens for a
        // thread Qt did not start.
        if (!t_connectionGone)
            t_connection.drop();
    });
}

// Registers and opens the calling thread's connection to the store of engine.
void openConnection(ThreadConnection &c, const std::shared_ptr<const StoreEngine> &engine)
{
    // The engine is stored before the open, so reportFailure() can classify errors even when the
    // open fails.
    c.engine = engine;
    hookThreadEnd(c);
    // The GUI thread uses ConnectionName itself. Each worker open takes a new number, so the
    // second worker connection is named ConnectionName followed by "_2", and a worker that reopens
    // gets yet another name.
    c.name = onMainThread() ? QString::fromLatin1(DbOperator::ConnectionName)
                            : QStringLiteral("%1_%2")
                                  .arg(QLatin1String(DbOperator::ConnectionName))
                                  .arg(g_connectionCounter.fetchAndAddOrdered(1) + 1);
    // A connection left under this name with another driver, after a switch between the file and a
    // server, is removed so that addDatabase can register the name for the new driver.
    if (QSqlDatabase::contains(c.name) &&
        QSqlDatabase::database(c.name, false).driverName() != engine->driver())
        QSqlDatabase::removeDatabase(c.name);
    c.db = QSqlDatabase::contains(c.name) ? QSqlDatabase::database(c.name, false)
                                          : QSqlDatabase::addDatabase(engine->driver(), c.name);
    // Configured with the lock wait before the open and completed after it. When the open fails,
    // the connection stays registered and its lastError() is left for the caller.
    engine->configure(c.db, lockWait(c));
    if (c.db.open()) {
        engine->opened(c.db, lockWait(c));
        attachHandle(c);
    }
}

} // namespace

// The result of the first openDatabase() is not checked here; a failure is kept in openStatus()
// and retried later by prepared() or by a new openDatabase().
DbOperator *DbOperator::instance()
{
    // Initialised exactly once even with concurrent first callers; lives until exit.
    static DbOperator *const store = [] {
        auto *created = new DbOperator;
        created->openDatabase();
        return created;
    }();
    return store;
}

DbOperator::DbOperator() = default;

DbOperator::~DbOperator() = default;

// A configured server wins over the data directory's file. If the same path is already open, the
// method only reports whether this thread's connection is open, and connection() may open it.
// Otherwise it switches the store under m_openMutex, runs the engine's prepare step on a new
// connection of this thread, and publishes success by setting m_open and moving the generation.
bool DbOperator::openDatabase()
{
    const QString server = StoreLocation::server();
    const QString path = server.isEmpty() ? ConfigHelper::instance()->dataDir() + QLatin1Char('/') +
                                                QLatin1String(FileName)
                                          : server;
    {
        QMutexLocker lock(&m_mutex);
        // The lock is released before connection(), which takes m_mutex itself.
        if (m_open && m_path == path) {
            lock.unlock();
            return connection().isOpen();
        }
    }
    ThreadConnection &c = t_connection;
    // One check at a time; a thread that would wait longer than its lock wait for another
    // thread's check reports the store as locked.
    if (!m_openMutex.tryLock(lockWait(c))) {
        noteFailure(StoreStatus(StoreStatus::Locked, path));
        return false;
    }
    {
        QMutexLocker lock(&m_mutex);
        // Checked again after getting m_openMutex, because another thread may have opened the same
        // path while this one waited.
        if (m_open && m_path == path) {
            lock.unlock();
            m_openMutex.unlock();
            return connection().isOpen();
        }
        if (m_open) {
            m_open = false;
            // Moving the generation makes every thread's connection to the old store outdated.
            // Until success, m_open stays false, so connection() on other threads returns an
            // invalid database. For example, generation 4 on store A becomes 5 here and 6 on
            // success on store B, and threads still at 4 reopen.
            m_generation.fetchAndAddOrdered(1);
        }
        m_path = path;
        m_engine = StoreEngine::create(
            server.isEmpty() ? StoreEngine::Sqlite : StoreEngine::Postgres, path);
    }
    // The thread's old connection belongs to the previous store or generation.
    c.drop();
    openConnection(c, engine());
    // Read right after the open, before prepare() can run statements that replace the error.
    const QSqlError openError = c.db.lastError();
    const StoreStatus status =
        c.db.isOpen() ? c.engine->prepare(c.db) : c.engine->openFailure(openError);
    {
        QMutexLocker lock(&m_mutex);
        m_openStatus = status;
        if (status.isOk()) {
            m_open = true;
            // This thread's connection takes the new generation directly, so connection() keeps it
            // instead of reopening.
            c.generation = m_generation.fetchAndAddOrdered(1) + 1;
        }
    }
    m_openMutex.unlock();
    if (!status.isOk()) {
        // On failure m_open stays false while m_path and m_engine already name the new store, so
        // every thread sees no connection until openDatabase() succeeds.
        c.drop();
        qDebug().noquote() << QStringLiteral("open record store failed: ") + status.text();
        noteFailure(status);
    }
    return status.isOk();
}

// Only the calling thread's connection is closed now. The other threads drop theirs on their next
// connection() call, which then returns an invalid database because m_open is false.
void DbOperator::closeDatabase()
{
    {
        QMutexLocker lock(&m_mutex);
        m_open = false;
        m_openStatus = StoreStatus();
        m_generation.fetchAndAddOrdered(1);
    }
    t_connection.drop();
}

QString DbOperator::databasePath() const
{
    QMutexLocker lock(&m_mutex);
    return m_path;
}

StoreStatus DbOperator::openStatus() const
{
    QMutexLocker lock(&m_mutex);
    return m_openStatus;
}

// Per thread: each thread sees only the first failure of its own statements since its own
// resetStatus().
StoreStatus DbOperator::status() const
{
    return t_connection.status;
}

void DbOperator::resetStatus()
{
    t_connection.status = StoreStatus();
}

// Records a failed statement. A closed connection on a store that never opened is reported as not
// open. Otherwise the transaction is marked failed where the engine aborts it, the error is
// classified by the engine, and the connection is marked lost so that connection() replaces it
// outside a transaction.
void DbOperator::reportFailure(const QSqlError &error)
{
    ThreadConnection &c = t_connection;
    // A server's connection that broke is closed by the driver: the failure is the server's.
    const bool serverLost = c.engine && c.engine->failureAbortsTransaction() && c.generation >= 0;
    if (!c.db.isOpen() && !serverLost) {
        noteNotOpen(error.text());
        return;
    }
    // The server's transaction is over: its commit would roll back and report success.
    if (c.depth > 0 && c.engine->failureAbortsTransaction())
        c.failed = true;
    StoreStatus status = c.engine->classify(error);
    // A closed connection turns a generic failure into ConnectionLost, keeping path and detail.
    if (!c.db.isOpen() && status.code() == StoreStatus::Failed)
        status = StoreStatus(StoreStatus::ConnectionLost, status.path(), status.detail());
    if (status.code() == StoreStatus::ConnectionLost || !c.db.isOpen())
        c.lost = true;
    noteFailure(status);
}

// If the open itself was refused, that status is reported again; otherwise Unavailable, with the
// path and the given error.
void DbOperator::noteNotOpen(const QString &error)
{
    const StoreStatus refused = openStatus();
    noteFailure(refused.isOk() ? StoreStatus(StoreStatus::Unavailable, databasePath(), error)
                               : refused);
}

// Later failures are ignored until resetStatus(), so status() names the first cause and not what
// followed from it.
void DbOperator::noteFailure(const StoreStatus &status)
{
    if (t_connection.status.isOk())
        t_connection.status = status;
}

// The wait is kept for this thread and applied to its open connection now and to later opens
// through lockWait(). A negative value makes later opens use the thread's default.
void DbOperator::setLockWait(int milliseconds)
{
    ThreadConnection &c = t_connection;
    c.lockWaitMs = milliseconds;
    if (c.db.isOpen() && c.engine)
        QSqlQuery(c.db).exec(c.engine->lockWaitStatement(milliseconds));
}

// Lost connections are replaced only at depth 0, so an open transaction keeps its broken
// connection until commit or rollback has run its bookkeeping.
QSqlDatabase DbOperator::connection()
{
    ThreadConnection &c = t_connection;
    const int generation = m_generation.loadAcquire();
    if (c.lost && c.depth == 0)
        c.drop(); // a new connection to the server, once it is back
    if (c.generation == generation) {
        // Same generation but closed, as after a driver closed it: the registered connection is
        // opened again with the same name.
        if (!c.db.isOpen()) {
            // Reopened under us: statements and the SQLite handle belong to the old one.
            c.dropStatements();
            c.handle = nullptr;
            if (c.db.open()) {
                c.engine->opened(c.db, lockWait(c));
                attachHandle(c);
            }
        }
        return c.db;
    }
    // The generation moved, so the store was switched or closed: the old connection goes first.
    c.drop();
    std::shared_ptr<const StoreEngine> current;
    {
        QMutexLocker lock(&m_mutex);
        // With no open store, an invalid database is returned and no name is registered.
        if (!m_open)
            return QSqlDatabase();
        current = m_engine;
    }
    openConnection(c, current);
    // The generation read at the start is stored. If openDatabase() moved it meanwhile, the next
    // call sees the difference and reopens again. A failed open also keeps this generation, so
    // later calls retry the open.
    c.generation = generation;
    return c.db;
}

// Returns a statement owned by the thread's cache; callers call finish() on it and never delete
// it. The cache key is the caller's SQL and the prepared text is the engine's rewrite of it. On
// failure error is set and nullptr returned.
QSqlQuery *DbOperator::prepared(const QString &sql, QString *error)
{
    QSqlDatabase db = connection();
    // A store that was locked when it was opened is tried again, once per action of this
    // thread (until its status is reset), so a lock that has gone does not stay an error.
    if (!db.isOpen() && openStatus().code() == StoreStatus::Locked &&
        t_connection.status.code() != StoreStatus::Locked && openDatabase())
        db = connection();
    if (!db.isOpen()) {
        *error = db.isValid() ? db.lastError().text() : QStringLiteral("database not open");
        noteNotOpen(*error);
        return nullptr;
    }
    ThreadConnection &c = t_connection;
    const auto found = c.statements.constFind(sql);
    if (found != c.statements.constEnd())
        return found.value();
    // The whole cache is emptied before the new statement is added, so the cache never holds more
    // than the limit.
    if (c.statements.size() >= kMaxCachedStatements)
        c.dropStatements();
    auto *query = new QSqlQuery(db);
    // Results are read once front to back, which lets the driver skip buffering earlier rows.
    query->setForwardOnly(true);
    if (!query->prepare(c.engine->statement(sql))) {
        *error = query->lastError().text();
        reportFailure(query->lastError());
        delete query;
        return nullptr;
    }
    c.statements.insert(sql, query);
    return query;
}

#ifdef VEXA_SHARED_SQLITE
// Works like prepared() for statements run straight on the SQLite handle. execRows calls it only
// when handle is set. Failures are classified from the SQLite error code, and the possibly null
// statement is finalized, which SQLite treats as a no-op for null.
sqlite3_stmt *DbOperator::rawStatement(const QString &sql, QString *error)
{
    ThreadConnection &c = t_connection;
    const auto found = c.rawStatements.constFind(sql);
    if (found != c.rawStatements.constEnd())
        return found.value();
    if (c.rawStatements.size() >= kMaxCachedStatements) {
        for (sqlite3_stmt *statement : qAsConst(c.rawStatements))
            sqlite3_finalize(statement);
        c.rawStatements.clear();
    }
    sqlite3_stmt *statement = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(c.handle, utf8.constData(), utf8.size(), &statement, nullptr) !=
        SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(c.handle));
        noteFailure(
            StoreStatus::fromSqliteError(sqlite3_errcode(c.handle), databasePath(), *error));
        sqlite3_finalize(statement);
        return nullptr;
    }
    c.rawStatements.insert(sql, statement);
    return statement;
}
#endif

// Binds values to positions 0, 1, … in order and runs the cached statement. On success the query
// sits before its first row, and the caller reads it and calls finish(). On failure it is finished
// here and nullptr is returned.
QSqlQuery *DbOperator::execute(const QString &sql, const QVariantList &values, QString *error)
{
    QSqlQuery *query = prepared(sql, error);
    if (!query)
        return nullptr;
    for (int i = 0; i < values.size(); ++i)
        query->bindValue(i, values.at(i));
    if (!query->exec()) {
        *error = query->lastError().text();
        reportFailure(query->lastError());
        query->finish();
        return nullptr;
    }
    return query;
}

// Runs a transaction control statement. Engines that prepare it use the cache; the others run it
// unprepared on a fresh query each time. Without an engine on this thread, execute() is used,
// which opens the connection first.
bool DbOperator::control(const QString &sql, QString *error)
{
    ThreadConnection &c = t_connection;
    if (!c.engine || c.engine->preparesControl())
        return execute(sql, {}, error) != nullptr;
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        *error = QStringLiteral("database not open");
        noteNotOpen(*error);
        return false;
    }
    QSqlQuery query(db);
    if (!query.exec(c.engine->statement(sql))) {
        *error = query.lastError().text();
        reportFailure(query.lastError());
        return false;
    }
    return true;
}

// A copy is taken under the lock, so the engine stays alive after another thread's openDatabase()
// replaces it.
std::shared_ptr<const StoreEngine> DbOperator::engine() const
{
    QMutexLocker lock(&m_mutex);
    return m_engine;
}

// Reports Sqlite while no store has been opened.
StoreEngine::Kind DbOperator::engineKind() const
{
    const std::shared_ptr<const StoreEngine> current = engine();
    return current ? current->kind() : StoreEngine::Sqlite;
}

// Reads the first column of the first row. No rows counts as success with a result of 0, as a
// "group by" count of a person without checks gives.
bool DbOperator::queryInt(const QString &sql, const QVariantList &values, int *result,
                          QString *error)
{
    *result = 0;
    QSqlQuery *query = execute(sql, values, error);
    if (!query)
        return false;
    if (query->next())
        *result = query->value(0).toInt();
    query->finish();
    return true;
}

// Only the outermost call starts a transaction in the store; inner calls just count. If the begin
// fails, depth is unchanged and false is returned.
bool DbOperator::beginTransaction()
{
    QSqlDatabase db = connection();
    ThreadConnection &c = t_connection;
    if (!db.isOpen())
        return false;
    if (c.depth == 0) {
        QString error;
        // "immediate" takes the write lock now: two threads that both read and then write
        // would otherwise meet a lock conflict that no busy wait resolves.
        if (!control(QStringLiteral("begin immediate"), &error)) {
            logFailure(QStringLiteral("begin transaction failed: "), error,
                       QStringLiteral("begin immediate"));
            return false;
        }
        // A new outermost transaction starts with no failure and no remembered rows.
        c.failed = false;
        c.forgetStored();
    }
    ++c.depth;
    return true;
}

// An inner commit only counts down and returns false if any nested part failed. The outermost one
// rolls back after such a failure, or commits and rolls back if the commit fails. For example:
// begin, begin, inner rollback, outer commit leads to a store rollback and false.
bool DbOperator::commitTransaction()
{
    ThreadConnection &c = t_connection;
    if (c.depth == 0)
        return false;
    if (--c.depth > 0)
        return !c.failed;
    c.forgetStored();
    QString error;
    if (c.failed) {
        c.failed = false;
        control(QStringLiteral("rollback"), &error);
        return false;
    }
    if (!control(QStringLiteral("commit"), &error)) {
        logFailure(QStringLiteral("commit failed: "), error, QStringLiteral("commit"));
        control(QStringLiteral("rollback"), &error);
        return false;
    }
    return true;
}

// Marks the transaction failed so the enclosing commit rolls back. Only the outermost rollback
// reaches the store, and it clears the flag for the next transaction.
void DbOperator::rollbackTransaction()
{
    ThreadConnection &c = t_connection;
    if (c.depth == 0)
        return;
    c.failed = true;
    if (--c.depth == 0) {
        c.failed = false;
        c.forgetStored();
        QString error;
        control(QStringLiteral("rollback"), &error);
    }
}

bool DbOperator::inTransaction() const
{
    return t_connection.depth > 0;
}

// Writes rows bind(0)…bind(rows-1) after prefix in as few statements as the parameter limit
// allows. On a server, COPY is tried first, and rows go as statements only when COPY is not ready
// or ends neither Done nor Failed. sql receives the last statement text for logging.
template <class Bind>
bool DbOperator::execRows(const QString &prefix, int valuesPerRow, int rows, Bind bind,
                          QString *sql, QString *error)
{
    const QSqlDatabase db = connection();
    if (t_connection.engine && t_connection.engine->kind() == StoreEngine::Postgres) {
        // The server takes the rows as COPY in one message; else they go as the statements
        // below.
        PostgresCopy copy(prefix, valuesPerRow);
        if (copy.ready(db)) {
            RowBinder binder(&copy);
            for (int i = 0; i < rows; ++i)
                bind(i, binder);
            const PostgresCopy::Result result = copy.run();
            if (result == PostgresCopy::Done)
                return true;
            if (result == PostgresCopy::Failed) {
                *sql = copy.failedStatement();
                *error = copy.error().text();
                reportFailure(copy.error());
                return false;
            }
        }
    }
    // Rows per statement come from the parameter limit. With 999 variables and 3 values per row
    // that is 333, so 1000 rows become statements of 333, 333, 333 and 1. A row wider than the
    // limit still goes one per statement.
    const int perStatement = qMax(1, t_connection.maxVariables / valuesPerRow);
    const QString row = rowPlaceholders(valuesPerRow);
    for (int first = 0; first < rows; first += perStatement) {
        const int count = qMin(perStatement, rows - first);
        QString statement;
        // Each row after the first costs one comma, hence row.size() + 1.
        statement.reserve(prefix.size() + count * (row.size() + 1));
        statement += prefix;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                statement += QLatin1Char(',');
            statement += row;
        }
        *sql = statement;
#ifdef VEXA_SHARED_SQLITE
        // With an SQLite handle, rows are bound straight on sqlite3 statements, skipping Qt's
        // per-value binding. Full chunks share one cached text, and only the remainder adds
        // another.
        if (sqlite3 *handle = t_connection.handle) {
            sqlite3_stmt *raw = rawStatement(statement, error);
            if (!raw)
                return false;
            RowBinder binder(raw);
            for (int i = 0; i < count; ++i)
                bind(first + i, binder);
            const int rc = sqlite3_step(raw);
            if (rc != SQLITE_DONE) {
                *error = QString::fromUtf8(sqlite3_errmsg(handle));
                noteFailure(StoreStatus::fromSqliteError(rc, databasePath(), *error));
            }
            // The statement is reset even after a failure, so the cached statement can run again.
            sqlite3_reset(raw);
            if (rc != SQLITE_DONE)
                return false;
            continue;
        }
#endif
        // Otherwise each distinct chunk text is prepared and cached through Qt.
        QSqlQuery *query = prepared(statement, error);
        if (!query)
            return false;
        RowBinder binder(query);
        for (int i = 0; i < count; ++i)
            bind(first + i, binder);
        if (!query->exec()) {
            *error = query->lastError().text();
            reportFailure(query->lastError());
            query->finish();
            return false;
        }
    }
    return true;
}

// Returns true when the device, or a given person, is not stored, so records would break the
// references of their link rows. It also returns true when the check itself fails. Rows already
// known in the open server transaction skip the query.
bool DbOperator::refused(const QString &sn, const QString &userid)
{
    ThreadConnection &c = t_connection;
    const bool remembers = c.remembersStored();
    if (remembers && c.storedDevices.contains(sn) &&
        (userid.isEmpty() || c.storedUsers.contains(userid)))
        return false;
    // One statement: an import asks this for every person's list.
    const QString sql = QStringLiteral("select (select count(*) from tb_device where sn = ?), "
                                       "(select count(*) from tb_user where userid = ?)");
    QString error;
    // An empty userid counts no rows in its subquery but is left out of the check, so only the
    // device decides.
    QSqlQuery *query = execute(sql, {text(sn), text(userid)}, &error);
    if (!query) {
        logFailure(QStringLiteral("query device exist failed: "), error, sql);
    } else {
        const bool found = query->next() && query->value(0).toInt() != 0 &&
                           (userid.isEmpty() || query->value(1).toInt() != 0);
        query->finish();
        if (found) {
            if (remembers) {
                c.storedDevices.insert(sn);
                if (!userid.isEmpty())
                    c.storedUsers.insert(userid);
            }
            return false;
        }
    }
    qDebug().noquote() << QStringLiteral("foreign key restrict");
    return true;
}

// Stores one device's records of type T in one transaction. These are the type's own rows, the
// device links, and the person links when linkUser is set. An empty list returns true without
// touching the store; an empty or unknown sn returns false.
template <class T>
bool DbOperator::insertRecords(const QString &sn, const QString &userid, const QVector<T> &records,
                               const char *what, bool linkUser)
{
    if (records.isEmpty())
        return true;
    if (sn.isEmpty() || refused(sn, userid))
        return false;

    const int count = records.size();
    QVector<QByteArray> checktimes(count);
    QVector<QByteArray> flowids(count);
    const QByteArray device = sn.toUtf8();
    for (int i = 0; i < count; ++i) {
        checktimes[i] = records.at(i).recordTime.toText().toLatin1();
        // A record's flowid is its time text followed by the serial number's UTF-8 bytes, the key
        // shared by all three tables.
        flowids[i] = checktimes.at(i) + device;
    }
    const QString name = QLatin1String(what);
    QString sql;
    QString error;

    DbTransaction transaction(this);
    if (!transaction.isActive()) {
        logFailure(QStringLiteral("insert %1 error: ").arg(name), connection().lastError().text(),
                   QStringLiteral("begin immediate"));
        return false;
    }
    // The three row builders serve both the COPY path and the statement path, so both bind the
    // same columns in the same order.
    const auto typeRow = [&](int i, RowBinder &b) {
        b.addUtf8(flowids.at(i));
        b.addUtf8(checktimes.at(i));
        RecordColumns<T>::bind(records.at(i), b);
    };
    const auto devCheckRow = [&](int i, RowBinder &b) {
        b.addUtf8(flowids.at(i));
        b.addUtf8(device);
        b.add(int(RecordColumns<T>::Type));
    };
    const QByteArray owner = userid.toUtf8();
    const auto checkRow = [&](int i, RowBinder &b) {
        b.addUtf8(flowids.at(i));
        b.addUtf8(owner);
    };
    // Indexed by table, in the order the copies are built (0 records, 1 device links, 2 person
    // links), which is how run() reports the failing copy through failed.
    const QString failures[] = {QStringLiteral("insert %1 error: ").arg(name),
                                QStringLiteral("insert %1 dev check error: ").arg(name),
                                QStringLiteral("insert %1 check error: ").arg(name)};
    if (t_connection.engine && t_connection.engine->kind() == StoreEngine::Postgres) {
        // The server takes the rows of all three tables in one message.
        PostgresCopy typeRows(RecordColumns<T>::prefix(), RecordColumns<T>::Values);
        PostgresCopy devCheckRows(kDevCheckPrefix, 3);
        PostgresCopy checkRows(kCheckPrefix, 2);
        if (typeRows.ready(connection())) {
            RowBinder typeBinder(&typeRows);
            RowBinder devCheckBinder(&devCheckRows);
            RowBinder checkBinder(&checkRows);
            for (int i = 0; i < count; ++i) {
                typeRow(i, typeBinder);
                devCheckRow(i, devCheckBinder);
                if (linkUser)
                    checkRow(i, checkBinder);
            }
            // Person links go only with user-bound types; the other types have no owner.
            QVector<PostgresCopy *> copies{&typeRows, &devCheckRows};
            if (linkUser)
                copies.append(&checkRows);
            int failed = 0;
            const PostgresCopy::Result result = PostgresCopy::run(copies, &failed);
            if (result == PostgresCopy::Done)
                return transaction.commit();
            if (result == PostgresCopy::Failed) {
                logFailure(failures[failed], typeRows.error().text(), typeRows.failedStatement());
                reportFailure(typeRows.error());
                return false;
            }
        }
    }
    // Records first, then device links, then person links. Any failure returns before the commit.
    if (!execRows(RecordColumns<T>::prefix(), RecordColumns<T>::Values, count, typeRow, &sql,
                  &error)) {
        logFailure(failures[0], error, sql);
        return false;
    }
    if (!execRows(kDevCheckPrefix, 3, count, devCheckRow, &sql, &error)) {
        logFailure(failures[1], error, sql);
        return false;
    }
    if (linkUser) {
        if (!execRows(kCheckPrefix, 2, count, checkRow, &sql, &error)) {
            logFailure(failures[2], error, sql);
            return false;
        }
    }
    return transaction.commit();
}

// The serial number is also written as the display name. "insert or replace" lets a later import
// overwrite the device's versions. Inside an open server transaction the device is remembered, so
// refused() skips its query for the lists that follow.
bool DbOperator::insertDevice(const DeviceFileBlock &block)
{
    const QString sql = QStringLiteral(
        "insert or replace into tb_device (sn, hwMajor, hwMinor, bootloaderVer, lockBit, "
        "hardwareVer, appVer, languageVer, agreementVer, dispname) values "
        "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QString sn = text(block.serialNumber());
    const QVariantList values{sn,
                              int(block.hwMajor),
                              int(block.hwMinor),
                              int(block.bootloaderVer),
                              int(block.lockBit),
                              int(block.hardwareVer),
                              qint64(block.appVer),
                              qint64(block.languageVer),
                              int(block.agreementVer),
                              sn};
    QString error;
    QSqlQuery *query = execute(sql, values, &error);
    if (!query) {
        logFailure(QStringLiteral("insert device info failed. errorinfo: "), error, sql);
        return false;
    }
    if (t_connection.remembersStored())
        t_connection.storedDevices.insert(sn);
    return true;
}

// Writes the persons, their links to the device and the engine-side adoption in one transaction.
// An empty sn or an empty list returns false. Persons are remembered only when this transaction is
// nested in an outer one, because after an outermost commit depth is 0 and remembersStored() is
// false.
bool DbOperator::insertUsers(const QString &sn, const QVector<CheckUser> &users)
{
    if (sn.isEmpty() || users.isEmpty()) {
        qDebug().noquote() << QStringLiteral("no patient to insert into table");
        return false;
    }
    QString sql;
    QString error;
    DbTransaction transaction(this);
    if (!transaction.isActive()) {
        logFailure(QStringLiteral("update users failed! error message : "),
                   connection().lastError().text(), QStringLiteral("begin immediate"));
        return false;
    }
    const auto userRow = [&](int i, RowBinder &b) {
        const CheckUser &user = users.at(i);
        b.add(user.userid());
        b.add(user.name());
        b.add(user.sex());
        // Stored as yyyyMMdd text, the format readPersonColumns() parses back.
        b.add(user.birthday().toString(QStringLiteral("yyyyMMdd")));
        b.add(int(user.age()));
        b.add(int(user.height()));
        b.add(int(user.weight()));
        b.add(user.isXUser());
        b.add(user.medicalid());
    };
    if (!execRows(QStringLiteral("insert or replace into tb_user (userid, name, sex, birthday, "
                                 "age, height, weight, isXUser, medicalid) values "),
                  9, users.size(), userRow, &sql, &error)) {
        logFailure(QStringLiteral("update users failed! error message : "), error, sql);
        return false;
    }
    const auto linkRow = [&](int i, RowBinder &b) {
        b.add(sn);
        b.add(users.at(i).userid());
    };
    if (!execRows(QStringLiteral("insert or replace into tb_devUser (sn, userid) values "), 2,
                  users.size(), linkRow, &sql, &error)) {
        logFailure(QStringLiteral("insert into tb_devUser failed. error message: "), error, sql);
        return false;
    }
    // A monitor person seen for the first time becomes a person of the program's own.
    QSqlDatabase db = connection();
    QSqlError adoptError;
    if (!PersonAdoption::run(db, sn, &adoptError)) {
        logFailure(QStringLiteral("insert into tb_personlink failed. error message: "),
                   adoptError.text(), QStringLiteral("insert into tb_person"));
        reportFailure(adoptError);
        transaction.rollback();
        return false;
    }
    if (!transaction.commit())
        return false;
    if (t_connection.remembersStored()) {
        for (const CheckUser &user : users)
            t_connection.storedUsers.insert(user.userid());
    }
    return true;
}

// Device-bound types pass no person and write no person links, so refused() checks only the
// device.
bool DbOperator::insertEcg(const QString &sn, const QVector<EcgRecord> &records)
{
    return insertRecords(sn, QString(), records, "ecg", false);
}

bool DbOperator::insertOxi(const QString &sn, const QVector<OxiRecord> &records)
{
    return insertRecords(sn, QString(), records, "oxi", false);
}

bool DbOperator::insertTemperature(const QString &sn, const QVector<TempRecord> &records)
{
    return insertRecords(sn, QString(), records, "temp", false);
}

bool DbOperator::insertSlm(const QString &sn, const QVector<SlmRecord> &records)
{
    return insertRecords(sn, QString(), records, "slm", false);
}

bool DbOperator::insertDailyTactis(const QString &sn, const QVector<DailyTactisRecord> &records)
{
    return insertRecords(sn, QString(), records, "tactis daily", false);
}

// User-bound types need the person stored as well as the device, and they get person links.
bool DbOperator::insertPedo(const QString &sn, const QString &userid,
                            const QVector<PedoRecord> &records)
{
    return insertRecords(sn, userid, records, "pedo", true);
}

bool DbOperator::insertDaily(const QString &sn, const QString &userid,
                             const QVector<DailyRecord> &records)
{
    return insertRecords(sn, userid, records, "daily", true);
}

bool DbOperator::insertSpot(const QString &sn, const QString &userid,
                            const QVector<SpotRecord> &records)
{
    return insertRecords(sn, userid, records, "spot", true);
}

bool DbOperator::insertNibp(const QString &sn, const QString &userid,
                            const QVector<NibpRecord> &records)
{
    return insertRecords(sn, userid, records, "nibp", true);
}

// Writes one Holter record and its two links in one transaction. "insert or ignore" keeps an
// existing Holter row with its duration, while the link rows are replaced. Each step that fails
// returns before the commit.
bool DbOperator::insertHolter(const QString &sn, const CheckUser &user, const QString &checktime,
                              qint32 duration)
{
    const QString key = text(flowid(checktime, sn));
    DbTransaction transaction(this);
    if (!transaction.isActive()) {
        logFailure(QStringLiteral("insert holter failed: "), connection().lastError().text(),
                   QStringLiteral("begin immediate"));
        return false;
    }
    struct Step
    {
        QString message;
        QString sql;
        QVariantList values;
    };
    const Step steps[] = {
        {QStringLiteral("insert holter failed: "),
         QStringLiteral("insert or ignore into tb_holter (flowid, checktime, duration) values "
                        "(?, ?, ?)"),
         {key, text(checktime), duration}},
        {QStringLiteral("insert devcheck failed: "),
         kDevCheckPrefix + QStringLiteral("(?, ?, ?)"),
         {key, text(sn), int(CheckType::Holter)}},
        {QStringLiteral("insert check failed: "),
         kCheckPrefix + QStringLiteral("(?, ?)"),
         {key, text(user.userid())}},
    };
    for (const Step &step : steps) {
        QString error;
        if (!execute(step.sql, step.values, &error)) {
            logFailure(step.message, error, step.sql);
            return false;
        }
    }
    return transaction.commit();
}

// Stores a copy of the person under a record's key, so a report keeps the data it was made with.
// It opens no transaction of its own and joins the caller's if one is open.
bool DbOperator::insertReportUser(const QString &key, const CheckUser &user)
{
    const QString sql = QStringLiteral(
        "insert or replace into tb_reportuser (flowid, userid, name, sex, birthday, age, "
        "remarks, medicalid,physician, indication) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QVariantList values{text(key),
                              text(user.userid()),
                              text(user.name()),
                              user.sex(),
                              text(user.birthday().toString(QStringLiteral("yyyyMMdd"))),
                              int(user.age()),
                              text(user.remarks()),
                              text(user.medicalid()),
                              text(user.physician()),
                              text(user.indication())};
    QString error;
    if (!execute(sql, values, &error)) {
        logFailure(QStringLiteral("update user info error: "), error, sql);
        return false;
    }
    return true;
}

// Removes one record with all its rows in one transaction: its type row, its person link, its
// device link and its report person. An unknown check type is logged but the links are still
// removed.
bool DbOperator::deleteCheck(const QString &sn, int checkType, const QString &checktime)
{
    const QString key = text(flowid(checktime, sn));
    DbTransaction transaction(this);
    if (!transaction.isActive()) {
        logFailure(QStringLiteral("delete check failed:"), connection().lastError().text(),
                   QStringLiteral("begin immediate"));
        return false;
    }
    const QString table = CheckType::tableName(checkType);
    QString error;
    if (table.isEmpty()) {
        logFailure(QStringLiteral("delete check failed:"), QStringLiteral("unknown check type "),
                   QString::number(checkType));
    } else {
        const QString sql = QStringLiteral("delete from %1 where flowid = ?").arg(table);
        if (!execute(sql, {key}, &error)) {
            logFailure(QStringLiteral("delete check failed:"), error, sql);
            return false;
        }
    }
    const QString links[][2] = {
        {QStringLiteral("error cmd : "), QStringLiteral("delete from tb_check where flowid = ?")},
        {QStringLiteral("error cmd : "),
         QStringLiteral("delete from tb_devCheck where flowid = ?")},
        {QStringLiteral("error cmd: "),
         QStringLiteral("delete from tb_reportuser where flowid = ?")},
    };
    for (const auto &link : links) {
        if (!execute(link[1], {key}, &error)) {
            logFailure(link[0], error, link[1]);
            return false;
        }
    }
    // A server's store keeps the record's files beside its rows: they go with them, as the
    // files of the record folder do once the rows are gone.
    if (engineKind() == StoreEngine::Postgres) {
        const QString sql =
            QStringLiteral("delete from tb_recordfile where sn = ? and name in (?, ?, ?, ?)");
        const QString name = text(checktime);
        if (!execute(sql,
                     {text(sn), name, name + QStringLiteral(".wav"), name + QStringLiteral(".o"),
                      name + QStringLiteral(".jpg")},
                     &error)) {
            logFailure(QStringLiteral("delete check failed:"), error, sql);
            return false;
        }
    }
    return transaction.commit();
}

// Reads every row into a CheckEntry, with the record time from the checktime column and the rest
// from the type's columns found once by name. Device-bound types get NO_USER_ID as owner. A
// failure logs and returns an empty list.
template <class T>
QVector<CheckEntry> DbOperator::queryRecords(const QString &sql, const QVariantList &values,
                                             bool userBound, const char *failure)
{
    QString error;
    QSqlQuery *query = execute(sql, values, &error);
    if (!query) {
        logFailure(QLatin1String(failure), error, sql);
        return {};
    }
    const ColumnIndex columns(*query, RecordColumns<T>::names());
    const QString device = QString::fromLatin1(NO_USER_ID);
    QVector<CheckEntry> entries;
    while (query->next()) {
        T record;
        record.recordTime = RecordTime::fromText(columns.checktime(*query));
        RecordColumns<T>::read(record, *query, columns);
        entries.append(CheckEntry(userBound ? columns.userid(*query) : device, record));
    }
    query->finish();
    return entries;
}

// Column positions are looked up by name once, before the rows are read. A non-empty userid adds a
// filter and its parameter, and rows come newest first.
QVector<CheckEntry> DbOperator::queryHolter(const QString &sn, const QString &userid)
{
    QString sql = QStringLiteral(
        "select A.userid, B.* from tb_check as A, tb_holter as B, tb_devCheck as C where "
        "C.sn = ? and A.flowid = B.flowid and B.flowid = C.flowid ");
    QVariantList values{text(sn)};
    if (!userid.isEmpty()) {
        sql += QStringLiteral("and A.userid = ? ");
        values.append(userid);
    }
    sql += QStringLiteral("order by B.checktime desc");
    QString error;
    QSqlQuery *query = execute(sql, values, &error);
    if (!query) {
        logFailure(QStringLiteral("query error: "), error, sql);
        return {};
    }
    const QSqlRecord record = query->record();
    const int user = record.indexOf(QStringLiteral("userid"));
    const int checktime = record.indexOf(QStringLiteral("checktime"));
    const int duration = record.indexOf(QStringLiteral("duration"));
    QVector<CheckEntry> entries;
    while (query->next()) {
        HolterEntry entry;
        entry.checktime = query->value(checktime).toString();
        entry.duration = query->value(duration).toInt();
        entries.append(CheckEntry(query->value(user).toString(), entry));
    }
    query->finish();
    return entries;
}

// Picks the query and record type for checkType. All shapes start with the device and type
// parameters and sort newest first. An unknown type gives an empty list.
QVector<CheckEntry> DbOperator::queryChecks(const QString &sn, int checkType, const QString &userid)
{
    const QVariantList byDevice{text(sn), checkType};
    // Device-bound types take no person filter: userid is ignored for them.
    const auto deviceBound = [&](const char *table) {
        return QStringLiteral("select A.* from %1 as A, tb_devCheck as B where B.sn = ? and "
                              "B.checkType = ? and A.flowid = B.flowid order by A.checktime desc")
            .arg(QLatin1String(table));
    };
    // Pedometer and daily check: the owner from tb_check as A.
    const auto ownerFirst = [&](const char *table, QVariantList *values) {
        QString sql = QStringLiteral("select A.userid, B.* from tb_check as A, %1 as B, "
                                     "tb_devCheck as C where C.sn = ? and C.checkType = ? and "
                                     "A.flowid = B.flowid and B.flowid = C.flowid ")
                          .arg(QLatin1String(table));
        *values = byDevice;
        if (!userid.isEmpty()) {
            sql += QStringLiteral("and A.userid = ? ");
            values->append(userid);
        }
        return sql + QStringLiteral("order by B.checktime desc");
    };
    // Spot check and blood pressure: the owner from tb_check as C.
    const auto ownerLast = [&](const char *table, QVariantList *values) {
        QString sql = QStringLiteral("select C.userid, B.* from tb_devCheck as A, %1 as B, "
                                     "tb_check as C ")
                          .arg(QLatin1String(table));
        sql += QStringLiteral("where A.sn = ? and A.checkType = ? and A.flowid = B.flowid and "
                              "B.flowid = C.flowid ");
        *values = byDevice;
        if (!userid.isEmpty()) {
            sql += QStringLiteral("and C.userid = ? ");
            values->append(userid);
        }
        return sql + QStringLiteral("order by B.checktime desc");
    };

    QVariantList values;
    switch (checkType) {
    case CheckType::Ecg:
        return queryRecords<EcgRecord>(deviceBound("tb_ecg"), byDevice, false,
                                       "query ecg data error: ");
    case CheckType::Oxi:
        return queryRecords<OxiRecord>(deviceBound("tb_oxi"), byDevice, false,
                                       "query ecg data error: ");
    case CheckType::Temperature:
        return queryRecords<TempRecord>(deviceBound("tb_temperature"), byDevice, false,
                                        "query error: ");
    case CheckType::Slm:
        return queryRecords<SlmRecord>(deviceBound("tb_slm"), byDevice, false,
                                       "query ecg data error: ");
    case CheckType::DailyTactis:
        return queryRecords<DailyTactisRecord>(deviceBound("tb_dailycheck_tactis"), byDevice, false,
                                               "query tamble dailycheck data error:");
    case CheckType::Pedo: {
        const QString sql = ownerFirst("tb_pedo", &values);
        return queryRecords<PedoRecord>(sql, values, true, "query error: ");
    }
    case CheckType::Daily: {
        const QString sql = ownerFirst("tb_dailycheck", &values);
        return queryRecords<DailyRecord>(sql, values, true, "query error: ");
    }
    case CheckType::Spot: {
        const QString sql = ownerLast("tb_spotcheck", &values);
        return queryRecords<SpotRecord>(sql, values, true,
                                        "query spotcheck data failed. error message: ");
    }
    case CheckType::Nibp: {
        const QString sql = ownerLast("tb_nibp", &values);
        return queryRecords<NibpRecord>(sql, values, true,
                                        "query nibp data failed. error message: ");
    }
    case CheckType::Holter:
        return queryHolter(sn, userid);
    default:
        return {};
    }
}

namespace {

// The table of each check type's records.
template <class T> const char *recordTable()
{
    // These names have to match the tables used by queryChecks() and insertRecords() for the same
    // type.
    switch (RecordColumns<T>::Type) {
    case CheckType::Ecg:
        return "tb_ecg";
    case CheckType::Oxi:
        return "tb_oxi";
    case CheckType::Temperature:
        return "tb_temperature";
    case CheckType::Slm:
        return "tb_slm";
    case CheckType::DailyTactis:
        return "tb_dailycheck_tactis";
    case CheckType::Pedo:
        return "tb_pedo";
    case CheckType::Daily:
        return "tb_dailycheck";
    case CheckType::Spot:
        return "tb_spotcheck";
    case CheckType::Nibp:
        return "tb_nibp";
    }
    return nullptr;
}

} // namespace

// Calls visit with each record's checktime text and the record, oldest first, reading only
// checktime plus the requested columns. For columns {"a", "b"} the list is "B.checktime, B.a,
// B.b". An unknown column, a failed statement or a fetch error returns false before any call to
// visit.
template <class T>
bool DbOperator::visitRecords(const QString &sn, const QString &userid, const QStringList &columns,
                              const std::function<void(const QString &, const T &)> &visit)
{
    // Column names become statement text: only the record's own names are taken.
    const QStringList known = RecordColumns<T>::names();
    QString selected = QStringLiteral("B.checktime");
    for (const QString &column : columns) {
        if (!known.contains(column)) {
            qDebug().noquote() << QStringLiteral("query records: no column ") + column;
            return false;
        }
        selected += QStringLiteral(", B.") + column;
    }
    const int type = RecordColumns<T>::Type;
    QVariantList values{text(sn), type};
    QString sql;
    // User-bound types join tb_check, so a given userid can filter them. For device-bound types
    // userid is ignored.
    if (CheckType::isUserBound(type)) {
        sql = QStringLiteral("select %1 from tb_check as A, %2 as B, tb_devCheck as C where "
                             "C.sn = ? and C.checkType = ? and A.flowid = B.flowid and B.flowid "
                             "= C.flowid ")
                  .arg(selected, QLatin1String(recordTable<T>()));
        if (!userid.isEmpty()) {
            sql += QStringLiteral("and A.userid = ? ");
            values.append(userid);
        }
    } else {
        sql = QStringLiteral("select %1 from %2 as B, tb_devCheck as C where C.sn = ? and "
                             "C.checkType = ? and B.flowid = C.flowid ")
                  .arg(selected, QLatin1String(recordTable<T>()));
    }
    sql += QStringLiteral("order by B.checktime");
    QString error;
    QSqlQuery *query = execute(sql, values, &error);
    if (!query) {
        logFailure(QStringLiteral("query records failed: "), error, sql);
        return false;
    }
    // A statement of the visitor would end this one's fetch (a server connection streams one
    // result at a time) or drop it from the cache, so the rows are read first.
    const ColumnIndex index(*query, known);
    QVector<QPair<QString, T>> rows;
    while (query->next()) {
        // Column 0 is checktime, the first selected column. visit gets that time text and not an
        // owner.
        rows.append({query->value(0).toString(), T()});
        RecordColumns<T>::read(rows.last().second, *query, index);
    }
    const QSqlError fetchError = query->lastError();
    query->finish();
    if (fetchError.isValid()) {
        logFailure(QStringLiteral("query records failed: "), fetchError.text(), sql);
        return false;
    }
    for (const auto &row : qAsConst(rows))
        visit(row.first, row.second);
    return true;
}

// The template is defined only in this file, so other files can visit just these record types.
template bool DbOperator::visitRecords<EcgRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const EcgRecord &)> &);
template bool DbOperator::visitRecords<OxiRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const OxiRecord &)> &);
template bool DbOperator::visitRecords<TempRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const TempRecord &)> &);
template bool DbOperator::visitRecords<PedoRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const PedoRecord &)> &);
template bool DbOperator::visitRecords<DailyRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const DailyRecord &)> &);
template bool DbOperator::visitRecords<DailyTactisRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const DailyTactisRecord &)> &);
template bool DbOperator::visitRecords<SpotRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const SpotRecord &)> &);
template bool DbOperator::visitRecords<SlmRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const SlmRecord &)> &);
template bool DbOperator::visitRecords<NibpRecord>(
    const QString &, const QString &, const QStringList &,
    const std::function<void(const QString &, const NibpRecord &)> &);

// Returns false both when the device is missing and when the query fails; only the log tells them
// apart.
bool DbOperator::deviceExists(const QString &sn)
{
    const QString sql = QStringLiteral("select count(*) from tb_device where sn = ?");
    int count = 0;
    QString error;
    if (!queryInt(sql, {text(sn)}, &count, &error)) {
        logFailure(QStringLiteral("query device exist failed: "), error, sql);
        return false;
    }
    return count != 0;
}

bool DbOperator::userExists(const QString &userid)
{
    const QString sql = QStringLiteral("select count(*) from tb_user where userid = ?");
    int count = 0;
    QString error;
    if (!queryInt(sql, {text(userid)}, &count, &error)) {
        logFailure(QStringLiteral("query user exist failed: "), error, sql);
        return false;
    }
    return count != 0;
}

// Any matching device link counts as the record being stored.
bool DbOperator::checkExists(const QString &sn, const QString &checktime)
{
    const QString sql = QStringLiteral("select * from tb_devCheck where sn = ? and flowid = ?");
    QString error;
    QSqlQuery *query = execute(sql, {text(sn), text(flowid(checktime, sn))}, &error);
    if (!query) {
        logFailure(QStringLiteral("query check exist failed: "), error, sql);
        return false;
    }
    const bool found = query->next();
    query->finish();
    return found;
}

// Returns 0 on failure as well as when there are no checks.
int DbOperator::countChecks(const QString &sn, int checkType)
{
    const QString sql =
        QStringLiteral("select count(flowid) from tb_devCheck where sn=? and checkType=?");
    int count = 0;
    QString error;
    if (!queryInt(sql, {text(sn), checkType}, &count, &error)) {
        qDebug().noquote() << QStringLiteral("get checktype item count failed. error info : ") +
                                  error;
        return 0;
    }
    return count;
}

namespace {

// The person columns that tb_user and tb_reportuser share.
void readPersonColumns(const QSqlRecord &row, CheckUser &user)
{
    const auto value = [&](const char *name) { return row.value(QLatin1String(name)); };
    user.setUserid(value("userid").toString());
    user.setMedicalid(value("medicalid").toString());
    user.setName(value("name").toString());
    user.setSex(value("sex").toInt());
    user.setBirthday(QDate::fromString(value("birthday").toString(), QStringLiteral("yyyyMMdd")));
    user.setAge(static_cast<quint16>(value("age").toInt()));
}

// appVer and languageVer are read as 64-bit, as insertDevice() binds them, and narrowed to int.
DeviceRecord deviceFromRow(const QSqlQuery &query)
{
    const QSqlRecord row = query.record();
    const auto value = [&](const char *name) { return row.value(QLatin1String(name)); };
    DeviceRecord device;
    device.setSn(value("sn").toString());
    device.setDispname(value("dispname").toString());
    device.setHwMajor(value("hwMajor").toInt());
    device.setHwMinor(value("hwMinor").toInt());
    device.setBootloaderVer(value("bootloaderVer").toInt());
    device.setLockBit(value("lockBit").toInt());
    device.setHardwareVer(static_cast<quint16>(value("hardwareVer").toInt()));
    device.setAppVer(static_cast<int>(value("appVer").toLongLong()));
    device.setLanguageVer(static_cast<int>(value("languageVer").toLongLong()));
    device.setAgreementVer(value("agreementVer").toInt());
    return device;
}

} // namespace

QVector<DeviceRecord> DbOperator::listDevices()
{
    // Highest rowid first, which on SQLite lists the device stored or replaced last at the top.
    const QString sql = QStringLiteral("select * from tb_device order by rowid desc");
    QString error;
    QSqlQuery *query = execute(sql, {}, &error);
    if (!query) {
        qDebug().noquote() << QStringLiteral("select all devices failed : ") + error;
        return {};
    }
    QVector<DeviceRecord> devices;
    while (query->next())
        devices.append(deviceFromRow(*query));
    query->finish();
    return devices;
}

// A missing device and a failed query both give a default DeviceRecord.
DeviceRecord DbOperator::queryDevice(const QString &sn)
{
    const QString sql = QStringLiteral("select * from tb_device where sn = ?");
    QString error;
    QSqlQuery *query = execute(sql, {text(sn)}, &error);
    if (!query) {
        logFailure(QStringLiteral("query device error: "), error, sql);
        return DeviceRecord();
    }
    DeviceRecord device;
    if (query->next())
        device = deviceFromRow(*query);
    query->finish();
    return device;
}

// One code per device row, duplicates kept; empty on failure.
QVector<int> DbOperator::listModelCodes()
{
    const QString sql = QStringLiteral("select hwMajor from tb_device");
    QString error;
    QSqlQuery *query = execute(sql, {}, &error);
    if (!query) {
        logFailure(QString(), error, sql);
        return {};
    }
    QVector<int> codes;
    while (query->next())
        codes.append(query->value(0).toInt());
    query->finish();
    return codes;
}

// The label is the medical id for persons with isXUser set and the name otherwise. count keeps its
// default value here.
QVector<DeviceUserEntry> DbOperator::listDeviceUsers(const QString &sn, int isXUser)
{
    const QString sql = QStringLiteral(
        "select A.userid, B.medicalid, B.name from tb_devUser as A, tb_user as B where sn = ? "
        "and A.userid = B.userid and B.isXUser = ?");
    QString error;
    QSqlQuery *query = execute(sql, {text(sn), isXUser}, &error);
    if (!query) {
        logFailure(QStringLiteral("query device user list failed. "), error, sql);
        return {};
    }
    QVector<DeviceUserEntry> users;
    while (query->next()) {
        DeviceUserEntry entry;
        entry.userid = query->value(0).toString();
        entry.label = query->value(isXUser != 0 ? 1 : 2).toString();
        users.append(entry);
    }
    query->finish();
    return users;
}

QVector<DeviceUserEntry> DbOperator::listDeviceUsers(const QString &sn, int checkType, int isXUser)
{
    QVector<DeviceUserEntry> users = listDeviceUsers(sn, isXUser);
    QString error;
    // Counted after the list is read: the count statement shares the statement cache.
    const QString countSql = QStringLiteral(
        "select count(A.flowid) from tb_devCheck as A, tb_check as B where A.flowid = B.flowid "
        "and A.sn = ? and A.checkType = ? and B.userid = ? group by B.userid");
    // A failed count is logged and left at 0, because queryInt() sets its result before running.
    for (DeviceUserEntry &entry : users) {
        if (!queryInt(countSql, {text(sn), checkType, text(entry.userid)}, &entry.count, &error))
            logFailure(QStringLiteral("query device user count failed: "), error, countSql);
    }
    return users;
}

// isEmpty is cleared only when a row is found, so callers tell a missing person from a found one
// by it.
CheckUser DbOperator::queryUser(const QString &userid)
{
    const QString sql = QStringLiteral("select * from tb_user where userid = ?");
    CheckUser user;
    QString error;
    QSqlQuery *query = execute(sql, {text(userid)}, &error);
    if (!query) {
        logFailure(QStringLiteral("query user failed: "), error, sql);
        return user;
    }
    if (query->next()) {
        const QSqlRecord row = query->record();
        const auto value = [&](const char *name) { return row.value(QLatin1String(name)); };
        readPersonColumns(row, user);
        user.setHeight(static_cast<quint16>(value("height").toInt()));
        user.setWeight(static_cast<quint16>(value("weight").toInt()));
        user.setIsXUser(value("isXUser").toInt());
        user.setIsEmpty(false);
    }
    query->finish();
    return user;
}

// Same reading as queryUser() for the copy stored under a report key, with the report's own
// columns instead of height, weight and isXUser.
CheckUser DbOperator::queryReportUser(const QString &key)
{
    const QString sql = QStringLiteral("select * from tb_reportuser where flowid = ?");
    CheckUser user;
    QString error;
    QSqlQuery *query = execute(sql, {text(key)}, &error);
    if (!query) {
        logFailure(QStringLiteral("query report user failed: "), error, sql);
        return user;
    }
    if (query->next()) {
        const QSqlRecord row = query->record();
        const auto value = [&](const char *name) { return row.value(QLatin1String(name)); };
        readPersonColumns(row, user);
        user.setRemarks(value("remarks").toString());
        user.setPhysician(value("physician").toString());
        user.setIndication(value("indication").toString());
        user.setIsEmpty(false);
    }
    query->finish();
    return user;
}

// The size stored is that of data. sha256 is bound as given, without text(), so a null hash stays
// null.
bool DbOperator::insertRecordFile(const QString &sn, const QString &name, const QByteArray &data,
                                  const QString &sha256)
{
    const QString sql =
        QStringLiteral("insert or replace into tb_recordfile (sn, name, size, sha256, data) "
                       "values (?, ?, ?, ?, ?)");
    QString error;
    QSqlQuery *query =
        execute(sql, {text(sn), text(name), qint64(data.size()), sha256, data}, &error);
    if (!query) {
        logFailure(QStringLiteral("insert record file failed. errorinfo: "), error, sql);
        return false;
    }
    // The kept statement would hold on to the file's bytes.
    query->bindValue(4, QVariant(QByteArray()));
    query->finish();
    return true;
}

// size and sha256 are written only when a row is found. False means missing or failed.
bool DbOperator::queryRecordFile(const QString &sn, const QString &name, qint64 *size,
                                 QString *sha256)
{
    const QString sql =
        QStringLiteral("select size, sha256 from tb_recordfile where sn = ? and name = ?");
    QString error;
    QSqlQuery *query = execute(sql, {text(sn), text(name)}, &error);
    if (!query) {
        logFailure(QStringLiteral("query record file failed. errorinfo: "), error, sql);
        return false;
    }
    const bool found = query->next();
    if (found) {
        *size = query->value(0).toLongLong();
        *sha256 = query->value(1).toString();
    }
    query->finish();
    return found;
}

// Reads length bytes from the 0-based offset; substr counts from 1, so offset 0 and length 4096
// become substr(data, 1, 4096). ok is false on failure or a missing file; a short or empty part
// keeps ok true.
QByteArray DbOperator::readRecordFile(const QString &sn, const QString &name, qint64 offset,
                                      int length, bool *ok)
{
    const QString sql =
        QStringLiteral("select substr(data, ?, ?) from tb_recordfile where sn = ? and name = ?");
    QString error;
    QSqlQuery *query = execute(sql, {offset + 1, length, text(sn), text(name)}, &error);
    *ok = query != nullptr;
    if (!query) {
        logFailure(QStringLiteral("read record file failed. errorinfo: "), error, sql);
        return QByteArray();
    }
    QByteArray part;
    if (query->next())
        part = query->value(0).toByteArray();
    else
        *ok = false;
    query->finish();
    return part;
}
