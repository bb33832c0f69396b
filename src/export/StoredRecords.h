#pragma once

#include "export/StoredRecord.h"
#include "records/CheckKind.h"
#include "records/WaveHeaders.h"
#include "store/Person.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

// Reads the records of a monitor, or of one person on it, from the record store for the
// table and record exports (CSV, FHIR), with each record's person and detail file, and hands
// them on as values.
class StoredRecords
{
public:
    // Every kind of check there is.
    static int allTypes() { return CheckKind::allCodes(); }

    // Appends the stored records of monitor sn whose check type is in typeMask, newest first
    // within each type (types in ascending code order). With a userid, only that person's
    // records (types bound to the device have none). With a valid from or to date, only
    // records of those days (inclusive; a record without a valid time is then left out).
    // False when the store cannot be read (DbOperator::status() says why).
    bool read(const QString &sn, int typeMask, const QString &userid, QVector<StoredRecord> *out,
              const QDate &from = QDate(), const QDate &to = QDate());

    // Appends the records of a person of the program (People) whose check type is in typeMask:
    // those of the monitor persons linked to them and those assigned to them, across
    // monitors, each carrying the person (personUser()). Days as read(). False when the store
    // cannot be read.
    bool readPerson(const Person &person, int typeMask, QVector<StoredRecord> *out,
                    const QDate &from = QDate(), const QDate &to = QDate());
    // A person of the program as the exports' person: name, sex, birth date.
    static CheckUser personUser(const Person &person);

private:
    CheckUser person(const QString &userid);

    QHash<QString, CheckUser> m_persons;
};
