/*
 * Builds one check record per call: make picks a builder by check type, and each builder fills a
 * packed record struct from rng draws and returns its raw bytes. The ECG, daily, spot and
 * HeartCheck builders first draw an EcgStrip from rng.fork(11) and copy its rate, intervals and
 * verdicts into both the record and the wave detail, so the two agree. Sleep records summarise the
 * oximetry bytes they carry. A voice note is drawn from rng.fork(13), and only when the record's
 * voice byte came out 1.
 */
#include "CheckRecordMaker.h"

#include "EcgStrip.h"
#include "OximetrySynth.h"
#include "WavWriter.h"

#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "records/WaveHeaders.h"

#include <algorithm>
#include <cmath>

namespace {

// The result is exactly sizeof(T) bytes in T's in-memory layout and host byte order, so any
// padding in T would show up in the list file.
template <class T> QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(T)));
}

QByteArray samplesBytes(const std::vector<qint16> &samples)
{
    // Each sample becomes two bytes in host order; for example, 7500 samples become 15000 bytes.
    return QByteArray(reinterpret_cast<const char *>(samples.data()), int(samples.size() * 2));
}

// The ECG wave file of ECG, daily and spot records: 21-byte header, then the samples.
QByteArray ecgWaveFile(const EcgStrip &strip, quint8 filterMode)
{
    // Header and samples are joined with no gap, so the offset is 0 and the length is the sample
    // byte count.
    EcgWaveHeader h;
    h.dataOffset = 0;
    h.dataLength = quint32(strip.samples.size() * 2);
    h.hr = quint16(strip.heartRate);
    h.st = qint16(strip.st);
    h.qrs = quint16(strip.qrsMs);
    h.qtc = quint16(strip.qtcMs);
    h.result = strip.resultBits;
    h.filterMode = filterMode;
    h.qt = quint16(strip.qtMs);
    return bytesOf(h) + samplesBytes(strip.samples);
}

QByteArray voiceNote(Rng &rng)
{
    const std::vector<qint16> samples = WavWriter::voiceNote(rng);
    return WavWriter::wav(samples);
}

// Maps an abnormal reading to face byte 1 and a normal one to 0.
qint8 face(bool bad)
{
    return bad ? 1 : 0;
}

// Blood oxygen of a spot reading: mostly normal, now and then low.
int spo2Reading(Rng &rng)
{
    // Neither branch can produce 94, so the callers' spo2 < 94 test flags only the low branch.
    return rng.chance(0.12) ? rng.range(86, 93) : rng.range(95, 99);
}

} // namespace

CheckRecordMaker::Made CheckRecordMaker::make(int type, const RecordTime &time, Rng &rng,
                                              bool allowVoice)
{
    // An unknown type code returns a default Made, with the record, detail and voice arrays all
    // empty.
    switch (type) {
    case CheckType::Ecg:
        return ecg(time, rng, allowVoice);
    case CheckType::Oxi:
        return oxi(time, rng);
    case CheckType::Temperature:
        return temperature(time, rng);
    case CheckType::Pedo:
        return pedo(time, rng);
    case CheckType::Daily:
        return daily(time, rng, allowVoice);
    case CheckType::Spot:
        return spot(time, rng, allowVoice);
    case CheckType::Slm:
        return sleep(time, rng);
    case CheckType::Nibp:
        return nibp(time, rng);
    case CheckType::DailyTactis:
        return heartCheck(time, rng);
    default:
        return Made();
    }
}

CheckRecordMaker::Made CheckRecordMaker::ecg(const RecordTime &time, Rng &rng, bool allowVoice)
{
    Made made;
    // The strip is drawn before anything else is taken from rng, so the wave does not depend on
    // the draws for lead or voice.
    Rng waveRng = rng.fork(11);
    const EcgStrip strip = EcgStrip::make(waveRng, EcgSeconds);
    EcgRecord r;
    r.recordTime = time;
    // Lead 1 or 2 for about 70 % of records, otherwise 3 to 5.
    const int lead = rng.uniform() < 0.7 ? rng.range(1, 2) : rng.range(3, 5);
    r.way = qint8(lead);
    r.face = face(strip.resultBits != 0);
    // When allowVoice is false, && skips rng.chance, so every later draw from rng is shifted
    // compared with a run where it is true.
    r.voice = qint8(allowVoice && rng.chance(0.3) ? 1 : 0);
    made.record = bytesOf(r);
    // Filter mode is 1 for about 30 % of records and 0 otherwise.
    made.detail = ecgWaveFile(strip, quint8(rng.chance(0.3) ? 1 : 0));
    // The voice file is made only when the flag is set, so the flag always matches whether a .wav
    // exists.
    if (r.voice) {
        Rng voiceRng = rng.fork(13);
        made.voice = voiceNote(voiceRng);
    }
    return made;
}

