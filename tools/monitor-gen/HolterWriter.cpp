/*
 * Builds a complete Holter recording file from a synthesised ECG. planRhythm fills the synthesiser
 * with a per-minute rhythm plan and some sinus pauses. write then generates the wave, has
 * summarise derive one summary per minute from the generated beats, and computes whole-recording
 * rate and NN-interval statistics. It lays out the header, the summaries and the packed wave in
 * that order. All randomness comes from m_rng, so the order of draws fixes the bytes for a given
 * seed.
 */
#include "HolterWriter.h"

#include "ByteWriter.h"

#include "records/HolterHeader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// heartRate is always overwritten by planRhythm; irregular and pvcRate keep these defaults outside
// the episodes that change them.
struct MinutePlan
{
    double heartRate = 70.0;
    bool irregular = false;
    double pvcRate = 0.004;
};

// Stops at 65534 so that a computed value can never equal 65535, which the header and the minute
// summaries use for "no value".
quint16 saturate16(qint64 v)
{
    return quint16(std::clamp<qint64>(v, 0, 65534));
}

} // namespace

QByteArray HolterWriter::pack(const std::vector<qint16> &samples)
{
    // Any samples beyond the last full group of 4 are dropped. For example, sample -100 gives
    // -100/8.42 ≈ -11.88, rounded to -12, which in 10 bits is 0x3F4. The group then gets low byte
    // 0xF4 and high bit pair 3 at bits 2k..2k+1 of the fifth byte.
    const size_t groups = samples.size() / 4;
    QByteArray out;
    out.resize(int(groups * 5));
    char *p = out.data();
    for (size_t g = 0; g < groups; ++g) {
        quint8 high = 0;
        for (int k = 0; k < 4; ++k) {
            const long code =
                std::clamp(std::lround(samples[g * 4 + size_t(k)] / PackedStep), -512L, 511L);
            const int bits = int(code) & 0x3FF;
            p[k] = char(bits & 0xFF);
            high |= quint8((bits >> 8) << (2 * k));
        }
        p[4] = char(high);
        p += 5;
    }
    return out;
}

void HolterWriter::planRhythm(EcgSynth &synth, const QDateTime &start, int minutes)
{
    // A plan per minute: a day-night rate curve with a slow random walk, activity bouts
    // (tachycardia), irregular-rhythm episodes, minutes with frequent premature beats.
    auto plan = std::make_shared<std::vector<MinutePlan>>(size_t(minutes + 1));
    // Every draw below changes all later values of the same Rng. Inserting or reordering one
    // changes the whole recording for a given seed.
    const double base = m_rng.uniform(66.0, 80.0);
    const double startHour = start.time().hour() + start.time().minute() / 60.0;
    double walk = 0.0;
    for (int m = 0; m <= minutes; ++m) {
        const double hour = std::fmod(startHour + m / 60.0, 24.0);
        // night is 1 at 03:00 and 0 at 15:00. With base 72 the curve gives 56 bpm at 03:00 and 72
        // bpm in the afternoon, before the random walk.
        const double night = 0.5 * (1.0 + std::cos(2.0 * M_PI * (hour - 3.0) / 24.0));
        // A damped random walk: each minute keeps 90% of the previous offset and adds noise, held
        // within ±8 bpm.
        walk = std::clamp(0.9 * walk + 1.2 * m_rng.normal(), -8.0, 8.0);
        (*plan)[size_t(m)].heartRate = base - 16.0 * night * night + walk;
    }
    // Episode length is capped at a third of the recording, and at least one minute. The start is
    // chosen so the episode fits. The loop bound stops at index minutes, so the extra last plan
    // entry is never touched and is then copied from the last real minute.
    auto episodes = [&](int count, int minLength, int maxLength, auto apply) {
        for (int e = 0; e < count; ++e) {
            const int length =
                std::min(m_rng.range(minLength, maxLength), std::max(1, minutes / 3));
            const int first = m_rng.range(0, std::max(0, minutes - length));
            for (int m = first; m < std::min(minutes, first + length); ++m)
                apply((*plan)[size_t(m)]);
        }
    };
    // apply runs once per minute, so each minute of an activity bout draws its own increase of 35
    // to 50 bpm.
    episodes(std::max(1, minutes / 180), 4, 20,
             [&](MinutePlan &p) { p.heartRate += m_rng.uniform(35.0, 50.0); });
    episodes(std::max(1, minutes / 240), 2, 25, [](MinutePlan &p) { p.irregular = true; });
    episodes(std::max(1, minutes / 30), 1, 3, [](MinutePlan &p) { p.pvcRate = 0.05; });
    (*plan)[size_t(minutes)] = (*plan)[size_t(std::max(0, minutes - 1))];

    // The plan is held by shared pointer and captured by value, so it stays alive as long as the
    // synthesiser keeps this callback.
    synth.setRhythm([plan](double seconds) {
        const double at = seconds / 60.0;
        // At 90 s, m is 1 and f is 0.5, so the rate lies halfway between plan[1] and plan[2]. The
        // extra last plan entry gives the final minute a partner to glide towards.
        const size_t m = std::min(plan->size() - 1, size_t(std::max(0.0, at)));
        const size_t n = std::min(plan->size() - 1, m + 1);
        const double f = at - double(m);
        const MinutePlan &p = (*plan)[m];
        EcgRhythm r;
        // Rate glides between minutes; rhythm type and ectopy switch at minute edges.
        r.heartRate =
            p.heartRate + (std::clamp(f, 0.0, 1.0)) * ((*plan)[n].heartRate - p.heartRate);
        r.irregular = p.irregular;
        r.pvcRate = p.pvcRate;
        return r;
    });

    // One pause per 90 minutes, at least one, placed from 20 s in to 20 s before the end. max(21,
    // …) keeps the range non-empty for very short recordings. Each pause delays a beat by more
    // than 3 s, so that beat's R-R interval exceeds the 3000 ms that summarise flags as a pause.
    const int pauses = std::max(1, minutes / 90);
    for (int i = 0; i < pauses; ++i)
        synth.addPause(m_rng.uniform(20.0, std::max(21.0, minutes * 60.0 - 20.0)),
                       m_rng.uniform(3.2, 4.6));
}

