/*
 * Implements sleep-report. It accepts one flowid and exactly one output option, loads the record
 * through SleepReportSource after installing the configured language, and writes the result with
 * the SlmReportOutput function that matches the option.
 */
#include "cli/SleepReportCommand.h"

#include "cli/SleepReportSource.h"
#include "reports/paint/SlmReportOutput.h"

#include <QMap>
#include <QTranslator>

QString SleepReportCommand::summary() const
{
    return QStringLiteral("the sleep report of a Sleep Monitor record as PDF or JPG, or its "
                          "samples as CSV");
}

int SleepReportCommand::run(const QStringList &args)
{
    const QString pdf = QStringLiteral("--pdf");
    const QString jpg = QStringLiteral("--jpg");
    const QString csv = QStringLiteral("--csv");
    QMap<QString, QString> options;
    QStringList positional;
    QString error;
    if (!parseOptions(args, {pdf, jpg, csv}, &options, &positional, &error))
        return usageError(error);
    if (!hasOneFlowId(positional, &error))
        return usageError(error);
    // The map holds only the options that were given, so a size of 1 means exactly one of the
    // three.
    if (options.size() != 1)
        return usageError(QStringLiteral("give one of --pdf FILE, --jpg FILE or --csv FILE"));
    // With a single entry, firstKey and first are the chosen option and its file.
    const QString kind = options.firstKey();
    const QString target = options.first();
    if (target.isEmpty())
        return usageError(QStringLiteral("empty output file name"));

    QTranslator translator;
    useConfiguredLanguage(&translator);

    SleepReportSource source;
    if (!source.load(positional.first(), &error))
        return fail(error);
    const SlmReportData data = source.data();
    bool written = false;
    // Only these three names are accepted by parseOptions, so the final else branch handles --csv.
    if (kind == pdf)
        written = SlmReportOutput::writePdf(target, data, &error);
    else if (kind == jpg)
        written = SlmReportOutput::writeJpg(target, data, &error);
    else
        written = SlmReportOutput::writeCsv(target, data, &error);
    if (!written)
        return fail(QStringLiteral("cannot write %1: %2").arg(target, error));
    return Success;
}
