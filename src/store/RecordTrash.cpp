/*
 * Implements the record trash on top of the store's SQL execution. Trashing copies a record's
 * tb_devCheck row into tb_trash with a time and deletion number and then removes that row;
 * restoring copies it back. Deleting for good removes the record's rows from every record table,
 * moves its key into tb_forgotten and, after commit, deletes its files. Key lists go through
 * forParts() in chunks of kKeysPerStatement placeholders, and reads go through firstColumn() or
 * entries(). now() reads a process-wide, replaceable clock guarded by a mutex, and settleImport()
 * runs after an import's rows are written to re-hide trashed records and remove forgotten ones.
 */
#include "store/RecordTrash.h"

#include "base/ConfigHelper.h"
#include "base/LogHelper.h"
#include "records/CheckType.h"
#include "records/FilePlacement.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"

#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlQuery>

namespace {

// Keys bound in one statement: far below the limits of both engines.
const int kKeysPerStatement = 200;

// Guards g_clock, which setClock() may replace while another thread calls now().
QMutex g_clockMutex;
std::function<QDateTime()> g_clock;

void logFailure(const QString &error, const QString &sql)
{
    qDebug().noquote() << QStringLiteral("trash: ") + error + QLatin1Char('\n') + sql;
}

// Example: count 3 gives "(?, ?, ?)". Count 0 would give "()", but the callers' loops do not run
// for an empty key list.
QString placeholders(int count)
{
    QStringList marks;
    marks.reserve(count);
    for (int i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The tables that hold a record's rows beside tb_devCheck.
QStringList recordTables()
{
    QStringList tables = {QStringLiteral("tb_check"), QStringLiteral("tb_reportuser"),
                          QStringLiteral("tb_quenby")};
    // Asks CheckType::tableName for the ten codes 1, 2, 4 up to 512 and adds each non-empty name;
    // tb_devCheck is left out because removeRows() deletes from it last.
    for (int code = 1; code <= 512; code <<= 1) {
        const QString table = CheckType::tableName(code);
        if (!table.isEmpty())
            tables.append(table);
    }
    return tables;
}

} // namespace

// A null store falls back to the shared instance.
RecordTrash::RecordTrash(DbOperator *store) : m_store(store ? store : DbOperator::instance()) {}

QDateTime RecordTrash::now()
{
    QMutexLocker lock(&g_clockMutex);
    // A test clock's value is converted to UTC so it compares like the system clock's.
    return g_clock ? g_clock().toUTC() : QDateTime::currentDateTimeUtc();
}

void RecordTrash::setClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&g_clockMutex);
    g_clock = std::move(clock);
}

QStringList RecordTrash::fileNames(const QString &checktime)
{
    return {checktime, checktime + QStringLiteral(".wav"), checktime + QStringLiteral(".o"),
            checktime + QStringLiteral(".jpg")};
}

// The placeholder group fills %1, and the values of before bind first, so sql must put its other ?
// marks before %1. Example: 450 keys run three statements of 200, 200 and 50 keys. The loop stops
// at the first failing statement; earlier parts are not undone here.
bool RecordTrash::forParts(const QString &sql, const QStringList &keys, const QVariantList &before)
{
    for (int from = 0; from < keys.size(); from += kKeysPerStatement) {
        const QStringList part = keys.mid(from, kKeysPerStatement);
        const QString statement = sql.arg(placeholders(part.size()));
        QVariantList values = before;
        for (const QString &key : part)
            values.append(key);
        QString error;
        QSqlQuery *query = m_store->execute(statement, values, &error);
        if (!query) {
            logFailure(error, statement);
            return false;
        }
        // Releases the statement's result before the next part runs.
        query->finish();
    }
    return true;
}

QStringList RecordTrash::firstColumn(const QString &sql, const QVariantList &values, bool *ok)
{
    QString error;
    QSqlQuery *query = m_store->execute(sql, values, &error);
    // ok is optional; without it a failed query cannot be told from a query that found no rows.
    if (ok)
        *ok = query != nullptr;
    if (!query) {
        logFailure(error, sql);
        return {};
    }
    QStringList result;
    while (query->next())
        result.append(query->value(0).toString());
    query->finish();
    return result;
}

