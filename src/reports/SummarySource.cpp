/*
 * Gathers the doctor's summary of one person over a date range. People gives the person's records
 * with monitor, type and checktime; those in the range are grouped by monitor and type. Each
 * monitor's stored checks of the ECG-bearing, sleep and Holter types are then queried, and only
 * the wanted checktimes are kept. ECG and Holter values come from each record's file through
 * RecordFiles, and sleep values from the record itself. Each list is sorted by time at the end,
 * because it is filled monitor by monitor.
 */
#include "reports/SummarySource.h"

#include "holter/HolterMinute.h"
#include "records/CheckHelper.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/HolterHeader.h"
#include "records/WaveFile.h"
#include "reports/EcgDiagnosis.h"
#include "store/DbOperator.h"
#include "store/People.h"
#include "store/RecordFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace {

constexpr int StripSamples = 2500; // ten seconds at 250 samples per second

QDateTime timeOf(const QString &checktime)
{
    // A checktime is the 14-digit text of RecordTime, read as local time.
    return QDateTime::fromString(checktime, QStringLiteral("yyyyMMddHHmmss"));
}

// The ECG values of one record from its wave file: heart rate, verdict, and the strip of a
// verdict that is not normal.
// file: whether the record has a wave file, bytes its content.
void readEcg(const CheckEntry &entry, bool file, const QByteArray &bytes, SummaryEcg *ecg)
{
    QVector<qint16> samples;
    // For Tactis, the heart rate comes from the record and the verdict from the HeartCheck
    // diagnosis; other types take both from the ECG header.
    if (ecg->checkType == CheckType::DailyTactis) {
        const DailyTactisRecord *r = entry.get<DailyTactisRecord>();
        // A rate counts only between 29 and 254; other values leave -1.
        if (r && r->HR >= 29 && r->HR <= 254)
            ecg->heartRate = r->HR;
        HeartCheckWaveHeader header;
        if (file && WaveFile::parseHeartCheck(bytes, &header, &samples)) {
            ecg->verdict = EcgDiagnosis::text(header.diagnosis);
            ecg->normal = header.diagnosis == 0;
        }
    } else {
        EcgWaveHeader header;
        if (file && WaveFile::parseEcg(bytes, &header, &samples)) {
            // Rates from 28 to 255 are accepted here; outside that range the rate stays -1.
            if (header.hr >= 28 && header.hr <= 255)
                ecg->heartRate = header.hr;
            int result = header.result;
            // A Spot Check record's own ECG result takes the place of the header's result bits.
            if (const SpotRecord *spot = entry.get<SpotRecord>())
                result = spot->ECGResult;
            ecg->verdict = CheckHelper::ecgVerdictText(result, 2);
            ecg->normal = result == 0;
        }
    }
    // The verdict stays empty when there is no file or the file is shorter than its header.
    if (ecg->verdict.isEmpty()) {
        ecg->verdict = QCoreApplication::translate("SummarySource", "No wave file");
        ecg->normal = true; // nothing to show
    }
    if (!ecg->normal)
        ecg->strip = samples.mid(0, StripSamples);
}