std::vector<HolterWriter::Minute> HolterWriter::summarise(const std::vector<EcgBeat> &beats,
                                                          int minutes) const
{
    std::vector<Minute> result(static_cast<size_t>(minutes));
    // b carries over from minute to minute, so each beat is counted once. This relies on the beats
    // being in increasing rSample order.
    size_t b = 0;
    for (int m = 0; m < minutes; ++m) {
        const qint64 end = qint64(m + 1) * SamplesPerMinute;
        double rrSum = 0, qrsSum = 0, qtSum = 0, nnDiffSum = 0, nnSum = 0;
        int count = 0, normal = 0, pvc = 0, nnPairs = 0, nnCount = 0;
        bool pause = false;
        for (; b < beats.size() && beats[b].rSample < end; ++b) {
            const EcgBeat &beat = beats[b];
            ++count;
            rrSum += beat.rrMs;
            if (beat.rrMs > 3000)
                pause = true;
            if (beat.pvc) {
                ++pvc;
                continue;
            }
            ++normal;
            qrsSum += beat.qrsMs;
            qtSum += beat.qtMs;
            // Normal-to-normal intervals without pauses show whether the rhythm is regular.
            const bool nn = b > 0 && !beats[b - 1].pvc && beat.rrMs <= 3000;
            if (nn) {
                nnSum += beat.rrMs;
                ++nnCount;
                // A successive difference is used only when the previous interval is also
                // normal-to-normal: both of its beats normal and not a pause.
                if (b > 1 && !beats[b - 2].pvc && beats[b - 1].rrMs <= 3000) {
                    nnDiffSum += std::abs(beat.rrMs - beats[b - 1].rrMs);
                    ++nnPairs;
                }
            }
        }
        Minute &out = result[size_t(m)];
        // A minute without beats gets flags all ones as its "no data" marker, and its other fields
        // keep their 65535 defaults. write recognises this marker when it looks for the extreme
        // rates.
        if (count == 0) {
            out.flags = 0xFFFFFFFF;
            continue;
        }
        const double meanRr = rrSum / count;
        out.heartRate = saturate16(std::lround(60000.0 / meanRr));
        out.pvc = quint16(pvc);
        if (normal > 0) {
            out.qrs = saturate16(std::lround(qrsSum / normal));
            out.qt = saturate16(std::lround(qtSum / normal));
            // Bazett correction, using the minute's mean R-R interval over all beats, PVCs
            // included. QT 400 ms at mean R-R 640 ms gives 400/√0.64 = 500 ms.
            out.qtc = saturate16(std::lround(qtSum / normal / std::sqrt(meanRr / 1000.0)));
        }
        if (pause)
            out.flags |= FlagPause;
        // With a mean NN interval of 800 ms, a mean successive difference of 90 ms exceeds 80 ms
        // and marks the minute irregular. At least three differences are required.
        if (nnPairs >= 3 && nnCount > 0 && nnDiffSum / nnPairs > 0.1 * (nnSum / nnCount))
            out.flags |= FlagIrregular;
    }
    return result;
}

