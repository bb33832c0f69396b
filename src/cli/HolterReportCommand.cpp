/*
 * Writes the Holter report of one stored recording as a PDF. run checks the FLOWID and --pdf, and
 * turns an optional --minutes-per-page into a row count. It then loads the recording with
 * StoredHolter and paints it through PagedReportWriter onto the PDF device. A row count of zero is
 * passed when the option is absent.
 */
#include "cli/HolterReportCommand.h"

#include "holter/HolterReport.h"
#include "holter/StoredHolter.h"
#include "holter/paint/HolterReportHelper.h"
#include "reports/paint/PagedReportWriter.h"

#include <QMap>
#include <QPdfWriter>
#include <QTranslator>

QString HolterReportCommand::summary() const
{
    return QStringLiteral("the Holter report of a stored Holter recording as PDF");
}

int HolterReportCommand::run(const QStringList &args)
{
    QMap<QString, QString> options;
    QStringList positional;
    QString error;
    const QString pdf = QStringLiteral("--pdf");
    const QString perPage = QStringLiteral("--minutes-per-page");
    if (!parseOptions(args, {pdf, perPage}, &options, &positional, &error))
        return usageError(error);
    if (!hasOneFlowId(positional, &error))
        return usageError(error);
    const QString target = options.value(pdf);
    if (target.isEmpty())
        return usageError(QStringLiteral("give --pdf FILE"));
    int rows = 0;
    if (options.contains(perPage)) {
        const QString minutes = options.value(perPage);
        if (minutes != QLatin1String("15") && minutes != QLatin1String("30"))
            return usageError(QStringLiteral("--minutes-per-page takes 15 or 30"));
        // Two rows per minute: 15 gives 30 rows and 30 gives 60. A value such as "20" or "015"
        // fails the string comparison above.
        rows = minutes.toInt() * 2;
    }

    // The translator lives in run's scope, so it is still in place while the report is painted
    // below.
    QTranslator translator;
    useConfiguredLanguage(&translator);

    HolterReport report;
    if (!StoredHolter::loadFlowid(&report, positional.first(), &error))
        return fail(error);
    // data holds a pointer to the local report, and both live until run returns.
    HolterReportData data;
    data.report = &report;
    const bool saved = PagedReportWriter::writePdfFile(
        target,
        [&](QPdfWriter *writerDevice) {
            // Each call of the painter sets up a fresh helper with the record and the row count
            // chosen above.
            HolterReportHelper helper;
            helper.setRecord(data);
            helper.setRowsPerPage(rows);
            return PagedReportWriter::paintOne(writerDevice, helper);
        },
        &error);
    // error carries the reason reported by writePdfFile.
    if (!saved)
        return fail(QStringLiteral("cannot write the PDF %1: %2").arg(target, error));
    return Success;
}