CheckRecordMaker::Made CheckRecordMaker::oxi(const RecordTime &time, Rng &rng)
{
    OxiRecord r;
    r.recordTime = time;
    r.way = 0;
    const int spo2 = spo2Reading(rng);
    r.spo2 = qint8(spo2);
    r.PR = quint8(rng.range(52, 104));
    r.PI = quint8(rng.range(4, 150)); // tenths of a percent
    r.face = face(spo2 < 94);
    return Made{bytesOf(r), {}, {}};
}

CheckRecordMaker::Made CheckRecordMaker::temperature(const RecordTime &time, Rng &rng)
{
    TempRecord r;
    r.recordTime = time;
    // Object readings carry no face; body readings are drawn from a high range 15 % of the time.
    if (rng.chance(0.2)) {
        r.target = 1; // object: a drink, the bath water...
        r.temp = qint16(rng.range(150, 650));
        r.tempFace = 0;
    } else {
        const int t = rng.chance(0.15) ? rng.range(375, 392) : rng.range(358, 372);
        r.target = 0;
        r.temp = qint16(t);
        // The high body range starts at 375 and the normal one ends at 372, so the face marks
        // exactly the high branch.
        r.tempFace = face(t >= 375);
    }
    return Made{bytesOf(r), {}, {}};
}

CheckRecordMaker::Made CheckRecordMaker::pedo(const RecordTime &time, Rng &rng)
{
    PedoRecord r;
    r.recordTime = time;
    // Example: 10000 steps at 0.0007 km each give 7 km, so Distance is 700. At 5.0 km/h, AvgSpeed
    // is 50 and time is 7 / 5 × 3600 = 5040.
    const int steps = rng.range(800, 16000);
    const double strideKm = rng.uniform(0.00062, 0.00082);
    const double km = steps * strideKm;
    const double speed = rng.uniform(3.6, 6.2); // km/h
    r.Steps = steps;
    r.Distance = qint32(std::lround(km * 100.0));   // hundredths of a km
    r.AvgSpeed = qint32(std::lround(speed * 10.0)); // tenths of a km/h
    // With 0.04 kcal per step, 10000 steps give 400 kcal, so TotalCal is 40000 and Fat is 400 / 9
    // × 0.5 × 100, rounded to 2222.
    const double kcal = steps * rng.uniform(0.035, 0.05);
    r.TotalCal = qint32(std::lround(kcal * 100.0));        // hundredths of a kcal
    r.Fat = qint16(std::lround(kcal / 9.0 * 0.5 * 100.0)); // hundredths of a gram
    r.time = qint32(std::lround(km / speed * 3600.0));
    return Made{bytesOf(r), {}, {}};
}

CheckRecordMaker::Made CheckRecordMaker::daily(const RecordTime &time, Rng &rng, bool allowVoice)
{
    Made made;
    Rng waveRng = rng.fork(11);
    const EcgStrip strip = EcgStrip::make(waveRng, EcgSeconds);
    DailyRecord r;
    r.recordTime = time;
    r.HR = quint16(strip.heartRate);
    r.ECGFace = face(strip.resultBits != 0);
    const int spo2 = spo2Reading(rng);
    r.SpO2 = qint8(spo2);
    r.PI = qint8(rng.range(4, 120)); // tenths of a percent
    r.SpO2Face = face(spo2 < 94);
    // Daily records carry no blood-pressure reading, so its flag, value and face stay 0.
    r.BPFlag = 0;
    r.BP = 0;
    r.BPIFace = 0;
    r.voice = qint8(allowVoice && rng.chance(0.25) ? 1 : 0);
    made.record = bytesOf(r);
    made.detail = ecgWaveFile(strip, quint8(rng.chance(0.3) ? 1 : 0));
    if (r.voice) {
        Rng voiceRng = rng.fork(13);
        made.voice = voiceNote(voiceRng);
    }
    return made;
}

