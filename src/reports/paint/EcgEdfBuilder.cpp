/*
 * Builds an EDF recording from one report's data: a single "ECG" lead copied from the sample
 * buffer, the start time read from the record bytes, the person's details when known, and the
 * report's diagnosis texts as annotations. The raw record and analysis buffers are copied into
 * typed structures with memcpy. The check type decides which structure is used.
 */
#include "reports/paint/EcgEdfBuilder.h"

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/WaveHeaders.h"
#include "reports/paint/CheckHelper.h"
#include "reports/paint/EcgReportData.h"
#include "reports/paint/ReportHelper.h"

#include <cstring>

QStringList EcgEdfBuilder::diagnosisTexts(const EcgReportData &data)
{
    if (!data.analysis)
        return {};
    // Check type 256 carries a HeartCheckWaveHeader, whose diagnosis text is split on "; " into
    // one entry per finding. Every other type is read as an EcgWaveHeader.
    if (data.checkType == 256) {
        HeartCheckWaveHeader h;
        std::memcpy(static_cast<void *>(&h), data.analysis, sizeof(h));
        const ReportHelper helper;
        return helper.diagnosisText(h.diagnosis).split(QStringLiteral("; "));
    }
    EcgWaveHeader h;
    std::memcpy(static_cast<void *>(&h), data.analysis, sizeof(h));
    if (data.checkType == 32) {
        SpotRecord spot;
        if (data.record)
            std::memcpy(static_cast<void *>(&spot), data.record, sizeof(spot));
        // A Spot Check measured without ECG has no ECG verdict.
        return (spot.checkFunc & 1) ? CheckHelper::ecgVerdicts(h.result, 1) : QStringList();
    }
    return CheckHelper::ecgVerdicts(h.result, 2);
}

EdfRecording EcgEdfBuilder::build(const EcgReportData &data, const QString &equipment)
{
    EdfRecording rec;
    // The record's leading bytes are read as a RecordTime. Without a record the start keeps its
    // default value.
    if (data.record) {
        RecordTime time;
        std::memcpy(static_cast<void *>(&time), data.record, sizeof(time));
        rec.start = time.toDateTime();
    }
    rec.sampleRate = ReportHelper::SamplesPerSecond;
    rec.unitsPerMv = ReportHelper::UnitsPerMv;
    rec.invalidLimit = ReportHelper::InvalidSampleLimit;
    EdfRecording::Signal lead;
    lead.label = QStringLiteral("ECG");
    // A null buffer or a count of zero or less leaves the lead without samples.
    if (data.samples && data.sampleCount > 0)
        lead.samples = QVector<qint16>(data.samples, data.samples + data.sampleCount);
    rec.signalList.append(lead);
    rec.equipment = equipment;

    const CheckUser *user = data.user;
    if (user && !user->isEmpty()) {
        rec.patientName = user->name();
        rec.patientCode = user->medicalid();
        // Sex 0 maps to male, 1 to female and any other value to unknown.
        rec.sex = user->sex() == 0   ? EdfRecording::Sex::Male
                  : user->sex() == 1 ? EdfRecording::Sex::Female
                                     : EdfRecording::Sex::Unknown;
        rec.birthDate = user->birthday();
    } else if (user && !user->name().isEmpty()) {
        // A person typed into a report: only what was typed is known.
        rec.patientName = user->name();
    }
    // Each non-empty text becomes an annotation with onset 0 and duration -1. Empty pieces left by
    // the split are dropped.
    for (const QString &text : diagnosisTexts(data)) {
        if (!text.isEmpty())
            rec.annotations.append({0.0, -1.0, text});
    }
    return rec;
}
