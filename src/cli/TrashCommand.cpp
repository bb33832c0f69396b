/*
 * Implements the trash command over RecordTrash. With no arguments it lists the trash. --restore
 * brings back the given flowids, but only when every one of them is in the trash. --empty expires
 * records, optionally only those older than a number of days. run opens the store once before
 * dispatching, and each branch then reads the shared DbOperator status to report a failure.
 */
#include "cli/TrashCommand.h"

#include "store/DbOperator.h"
#include "store/RecordTrash.h"

#include <QMap>
#include <QTextStream>

QString TrashCommand::summary() const
{
    return QStringLiteral("the records in the trash, tab-separated: flowid, sn, type code, "
                          "checktime, userid, deleted (UTC); --restore brings records back, "
                          "--empty deletes them for good");
}

int TrashCommand::run(const QStringList &args)
{
    DbOperator *store = DbOperator::instance();
    const QString first = args.value(0);
    // The store is opened only for forms the command accepts, so an unknown first argument gets
    // its usage error without touching the store.
    if (first.isEmpty() || first == QLatin1String("--restore") ||
        first == QLatin1String("--empty")) {
        store->resetStatus();
        if (!store->openDatabase())
            return fail(store->status().text());
    }
    // An empty first argument opens the store but is not a list request: it falls through to the
    // unexpected-argument error below.
    if (args.isEmpty())
        return list();
    if (first == QLatin1String("--restore")) {
        const QStringList keys = args.mid(1);
        if (keys.isEmpty())
            return usageError(QStringLiteral("--restore needs a FLOWID"));
        for (const QString &key : keys) {
            if (key.startsWith(QLatin1String("--")))
                return usageError(QStringLiteral("unknown option %1").arg(key));
        }
        return restore(keys);
    }
    if (first == QLatin1String("--empty"))
        return empty(args.mid(1));
    return usageError(first.startsWith(QLatin1String("--"))
                          ? QStringLiteral("unknown option %1").arg(first)
                          : QStringLiteral("unexpected argument %1").arg(first));
}

int TrashCommand::list()
{
    DbOperator *store = DbOperator::instance();
    const QVector<TrashEntry> entries = RecordTrash(store).list();
    // Failure is read from the store's status after the list call.
    if (!store->status().isOk())
        return fail(store->status().text());
    for (const TrashEntry &entry : entries) {
        out() << escapedField(entry.flowid) << '\t' << escapedField(entry.sn) << '\t'
              << entry.checkType << '\t' << escapedField(entry.checktime) << '\t'
              << escapedField(entry.userid) << '\t' << entry.deletedAt.toString(Qt::ISODate)
              << '\n';
    }
    out().flush();
    return Success;
}

int TrashCommand::restore(const QStringList &keys)
{
    DbOperator *store = DbOperator::instance();
    RecordTrash trash(store);
    QStringList unique = keys;
    // Duplicates are removed so a key given twice is checked and counted once: keys A B A restore
    // and report 2 records.
    unique.removeDuplicates();
    const QStringList found = trash.inTrash(unique);
    if (!store->status().isOk())
        return fail(store->status().text());
    QStringList missing;
    for (const QString &key : qAsConst(unique)) {
        if (!found.contains(key))
            missing.append(key);
    }
    // Every key is checked before anything is restored, so a partial restore does not happen, and
    // the message lists all the missing keys.
    if (!missing.isEmpty())
        return fail(QStringLiteral("not in the trash: %1; nothing was restored")
                        .arg(missing.join(QStringLiteral(", "))));
    if (!trash.restore(unique))
        return fail(
            QStringLiteral("the records cannot be restored: %1").arg(store->status().text()));
    out() << unique.size() << (unique.size() == 1 ? " record" : " records") << " restored\n";
    out().flush();
    return Success;
}

int TrashCommand::empty(const QStringList &args)
{
    QMap<QString, QString> options;
    QString error;
    if (!parseOptionsOnly(args, {QStringLiteral("--older-than")}, &options, &error))
        return usageError(error);
    int days = 0;
    if (options.contains(QStringLiteral("--older-than"))) {
        bool ok = false;
        days = options.value(QStringLiteral("--older-than")).toInt(&ok);
        // Without the option, days stays 0 and is passed to expire for the whole trash; the option
        // itself must be 1 or more, so 0 cannot be asked for explicitly.
        if (!ok || days < 1)
            return usageError(QStringLiteral("--older-than needs a number of days (1 or more)"));
    }
    DbOperator *store = DbOperator::instance();
    const int deleted = RecordTrash(store).expire(days);
    // A negative count from expire means failure, and the cause is in the store status.
    if (deleted < 0)
        return fail(QStringLiteral("the trash cannot be emptied: %1").arg(store->status().text()));
    out() << deleted << (deleted == 1 ? " record" : " records") << " deleted for good\n";
    out().flush();
    return Success;
}