QByteArray HolterWriter::write(const QDateTime &start, int minutes, int leadCode, int userIndex)
{
    minutes = std::max(0, minutes);
    // The synthesiser gets its own fork, while planRhythm draws from m_rng itself.
    EcgSynth synth(SampleRate, m_rng.fork(1));
    planRhythm(synth, start, minutes);
    // 7500 samples per minute is a multiple of 4, so pack uses every sample.
    synth.generate(qint64(minutes) * SamplesPerMinute);
    const std::vector<EcgBeat> &beats = synth.beats();
    const std::vector<Minute> summaries = summarise(beats, minutes);
    const QByteArray wave = pack(synth.samples());

    HolterHeader h;
    h.waveLength = quint32(wave.size());
    // The wave follows the header and exactly one 20-byte summary per minute, matching the order
    // in which out is assembled below.
    h.waveOffset = quint32(HolterHeader::Size + MinuteSize * minutes);
    h.start.year = qint16(start.date().year());
    h.start.month = qint8(start.date().month());
    h.start.day = qint8(start.date().day());
    h.start.hour = qint8(start.time().hour());
    h.start.minute = qint8(start.time().minute());
    h.start.second = qint8(start.time().second());
    h.duration = quint32(minutes * 60);
    h.userIndex = qint8(userIndex);
    h.lead = qint8(leadCode);
    h.encoding = HolterHeader::PackedEncoding;

    // Empty minutes are skipped. If every minute is empty, maxHr stays -1 and both extremes are
    // written as 65535.
    int maxHr = -1, minHr = 100000;
    for (const Minute &m : summaries) {
        if (m.flags == 0xFFFFFFFF)
            continue;
        maxHr = std::max(maxHr, int(m.heartRate));
        minHr = std::min(minHr, int(m.heartRate));
    }
    h.maxHr = maxHr < 0 ? 65535 : quint16(maxHr);
    h.minHr = maxHr < 0 ? 65535 : quint16(minHr);

    // Whole-recording statistics over normal-to-normal intervals.
    std::vector<double> nn;
    double rrSum = 0;
    int pvcs = 0;
    for (size_t i = 0; i < beats.size(); ++i) {
        rrSum += beats[i].rrMs;
        pvcs += beats[i].pvc ? 1 : 0;
        // Unlike summarise, these intervals exclude only beats next to a PVC and the first beat;
        // intervals that contain a pause are kept.
        if (i > 0 && !beats[i].pvc && !beats[i - 1].pvc)
            nn.push_back(beats[i].rrMs);
    }
    // Beats per total R-R time. For example, 100 beats over 80 000 ms give 75 bpm.
    h.avgHr = beats.empty() ? 65535 : saturate16(std::lround(60000.0 * beats.size() / rrSum));
    h.qrsCount = minutes == 0 ? 65535 : saturate16(qint64(beats.size()));
    h.pvcCount = minutes == 0 ? 65535 : saturate16(pvcs);
    h.sdnn = h.rmssd = h.mean = h.pnn50 = 0xFFFFFFFF;
    if (nn.size() >= 2) {
        double sum = 0;
        for (double v : nn)
            sum += v;
        const double mean = sum / nn.size();
        double var = 0, sq = 0;
        int over50 = 0;
        for (size_t i = 0; i < nn.size(); ++i) {
            var += (nn[i] - mean) * (nn[i] - mean);
            if (i > 0) {
                const double d = nn[i] - nn[i - 1];
                sq += d * d;
                over50 += std::abs(d) > 50.0 ? 1 : 0;
            }
        }
        h.mean = quint32(std::lround(mean));
        // SDNN divides by n-1. RMSSD and pNN50 divide by n-1 too, which is the number of
        // successive differences.
        h.sdnn = quint32(std::lround(std::sqrt(var / (nn.size() - 1))));
        h.rmssd = quint32(std::lround(std::sqrt(sq / (nn.size() - 1))));
        h.pnn50 = quint32(std::lround(100.0 * over50 / (nn.size() - 1)));
    }

    QByteArray out;
    out.reserve(int(h.waveOffset + h.waveLength));
    // The header goes in as the raw bytes of the HolterHeader object, so the struct's in-memory
    // layout must match the file's 62-byte header.
    out.append(reinterpret_cast<const char *>(&h), HolterHeader::Size);
    ByteWriter w(&out);
    // 4+2+2+2+2+2+2+4 bytes, matching MinuteSize. The two zero fields are always written as zero.
    for (const Minute &m : summaries) {
        w.u32(m.flags);
        w.u16(m.heartRate);
        w.u16(0);
        w.u16(m.qrs);
        w.u16(m.pvc);
        w.u16(m.qt);
        w.u16(m.qtc);
        w.u32(0);
    }
    out.append(wave);
    return out;
}
