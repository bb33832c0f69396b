#pragma once

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "store/CheckEntry.h"
#include "store/DeviceRecord.h"
#include "store/DeviceUserEntry.h"
#include "store/StoreEngine.h"
#include "store/StoreStatus.h"

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QSqlError;
class QSqlQuery;
struct sqlite3_stmt;

// The record store: every read and write of "db_vexa.db" in the data directory.
//
// Threads: Qt SQL connections belong to the thread that opened them, so every thread that
// uses the store gets its own connection to the same file. The GUI (main) thread's
// connection is named "db_vexa"; other threads get a derived unique name, removed when the
// thread ends. SQLite waits up to the busy timeout for another thread's write to finish and
// write transactions take the write lock at their start, so two threads may read and write
// at once.
//
// Values are always bound as statement parameters; no outside text becomes SQL.
//
// Writers run their statements in one transaction (all rows of the operation or none).
// An import wraps a whole download in a DbTransaction: the writers then join it, and a
// failed writer makes the whole import roll back.
//
// Failures go to the debug output with the error and the failing statement; the writers
// return false when they wrote nothing (refused or failed), true otherwise. A reader that
// fails returns what a reader that found nothing returns, so callers that must tell the two
// apart call resetStatus() before and status() after their reads.
//
// Locks: a statement waits for another program's lock at most the thread's lock wait (1 s on
// the main thread, so the GUI stays responsive; 30 s on other threads), then fails with
// status Locked.
class DbOperator : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ConnectionName = "db_vexa";
    static constexpr const char *FileName = "db_vexa.db";

    // The one store of the process, created (and the database opened) on first use.
    static DbOperator *instance();
    ~DbOperator() override;

    // Opens data directory + "/db_vexa.db" (created when missing), or the database server
    // of StoreLocation::server() when one is set, checks it and brings an earlier schema to
    // the current one (StoreSchema, PostgresSchema). A damaged, foreign or newer file is
    // refused unchanged. True when the store is usable; otherwise openStatus() and status()
    // say why. Once open, a further call for the same file only opens this thread's
    // connection.
    bool openDatabase();
    // Closes and removes this thread's connection; other threads drop theirs on their next
    // use. Used around a move of the data directory: openDatabase() then opens the file in
    // the (new) data directory.
    void closeDatabase();
    // The file, or the server's connection string.
    QString databasePath() const;
    // The engine of the store opened last (SQLite until one was opened).
    StoreEngine::Kind engineKind() const;
    std::shared_ptr<const StoreEngine> engine() const;
    // Why the last openDatabase() refused the file (Ok when it is open or was never tried).
    StoreStatus openStatus() const;

    // The first failure of this thread's store operations since resetStatus().
    StoreStatus status() const;
    void resetStatus();
    // Records a failed statement that a caller ran itself on connection().
    void reportFailure(const QSqlError &error);
    // How long this thread's statements wait for another program's lock.
    void setLockWait(int milliseconds);

    // This thread's connection (opened on first use); invalid while the store is closed.
    QSqlDatabase connection();

    // Transaction on this thread's connection. Nested calls join the outer transaction;
    // a rollback or failure inside makes the outermost commit roll back and return false.
    bool beginTransaction();
    bool commitTransaction();
    void rollbackTransaction();
    bool inTransaction() const;

    // Writers.
    bool insertDevice(const DeviceFileBlock &block);
    bool insertUsers(const QString &sn, const QVector<CheckUser> &users);
    bool insertEcg(const QString &sn, const QVector<EcgRecord> &records);
    bool insertOxi(const QString &sn, const QVector<OxiRecord> &records);
    bool insertTemperature(const QString &sn, const QVector<TempRecord> &records);
    bool insertSlm(const QString &sn, const QVector<SlmRecord> &records);
    bool insertDailyTactis(const QString &sn, const QVector<DailyTactisRecord> &records);
    bool insertPedo(const QString &sn, const QString &userid, const QVector<PedoRecord> &records);
    bool insertDaily(const QString &sn, const QString &userid, const QVector<DailyRecord> &records);
    bool insertSpot(const QString &sn, const QString &userid, const QVector<SpotRecord> &records);
    bool insertNibp(const QString &sn, const QString &userid, const QVector<NibpRecord> &records);
    // Keeps an existing Holter row (its first duration); the link rows are replaced.
    bool insertHolter(const QString &sn, const CheckUser &user, const QString &checktime,
                      qint32 duration);
    bool insertReportUser(const QString &flowid, const CheckUser &user);
    // Removes the record's type row and its tb_check, tb_devCheck and tb_reportuser rows.
    bool deleteCheck(const QString &sn, int checkType, const QString &checktime);
    // Keeps a record file in tb_recordfile (a server's store holds its record files there);
    // a file of that name is replaced. sha256 is the lower-case hex digest of data.
    bool insertRecordFile(const QString &sn, const QString &name, const QByteArray &data,
                          const QString &sha256);

    // Readers.
    // Records of one device and type, newest first; an empty userid means every user.
    QVector<CheckEntry> queryChecks(const QString &sn, int checkType, const QString &userid);
    // The same records oldest first, handed to visit one at a time instead of listed: the
    // record's time text and the record with only `columns` of its table read (the other
    // fields 0). T is one of the check records (not Holter); every column must be one of its
    // table's. False (nothing visited) when a column is not, or when the read failed. The rows
    // are all read before the first visit, so visit may use the store itself.
    template <class T>
    bool visitRecords(const QString &sn, const QString &userid, const QStringList &columns,
                      const std::function<void(const QString &checktime, const T &record)> &visit);
    bool deviceExists(const QString &sn);
    bool userExists(const QString &userid);
    bool checkExists(const QString &sn, const QString &checktime);
    int countChecks(const QString &sn, int checkType);
    // Most recently inserted first.
    QVector<DeviceRecord> listDevices();
    DeviceRecord queryDevice(const QString &sn);
    QVector<int> listModelCodes();
    QVector<DeviceUserEntry> listDeviceUsers(const QString &sn, int checkType, int isXUser);
    // The same list without the record counts (all 0).
    QVector<DeviceUserEntry> listDeviceUsers(const QString &sn, int isXUser);
    CheckUser queryUser(const QString &userid);
    CheckUser queryReportUser(const QString &flowid);
    // Size and digest of a record file in tb_recordfile; false when there is none (or the
    // read failed: status()).
    bool queryRecordFile(const QString &sn, const QString &name, qint64 *size, QString *sha256);
    // length bytes of a record file from offset (0-based); *ok false when the read failed.
    QByteArray readRecordFile(const QString &sn, const QString &name, qint64 offset, int length,
                              bool *ok);

    // Record key: checktime followed by the serial number.
    static QString flowid(const QString &checktime, const QString &sn) { return checktime + sn; }

