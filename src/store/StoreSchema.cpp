/*
 * Checks an opened SQLite store against the schema script and upgrades it in place. The script's
 * create-table statements run on a throwaway in-memory database, so SQLite itself reports each
 * table's columns and types. prepare() then checks the file's version, integrity and table names.
 * For an earlier version it adds what is missing with addMissing() and runs upgradeRows(), all
 * between begin immediate and commit. Errors become StoreStatus values carrying the file's path.
 */
#include "store/StoreSchema.h"

#include "store/PersonAdoption.h"
#include "store/SchemaScript.h"
#include "store/StoreUpgrade.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// The tables of the schema script: per table its create statement and its columns with
// their declared types, in script order.
struct Column
{
    QString name;
    QString type;
};

struct Table
{
    QString name;
    QString create;
    QVector<Column> columns;
};

// Column names and types as SQLite reports them for table in db.
QVector<Column> columnsOf(QSqlDatabase &db, const QString &table, bool *ok)
{
    // table_info gives one row per column; field 1 is its name and field 2 its declared type.
    QSqlQuery query(db);
    *ok = query.exec(QStringLiteral("pragma table_info(\"%1\")").arg(table));
    QVector<Column> columns;
    while (*ok && query.next())
        columns.append({query.value(1).toString(), query.value(2).toString()});
    return columns;
}

