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

    QVector<int> types = CheckType::all();
    if (options.contains(QStringLiteral("--type"))) {
        bool ok = false;
        const int type = options.value(QStringLiteral("--type")).toInt(&ok, 0);
        if (!ok || !CheckType::isKnown(type))
            return usageError(QStringLiteral("unknown check type %1")
                                  .arg(options.value(QStringLiteral("--type"))));
        types = {type};
    }

    DbOperator *store = DbOperator::instance();
    if (!store->openDatabase())
        return fail(QStringLiteral("cannot open the record store %1").arg(store->databasePath()));
    QStringList serials;
    for (const DeviceRecord &device : store->listDevices())
        serials.append(device.sn());
    std::sort(serials.begin(), serials.end());
    if (options.contains(QStringLiteral("--sn"))) {
        const QString sn = options.value(QStringLiteral("--sn"));
        serials = serials.contains(sn) ? QStringList{sn} : QStringList();
    }

    for (const QString &sn : serials) {
        for (const int type : types) {
            for (const CheckEntry &entry : store->queryChecks(sn, type, QString())) {
                const QString checktime = entry.checktime();
                out() << DbOperator::flowid(checktime, sn) << '\t' << sn << '\t' << type << '\t'
                      << checktime << '\t' << entry.userid() << '\n';
            }
        }
    }
    out().flush();
    return Success;
}
