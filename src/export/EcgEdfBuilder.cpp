/*
 * Builds the EDF+ recording of one ECG record from its report data: start time, the wave as one
 * lead, equipment text, patient fields and one annotation at 0 s per verdict text. diagnosisTexts
 * reads the analysis header in the layout its check type uses and chooses the verdicts for that
 * type.
 */
#include "export/EcgEdfBuilder.h"

#include "records/CheckType.h"
#include "records/Quantity.h"

#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "records/EcgSignal.h"
#include "records/WaveHeaders.h"
#include "reports/EcgDiagnosis.h"
#include "reports/EcgReportData.h"

#include <cstring>

QStringList EcgEdfBuilder::diagnosisTexts(const EcgReportData &data)
{
    if (!data.analysis)
        return {};
    if (data.checkType == CheckType::DailyTactis) {
        HeartCheckWaveHeader h;
        // The header is copied byte by byte into a local struct, so the buffer needs no alignment
        // but must hold at least sizeof(h) bytes.
        std::memcpy(static_cast<void *>(&h), data.analysis, sizeof(h));
        // The diagnosis text is split at "; " into one annotation per verdict.
        return EcgDiagnosis::text(h.diagnosis).split(QStringLiteral("; "));
    }
    EcgWaveHeader h;
    std::memcpy(static_cast<void *>(&h), data.analysis, sizeof(h));
    if (data.checkType == CheckType::Spot) {
        // With no record the default SpotRecord is what functionUsed checks.
        SpotRecord spot;
        if (data.record)
            std::memcpy(static_cast<void *>(&spot), data.record, sizeof(spot));
        // A Spot Check measured without ECG has no ECG verdict.
        return Quantity::functionUsed(Quantity::WaveHr, CheckType::Spot, &spot)
                   ? CheckHelper::ecgVerdicts(h.result, 1)
                   : QStringList();
    }
    QStringList texts = CheckHelper::ecgVerdicts(h.result, 2);
    if (data.checkType == CheckType::Daily && data.record) {
        // The Daily Check report prints no verdict; its list item shows the ECG verdicts and
        // the blood oxygen verdict of the record.
        DailyRecord daily;
        std::memcpy(static_cast<void *>(&daily), data.record, sizeof(daily));
        texts.append(CheckHelper::oxiVerdict(daily.SpO2Face));
    }
    return texts;
}

EdfRecording EcgEdfBuilder::build(const EcgReportData &data, const QString &equipment)
{
    EdfRecording rec;
    if (data.record) {
        RecordTime time;
        // The record's leading bytes are read as its RecordTime; without a record the start stays
        // a null QDateTime.
        std::memcpy(static_cast<void *>(&time), data.record, sizeof(time));
        rec.start = time.toDateTime();
    }
    rec.sampleRate = EcgSignal::SamplesPerSecond;
    rec.unitsPerMv = EcgSignal::UnitsPerMv;
    rec.invalidLimit = EcgSignal::InvalidSampleLimit;
    EdfRecording::Signal lead;
    lead.label = QStringLiteral("ECG");
    // A null sample pointer or a count of zero leaves the lead with no samples.
    if (data.samples && data.sampleCount > 0)
        lead.samples.assign(data.samples, data.samples + data.sampleCount);
    rec.signalList.append(std::move(lead));
    rec.equipment = equipment;

    if (data.user)
        rec.setPatient(*data.user);
    for (const QString &text : diagnosisTexts(data)) {
        // Empty texts are skipped; each annotation has onset 0 and a negative duration.
        if (!text.isEmpty())
            rec.annotations.append({0.0, -1.0, text});
    }
    return rec;
}