// Reads the script's tables by running it on a private in-memory database.
QVector<Table> scriptTables()
{
    QFile file(SchemaScript::resourcePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList statements = SchemaScript::statements(QString::fromUtf8(file.readAll()));
    // Only create-table statements are run; the captured group is the table name, with or without
    // if not exists.
    static const QRegularExpression createTable(
        QStringLiteral("^\\s*create\\s+table\\s+(?:if\\s+not\\s+exists\\s+)?(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);

    static QAtomicInt counter{0};
    const QString name =
        QStringLiteral("vexa_schema_reference_%1").arg(counter.fetchAndAddOrdered(1));
    QVector<Table> tables;
    {
        QSqlDatabase memory = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        memory.setDatabaseName(QStringLiteral(":memory:"));
        if (memory.open()) {
            for (const QString &statement : statements) {
                const QRegularExpressionMatch match = createTable.match(statement);
                if (!match.hasMatch())
                    continue;
                Table table{match.captured(1), statement, {}};
                bool ok = QSqlQuery(memory).exec(statement);
                if (ok)
                    table.columns = columnsOf(memory, table.name, &ok);
                // Any statement or column read that fails empties the whole list, which prepare()
                // reports as no schema script.
                if (!ok) {
                    tables.clear();
                    break;
                }
                tables.append(table);
            }
        }
        memory.close();
    }
    QSqlDatabase::removeDatabase(name);
    return tables;
}

StoreStatus failure(const QSqlError &error, const QString &path)
{
    return StoreStatus::fromSqliteError(error.nativeErrorCode().toInt(), path,
                                        error.databaseText());
}

// First column of the single-row statement sql.
bool readValue(QSqlDatabase &db, const QString &sql, QVariant *value, QSqlError *error)
{
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next()) {
        *error = query.lastError();
        return false;
    }
    *value = query.value(0);
    return true;
}

QStringList storedTables(QSqlDatabase &db, QSqlError *error, bool *ok)
{
    QSqlQuery query(db);
    *ok = query.exec(QStringLiteral(
        "select name from sqlite_master where type = 'table' and name not like 'sqlite\\_%' "
        "escape '\\'"));
    QStringList names;
    while (*ok && query.next())
        names.append(query.value(0).toString());
    if (!*ok)
        *error = query.lastError();
    return names;
}

// Adds what the store lacks of tables; inside the caller's transaction.
bool addMissing(QSqlDatabase &db, const QVector<Table> &tables, const QStringList &present,
                QSqlError *error)
{
    QSqlQuery query(db);
    for (const Table &table : tables) {
        // A missing table is made with the script's own create statement, which brings all its
        // columns, so no column pass follows.
        if (!present.contains(table.name, Qt::CaseInsensitive)) {
            if (!query.exec(table.create)) {
                *error = query.lastError();
                return false;
            }
            continue;
        }
        bool ok = false;
        const QVector<Column> columns = columnsOf(db, table.name, &ok);
        if (!ok) {
            *error = db.lastError();
            return false;
        }
        for (const Column &column : table.columns) {
            const bool found = std::any_of(columns.begin(), columns.end(), [&](const Column &c) {
                return c.name.compare(column.name, Qt::CaseInsensitive) == 0;
            });
            if (found)
                continue;
            // Each column the stored table lacks, compared case-insensitively, is added with its
            // declared type only; existing columns are not altered.
            const QString sql = QStringLiteral("alter table \"%1\" add column \"%2\" %3")
                                    .arg(table.name, column.name, column.type);
            if (!query.exec(sql)) {
                *error = query.lastError();
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool StoreSchema::upgradeRows(QSqlDatabase &db, int from, QSqlError *error)
{
    // Person adoption runs only when coming from below version 3; StoreUpgrade then gets the range
    // from to CurrentVersion.
    if (from < 3 && !PersonAdoption::run(db, QString(), error))
        return false;
    return StoreUpgrade::run(db, from, CurrentVersion, error);
}

StoreStatus StoreSchema::prepare(QSqlDatabase &db, const QString &path)
{
    QVariant value;
    QSqlError error;
    if (!readValue(db, QStringLiteral("pragma user_version"), &value, &error))
        return failure(error, path);
    const int version = value.toInt();
    if (version > CurrentVersion)
        return StoreStatus(StoreStatus::Newer, path);

    // quick_check yields the single value ok for a sound file; otherwise its first row describes
    // the problem and is returned with Damaged.
    if (!readValue(db, QStringLiteral("pragma quick_check"), &value, &error))
        return failure(error, path);
    if (value.toString() != QLatin1String("ok"))
        return StoreStatus(StoreStatus::Damaged, path, value.toString());

    const QVector<Table> tables = scriptTables();
    if (tables.isEmpty())
        return StoreStatus(StoreStatus::Failed, path, QStringLiteral("no schema script"));
    bool ok = false;
    QStringList present = storedTables(db, &error, &ok);
    if (!ok)
        return failure(error, path);
    // Any stored table whose name, in any case, the script lacks makes the file Foreign, and that
    // name goes into the status.
    for (const QString &name : qAsConst(present)) {
        const bool ours = std::any_of(tables.begin(), tables.end(), [&](const Table &t) {
            return t.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!ours)
            return StoreStatus(StoreStatus::Foreign, path, name);
    }
    if (version == CurrentVersion)
        return StoreStatus();

    // Earlier version: one transaction, and a second look inside it, since another program
    // may have upgraded the file since it was read.
    QSqlQuery query(db);
    // begin immediate takes the write lock before the version is read again, so two programs
    // cannot run the upgrade at once.
    if (!query.exec(QStringLiteral("begin immediate")))
        return failure(query.lastError(), path);
    bool done = readValue(db, QStringLiteral("pragma user_version"), &value, &error);
    // If the re-read finds the current version, another program finished first, and the
    // transaction commits having changed nothing.
    if (done && value.toInt() < CurrentVersion) {
        const int from = value.toInt();
        present = storedTables(db, &error, &done);
        // Tables and columns come first so that upgradeRows() sees them; the version is written
        // last, and only when every step succeeded.
        done = done && addMissing(db, tables, present, &error) && upgradeRows(db, from, &error) &&
               query.exec(QStringLiteral("pragma user_version = %1").arg(CurrentVersion));
        // When a step failed without filling error, the query's own last error is used.
        if (!done && !error.isValid())
            error = query.lastError();
    }
    if (done && query.exec(QStringLiteral("commit")))
        return StoreStatus();
    // A failed commit keeps its own error, and the rollback then undoes everything since begin
    // immediate.
    if (done)
        error = query.lastError();
    QSqlQuery(db).exec(QStringLiteral("rollback"));
    return failure(error, path);
}
