/*
 * Builds an EDF+ recording from a loaded Holter report: one lead that points at the report's
 * samples, the report's start time and patient, and one-minute annotations for screened and
 * flagged minutes. write() builds the recording and passes it to EdfWriter in a single call.
 */
#include "export/HolterEdfBuilder.h"

#include "export/EdfWriter.h"
#include "holter/HolterReport.h"

#include <algorithm>

EdfRecording HolterEdfBuilder::build(const HolterReport &report, const QString &equipment)
{
    EdfRecording rec;
    rec.start = report.startTime();
    rec.sampleRate = HolterReport::SamplesPerSecond;
    rec.unitsPerMv = HolterReport::UnitsPerMv;
    rec.equipment = equipment;
    rec.setPatient(report.reportUser());

    EdfRecording::Signal lead;
    const QString leadName = report.leadText();
    lead.label = leadName.isEmpty() ? QStringLiteral("ECG") : QStringLiteral("ECG ") + leadName;
    // Only a pointer and a count are stored, so the report's sample vector must stay alive and
    // unchanged until the recording is written.
    lead.borrowed = report.samples().data();
    lead.borrowedCount = report.samples().size();
    // With 125 samples per second, ten-second records need a sample count that is a multiple of
    // 1250; 3000 samples leaves 1-second records.
    rec.signalList.append(lead);
    // Ten-second data records when the wave fills them exactly (a whole day does), else one
    // second: the last record is never padded more than a one-second export would be.
    if (lead.borrowedCount % (10 * HolterReport::SamplesPerSecond) == 0)
        rec.recordSeconds = 10;

    // binary_search requires matches() to be sorted in ascending order of minute.
    const std::vector<qint32> &screened = report.matches();
    const int minutes = int(report.minutes().size());
    for (int m = 0; m < minutes; ++m) {
        const HolterMinute &minute = report.minutes().at(size_t(m));
        // Minute m begins m·60 s after the start, so minute 3 is annotated from 180 s for 60 s.
        const double onset = m * 60.0;
        auto add = [&](const QString &text) { rec.annotations.append({onset, 60.0, text}); };
        if (std::binary_search(screened.begin(), screened.end(), m))
            add(tr("Screened strip"));
        if (minute.irregular())
            add(tr("Irregular R-R"));
        if (minute.pause())
            add(tr("Pause"));
        const quint16 pvc = minute.pvc;
        // The PVC count is annotated only when the minute has flags, its value is present and it
        // is above zero.
        if (minute.hasFlags() && HolterMinute::hasValue(pvc) && pvc > 0)
            add(tr("PVCs: %1").arg(pvc));
    }
    return rec;
}

bool HolterEdfBuilder::write(const QString &path, const HolterReport &report,
                             const QString &equipment, QString *error)
{
    return EdfWriter::write(path, build(report, equipment), error);
}
