#include "cli/ReportCommand.h"

#include "app/ConfigHelper.h"
#include "app/LanguageChoice.h"
#include "cli/EcgReportSource.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportHelper.h"
#include "reports/paint/ReportImage.h"

#include <QCoreApplication>
#include <QFile>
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
    if (positional.size() != 1)
        return usageError(positional.isEmpty() ? QStringLiteral("no FLOWID given")
                                               : QStringLiteral("more than one FLOWID given"));
    if (options.contains(pdf) == options.contains(jpg))
        return usageError(QStringLiteral("give either --pdf FILE or --jpg FILE"));
    const QString target = options.contains(pdf) ? options.value(pdf) : options.value(jpg);
    if (target.isEmpty())
        return usageError(QStringLiteral("empty output file name"));

    // The report speaks the configured language, as the desktop program's viewer does.
    const LanguageChoice language(ConfigHelper::instance()->language());
    QLocale::setDefault(language.locale());
    QTranslator translator;
    if (translator.load(language.translationPath()))
        QCoreApplication::installTranslator(&translator);

    EcgReportSource source;
    if (!source.load(positional.first(), &error))
        return fail(error);
    const EcgReportData data = source.data();
    return options.contains(pdf) ? writePdf(target, data) : writeJpg(target, data);
}

int ReportCommand::writePdf(const QString &path, const EcgReportData &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    {
        QPdfWriter pdf(&file);
        PagedReportWriter::preparePdf(&pdf);
        ReportHelper helper;
        helper.setRecord(data);
        PagedReportWriter writer(&pdf, true);
        bool painted = writer.begin();
        if (painted) {
            writer.append(helper);
            painted = writer.end();
        }
        if (!painted) {
            file.remove();
            return fail(QStringLiteral("cannot write the PDF %1").arg(path));
        }
    }
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.remove();
        return fail(QStringLiteral("cannot write %1: %2").arg(path, reason));
    }
    file.close();
    return Success;
}

int ReportCommand::writeJpg(const QString &path, const EcgReportData &data)
{
    ReportHelper helper;
    helper.setRecord(data);
    if (!ReportImage::saveJpg(ReportImage::render(helper), path))
        return fail(QStringLiteral("cannot write the image %1").arg(path));
    return Success;
}