CheckRecordMaker::Made CheckRecordMaker::spot(const RecordTime &time, Rng &rng, bool allowVoice)
{
    Made made;
    Rng waveRng = rng.fork(11);
    const EcgStrip strip = EcgStrip::make(waveRng, EcgSeconds);
    SpotRecord r;
    r.recordTime = time;
    r.checkFunc = 0x07; // ECG, blood oxygen and temperature measured
    r.HR = quint16(strip.heartRate);
    r.QRS = quint16(strip.qrsMs);
    r.ST = qint16(strip.st);
    r.ECGResult = strip.resultBits;
    r.ECGFace = quint8(face(strip.resultBits != 0));
    const int spo2 = spo2Reading(rng);
    r.Oxi = quint8(spo2);
    // This record stores PI in whole percent from 1 to 15, unlike the tenths used by the other
    // records.
    r.PI = quint8(rng.range(1, 15)); // whole percent
    r.OxiFace = quint8(face(spo2 < 94));
    // The temperature is drawn as in the body branch of temperature(), so the face marks only the
    // 375 to 392 range.
    const int temp = rng.chance(0.15) ? rng.range(375, 392) : rng.range(358, 372);
    r.temp = quint16(temp);
    r.tempFace = quint8(face(temp >= 375));
    r.voice = quint8(allowVoice && rng.chance(0.25) ? 1 : 0);
    r.QT = quint16(strip.qtMs);
    r.QTc = quint16(strip.qtcMs);
    made.record = bytesOf(r);
    made.detail = ecgWaveFile(strip, quint8(rng.chance(0.3) ? 1 : 0));
    if (r.voice) {
        Rng voiceRng = rng.fork(13);
        made.voice = voiceNote(voiceRng);
    }
    return made;
}

CheckRecordMaker::Made CheckRecordMaker::sleep(const RecordTime &time, Rng &rng)
{
    Made made;
    // A night lasts 6 to 9 hours, in seconds.
    const int seconds = rng.range(6 * 3600, 9 * 3600);
    // Most nights are quiet, some have frequent desaturations.
    const double eventsPerHour = rng.chance(0.35) ? rng.uniform(8.0, 25.0) : rng.uniform(0.3, 3.0);
    Rng oxRng = rng.fork(17);
    // The summary is computed from the same bytes stored as the detail, so the record's totals
    // describe its own samples.
    made.detail = OximetrySynth::generate(oxRng, seconds, eventsPerHour);
    const OximetrySynth::Summary s = OximetrySynth::summarise(made.detail);
    SlmRecord r;
    r.recordTime = time;
    r.totalTime = s.totalTime;
    r.lowOxiTime = s.lowOxiTime;
    r.lowOxiCount = s.lowOxiCount;
    r.lowestOxi = s.lowestOxi;
    r.averageOxi = s.averageOxi;
    r.smile = s.smile;
    made.record = bytesOf(r);
    return made;
}

CheckRecordMaker::Made CheckRecordMaker::nibp(const RecordTime &time, Rng &rng)
{
    NibpRecord r;
    r.recordTime = time;
    // The blood-pressure list keeps the year as years since 2000.
    r.recordTime.year = qint16(time.year - 2000);
    // Systolic and diastolic values both come from the high or normal range chosen here, so they
    // never mix.
    const bool high = rng.chance(0.25);
    r.sys = qint16(high ? rng.range(140, 172) : rng.range(102, 136));
    r.dia = qint8(high ? rng.range(85, 104) : rng.range(62, 86));
    r.pr = qint8(rng.range(54, 98));
    return Made{bytesOf(r), {}, {}};
}

CheckRecordMaker::Made CheckRecordMaker::heartCheck(const RecordTime &time, Rng &rng)
{
    Made made;
    Rng waveRng = rng.fork(11);
    const EcgStrip strip = EcgStrip::make(waveRng, EcgSeconds);
    // Unlike the other ECG records, this one uses the 44-byte header and stores the strip's
    // diagnosis code instead of its verdict bits.
    HeartCheckWaveHeader h;
    h.dataOffset = 0;
    h.dataLength = quint32(strip.samples.size() * 2);
    h.diagnosis = strip.diagnosis;
    h.mode = quint8(rng.range(1, 4));
    made.detail = bytesOf(h) + samplesBytes(strip.samples);

    DailyTactisRecord r;
    r.recordTime = time;
    r.HR = quint16(strip.heartRate);
    // The face follows the diagnosis, which can also be set by a long QTc that the verdict bits
    // never show.
    r.ECGFace = face(strip.diagnosis != 0);
    const int spo2 = spo2Reading(rng);
    r.SpO2 = qint8(spo2);
    r.PI = qint8(rng.range(4, 120));
    r.SpO2Face = face(spo2 < 94);
    // Pulse rate is the ECG rate shifted by up to 3, clamped to 0–255 to fit a byte; for example,
    // 70 + (−3) gives 67.
    r.PR = quint8(std::clamp(strip.heartRate + rng.range(-3, 3), 0, 255));
    r.BP = 0;
    // Unusual is set when either the ECG diagnosis or a low SpO2 is abnormal.
    r.unusual = qint8(strip.diagnosis != 0 || spo2 < 94 ? 1 : 0);
    // This builder never takes allowVoice and never makes a voice note.
    r.voice = 0;
    made.record = bytesOf(r);
    return made;
}
