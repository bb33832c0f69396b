#include "cli/ExportCommand.h"

#include "cli/EcgReportSource.h"
#include "device/DevFilter.h"
#include "export/EdfWriter.h"
#include "reports/paint/EcgEdfBuilder.h"
#include "store/DbOperator.h"

#include <QMap>
#include <QTranslator>

QString ExportCommand::summary() const
{
    return QStringLiteral("an ECG-bearing record as EDF+");
}

int ExportCommand::run(const QStringList &args)
{
    const QString edf = QStringLiteral("--edf");
    const QString csv = QStringLiteral("--csv");
    const QString type = QStringLiteral("--type");
    const QString sn = QStringLiteral("--sn");
    QMap<QString, QString> options;
    QStringList positional;
    QString error;
    if (!parseOptions(args, {edf, csv, type, sn}, &options, &positional, &error))
        return usageError(error);
    if (options.contains(edf) == options.contains(csv))
        return usageError(
            QStringLiteral("give either FLOWID --edf FILE or --type CODE --csv FILE"));

    QTranslator translator;
    useConfiguredLanguage(&translator);

    if (options.contains(edf)) {
        if (positional.size() != 1 || options.contains(type) || options.contains(sn))
            return usageError(QStringLiteral("--edf takes one FLOWID and no other option"));
        if (options.value(edf).isEmpty())
            return usageError(QStringLiteral("empty output file name"));
        return exportEdf(positional.first(), options.value(edf));
    }
    bool isNumber = false;
    const int checkType = options.value(type).toInt(&isNumber);
    if (!positional.isEmpty() || !options.contains(type) || !isNumber)
        return usageError(QStringLiteral("--csv takes --type CODE (a number) and no FLOWID"));
    if (options.value(csv).isEmpty())
        return usageError(QStringLiteral("empty output file name"));
    return exportCsv(checkType, options.value(sn), options.value(csv));
}

int ExportCommand::exportEdf(const QString &flowid, const QString &path)
{
    EcgReportSource source;
    QString error;
    if (!source.load(flowid, &error))
        return fail(error);
    const QString sn = flowid.mid(14);
    const int model = DbOperator::instance()->queryDevice(sn).hwMajor();
    const QString equipment = DevFilter::modelName(model) + QLatin1Char(' ') + sn;
    if (!EdfWriter::write(path, EcgEdfBuilder::build(source.data(), equipment), &error))
        return fail(error);
    return Success;
}

int ExportCommand::exportCsv(int, const QString &, const QString &)
{
    return fail(QStringLiteral("the CSV export of record lists is not available yet"));
}
