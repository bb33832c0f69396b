/*
 * Implements report. It accepts one flowid and exactly one of --pdf or --jpg, loads the record's
 * ECG data through EcgReportSource after installing the configured language, and hands it to
 * ReportHelper. The helper is then painted as pages into a PDF through PagedReportWriter, or
 * rendered to one image and saved as JPG through ReportImage.
 */
#include "cli/ReportCommand.h"

#include "cli/EcgReportSource.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportHelper.h"
#include "reports/paint/ReportImage.h"

#include <QMap>
#include <QPdfWriter>
#include <QTranslator>

QString ReportCommand::summary() const
{
    return QStringLiteral("the ECG report of an ECG-bearing record as PDF or JPG");
}

int ReportCommand::run(const QStringList &args)
{
    QMap<QString, QString> options;
    QStringList positional;
    QString error;
    const QString pdf = QStringLiteral("--pdf");
    const QString jpg = QStringLiteral("--jpg");
    if (!parseOptions(args, {pdf, jpg}, &options, &positional, &error))
        return usageError(error);
    if (!hasOneFlowId(positional, &error))
        return usageError(error);
    // Equal means both options or neither were given, and both cases are refused.
    if (options.contains(pdf) == options.contains(jpg))
        return usageError(QStringLiteral("give either --pdf FILE or --jpg FILE"));
    const QString target = options.contains(pdf) ? options.value(pdf) : options.value(jpg);
    if (target.isEmpty())
        return usageError(QStringLiteral("empty output file name"));

    // The translator is declared here so that it outlives the loading and painting below.
    QTranslator translator;
    useConfiguredLanguage(&translator);

    EcgReportSource source;
    if (!source.load(positional.first(), &error))
        return fail(error);
    const EcgReportData data = source.data();
    return options.contains(pdf) ? writePdf(target, data) : writeJpg(target, data);
}

int ReportCommand::writePdf(const QString &path, const EcgReportData &data)
{
    QString error;
    const bool saved = PagedReportWriter::writePdfFile(
        path,
        [&data](QPdfWriter *pdf) {
            // A fresh helper is built inside the callback and paintOne's result is returned to
            // writePdfFile.
            ReportHelper helper;
            helper.setRecord(data);
            return PagedReportWriter::paintOne(pdf, helper, true);
        },
        &error);
    if (!saved)
        return fail(QStringLiteral("cannot write the PDF %1: %2").arg(path, error));
    return Success;
}

int ReportCommand::writeJpg(const QString &path, const EcgReportData &data)
{
    ReportHelper helper;
    helper.setRecord(data);
    QString error;
    // The image is rendered from the helper and saved in one step, and saveJpg's error text goes
    // into the message.
    if (!ReportImage::saveJpg(ReportImage::render(helper), path, &error))
        return fail(QStringLiteral("cannot write the image %1: %2").arg(path, error));
    return Success;
}