// The statistics of a Holter recording from its header and minute summaries; the wave is
// not read. False for a file that cannot be read or whose layout does not hold (the wave's
// end is not the file's, or the header claims more minutes than lie before the wave): such a
// recording is damaged and shows no values.
bool readHolter(const QString &path, SummaryHolter *holter)
{
    QFile file(path);
    // A file that cannot be opened leaves every value at its default.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    HolterHeader header;
    // The sum is taken in 64 bits so that two large 32-bit fields cannot wrap around and match the
    // file size by accident.
    if (!header.fromBytes(file.read(HolterHeader::Size)) ||
        quint64(header.waveOffset) + header.waveLength != quint64(file.size()))
        return false;
    // Whole minutes only: for example, a duration of 3725 s gives 62 minute summaries.
    const qint64 claimed = header.duration / 60;
    // The minutes lie between the header and the wave, so a wave offset no larger than the header
    // holds none.
    const qint64 held = header.waveOffset > quint32(HolterHeader::Size)
                            ? (qint64(header.waveOffset) - HolterHeader::Size) / HolterMinute::Size
                            : 0;
    if (claimed > held)
        return false;
    // After the header read, the file position is at the first minute summary, so the minutes are
    // read from there.
    const QByteArray bytes = file.read(claimed * HolterMinute::Size);
    if (bytes.size() != claimed * HolterMinute::Size)
        return false;
    // 65535 and 9999 are both treated as an unknown value.
    const auto known = [](quint16 v) { return v != 65535 && v != 9999; };
    holter->seconds = header.duration;
    holter->minHr = known(header.minHr) ? header.minHr : -1;
    holter->meanHr = known(header.avgHr) ? header.avgHr : -1;
    holter->maxHr = known(header.maxHr) ? header.maxHr : -1;
    holter->pvcs = known(header.pvcCount) ? header.pvcCount : -1;
    int minutes = 0;
    int irregular = 0;
    int pauses = 0;
    for (qint64 i = 0; i < claimed; ++i) {
        HolterMinute m;
        std::memcpy(static_cast<void *>(&m), bytes.constData() + i * HolterMinute::Size,
                    HolterMinute::Size);
        // Pauses are counted from any minute whose flags are not NoData, before the hasFlags test
        // that gates the irregular count.
        pauses += m.flags != HolterMinute::NoData && (m.flags & HolterMinute::PauseFlag) ? 1 : 0;
        if (!m.hasFlags())
            continue;
        ++minutes;
        irregular += m.irregular() ? 1 : 0;
    }
    holter->pauses = pauses;
    // With no flagged minute, the share is 0 rather than a division by zero.
    holter->irregularShare = minutes > 0 ? double(irregular) / minutes : 0.0;
    return true;
}

} // namespace

