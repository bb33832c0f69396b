#pragma once

#include "records/EcgSignal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <vector>

class CheckUser;

// One recording to be written as EDF+: signals of 16-bit samples at one sample rate, the
// patient and recording fields, and timed annotations. Empty patient fields stay empty in
// the file; nothing is filled in that the record does not know.
struct EdfRecording
{
    struct Signal
    {
        QString label;               // e.g. "ECG I"
        std::vector<qint16> samples; // digital values as the monitor stores them
        // Samples kept by the caller instead (a day of Holter samples is not copied): used
        // when set; they must stay valid while the recording is written.
        const qint16 *borrowed = nullptr;
        size_t borrowedCount = 0;

        const qint16 *data() const { return borrowed ? borrowed : samples.data(); }
        size_t size() const { return borrowed ? borrowedCount : samples.size(); }
    };
    struct Annotation
    {
        double onsetSeconds = 0.0;
        double durationSeconds = -1.0; // negative: no duration
        QString text;
    };
    enum class Sex
    {
        Unknown,
        Male,
        Female
    };

    QDateTime start;
    int sampleRate = 250;
    // Seconds per EDF data record. EDFlib writes each data record with a system call of its
    // own, so a long recording is written faster in longer records.
    int recordSeconds = 1;
    // Sample units per millivolt; a sample s is s x 1000 / unitsPerMv microvolts.
    double unitsPerMv = EcgSignal::UnitsPerMv;
    // Samples beyond +-invalidLimit are marked invalid: written as the digital minimum.
    int invalidLimit = EcgSignal::InvalidSampleLimit;
    QVector<Signal> signalList;

    QString patientName;
    Sex sex = Sex::Unknown;
    QDate birthDate;     // invalid: unknown
    QString patientCode; // medical id, when the record has one
    QString equipment;   // monitor model and serial number
    QVector<Annotation> annotations;

    // The patient fields from a person. A person read from the store or a monitor gives
    // every field it knows; a person typed into a report (isEmpty()) gives its name only.
    // A birthday is set only when the person has one (CheckUser::hasBirthday()).
    void setPatient(const CheckUser &person);
};
