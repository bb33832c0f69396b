/*
 * Implements records. It parses --sn and --type, opens the store, collects the serial numbers of
 * the listed devices in sorted order, and queries the checks of each serial for each type. Each
 * entry becomes one escaped, tab-separated line. All output is gathered and printed only after
 * every read left the store's status ok.
 */
#include "cli/RecordsCommand.h"

#include "records/CheckType.h"
#include "store/DbOperator.h"

#include <QMap>
#include <QTextStream>

#include <algorithm>

QString RecordsCommand::summary() const
{
    return QStringLiteral("one line per stored record, tab-separated: flowid, sn, type code, "
                          "checktime, userid");
}

int RecordsCommand::run(const QStringList &args)
{
    QMap<QString, QString> options;
    QString error;
    if (!parseOptionsOnly(args, {QStringLiteral("--sn"), QStringLiteral("--type")}, &options,
                          &error))
        return usageError(error);

    // Without --type, every known check type is queried in the order CheckType::all gives.
    QVector<int> types = CheckType::all();
    if (options.contains(QStringLiteral("--type"))) {
        bool ok = false;
        // Base 0 accepts decimal, 0x hex and leading-zero octal, so "0x40" and "64" name the same
        // code.
        const int type = options.value(QStringLiteral("--type")).toInt(&ok, 0);
        if (!ok || !CheckType::isKnown(type))
            return usageError(QStringLiteral("unknown check type %1")
                                  .arg(options.value(QStringLiteral("--type"))));
        types = {type};
    }

    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!store->openDatabase())
        return fail(store->status().text());
    QStringList serials;
    for (const DeviceRecord &device : store->listDevices())
        serials.append(device.sn());
    // listDevices returns only a list, so a failed read is seen through the store's status.
    if (!store->status().isOk())
        return fail(store->status().text());
    std::sort(serials.begin(), serials.end());
    if (options.contains(QStringLiteral("--sn"))) {
        const QString sn = options.value(QStringLiteral("--sn"));
        // An --sn that is not among the stored devices leaves no serials, which prints nothing and
        // succeeds.
        serials = serials.contains(sn) ? QStringList{sn} : QStringList();
    }

    // Lines are written only once every read succeeded: a failed read is not "no records".
    QString lines;
    QTextStream text(&lines);
    for (const QString &sn : serials) {
        for (const int type : types) {
            for (const CheckEntry &entry : store->queryChecks(sn, type, QString())) {
                const QString checktime = entry.checktime();
                // The flowid is derived from the checktime and the sn through DbOperator::flowid.
                text << escapedField(DbOperator::flowid(checktime, sn)) << '\t' << escapedField(sn)
                     << '\t' << type << '\t' << escapedField(checktime) << '\t'
                     << escapedField(entry.userid()) << '\n';
            }
            // Status is checked after each query because an empty result could also come from a
            // failed read.
            if (!store->status().isOk())
                return fail(store->status().text());
        }
    }
    text.flush();
    out() << lines;
    out().flush();
    return Success;
}