private:
    friend class RecordTrash;

    DbOperator();

    // A statement of this thread's connection, prepared once and kept for reuse.
    QSqlQuery *prepared(const QString &sql, QString *error);
    // The same for the bulk writers, straight on the SQLite connection under Qt's.
    sqlite3_stmt *rawStatement(const QString &sql, QString *error);
    // Prepares (or reuses) sql, binds values in order and runs it. nullptr (error set) on
    // failure. A select's caller reads the rows and then calls finish().
    QSqlQuery *execute(const QString &sql, const QVariantList &values, QString *error);
    template <class Bind>
    bool execRows(const QString &prefix, int valuesPerRow, int rows, Bind bind, QString *sql,
                  QString *error);
    template <class T>
    bool insertRecords(const QString &sn, const QString &userid, const QVector<T> &records,
                       const char *what, bool linkUser);
    // True (and "foreign key restrict" logged) when the device row, or the user row of a
    // non-empty userid, is missing.
    bool refused(const QString &sn, const QString &userid);
    template <class T>
    QVector<CheckEntry> queryRecords(const QString &sql, const QVariantList &values, bool userBound,
                                     const char *failure);
    QVector<CheckEntry> queryHolter(const QString &sn, const QString &userid);
    // First column of the first row as an int (0 without a row); false on failure.
    // Transaction control (begin, commit, rollback) in the engine's way.
    bool control(const QString &sql, QString *error);
    bool queryInt(const QString &sql, const QVariantList &values, int *result, QString *error);
    void noteFailure(const StoreStatus &status);
    // A statement could not run because the store is not open: why, if it was refused.
    void noteNotOpen(const QString &error);

    mutable QMutex m_mutex; // guards m_path, m_open and m_openStatus
    QMutex m_openMutex;     // one file check at a time
    QString m_path;
    bool m_open = false;
    StoreStatus m_openStatus;
    std::shared_ptr<const StoreEngine> m_engine;
    QAtomicInt m_generation{0};
};
