/*
 * Writes stored records as one FHIR Bundle JSON file. write() checks that the monitor and the
 * optional person exist and reads that monitor's records; writePerson() gathers a person's records
 * across monitors and adds a Device for each monitor found in the person's links or records. Both
 * hand over to finish(), which sorts the records oldest first, adds them to the Bundle, checks the
 * store status and writes the file through OutputFile. Every check reads the status of the
 * DbOperator instance, which each entry point resets first, so a look-up that fails anywhere in
 * between is reported. summary() turns the final counts into the closing message.
 */
#include "export/FhirExport.h"

#include "base/OutputFile.h"
#include "export/StoredRecords.h"
#include "store/DbOperator.h"

#include <QIODevice>
#include <QJsonDocument>

#include <algorithm>

bool FhirExport::write(const QString &path, const QString &sn, const QString &userid,
                       const QDate &from, const QDate &to, FhirBundle::Counts *counts,
                       QString *error)
{
    // error may be null; pointing it at a local lets every later step assign *error without a
    // check.
    QString ignored;
    if (!error)
        error = &ignored;
    DbOperator *store = DbOperator::instance();
    // Clears the shared store status so that the checks below see only failures of this export.
    store->resetStatus();
    // Every store failure gives the same message, carrying the store's status text, and returns
    // false.
    const auto storeError = [&] {
        *error = QStringLiteral("cannot read the store: %1").arg(store->status().text());
        return false;
    };
    const DeviceRecord device = store->queryDevice(sn);
    // The status is checked before emptiness, so a failed query is reported as a store error and
    // not as "no monitor".
    if (!store->status().isOk())
        return storeError();
    if (device.isEmpty()) {
        *error = QStringLiteral("no monitor %1 in the store").arg(sn);
        return false;
    }
    if (!userid.isEmpty()) {
        const bool known = store->userExists(userid);
        // As above: a failed look-up must not be read as "person unknown".
        if (!store->status().isOk())
            return storeError();
        if (!known) {
            *error = QStringLiteral("no person %1 in the store").arg(userid);
            return false;
        }
    }

    QVector<StoredRecord> records;
    StoredRecords reader;
    // The reader's failure is described by the store status, not by the reader.
    if (!reader.read(sn, StoredRecords::allTypes(), userid, &records, from, to))
        return storeError();
    // A Bundle of the Device alone is no export: nothing to write, as for the trends.
    if (records.isEmpty()) {
        // The message names the person when one was asked for, else the monitor; with an empty
        // userid and no valid dates it reads "no records of <sn> in the store".
        const QString whose = userid.isEmpty() ? sn : userid;
        *error = from.isValid() || to.isValid()
                     ? QStringLiteral("no records of %1 in the range").arg(whose)
                     : QStringLiteral("no records of %1 in the store").arg(whose);
        return false;
    }
    FhirBundle bundle(device);
    return finish(bundle, records, path, counts, error);
}

bool FhirExport::writePerson(const QString &path, const Person &person, const QDate &from,
                             const QDate &to, FhirBundle::Counts *counts, QString *error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    QVector<StoredRecord> records;
    StoredRecords reader;
    QStringList monitors;
    // Monitors of the person's links come first, then those of the records; removeDuplicates keeps
    // first occurrences, so Devices are added in that order.
    for (const MonitorPerson &link : person.links)
        monitors.append(link.sn);
    // A failed read is not returned here; the status check after the device look-ups reports it.
    if (reader.readPerson(person, StoredRecords::allTypes(), &records, from, to)) {
        for (const StoredRecord &record : qAsConst(records))
            monitors.append(record.sn);
    }
    monitors.removeDuplicates();
    // Requiring a good status keeps a failed read from being reported as "no records".
    if (store->status().isOk() && records.isEmpty()) {
        *error = from.isValid() || to.isValid()
                     ? QStringLiteral("no records of %1 in the range").arg(person.name)
                     : QStringLiteral("no records of %1 in the store").arg(person.name);
        return false;
    }
    FhirBundle bundle;
    for (const QString &sn : qAsConst(monitors)) {
        const DeviceRecord device = store->queryDevice(sn);
        // A serial number with no monitor in the store adds no Device.
        if (!device.isEmpty())
            bundle.addDevice(device);
    }
    if (!store->status().isOk()) {
        *error = QStringLiteral("cannot read the store: %1").arg(store->status().text());
        return false;
    }
    // The Patient key is the person's numeric id as text.
    bundle.setPerson(QString::number(person.id), StoredRecords::personUser(person));
    return finish(bundle, records, path, counts, error);
}

bool FhirExport::finish(FhirBundle &bundle, QVector<StoredRecord> records, const QString &path,
                        FhirBundle::Counts *counts, QString *error)
{
    // Oldest first; records of the same second in check-type order.
    std::stable_sort(
        records.begin(), records.end(),
        [](const StoredRecord &a, const StoredRecord &b) { return a.checktime() < b.checktime(); });
    for (const StoredRecord &record : records) {
        // The first record that fails stops the export; nothing is written.
        if (!bundle.addRecord(record)) {
            *error = bundle.error();
            return false;
        }
    }
    // A look-up that failed on the way (a person, whether a record still exists).
    DbOperator *store = DbOperator::instance();
    if (!store->status().isOk()) {
        *error = QStringLiteral("cannot read the store: %1").arg(store->status().text());
        return false;
    }

    // The Bundle's timestamp is the moment of writing.
    const QByteArray bytes =
        QJsonDocument(bundle.toJson(QDateTime::currentDateTime())).toJson(QJsonDocument::Indented);
    OutputFile file(path);
    // A short write counts as a failure; commit is reached only after a successful open and a
    // complete write.
    if (!file.open() || file.device()->write(bytes) != bytes.size() || !file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // Counts reach the caller only when the file was written.
    if (counts)
        *counts = bundle.counts();
    return true;
}

QString FhirExport::summary(const FhirBundle::Counts &counts)
{
    QString text = tr("Records exported: %1, observations: %2. Values shown as \"--\" and left "
                      "out: %3.")
                       .arg(counts.records)
                       .arg(counts.observations)
                       .arg(counts.leftOut);
    // Each further sentence is appended only when its count is above zero.
    if (counts.objectTemperatures > 0)
        text += QLatin1Char(' ') + tr("Object temperatures left out (not the person's): %1.")
                                       .arg(counts.objectTemperatures);
    if (counts.unreadable > 0)
        text += QLatin1Char(' ') +
                tr("Holter recordings whose file could not be read (no values exported): %1.")
                    .arg(counts.unreadable);
    if (counts.deleted > 0)
        text += QLatin1Char(' ') +
                tr("Records deleted on another workstation meanwhile (left out): %1.")
                    .arg(counts.deleted);
    return text;
}
