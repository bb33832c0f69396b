/*
 * Implements the three modes of the export command. Exactly one of --edf, --csv or --fhir picks
 * the mode. run checks the option combinations for that mode and dispatches. EDF goes through the
 * stored Holter path or an ECG report source, depending on how the record is stored. CSV gathers
 * records into a RecordListCsv per monitor or per person. FHIR writes a bundle for a monitor (with
 * an optional user) or for a person across monitors. Each helper returns Success or the result of
 * fail with a one-line reason.
 */
#include "cli/ExportCommand.h"

#include "cli/EcgReportSource.h"
#include "cli/PersonArgument.h"
#include "cli/StoredRecordKey.h"
#include "export/EcgEdfBuilder.h"
#include "export/EdfEquipment.h"
#include "export/EdfWriter.h"
#include "export/FhirExport.h"
#include "export/HolterEdfBuilder.h"
#include "export/RecordListCsv.h"
#include "holter/HolterReport.h"
#include "holter/StoredHolter.h"
#include "records/CheckType.h"
#include "store/DbOperator.h"

#include <QMap>
#include <QTextStream>
#include <QTranslator>

#include <algorithm>

QString ExportCommand::summary() const
{
    return QStringLiteral("a record with ECG or a Holter recording as EDF+, the records of "
                          "one check type as CSV, or a monitor's records as a FHIR R4 Bundle");
}

int ExportCommand::run(const QStringList &args)
{
    const QString edf = QStringLiteral("--edf");
    const QString csv = QStringLiteral("--csv");
    const QString type = QStringLiteral("--type");
    const QString sn = QStringLiteral("--sn");
    const QString fhir = QStringLiteral("--fhir");
    const QString user = QStringLiteral("--user");
    const QString from = QStringLiteral("--from");
    const QString to = QStringLiteral("--to");
    const QString person = QStringLiteral("--person");
    QMap<QString, QString> options;
    QStringList positional;
    QString error;
    // One option list serves every mode, and which options may go together is checked below, mode
    // by mode.
    if (!parseOptions(args, {edf, csv, type, sn, fhir, user, from, to, person}, &options,
                      &positional, &error))
        return usageError(error);
    // --person replaces --sn and --user and is never allowed with --edf. This is checked before
    // the mode count, so this more specific message wins.
    if (options.contains(person) &&
        (options.contains(sn) || options.contains(user) || options.contains(edf)))
        return usageError(QStringLiteral("--person goes with --csv or --fhir, without --sn and "
                                         "--user"));
    // Exactly one mode must be given: "--edf a --csv b" sums to 2 and is refused, and so is a sum
    // of 0.
    if (int(options.contains(edf)) + int(options.contains(csv)) + int(options.contains(fhir)) != 1)
        return usageError(QStringLiteral("give either FLOWID --edf FILE, --type CODE --csv FILE "
                                         "or --fhir FILE --sn SN"));

    QTranslator translator;
    // The translator is declared in run, so it outlives every export helper called below.
    useConfiguredLanguage(&translator);

    if (options.contains(fhir)) {
        if (!positional.isEmpty() || options.contains(type))
            return usageError(QStringLiteral("--fhir takes no FLOWID and no --type"));
        if (options.value(fhir).isEmpty())
            return usageError(QStringLiteral("empty output file name"));
        // An empty --sn counts as missing, but --person alone is enough.
        if (options.value(sn).isEmpty() && !options.contains(person))
            return usageError(QStringLiteral("--fhir needs --sn SN or --person P"));
        QDate days[2];
        // The day range is read only in FHIR mode, and a bad date is a usage error.
        if (!parseDays(options, &days[0], &days[1], &error))
            return usageError(error);
        if (options.contains(person))
            return exportPersonFhir(options.value(person), days[0], days[1], options.value(fhir));
        // When --user is absent, options.value gives an empty string, and that is what gets
        // unescaped.
        QString userid;
        if (!PersonArgument::unescape(options.value(user), &userid))
            return usageError(QStringLiteral("--user takes the person id as `records` prints it "
                                             "(\\\\, \\t, \\r, \\n for a backslash, tab, CR, LF)"));
        return exportFhir(options.value(sn), userid, days[0], days[1], options.value(fhir));
    }
    // Past the FHIR branch these options have no use, so they are refused rather than ignored.
    if (options.contains(user) || options.contains(from) || options.contains(to))
        return usageError(QStringLiteral("--user, --from and --to go with --fhir"));

    if (options.contains(edf)) {
        // --edf needs exactly one FLOWID and refuses --type and --sn; --person was already refused
        // with --edf above.
        if (positional.size() != 1 || options.contains(type) || options.contains(sn))
            return usageError(QStringLiteral("--edf takes one FLOWID and no other option"));
        if (options.value(edf).isEmpty())
            return usageError(QStringLiteral("empty output file name"));
        return exportEdf(positional.first(), options.value(edf));
    }
    bool isNumber = false;
    // Base 0 accepts C-style prefixes, so "0x10" gives 16. The value is parsed here but used only
    // once --type is known to be present.
    const int checkType = options.value(type).toInt(&isNumber, 0);
    if (!positional.isEmpty() || !options.contains(type))
        return usageError(QStringLiteral("--csv takes --type CODE and no FLOWID"));
    if (!isNumber || !CheckType::isKnown(checkType))
        return usageError(QStringLiteral("unknown check type %1").arg(options.value(type)));
    if (options.value(csv).isEmpty())
        return usageError(QStringLiteral("empty output file name"));
    if (options.contains(person))
        return exportPersonCsv(checkType, options.value(person), options.value(csv));
    // An absent --sn gives an empty string, which makes exportCsv take every stored monitor.
    return exportCsv(checkType, options.value(sn), options.value(csv));
}

