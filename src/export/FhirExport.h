#pragma once

#include "export/FhirBundle.h"
#include "store/Person.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

// Writes the stored records of one monitor (or of one person on it, of a range of days) as
// one FHIR R4 JSON file (FhirBundle), UTF-8, whole or not at all (OutputFile).
class FhirExport
{
    Q_DECLARE_TR_FUNCTIONS(FhirExport)

public:
    // Records of monitor sn; of the person userid when not empty; of the days from...to
    // (inclusive) when they are valid. False with *error set when the monitor or the person is
    // not in the store, no record is in the range, the store or a record's file cannot be read
    // (the error names the record and the cause) or the file cannot be written; the file is
    // then not created and an earlier file of that name is left as it was. Records deleted
    // meanwhile are left out and counted.
    static bool write(const QString &path, const QString &sn, const QString &userid,
                      const QDate &from, const QDate &to, FhirBundle::Counts *counts,
                      QString *error);

    // The records of a person of the program across monitors (People): one Patient, one
    // Device per monitor of the person's links and records. Errors as write().
    static bool writePerson(const QString &path, const Person &person, const QDate &from,
                            const QDate &to, FhirBundle::Counts *counts, QString *error);

    // What the export held, for the closing message: records, Observations and the values
    // left out.
    static QString summary(const FhirBundle::Counts &counts);

private:
    // Adds records oldest first and writes the Bundle.
    static bool finish(FhirBundle &bundle, QVector<StoredRecord> records, const QString &path,
                       FhirBundle::Counts *counts, QString *error);
};