QStringList RecordTrash::present(const QString &table, const QStringList &flowids)
{
    QStringList found;
    // Keys are checked in parts as in forParts(); a part whose query fails adds no keys.
    for (int from = 0; from < flowids.size(); from += kKeysPerStatement) {
        const QStringList part = flowids.mid(from, kKeysPerStatement);
        QVariantList values;
        for (const QString &key : part)
            values.append(key);
        found += firstColumn(QStringLiteral("select flowid from %1 where flowid in %2")
                                 .arg(table, placeholders(part.size())),
                             values);
    }
    return found;
}

QStringList RecordTrash::notStored(const QStringList &flowids)
{
    const QStringList stored = present(QStringLiteral("tb_devCheck"), flowids);
    QStringList missing;
    // Keeps the order of flowids.
    for (const QString &key : flowids) {
        if (!stored.contains(key))
            missing.append(key);
    }
    return missing;
}

QStringList RecordTrash::inTrash(const QStringList &flowids)
{
    return present(QStringLiteral("tb_trash"), flowids);
}

qint64 RecordTrash::newDeletion()
{
    // Later than every deletion before it, also one made within the same millisecond.
    return std::max(lastDeletion() + 1, now().toMSecsSinceEpoch());
}

bool RecordTrash::moveToTrash(const QStringList &flowids, qint64 number)
{
    // Three steps in this order: trash rows for keys that again have a tb_devCheck row are
    // deleted, so the insert does not add a second row for the key; the tb_devCheck rows are
    // copied with deletedAt in seconds and the batch number; then the tb_devCheck rows go. Keys
    // with no tb_devCheck row change nothing. The casts give both bound values an explicit bigint
    // type.
    const qint64 at = now().toSecsSinceEpoch();
    // A key left in the trash by an earlier program that brought its record back another way
    // is replaced.
    return forParts(QStringLiteral("delete from tb_trash where flowid in %1 and flowid in "
                                   "(select flowid from tb_devCheck)"),
                    flowids) &&
           forParts(QStringLiteral("insert into tb_trash (flowid, sn, checkType, deletedAt, batch) "
                                   "select flowid, sn, checkType, cast(? as bigint), "
                                   "cast(? as bigint) from tb_devCheck where flowid in %1"),
                    flowids, {at, number}) &&
           forParts(QStringLiteral("delete from tb_devCheck where flowid in %1"), flowids);
}

qint64 RecordTrash::moveToTrash(const QStringList &flowids)
{
    DbTransaction transaction(m_store);
    if (!transaction.isActive())
        return 0;
    // The number is read and used inside the same transaction as the moves; a failed move or
    // commit returns 0.
    const qint64 number = newDeletion();
    return moveToTrash(flowids, number) && transaction.commit() ? number : 0;
}

bool RecordTrash::restore(const QStringList &flowids)
{
    DbTransaction transaction(m_store);
    if (!transaction.isActive())
        return false;
    // Only keys actually in the trash are copied back, and the tb_devCheck row is recreated before
    // the trash row is removed.
    const QStringList keys = inTrash(flowids);
    return forParts(QStringLiteral("insert into tb_devCheck (flowid, sn, checkType) "
                                   "select flowid, sn, checkType from tb_trash where flowid in %1"),
                    keys) &&
           forParts(QStringLiteral("delete from tb_trash where flowid in %1"), keys) &&
           transaction.commit();
}

QStringList RecordTrash::deletion(qint64 number)
{
    return firstColumn(QStringLiteral("select flowid from tb_trash where batch = ?"), {number});
}

qint64 RecordTrash::lastDeletion()
{
    const QString sql = QStringLiteral("select max(batch) from tb_trash");
    QString error;
    QSqlQuery *query = m_store->execute(sql, {}, &error);
    if (!query) {
        logFailure(error, sql);
        return 0;
    }
    // max() over an empty table yields one NULL row, which toLongLong() reads as 0.
    const qint64 number = query->next() ? query->value(0).toLongLong() : 0;
    query->finish();
    return number;
}