namespace {

bool isStoredHolter(const StoredRecordKey &key)
{
    // A record counts as Holter when any entry of type 512 of the key's monitor has the key's
    // checktime.
    const QVector<CheckEntry> holters = DbOperator::instance()->queryChecks(key.sn(), 512, {});
    return std::any_of(holters.begin(), holters.end(), [&](const CheckEntry &entry) {
        return entry.checktime() == key.checktime();
    });
}

} // namespace

int ExportCommand::exportEdf(const QString &flowid, const QString &path)
{
    QString error;
    StoredRecordKey key;
    if (!key.open(flowid, &error))
        return fail(error);
    // The Holter test comes first, so a key with such an entry is never loaded as an ECG report.
    if (isStoredHolter(key)) {
        // Every flagged minute is annotated; there is no screening outside the summary.
        HolterReport report;
        // load and write share error, so the first step that fails supplies the message, and write
        // is not reached after a failed load.
        if (!StoredHolter::load(&report, key.sn(), key.checktime(), &error) ||
            !HolterEdfBuilder::write(path, report, EdfEquipment::of(key.sn()), &error))
            return fail(error);
        return Success;
    }
    EcgReportSource source;
    if (!source.load(flowid, &error))
        return fail(error);
    // source.data() points into source, which stays alive through the whole write call.
    if (!EdfWriter::write(path, EcgEdfBuilder::build(source.data(), EdfEquipment::of(key.sn())),
                          &error))
        return fail(error);
    return Success;
}

int ExportCommand::exportCsv(int checkType, const QString &sn, const QString &path)
{
    DbOperator *store = DbOperator::instance();
    // The status is reset before opening, so the later status checks see only this export's
    // errors.
    store->resetStatus();
    if (!store->openDatabase())
        return fail(store->status().text());
    QStringList devices;
    if (!sn.isEmpty()) {
        // A false deviceExists means either an unknown monitor or a store error, and the status
        // tells which.
        if (!store->deviceExists(sn))
            return fail(store->status().isOk()
                            ? QStringLiteral("no monitor %1 in the store").arg(sn)
                            : store->status().text());
        devices.append(sn);
    } else {
        for (const DeviceRecord &device : store->listDevices())
            devices.append(device.sn());
        // An empty device list is no error here; the code goes on to write the table.
        if (!store->status().isOk())
            return fail(store->status().text());
    }
    RecordListCsv list(checkType);
    for (const QString &device : devices) {
        // The first monitor whose records cannot be added stops the export before anything is
        // written.
        if (!list.appendStored(device))
            return fail(list.error());
    }
    return writeCsv(list, path);
}

int ExportCommand::writeCsv(const RecordListCsv &list, const QString &path)
{
    QString error;
    if (!list.table().write(path, &error))
        return fail(error);
    // Records that vanished while reading are counted by the list; they are reported on stdout but
    // do not fail the export.
    if (list.deletedMeanwhile() > 0)
        out() << QStringLiteral("Records deleted on another workstation meanwhile (left out): %1.")
                     .arg(list.deletedMeanwhile())
              << Qt::endl;
    return Success;
}

int ExportCommand::exportPersonCsv(int checkType, const QString &key, const QString &path)
{
    Person person;
    QString error;
    // find resolves P to one Person or fails with its own message.
    if (!PersonArgument::find(key, &person, &error))
        return fail(error);
    RecordListCsv list(checkType);
    if (!list.appendPerson(person))
        return fail(list.error());
    return writeCsv(list, path);
}

int ExportCommand::exportPersonFhir(const QString &key, const QDate &from, const QDate &to,
                                    const QString &path)
{
    Person person;
    QString error;
    if (!PersonArgument::find(key, &person, &error))
        return fail(error);
    FhirBundle::Counts counts;
    if (!FhirExport::writePerson(path, person, from, to, &counts, &error))
        return fail(error);
    out() << FhirExport::summary(counts) << Qt::endl;
    return Success;
}

int ExportCommand::exportFhir(const QString &sn, const QString &userid, const QDate &from,
                              const QDate &to, const QString &path)
{
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!store->openDatabase())
        return fail(store->status().text());
    // Errors of storedKey are read from the store status, which is checked before anything is
    // written.
    const QString person = PersonArgument::storedKey(sn, userid);
    if (!store->status().isOk())
        return fail(store->status().text());
    FhirBundle::Counts counts;
    QString error;
    if (!FhirExport::write(path, sn, person, from, to, &counts, &error))
        return fail(error);
    // The closing line on stdout comes from FhirExport::summary over the counts that write filled
    // in.
    out() << FhirExport::summary(counts) << Qt::endl;
    return Success;
}
