/*
 * Copies a local SQLite store onto a PostgreSQL server inside one server transaction. run() calls
 * copy(), which takes the local connection from the DbOperator singleton, opens and prepares a
 * named server connection, then copies each tb_ table with copyTable() and the device folders'
 * record files with copyFiles(). Rows the server holds by key and files it holds by name are
 * skipped, and a mismatch fails the copy. Every failure sets m_error and rolls the whole
 * transaction back; per-table counts collect in m_tables.
 */
#include "store/StoreCopy.h"

#include "base/ConfigHelper.h"
#include "records/FilePlacement.h"
#include "records/PlainName.h"
#include "store/DbOperator.h"
#include "store/PostgresEngine.h"
#include "store/RecordFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QVector>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace {
// Name of the server connection; run() removes it once copy() has returned, so each run registers
// it afresh.
const char *const kTarget = "vexa_store_copy";

// Reads the row count of table into rows. The name goes into the statement as it is, so callers
// pass names from the local store's table list or fixed ones.
bool count(QSqlDatabase &db, const QString &table, qint64 *rows, QString *error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("select count(*) from %1").arg(table)) || !query.next()) {
        *error = query.lastError().text();
        return false;
    }
    *rows = query.value(0).toLongLong();
    return true;
}
// People copied with their numbers: the server's next new person takes the number after the
// highest.
bool followNumbers(QSqlDatabase &target, QString *error)
{
    // setval with false makes the next nextval return the value itself. With a highest personid of
    // 41 the next new person gets 42, and an empty table starts at 1.
    QSqlQuery query(target);
    if (!query.exec(
            QStringLiteral("select setval(pg_get_serial_sequence('tb_person', 'personid'), "
                           "coalesce((select max(personid) from tb_person), 0) + 1, false)"))) {
        *error = query.lastError().text();
        return false;
    }
    return true;
}

// Joins the values of a key of several columns; no key value holds it.
const char16_t kKeySeparator = 0x1f;

// The keys of the rows of table on the server, each the values of its key columns joined by
// kKeySeparator.
bool serverKeys(QSqlDatabase &db, const QString &table, QSet<QString> *keys, QString *error)
{
    // Reads each row's key columns in the order keyColumns() gives them, which is the order
    // insertRows() joins a local row's values in, so the same row yields the same string on both
    // sides.
    const QStringList columns = PostgresEngine::keyColumns(table);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("select %1 from %2").arg(columns.join(QStringLiteral(", ")), table))) {
        *error = query.lastError().text();
        return false;
    }
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < columns.size(); ++i)
            values.append(query.value(i).toString());
        keys->insert(values.join(QChar(kKeySeparator)));
    }
    return true;
}

} // namespace

// The server connection is removed only after copy() returns, when its QSqlDatabase handle has
// gone out of scope; this happens on success and on failure alike.
bool StoreCopy::run()
{
    const bool ok = copy();
    QSqlDatabase::removeDatabase(QLatin1String(kTarget));
    return ok;
}

bool StoreCopy::copy()
{
    QSqlDatabase source;
    if (!openSource(&source))
        return false;
    const PostgresEngine engine(m_conninfo);
    QSqlDatabase target = QSqlDatabase::addDatabase(engine.driver(), QLatin1String(kTarget));
    if (!openTarget(engine, target))
        return false;
    const QStringList tables = recordTables(source);
    // One transaction covers every table and the record files, so a failure anywhere leaves the
    // server as it was.
    if (!target.transaction()) {
        m_error = engine.classify(target.lastError()).text();
        target.close();
        return false;
    }
    bool ok = true;
    for (int i = 0; ok && i < tables.size(); ++i)
        ok = copyTable(engine, source, target, tables.at(i));
    ok = ok && copyFiles(source, target);
    if (ok && !target.commit()) {
        m_error = engine.classify(target.lastError()).text();
        ok = false;
    }
    // Any failure, including a failed commit, rolls back all rows and files sent so far.
    if (!ok)
        target.rollback();
    target.close();
    return ok;
}

bool StoreCopy::openSource(QSqlDatabase *source)
{
    DbOperator *store = DbOperator::instance();
    // The status is reset first so that a failed open reports this attempt's text.
    store->resetStatus();
    if (!store->openDatabase()) {
        m_error = store->status().text();
        return false;
    }
    // Only a local SQLite store can be the source; a store already on a server is refused before
    // anything is read.
    if (store->engineKind() != StoreEngine::Sqlite) {
        m_error = QStringLiteral("the store to copy from is not the local file");
        return false;
    }
    *source = store->connection();
    return true;
}

bool StoreCopy::openTarget(const PostgresEngine &engine, QSqlDatabase &target)
{
    // 30000 is the lock wait in milliseconds. prepare() brings the server's schema to the current
    // version before any row arrives.
    engine.configure(target, 30000);
    if (!target.open()) {
        m_error = engine.openFailure(target.lastError()).text();
        return false;
    }
    engine.opened(target, 30000);
    const StoreStatus prepared = engine.prepare(target);
    if (!prepared.isOk()) {
        m_error = prepared.text();
        target.close();
        return false;
    }
    return true;
}

