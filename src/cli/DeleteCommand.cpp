/*
 * Moves stored records into the trash from the command line. The keys are parsed and deduplicated,
 * then the store is opened and every key is checked as a stored record. Only then are all keys
 * moved in one call, so nothing is moved when any key is unknown.
 */
#include "cli/DeleteCommand.h"

#include "store/DbOperator.h"
#include "store/RecordTrash.h"

#include <QMap>
#include <QTextStream>

QString DeleteCommand::summary() const
{
    return QStringLiteral("move stored records into the trash (see trash)");
}

int DeleteCommand::run(const QStringList &args)
{
    QMap<QString, QString> options;
    QStringList keys;
    QString error;
    if (!parseOptions(args, {}, &options, &keys, &error))
        return usageError(error);
    if (keys.isEmpty())
        return usageError(QStringLiteral("no FLOWID given"));
    // Duplicates are dropped so that both the trash call and the count printed at the end name
    // each record once.
    keys.removeDuplicates();

    DbOperator *store = DbOperator::instance();
    // Earlier status is cleared, so the status checks below report only this run's errors.
    store->resetStatus();
    if (!store->openDatabase())
        return fail(store->status().text());
    RecordTrash trash(store);
    // notStored can itself fail on a store error, so the status is checked before its empty list
    // is trusted.
    const QStringList missing = trash.notStored(keys);
    if (!store->status().isOk())
        return fail(store->status().text());
    if (!missing.isEmpty())
        return fail(QStringLiteral("no stored record %1; nothing was deleted")
                        .arg(missing.join(QStringLiteral(", "))));
    // A return of zero counts as failure, and the store's status then gives the reason.
    if (trash.moveToTrash(keys) == 0)
        return fail(QStringLiteral("the records cannot be moved into the trash: %1")
                        .arg(store->status().text()));
    out() << keys.size() << (keys.size() == 1 ? " record" : " records")
          << " moved into the trash\n";
    out().flush();
    return Success;
}
