/*
 * Implements the trends command. It requires either --sn (optionally with --user) or --person,
 * exactly one of --csv and --pdf, and a valid day range. It then opens the store, resolves the
 * person or the monitor, loads readings with TrendSource and builds a TrendTable over whole days.
 * CSV output is written straight from the table. The PDF path also works out the person's label,
 * the monitor models and the axis range before handing TrendReportData to the PDF writer.
 */
#include "cli/TrendsCommand.h"

#include "base/ConfigHelper.h"
#include "cli/PersonArgument.h"
#include "export/TrendCsv.h"
#include "records/DevFilter.h"
#include "records/RecordTime.h"
#include "reports/paint/TrendReportContent.h"
#include "reports/paint/TrendReportOutput.h"
#include "store/DbOperator.h"
#include "trends/TrendSource.h"
#include "trends/TrendTable.h"

#include <QCoreApplication>
#include <QMap>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>

namespace {

// A calendar day written YYYY-MM-DD; invalid for anything else.
QDate parseDay(const QString &text)
{
    // The length is checked first so that only the exact ten-character form is accepted.
    if (text.size() != 10)
        return {};
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString TrendsCommand::summary() const
{
    return QStringLiteral("statistics of a person's readings over a range of days as CSV, or "
                          "the trend report as PDF");
}

int TrendsCommand::run(const QStringList &args)
{
    const QString snOption = QStringLiteral("--sn");
    const QString userOption = QStringLiteral("--user");
    const QString fromOption = QStringLiteral("--from");
    const QString toOption = QStringLiteral("--to");
    const QString csv = QStringLiteral("--csv");
    const QString pdf = QStringLiteral("--pdf");
    const QString personOption = QStringLiteral("--person");
    QMap<QString, QString> options;
    QString error;
    if (!parseOptionsOnly(args,
                          {snOption, userOption, fromOption, toOption, csv, pdf, personOption},
                          &options, &error))
        return usageError(error);
    const bool ofPerson = options.contains(personOption);
    if (ofPerson && (options.contains(snOption) || options.contains(userOption)))
        return usageError(QStringLiteral("--person goes without --sn and --user"));
    // A --sn given with an empty value gets the same message as a missing one.
    if (!ofPerson && (!options.contains(snOption) || options.value(snOption).isEmpty()))
        return usageError(QStringLiteral("--sn SN or --person P is required"));
    // Equal presence means both or neither, and each is a usage error.
    if (options.contains(csv) == options.contains(pdf))
        return usageError(QStringLiteral("give one of --csv FILE or --pdf FILE"));
    const QString target = options.value(options.contains(csv) ? csv : pdf);
    if (target.isEmpty())
        return usageError(QStringLiteral("empty output file name"));
    QDate firstDay;
    QDate lastDay;
    if (options.contains(fromOption)) {
        firstDay = parseDay(options.value(fromOption));
        if (!firstDay.isValid())
            return usageError(QStringLiteral("--from needs a date YYYY-MM-DD, not %1")
                                  .arg(options.value(fromOption)));
    }
    if (options.contains(toOption)) {
        lastDay = parseDay(options.value(toOption));
        if (!lastDay.isValid())
            return usageError(QStringLiteral("--to needs a date YYYY-MM-DD, not %1")
                                  .arg(options.value(toOption)));
    }
    // Either side may stay open as an invalid date; only two given days are compared, so --from
    // equal to --to is a valid one-day range.
    if (firstDay.isValid() && lastDay.isValid() && lastDay < firstDay)
        return usageError(QStringLiteral("--from is after --to"));

    QTranslator translator;
    useConfiguredLanguage(&translator);

    const QString sn = options.value(snOption);
    QString userid;
    if (!PersonArgument::unescape(options.value(userOption), &userid))
        return usageError(QStringLiteral("--user takes the person id as `records` prints it "
                                         "(\\\\, \\t, \\r, \\n for a backslash, tab, CR, LF)"));
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!store->openDatabase())
        return fail(store->status().text());
    Person person;
    if (ofPerson) {
        if (!PersonArgument::find(options.value(personOption), &person, &error))
            return fail(error);
    } else if (!store->deviceExists(sn))
        return fail(store->status().isOk() ? QStringLiteral("no monitor %1 in the store").arg(sn)
                                           : store->status().text());
    // The unescaped id is turned into its stored form for this monitor before it is compared with
    // the monitor's persons.
    userid = PersonArgument::storedKey(sn, userid);
    if (options.contains(userOption)) {
        const QVector<DeviceUserEntry> persons = TrendSource::persons(sn);
        if (!store->status().isOk())
            return fail(store->status().text());
        const bool known =
            std::any_of(persons.begin(), persons.end(),
                        [&](const DeviceUserEntry &p) { return p.userid == userid; });
        // A --user given with an empty value ends here as an unknown person.
        if (userid.isEmpty() || !known)
            return fail(QStringLiteral("no person %1 on monitor %2").arg(userid, sn));
    }

    TrendSource source;
    // --person loads readings across the person's links; otherwise it loads one monitor and
    // userid, which is empty without --user.
    const bool loaded = ofPerson
                            ? source.loadPerson(person.id, ConfigHelper::instance()->tempUnit(),
                                                ConfigHelper::instance()->dataDir())
                            : source.load(sn, userid, ConfigHelper::instance()->tempUnit(),
                                          ConfigHelper::instance()->dataDir());
    if (!loaded)
        return fail(source.error());
    // Whole recorded days, whatever the zone does at their midnight.
    const QDateTime from = RecordTime::startOfDay(firstDay);
    const QDateTime to = RecordTime::endOfDay(lastDay);
    const TrendTable table(source, from, to);
    // Whether the range holds readings is known only after the load, and an empty table fails
    // before any file is written.
    if (table.isEmpty())
        return fail(QStringLiteral("no readings in the range"));

    // Records deleted elsewhere during the load are counted and reported on standard output, but
    // they do not fail the command.
    if (source.deletedMeanwhile() > 0)
        out() << QStringLiteral("Records deleted on another workstation meanwhile (left out): %1.")
                     .arg(source.deletedMeanwhile())
              << Qt::endl;
    if (options.contains(csv)) {
        if (!TrendCsv::table(table).write(target, &error))
            return fail(error);
        return Success;
    }
    // The label is the person's name; without --user it is "No person", translated in the
    // TrendsWindow context; otherwise it is the device user's label.
    const QString personName = ofPerson ? person.name
                               : userid.isEmpty()
                                   ? QCoreApplication::translate("TrendsWindow", "No person")
                                   : TrendSource::personLabel(userid);
    QString device;
    QStringList serials; // of a person: every linked monitor
    if (ofPerson) {
        QStringList models;
        // One model name per linked monitor; duplicates are removed so two monitors of one model
        // show it once, and the serial numbers likewise.
        for (const MonitorPerson &link : person.links) {
            models.append(DevFilter::modelName(store->queryDevice(link.sn).hwMajor()));
            serials.append(link.sn);
        }
        models.removeDuplicates();
        serials.removeDuplicates();
        device = models.join(QStringLiteral(", "));
    } else {
        device = DevFilter::modelName(store->queryDevice(sn).hwMajor());
    }
    // The axis spans the chosen days, or the readings where a side is open.
    const QDateTime axisFrom =
        from.isValid() ? from : RecordTime::startOfDay(source.oldest().date());
    // Where a side of the range is open, the axis runs from the start of the oldest reading's day
    // or to the end of the newest reading's day.
    const QDateTime axisTo = to.isValid() ? to : RecordTime::endOfDay(source.newest().date());
    TrendReportData data = TrendReportContent::build(source, axisFrom, axisTo, personName, device,
                                                     QDate::currentDate());
    if (ofPerson)
        data.sn = serials.join(QStringLiteral(", "));
    if (!TrendReportOutput::writePdf(target, data, &error))
        return fail(error.isEmpty() ? QStringLiteral("cannot write %1").arg(target) : error);
    return Success;
}
