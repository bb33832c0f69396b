/*
 * Implements the summary command. It checks the options, installs the configured language,
 * resolves the person, loads the summary data and the person's readings, builds the report content
 * dated today and writes it as a PDF. Usage errors are all raised before the store is touched, and
 * later failures go through fail().
 */
#include "cli/SummaryCommand.h"

#include "base/ConfigHelper.h"
#include "cli/PersonArgument.h"
#include "reports/SummarySource.h"
#include "reports/paint/SummaryReportContent.h"
#include "reports/paint/SummaryReportOutput.h"
#include "store/DbOperator.h"
#include "trends/TrendSource.h"

#include <QMap>
#include <QTranslator>

QString SummaryCommand::summary() const
{
    return QStringLiteral("the summary for the doctor of a person's records over a range of "
                          "days, as PDF");
}

int SummaryCommand::run(const QStringList &args)
{
    const QString personOption = QStringLiteral("--person");
    const QString fromOption = QStringLiteral("--from");
    const QString toOption = QStringLiteral("--to");
    const QString pdf = QStringLiteral("--pdf");
    QMap<QString, QString> options;
    QString error;
    if (!parseOptionsOnly(args, {personOption, fromOption, toOption, pdf}, &options, &error))
        return usageError(error);
    if (options.value(personOption).isEmpty())
        return usageError(QStringLiteral("--person P is required"));
    if (options.value(pdf).isEmpty())
        return usageError(QStringLiteral("--pdf FILE is required"));
    // days[0] and days[1] are the first and last day, as parseDays fills them from --from and
    // --to.
    QDate days[2];
    if (!parseDays(options, &days[0], &days[1], &error))
        return usageError(error);

    // The translator is kept in scope until run returns, across the building and painting of the
    // report.
    QTranslator translator;
    useConfiguredLanguage(&translator);
    Person person;
    if (!PersonArgument::find(options.value(personOption), &person, &error))
        return fail(error);
    SummaryData data;
    if (!SummarySource::load(person.id, days[0], days[1], &data, &error))
        return fail(error);
    TrendSource readings;
    if (!readings.loadPerson(person.id, ConfigHelper::instance()->tempUnit(),
                             ConfigHelper::instance()->dataDir()))
        return fail(DbOperator::instance()->status().text());
    const SummaryReportData content =
        SummaryReportContent::build(data, readings, QDate::currentDate());
    const QString target = options.value(pdf);
    if (!SummaryReportOutput::writePdf(target, content, &error))
        return fail(error.isEmpty() ? QStringLiteral("cannot write %1").arg(target) : error);
    return Success;
}