bool SummarySource::load(qint64 personId, const QDate &from, const QDate &to, SummaryData *data,
                         QString *error)
{
    DbOperator *store = DbOperator::instance();
    // The status is reset so that a later isOk reflects only this load.
    store->resetStatus();
    People people;
    data->person = people.person(personId);
    if (!data->person.isValid()) {
        *error = people.error().isEmpty()
                     ? QCoreApplication::translate("People", "There is no person %1.").arg(personId)
                     : people.error();
        return false;
    }
    data->from = from;
    data->to = to;
    // yyyyMMdd text compares in date order as a string, so the range test below needs no parsing.
    const QString first = from.isValid() ? from.toString(QStringLiteral("yyyyMMdd")) : QString();
    const QString last = to.isValid() ? to.toString(QStringLiteral("yyyyMMdd")) : QString();
    QHash<QString, QSet<QString>> wanted; // checktimes by monitor and type
    QStringList monitors;
    // Monitors are taken from the person's links and from every record, including records outside
    // the range.
    for (const MonitorPerson &link : data->person.links)
        monitors.append(link.sn);
    QString oldest;
    QString newest;
    for (const PersonRecord &r : people.records(personId)) {
        monitors.append(r.sn);
        // The first 8 characters of the checktime are its day.
        const QString day = r.checktime.left(8);
        if ((!first.isEmpty() && day < first) || (!last.isEmpty() && day > last))
            continue;
        // The key is the serial number, "/" and the type, e.g. "A1/16", and it holds the
        // checktimes wanted from that monitor.
        wanted[r.sn + QLatin1Char('/') + QString::number(r.checkType)].insert(r.checktime);
        // newest can start empty, because any day is greater than ""; oldest needs the isEmpty
        // test, because min with "" would stay "".
        oldest = oldest.isEmpty() ? day : std::min(oldest, day);
        newest = std::max(newest, day);
    }
    // An open end of the period is the day of the first or last record in it.
    if (!from.isValid())
        data->from = QDate::fromString(oldest, QStringLiteral("yyyyMMdd"));
    if (!to.isValid())
        data->to = QDate::fromString(newest, QStringLiteral("yyyyMMdd"));
    // Checked after the People calls, which use the store and report through its status.
    if (!store->status().isOk()) {
        *error = store->status().text();
        return false;
    }
    monitors.removeDuplicates();
    // Sorted so that the monitor list and the order of the queries below are stable.
    std::sort(monitors.begin(), monitors.end());
    for (const QString &sn : qAsConst(monitors)) {
        const DeviceRecord device = store->queryDevice(sn);
        // A model with no name shows the bare serial number.
        const QString model = DevFilter::modelName(device.hwMajor());
        data->monitors.append(model.isEmpty() ? sn : model + QLatin1Char(' ') + sn);
    }

    for (const QString &sn : qAsConst(monitors)) {
        for (const int type : {CheckType::Ecg, CheckType::Daily, CheckType::Spot,
                               CheckType::DailyTactis, CheckType::Slm, CheckType::Holter}) {
            const QSet<QString> times = wanted.value(sn + QLatin1Char('/') + QString::number(type));
            // Monitors and types with no wanted record are not queried.
            if (times.isEmpty())
                continue;
            const QVector<CheckEntry> entries = store->queryChecks(sn, type, QString());
            if (!store->status().isOk()) {
                *error = store->status().text();
                return false;
            }
            for (const CheckEntry &entry : entries) {
                // queryChecks returns all of a monitor's checks of the type, so those outside the
                // range are filtered here.
                if (!times.contains(entry.checktime()))
                    continue;
                const QDateTime time = timeOf(entry.checktime());
                if (type == CheckType::Slm) {
                    const SlmRecord *r = entry.get<SlmRecord>();
                    SummaryNight night;
                    night.start = time;
                    night.seconds = r->totalTime;
                    // 0xFFFF marks a count or time that was not measured, which then stays -1.
                    if (r->lowOxiCount != 0xFFFF)
                        night.drops = r->lowOxiCount;
                    if (r->lowOxiTime != 0xFFFF)
                        night.secondsBelow90 = r->lowOxiTime;
                    // SpO2 values outside 67 to 100 are treated as not measured.
                    if (r->lowestOxi >= 67 && r->lowestOxi <= 100)
                        night.lowest = r->lowestOxi;
                    if (r->averageOxi >= 67 && r->averageOxi <= 100)
                        night.average = r->averageOxi;
                    data->nights.append(night);
                    // Sleep values come from the record alone, so no file is looked up.
                    continue;
                }
                // A record deleted meanwhile is left out; a file that is there but cannot be
                // read now fails the summary rather than showing no values.
                QByteArray bytes;
                // A Holter file is only located, because readHolter opens it itself; other types
                // need the bytes in memory.
                const RecordFiles::Lookup file =
                    type == CheckType::Holter ? RecordFiles::find(sn, entry.checktime())
                                              : RecordFiles::read(sn, entry.checktime(), &bytes);
                if (file.state == RecordFiles::Lookup::Deleted)
                    continue;
                if (file.state == RecordFiles::Lookup::Failed) {
                    *error =
                        RecordFiles::failureText(DbOperator::flowid(entry.checktime(), sn), file);
                    return false;
                }
                if (type == CheckType::Holter) {
                    SummaryHolter holter;
                    holter.start = time;
                    if (const HolterEntry *h = entry.get<HolterEntry>())
                        holter.seconds = h->duration;
                    // When the file cannot be parsed, only the start and the duration from the
                    // entry remain.
                    if (file.found())
                        readHolter(file.path, &holter);
                    data->holters.append(holter);
                } else {
                    SummaryEcg ecg;
                    ecg.time = time;
                    ecg.checkType = type;
                    readEcg(entry, file.found(), bytes, &ecg);
                    data->ecgs.append(ecg);
                }
            }
        }
    }
    // The lists were filled monitor by monitor and type by type, so they are sorted oldest first
    // here.
    std::sort(data->ecgs.begin(), data->ecgs.end(),
              [](const SummaryEcg &a, const SummaryEcg &b) { return a.time < b.time; });
    std::sort(data->nights.begin(), data->nights.end(),
              [](const SummaryNight &a, const SummaryNight &b) { return a.start < b.start; });
    std::sort(data->holters.begin(), data->holters.end(),
              [](const SummaryHolter &a, const SummaryHolter &b) { return a.start < b.start; });
    return true;
}
