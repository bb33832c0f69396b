/*
 * Reads the table definitions out of the server schema script, compares them with what the
 * connection's current schema holds, and brings an older store up to date. prepare() drives the
 * work: scriptTables() parses the script, storedTables() and readVersion() read the database
 * through readStrings(), otherSchemasTables() looks past the current schema, and addMissing()
 * writes only inside the locked transaction that prepare() opens. Every refusal returns before
 * that transaction starts, so a newer or foreign database is only read. storedVersion() reuses the
 * same two reads without writing or locking.
 */
#include "store/PostgresSchema.h"

#include "store/SchemaScript.h"
#include "store/StoreSchema.h"
#include "store/StoreUpgrade.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVector>

namespace {

// Key of the advisory lock that serialises schema upgrades of one database.
const qint64 kSchemaLock = 0x7665786101LL;
const char *const kVersionTable = "vexa_schema";

struct Column
{
    QString name;
    QString type;
};

// One create table statement of the script: create is run whole when the table is missing, and
// columns are added one by one when the table exists.
struct Table
{
    QString name; // lower case, as the server keeps unquoted names
    QString create;
    QVector<Column> columns;
};

// An unreadable resource gives an empty list, which prepare() reports as a missing script, and
// statements that are not create table are skipped. For "create table tb_x (\n flowid integer,\n
// checktime text,\n primary key (flowid, checktime)\n)" the name is tb_x and the columns are
// flowid integer and checktime text; the key line is dropped.
QVector<Table> scriptTables()
{
    QFile file(PostgresSchema::resourcePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression createTable(
        QStringLiteral(
            "^\\s*create\\s+table\\s+(?:if\\s+not\\s+exists\\s+)?(\\w+)\\s*\\((.*)\\)\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression columnLine(
        QStringLiteral("^\\s*(\\w+)\\s+([^,]+?)\\s*,?\\s*$"));
    QVector<Table> tables;
    const QStringList statements = SchemaScript::statements(QString::fromUtf8(file.readAll()));
    for (const QString &statement : statements) {
        const QRegularExpressionMatch match = createTable.match(statement);
        if (!match.hasMatch())
            continue;
        Table table{match.captured(1).toLower(), statement, {}};
        const QStringList lines = match.captured(2).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // A table-level key clause names no column of its own, so it must not be taken as one.
            if (line.trimmed().startsWith(QLatin1String("primary key"), Qt::CaseInsensitive))
                continue;
            const QRegularExpressionMatch column = columnLine.match(line);
            if (column.hasMatch()) {
                QString type = column.captured(2);
                // Added later to an existing table: no key.
                type.remove(QStringLiteral(" primary key"), Qt::CaseInsensitive);
                table.columns.append({column.captured(1).toLower(), type});
            }
        }
        tables.append(table);
    }
    return tables;
}

// Binds values by position and collects the first column of each row as text. On failure *error
// gets the query's error and *result is left as it was; on success *result is cleared first, so an
// empty result means no rows.
bool readStrings(QSqlDatabase &db, const QString &sql, const QVariantList &values,
                 QStringList *result, QSqlError *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    for (int i = 0; ok && i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    ok = ok && query.exec();
    if (!ok) {
        *error = query.lastError();
        return false;
    }
    result->clear();
    while (query.next())
        result->append(query.value(0).toString());
    return true;
}

// *ok tells a failed read from an empty schema, since both give an empty list.
QStringList storedTables(QSqlDatabase &db, QSqlError *error, bool *ok)
{
    QStringList names;
    *ok = readStrings(db,
                      QStringLiteral("select table_name from information_schema.tables where "
                                     "table_schema = current_schema()"),
                      {}, &names, error);
    return names;
}

// Tables, views and foreign tables of the database outside the connection's current schema
// ("schema.name"), whoever owns them: the catalog lists them even where the role may not read
// them. The server's own schemas and the temporary tables of sessions do not count.
QStringList otherSchemasTables(QSqlDatabase &db, QSqlError *error, bool *ok)
{
    QStringList names;
    *ok = readStrings(
        db,
        QStringLiteral(
            "select n.nspname || '.' || c.relname from pg_catalog.pg_class c join "
            "pg_catalog.pg_namespace n on n.oid = c.relnamespace where c.relkind in ('r', 'p', "
            "'v', 'm', 'f') and n.nspname <> current_schema() and n.nspname not in "
            "('pg_catalog', 'information_schema') and n.nspname not like 'pg\\_toast%' and "
            "n.nspname not like 'pg\\_temp\\_%' order by 1"),
        {}, &names, error);
    return names;
}

// -1 on failure.
int readVersion(QSqlDatabase &db, const QStringList &present, QSqlError *error)
{
    // A missing version table counts as 0, the same as an empty database.
    if (!present.contains(QLatin1String(kVersionTable)))
        return 0;
    QStringList values;
    if (!readStrings(db, QStringLiteral("select coalesce(max(version), 0) from vexa_schema"), {},
                     &values, error))
        return -1;
    return values.isEmpty() ? 0 : values.first().toInt();
}

StoreStatus failure(const QSqlError &error, const QString &location)
{
    return StoreStatus::fromPostgresError(error.nativeErrorCode(), location,
                                          error.databaseText().trimmed());
}

// Runs only inside prepare()'s transaction. Names compare in lower case on both sides, since the
// server lists unquoted names that way. The first failing statement stops it with *error set.
bool addMissing(QSqlDatabase &db, const QVector<Table> &tables, const QStringList &present,
                QSqlError *error)
{
    QSqlQuery query(db);
    for (const Table &table : tables) {
        if (!present.contains(table.name)) {
            if (!query.exec(table.create)) {
                *error = query.lastError();
                return false;
            }
            continue;
        }
        QStringList columns;
        if (!readStrings(db,
                         QStringLiteral("select column_name from information_schema.columns "
                                        "where table_schema = current_schema() and "
                                        "table_name = ?"),
                         {table.name}, &columns, error))
            return false;
        for (const Column &column : table.columns) {
            if (columns.contains(column.name))
                continue;
            if (!query.exec(QStringLiteral("alter table %1 add column %2 %3")
                                .arg(table.name, column.name, column.type))) {
                *error = query.lastError();
                return false;
            }
        }
    }
    return true;
}

} // namespace

QString PostgresSchema::resourcePath()
{
    return QStringLiteral(":/res/db/db_vexa_pg.sql");
}

// Reads without writing or locking; a failed table listing also gives -1.
int PostgresSchema::storedVersion(QSqlDatabase &db)
{
    QSqlError error;
    bool ok = false;
    const QStringList present = storedTables(db, &error, &ok);
    return ok ? readVersion(db, present, &error) : -1;
}

// The checks run in order, and each returns before anything is written: script present, tables
// readable, version not newer, every current-schema table named by the script, no tables in other
// schemas. Only an earlier version goes on to the transaction.
StoreStatus PostgresSchema::prepare(QSqlDatabase &db, const QString &location)
{
    const QVector<Table> tables = scriptTables();
    if (tables.isEmpty())
        return StoreStatus(StoreStatus::Failed, location, QStringLiteral("no schema script"));
    QSqlError error;
    bool ok = false;
    QStringList present = storedTables(db, &error, &ok);
    if (!ok)
        return failure(error, location);
    const int version = readVersion(db, present, &error);
    if (version < 0)
        return failure(error, location);
    if (version > StoreSchema::CurrentVersion)
        return StoreStatus(StoreStatus::Newer, location);
    for (const QString &name : qAsConst(present)) {
        const bool ours = std::any_of(tables.begin(), tables.end(),
                                      [&](const Table &t) { return t.name == name; });
        if (!ours)
            return StoreStatus(StoreStatus::Foreign, location, name);
    }
    // Another program's tables in a schema of their own: the database is not this store's.
    const QStringList elsewhere = otherSchemasTables(db, &error, &ok);
    if (!ok)
        return failure(error, location);
    if (!elsewhere.isEmpty())
        return StoreStatus(StoreStatus::Foreign, location, elsewhere.first());
    if (version == StoreSchema::CurrentVersion)
        return StoreStatus();

    // Earlier version: one transaction under the upgrade lock, and a second look inside it,
    // since another workstation may have upgraded the database meanwhile.
    QSqlQuery query(db);
    if (!db.transaction())
        return failure(db.lastError(), location);
    // pg_advisory_xact_lock waits while another transaction holds the key and is released by this
    // transaction's commit or rollback. A second workstation therefore waits here, then reads the
    // version the first one wrote.
    bool done = query.exec(QStringLiteral("select pg_advisory_xact_lock(%1)").arg(kSchemaLock));
    if (!done)
        error = query.lastError();
    if (done)
        present = storedTables(db, &error, &done);
    // A failed lock or read gives -1 and so done false; if the second look finds the current
    // version, nothing is written and the commit below only ends the transaction.
    int now = done ? readVersion(db, present, &error) : -1;
    done = now >= 0;
    if (done && now < StoreSchema::CurrentVersion) {
        // Deleting before inserting leaves a single version row whatever was there, e.g. an old
        // row 3 replaced by one row of CurrentVersion.
        done = addMissing(db, tables, present, &error) &&
               StoreSchema::upgradeRows(db, now, &error) &&
               query.exec(QStringLiteral("delete from vexa_schema")) &&
               query.exec(QStringLiteral("insert into vexa_schema (version) values (%1)")
                              .arg(StoreSchema::CurrentVersion));
        // addMissing and upgradeRows fill error themselves; only a failed delete or insert leaves
        // it unset, so it is taken from query.
        if (!done && !error.isValid())
            error = query.lastError();
    }
    if (done && db.commit())
        return StoreStatus();
    if (done)
        error = db.lastError();
    // Rollback undoes any tables and columns added so far and also releases the advisory lock.
    db.rollback();
    return failure(error, location);
}
