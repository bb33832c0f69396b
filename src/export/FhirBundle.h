#pragma once

#include "export/StoredRecord.h"
#include "records/Quantity.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class DeviceRecord;

// The records of one monitor (or of one person across monitors) as an HL7 FHIR R4 Bundle of
// type "collection": one Patient per person (records bound to the monitor get a Patient
// without a name, identified by the monitor's serial number; a person of the program is one
// Patient), one Device per monitor, and one Observation per value the
// record's list item shows, coded with LOINC and UCUM units (see README, "FHIR export").
// A value the list item shows as "--" gets no Observation and is counted.
//
// Every entry's fullUrl is "urn:uuid:" and a name-based UUID of the record key (and of the
// value within the record), so the same records give the same fullUrls on every export.
class FhirBundle
{
public:
    struct Counts
    {
        int records = 0;
        int observations = 0;
        // Values the list items show as "--" (out of range, not measured, wave file missing).
        int leftOut = 0;
        // Thermometer readings of an object rather than of the person.
        int objectTemperatures = 0;
        // Holter recordings whose file could not be read.
        int unreadable = 0;
        // Records deleted by another program while the export ran: left out.
        int deleted = 0;
    };

    FhirBundle() = default;
    explicit FhirBundle(const DeviceRecord &device);
    // Another monitor whose records the Bundle holds (one Device each).
    void addDevice(const DeviceRecord &device);
    // Every record is of this person of the program (one Patient, key a name unique to them),
    // whatever monitor person or monitor it comes from.
    void setPerson(const QString &key, const CheckUser &person);

    // Adds the Observations of one record (and its Patient when it is the person's first).
    // A record deleted meanwhile is left out and counted. False when its file cannot be read
    // (error() names the record and the cause); the Bundle is then incomplete.
    bool addRecord(const StoredRecord &record);
    QString error() const { return m_error; }

    // The Bundle; timestamp is when it was assembled.
    QJsonObject toJson(const QDateTime &timestamp) const;
    const Counts &counts() const { return m_counts; }

    // "urn:uuid:" and the UUID derived from name.
    static QString urn(const QString &name);
    // text as a FHIR string for any bytes a monitor holds: white space other than space, tab,
    // CR and LF becomes a space, other control characters are dropped.
    static QString fhirString(const QString &text);
    // ISO 8601 with the UTC offset the local time had then: "2024-03-01T09:00:00+01:00".
    static QString dateTimeText(const QDateTime &dateTime);

private:
    struct Context;

    QString patientReference(const StoredRecord &record);
    void addObservation(const Context &c, const QString &key, QJsonObject observation);
    // Quantity id of the record in its unit; nothing (and counted) when the list shows "--".
    void addQuantity(const Context &c, const QString &key, Quantity::Id id, const void *record,
                     const QJsonObject &code, bool vitalSign,
                     const QJsonArray &interpretation = QJsonArray());
    // A plain number; nothing (and counted) when valid is false.
    void addQuantity(const Context &c, const QString &key, bool valid, const QJsonObject &code,
                     double value, const QString &unit);
    void addCount(const Context &c, const QString &key, bool valid, const QJsonObject &code,
                  qint64 value, const QJsonArray &interpretation = QJsonArray());

    void addEcgStudy(const Context &c, const void *record, const QJsonObject &leadCode);
    void addHeartCheck(const Context &c, const DailyTactisRecord &record);
    void addOximetry(const Context &c, const void *record, Quantity::Id spo2, Quantity::Id pi,
                     int face);
    void addHolter(const Context &c, const HolterEntry &entry);
    void addSleep(const Context &c, const SlmRecord &record);
    void addBloodPressure(const Context &c, const NibpRecord &record);
    void addPedometer(const Context &c, const PedoRecord &record);

    // Devices by fullUrl, in the order they were added.
    QStringList m_deviceOrder;
    QHash<QString, QJsonObject> m_devices;
    QString m_personKey;
    CheckUser m_person;
    // Patients by fullUrl, in the order they were met.
    QStringList m_patientOrder;
    QHash<QString, QJsonObject> m_patients;
    QJsonArray m_observations;
    Counts m_counts;
    QString m_error;
};