QStringList StoreCopy::recordTables(const QSqlDatabase &source)
{
    QStringList tables = source.tables(QSql::Tables);
    // Keeps only names that start with tb_ in any case: TB_Device stays, and a table named
    // settings is dropped.
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const QString &t) {
                                    return !t.startsWith(QLatin1String("tb_"), Qt::CaseInsensitive);
                                }),
                 tables.end());
    return tables;
}

bool StoreCopy::copyTable(const PostgresEngine &engine, QSqlDatabase &source, QSqlDatabase &target,
                          const QString &table)
{
    // counts.local is the local row count, and before is the server's count ahead of the insert.
    // With 10 local rows, 4 of them already on the server, the server ends at 10 and added is 6.
    Table counts;
    qint64 before = 0;
    if (!count(source, table, &counts.local, &m_error) || !count(target, table, &before, &m_error))
        return false;
    QSqlQuery rows(source);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("select * from %1").arg(table))) {
        m_error = rows.lastError().text();
        return false;
    }
    if (!insertRows(engine, rows, target, table))
        return false;
    if (!count(target, table, &counts.server, &m_error))
        return false;
    counts.added = counts.server - before;
    // For tb_person, the id sequence is moved past the copied ids before the count check.
    if (table.compare(QLatin1String("tb_person"), Qt::CaseInsensitive) == 0 &&
        !followNumbers(target, &m_error))
        return false;
    // The server may hold more rows than the local table but not fewer: 9 on the server against 10
    // here fails the copy.
    if (counts.server < counts.local) {
        m_error = QStringLiteral("%1: %2 rows here, %3 on the server")
                      .arg(table)
                      .arg(counts.local)
                      .arg(counts.server);
        return false;
    }
    m_tables.insert(table.toLower(), counts);
    return true;
}