QVector<TrashEntry> RecordTrash::entries(const QString &where, const QVariantList &values)
{
    // where is pasted into the statement as it is, and values bind its placeholders; the left join
    // keeps trashed records without a tb_check row, whose userid is then empty. Sorted newest
    // deletion first.
    const QString sql = QStringLiteral("select T.flowid, T.sn, T.checkType, T.deletedAt, T.batch, "
                                       "C.userid from tb_trash as T left join tb_check as C on "
                                       "C.flowid = T.flowid ") +
                        where + QStringLiteral(" order by T.batch desc, T.flowid desc");
    QString error;
    QSqlQuery *query = m_store->execute(sql, values, &error);
    if (!query) {
        logFailure(error, sql);
        return {};
    }
    QVector<TrashEntry> result;
    while (query->next()) {
        TrashEntry entry;
        entry.flowid = query->value(0).toString();
        entry.sn = query->value(1).toString();
        entry.checkType = query->value(2).toInt();
        entry.deletedAt = QDateTime::fromSecsSinceEpoch(query->value(3).toLongLong(), Qt::UTC);
        entry.deletion = query->value(4).toLongLong();
        entry.userid = query->value(5).toString();
        // The key is the 14-digit time followed by the serial number.
        entry.checktime = entry.flowid.left(entry.flowid.size() - entry.sn.size());
        result.append(entry);
    }
    query->finish();
    return result;
}

QVector<TrashEntry> RecordTrash::list()
{
    return entries(QString(), {});
}

bool RecordTrash::removeRows(const QStringList &keys)
{
    const QStringList tables = recordTables();
    for (const QString &table : tables) {
        // The placeholder %1 is appended after arg(table) has used up the first %1, so forParts()
        // still finds one to fill.
        if (!forParts(QStringLiteral("delete from %1 where flowid in ").arg(table) +
                          QStringLiteral("%1"),
                      keys))
            return false;
    }
    // tb_devCheck is cleared after every other record table; the first failure stops the call.
    return forParts(QStringLiteral("delete from tb_devCheck where flowid in %1"), keys);
}

bool RecordTrash::deleteForGood(const QStringList &flowids)
{
    QVector<TrashEntry> gone;
    {
        DbTransaction transaction(m_store);
        if (!transaction.isActive())
            return false;
        // Entries are read before any row is removed, because their sn and checktime are needed to
        // delete files after the commit.
        const QStringList keys = inTrash(flowids);
        for (int from = 0; from < keys.size(); from += kKeysPerStatement) {
            const QStringList part = keys.mid(from, kKeysPerStatement);
            QVariantList values;
            for (const QString &key : part)
                values.append(key);
            gone +=
                entries(QStringLiteral("where T.flowid in ") + placeholders(part.size()), values);
        }
        const qint64 at = now().toSecsSinceEpoch();
        // Order matters: record rows first, then any earlier tb_forgotten row for the key so the
        // insert adds only one, then the copy from tb_trash into tb_forgotten, and only then the
        // tb_trash rows that copy reads from.
        if (!removeRows(keys) ||
            !forParts(QStringLiteral("delete from tb_forgotten where flowid in %1"), keys) ||
            !forParts(QStringLiteral("insert into tb_forgotten (flowid, sn, checkType, "
                                     "forgottenAt) select flowid, sn, checkType, cast(? as "
                                     "bigint) from tb_trash where flowid in %1"),
                      keys, {QVariant(at)}) ||
            !forParts(QStringLiteral("delete from tb_trash where flowid in %1"), keys))
            return false;
        // A server's store keeps the record's files beside its rows: they go with them.
        if (m_store->engineKind() == StoreEngine::Postgres) {
            const QString sql =
                QStringLiteral("delete from tb_recordfile where sn = ? and name in (?, ?, ?, ?)");
            for (const TrashEntry &entry : qAsConst(gone)) {
                // sn fills the first placeholder and the entry's four fileNames() fill the other
                // four.
                QVariantList values{entry.sn};
                for (const QString &name : fileNames(entry.checktime))
                    values.append(name);
                QString error;
                QSqlQuery *query = m_store->execute(sql, values, &error);
                if (!query) {
                    logFailure(error, sql);
                    return false;
                }
                query->finish();
            }
        }
        // Files are touched only after a successful commit.
        if (!transaction.commit())
            return false;
    }
    // The rows are gone: the files of the record folder follow. One that stays is logged.
    const QString dataDir = ConfigHelper::instance()->dataDir();
    for (const TrashEntry &entry : qAsConst(gone)) {
        // An empty checktime would make fileNames() yield the folder itself and bare suffixes such
        // as .wav, so such entries are skipped.
        if (entry.checktime.isEmpty())
            continue;
        const QString folder = FilePlacement::deviceFolder(dataDir, entry.sn);
        for (const QString &name : fileNames(entry.checktime)) {
            const QString path = folder + name;
            // A file that cannot be removed is logged but does not fail the call, since the rows
            // are already committed.
            if (QFile::exists(path) && !QFile::remove(path))
                LogHelper::instance()->write(QStringLiteral("cannot remove file: ") + path);
        }
    }
    return true;
}

