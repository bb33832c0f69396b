/*
 * Implements the store command. init checks the URI, sets it as the server through StoreLocation
 * and then runs check. check opens the store and prints the engine, location, schema version and
 * row count of each tb_ table. copy checks the target URI, refuses when a server store is set, and
 * runs StoreCopy, printing per-table counts. Output is written only after every step succeeded.
 */
#include "cli/StoreCommand.h"

#include "store/DbOperator.h"
#include "store/StoreCopy.h"
#include "store/StoreLocation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>

#include <algorithm>

QString StoreCommand::summary() const
{
    return QStringLiteral("create the store on a database server (init), report the store "
                          "in use: engine, version, rows per table (check), or copy the local "
                          "store onto a server (copy)");
}

int StoreCommand::run(const QStringList &args)
{
    if (args.isEmpty())
        return usageError(QStringLiteral("store needs init or check"));
    const QString action = args.first();
    if (action == QLatin1String("init")) {
        if (args.size() != 2)
            return usageError(QStringLiteral("store init needs the server's URI"));
        // problem returns empty text for an acceptable URI; any other text becomes the usage
        // error.
        const QString problem = StoreLocation::problem(args.at(1));
        if (!problem.isEmpty())
            return usageError(problem);
        // check then opens and reports the store with this server set.
        StoreLocation::setServer(args.at(1));
        return check();
    }
    if (action == QLatin1String("check")) {
        if (args.size() != 1)
            return usageError(QStringLiteral("store check takes no arguments"));
        return check();
    }
    if (action == QLatin1String("copy")) {
        if (args.size() != 3 || args.at(1) != QLatin1String("--to"))
            return usageError(QStringLiteral("store copy needs --to URI"));
        const QString problem = StoreLocation::problem(args.at(2));
        if (!problem.isEmpty())
            return usageError(problem);
        // The copy reads from the local store, so a server chosen with --store is refused.
        if (!StoreLocation::server().isEmpty())
            return usageError(QStringLiteral("store copy copies the local store: no --store"));
        return copy(args.at(2));
    }
    return usageError(QStringLiteral("unknown store action %1").arg(action));
}

int StoreCommand::copy(const QString &to)
{
    StoreCopy copy(to);
    if (!copy.run())
        return fail(
            QStringLiteral("copy to the server failed, nothing was copied: %1").arg(copy.error()));
    // QMap iterates by key, so the lines come out sorted by table name.
    const QMap<QString, StoreCopy::Table> tables = copy.tables();
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        out() << it.key() << '\t' << it.value().local << '\t' << it.value().added << '\t'
              << it.value().server << '\n';
    out().flush();
    return Success;
}

int StoreCommand::check()
{
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!store->openDatabase())
        return fail(store->status().text());
    QSqlDatabase db = store->connection();
    const std::shared_ptr<const StoreEngine> engine = store->engine();
    // The version is read first but checked only after the counts, so a failed count query is
    // reported ahead of an unreadable version.
    const int version = engine->schemaVersion(db);
    QStringList tables = db.tables(QSql::Tables);
    // Only tables whose names start with "tb_", in any case, are counted; other tables in the
    // database are skipped.
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const QString &t) {
                                    return !t.startsWith(QLatin1String("tb_"), Qt::CaseInsensitive);
                                }),
                 tables.end());
    // The case-insensitive sort keeps the order the same whatever case the engine's catalogue
    // uses.
    std::sort(tables.begin(), tables.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QString lines;
    QTextStream text(&lines);
    text << "engine\t"
         << (engine->kind() == StoreEngine::Postgres ? QStringLiteral("postgresql")
                                                     : QStringLiteral("sqlite"))
         << '\n';
    text << "location\t" << engine->location() << '\n';
    text << "version\t" << version << '\n';
    for (const QString &table : qAsConst(tables)) {
        // Names from the database's own catalogue of this store's tables.
        QSqlQuery query(db);
        // A failed exec and an empty result both go through reportFailure, so the status text
        // carries the SQL error.
        if (!query.exec(QStringLiteral("select count(*) from %1").arg(table)) || !query.next()) {
            store->reportFailure(query.lastError());
            return fail(store->status().text());
        }
        // Names are printed in lower case however the catalogue spells them.
        text << table.toLower() << '\t' << query.value(0).toLongLong() << '\n';
    }
    if (version < 0)
        return fail(
            QStringLiteral("the schema version of %1 cannot be read").arg(engine->location()));
    // The lines are printed only once every count and the version have been read.
    out() << lines;
    out().flush();
    return Success;
}