bool StoreCopy::insertRows(const PostgresEngine &engine, QSqlQuery &rows, QSqlDatabase &target,
                           const QString &table)
{
    // Columns and placeholders come from the local result's record, so the insert names the local
    // columns in their local order and binds values by position.
    const QSqlRecord record = rows.record();
    QStringList columns;
    QStringList marks;
    for (int i = 0; i < record.count(); ++i) {
        columns.append(record.fieldName(i));
        marks.append(QStringLiteral("?"));
    }
    // Rows the server has already are kept: their keys are read first, and such rows are not
    // sent at all.
    QSet<QString> held;
    if (!serverKeys(target, table, &held, &m_error))
        return false;
    // Maps each server key column, case-insensitively, to its index in the local row. A key column
    // the local table lacks is left out, and with no match at all the list stays empty.
    QVector<int> keyColumns;
    for (const QString &key : PostgresEngine::keyColumns(table)) {
        for (int i = 0; i < columns.size(); ++i) {
            if (columns.at(i).compare(key, Qt::CaseInsensitive) == 0)
                keyColumns.append(i);
        }
    }
    QSqlQuery insert(target);
    // Written as insert or ignore and turned into the server's phrasing by statement(); rows
    // skipped by key never reach it.
    if (!insert.prepare(engine.statement(
            QStringLiteral("insert or ignore into %1 (%2) values (%3)")
                .arg(table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")))))) {
        m_error = engine.classify(insert.lastError()).text();
        return false;
    }
    while (rows.next()) {
        QStringList key;
        for (const int i : qAsConst(keyColumns))
            key.append(rows.value(i).toString());
        // A row whose joined key the server already holds is skipped; with no key columns every
        // row is sent. Values A1 and 7 form A1, kKeySeparator, 7, which is looked up in the set
        // serverKeys() filled.
        if (!keyColumns.isEmpty() && held.contains(key.join(QChar(kKeySeparator))))
            continue;
        for (int i = 0; i < columns.size(); ++i)
            insert.bindValue(i, rows.value(i));
        if (!insert.exec()) {
            m_error = engine.classify(insert.lastError()).text();
            return false;
        }
    }
    return true;
}

bool StoreCopy::copyFiles(QSqlDatabase &source, QSqlDatabase &target)
{
    const PostgresEngine engine(m_conninfo);
    const QString table = QStringLiteral("tb_recordfile");
    Table counts;
    qint64 before = 0;
    if (!count(target, table, &before, &m_error))
        return false;
    QSqlQuery devices(source);
    if (!devices.exec(QStringLiteral("select sn from tb_device order by sn"))) {
        m_error = devices.lastError().text();
        return false;
    }
    QSqlQuery insert(target);
    QSqlQuery stored(target);
    QSqlQuery listed(target);
    listed.setForwardOnly(true);
    // Three statements are prepared once. insert sends one file, stored reads back one file by sn
    // and name, and listed reads all of a device's files; both reads have the server hash the
    // bytes it stores.
    if (!insert.prepare(engine.statement(
            QStringLiteral("insert or ignore into tb_recordfile (sn, name, size, sha256, data) "
                           "values (?, ?, ?, ?, ?)"))) ||
        !stored.prepare(QStringLiteral("select size, sha256, encode(sha256(data), 'hex') from "
                                       "tb_recordfile where sn = ? and name = ?")) ||
        !listed.prepare(QStringLiteral("select name, size, sha256, encode(sha256(data), 'hex') "
                                       "from tb_recordfile where sn = ?"))) {
        // The || chain stops at the first failed prepare, so the first statement with a valid
        // error is the one that failed.
        const QSqlError error = insert.lastError().isValid()   ? insert.lastError()
                                : stored.lastError().isValid() ? stored.lastError()
                                                               : listed.lastError();
        m_error = engine.classify(error).text();
        return false;
    }
    const QString dataDir = ConfigHelper::instance()->dataDir();
    while (devices.next()) {
        const QString sn = devices.value(0).toString();
        if (!PlainName::isPlain(sn))
            continue;
        // What the server holds of the device's files, in one read.
        struct Held
        {
            qint64 size;
            QString stored;
            QString computed;
        };
        QHash<QString, Held> onServer;
        listed.bindValue(0, sn);
        if (!listed.exec()) {
            m_error = engine.classify(listed.lastError()).text();
            return false;
        }
        while (listed.next()) {
            onServer.insert(listed.value(0).toString(),
                            {listed.value(1).toLongLong(), listed.value(2).toString(),
                             listed.value(3).toString()});
        }
        // finish() releases listed's result so that it can run again for the next device.
        listed.finish();
        const QDir folder(FilePlacement::deviceFolder(dataDir, sn));
        // Takes regular and hidden files but no symbolic links, sorted by name; names that
        // isPerRecordFile() rejects are skipped.
        const QStringList names =
            folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
        for (const QString &name : names) {
            if (!FilePlacement::isPerRecordFile(name))
                continue;
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                m_error = QStringLiteral("%1 cannot be read").arg(file.fileName());
                return false;
            }
            const QByteArray data = file.readAll();
            // A read shorter than the file's size fails the copy rather than sending partial
            // bytes.
            if (data.size() != file.size()) {
                m_error = QStringLiteral("%1 cannot be read").arg(file.fileName());
                return false;
            }
            // Lower-case hex, the same form the server's encode(..., 'hex') gives, so the strings
            // compare directly.
            const QString digest = QString::fromLatin1(
                QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
            ++counts.local;
            // A file the server is proven to hold (its size, its stored digest and the digest
            // of its bytes, worked out by the server, all match) is not sent again; other
            // bytes under its name fail the copy.
            const auto known = onServer.constFind(name);
            if (known != onServer.constEnd()) {
                if (known->size != data.size() || known->stored != digest ||
                    known->computed != digest) {
                    m_error = QStringLiteral("%1/%2 differs on the server").arg(sn, name);
                    return false;
                }
                continue;
            }
            // After the insert: the server holds these bytes.
            const auto check = [&](bool *held) {
                stored.bindValue(0, sn);
                stored.bindValue(1, name);
                if (!stored.exec()) {
                    m_error = engine.classify(stored.lastError()).text();
                    return false;
                }
                *held = stored.next();
                // A missing row counts as same here, so the caller reports it as not on the server
                // rather than as differing.
                const bool same = !*held || (stored.value(0).toLongLong() == data.size() &&
                                             stored.value(1).toString() == digest &&
                                             stored.value(2).toString() == digest);
                stored.finish();
                if (!same)
                    m_error = QStringLiteral("%1/%2 differs on the server").arg(sn, name);
                return same;
            };
            bool held = false;
            insert.bindValue(0, sn);
            insert.bindValue(1, name);
            insert.bindValue(2, qint64(data.size()));
            insert.bindValue(3, digest);
            insert.bindValue(4, data);
            // Being insert or ignore, a conflicting row still lets the statement succeed; check()
            // then compares what the server actually holds.
            if (!insert.exec()) {
                m_error = engine.classify(insert.lastError()).text();
                return false;
            }
            if (!check(&held))
                return false;
            if (!held) {
                m_error = QStringLiteral("%1/%2 is not on the server").arg(sn, name);
                return false;
            }
        }
    }
    // Binds an empty array in place of the last file's bytes, so the prepared insert no longer
    // holds them.
    insert.bindValue(4, QByteArray());
    if (!count(target, table, &counts.server, &m_error))
        return false;
    // The counts cover the whole server table, not only the devices copied: added is the table's
    // growth during this copy.
    counts.added = counts.server - before;
    m_tables.insert(table, counts);
    return true;
}