QStringList RecordTrash::olderThan(int days, bool *ok)
{
    // A days value of zero or below takes every trashed key.
    if (days <= 0)
        return firstColumn(QStringLiteral("select flowid from tb_trash"), {}, ok);
    // Example: days 30 selects deletedAt values earlier than now() minus 30 days, counted in
    // seconds as moveToTrash() stores them.
    const qint64 before = now().addDays(-days).toSecsSinceEpoch();
    return firstColumn(QStringLiteral("select flowid from tb_trash where deletedAt < ?"), {before},
                       ok);
}

int RecordTrash::expire(int days)
{
    bool read = false;
    const QStringList keys = olderThan(days, &read);
    // Returns -1 when the read or deleteForGood() failed, and 0 without opening a transaction when
    // nothing is old enough.
    if (!read)
        return -1;
    if (keys.isEmpty())
        return 0;
    return deleteForGood(keys) ? keys.size() : -1;
}

QStringList RecordTrash::forgotten()
{
    return firstColumn(QStringLiteral("select flowid from tb_forgotten order by flowid"), {});
}

bool RecordTrash::settleImport(const QString &sn, bool includeDeleted, QStringList *leftOut)
{
    // Cleared up front, before any step that can fail.
    leftOut->clear();
    DbTransaction transaction(m_store);
    if (!transaction.isActive())
        return false;
    QString error;
    // Rows the import just wrote for keys still in the trash are deleted, hiding the record again;
    // its other rows and its tb_trash row stay.
    const QString hide = QStringLiteral(
        "delete from tb_devCheck where sn = ? and flowid in (select flowid from tb_trash)");
    QSqlQuery *query = m_store->execute(hide, {sn}, &error);
    if (!query) {
        logFailure(error, hide);
        return false;
    }
    query->finish();
    // With includeDeleted, a re-downloaded forgotten record is allowed back and its tb_forgotten
    // key is dropped.
    if (includeDeleted) {
        const QString sql = QStringLiteral("delete from tb_forgotten where sn = ? and flowid in "
                                           "(select flowid from tb_devCheck)");
        query = m_store->execute(sql, {sn}, &error);
        if (!query) {
            logFailure(error, sql);
            return false;
        }
        query->finish();
        return transaction.commit();
    }
    bool read = false;
    // Otherwise, forgotten keys of this device that the import gave a tb_devCheck row again are
    // looked up, and all their rows are removed again.
    const QStringList keys = firstColumn(
        QStringLiteral("select F.flowid from tb_forgotten as F, tb_devCheck as D where F.sn = ? "
                       "and D.flowid = F.flowid"),
        {sn}, &read);
    if (!read || !removeRows(keys))
        return false;
    for (const QString &key : qAsConst(keys))
        leftOut->append(key.left(key.size() - sn.size()));
    return transaction.commit();
}
