#pragma once

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "records/WaveHeaders.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QVector>

#include <initializer_list>

// Monitor TR1 with two persons, Ann and Bob, and records of the monitor itself (no two records
// of the monitor share a start time: that is the store's key). The values
// are chosen so that the statistics can be worked out by hand (see tst_trends.cpp):
//
//   Ann, blood pressure (sys/dia/pulse):
//     2026-03-02 03:59  140/90  70      not morning
//     2026-03-02 04:00  130/80  64      morning
//     2026-03-02 11:59  120/78  60      morning
//     2026-03-02 12:00  150/95  80      not morning
//     2026-03-02 17:59  110/70  0       not evening; pulse not measured
//     2026-03-02 18:00  136/84  72      evening
//     2026-03-03 08:00  0/0     66      pressures not measured
//     2026-03-05 23:59  125/85  68      evening
//   Ann, daily checks: 2026-03-04 07:30 SpO2 97 with a wave file of HR 72;
//                      2026-03-04 19:00 SpO2 127 (out of range), no wave file
//   Ann, pedometer: 2026-03-03 08:05 3000 and 18:00 4500 steps; 2026-03-04 not measured
//   Bob, blood pressure: 2026-03-02 09:00 200/120 72
//   TR1 itself: ECG 2026-03-01 09:00 with a wave file of HR 64, 09:10 without wave file;
//     oximeter 2026-03-01 10:00 SpO2 95 pulse 75; body temperature 36.5 at 10:05,
//     object temperature 100.0 at 10:06 and a not-measured one at 10:07; a night from
//     2026-03-01 23:00 with average 94, lowest 85, 750 s below 90% in 3 drops
namespace trendfixture {

inline const QString Sn = QStringLiteral("TR1");
inline const QString Ann = QStringLiteral("TR1Ann");
inline const QString Bob = QStringLiteral("TR1Bob");

inline RecordTime at(const char *text)
{
    return RecordTime::fromText(QLatin1String(text));
}

inline CheckUser person(const QString &userid, const QString &name)
{
    CheckUser u;
    u.setUserid(userid);
    u.setName(name);
    u.setIsEmpty(false);
    return u;
}

// Records appended one by one (an initializer list of packed records trips GCC's
// -Wstringop-overflow).
template <class T> QVector<T> records(std::initializer_list<T> list)
{
    QVector<T> v;
    for (const T &r : list)
        v.append(r);
    return v;
}

inline NibpRecord nibp(const char *time, int sys, int dia, int pr)
{
    NibpRecord r;
    r.recordTime = at(time);
    r.sys = qint16(sys);
    r.dia = qint8(dia);
    r.pr = qint8(pr);
    return r;
}

// Fills the store of the current data directory; false when a write failed.
inline bool fill(const QString &dataDir)
{
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(Sn.toLatin1());
    if (!store->insertDevice(device))
        return false;
    if (!store->insertUsers(
            Sn, {person(Ann, QStringLiteral("Ann")), person(Bob, QStringLiteral("Bob"))}))
        return false;
    const QVector<NibpRecord> ann =
        records({nibp("20260302035900", 140, 90, 70), nibp("20260302040000", 130, 80, 64),
                 nibp("20260302115900", 120, 78, 60), nibp("20260302120000", 150, 95, 80),
                 nibp("20260302175900", 110, 70, 0), nibp("20260302180000", 136, 84, 72),
                 nibp("20260303080000", 0, 0, 66), nibp("20260305235900", 125, 85, 68)});
    if (!store->insertNibp(Sn, Ann, ann))
        return false;
    if (!store->insertNibp(Sn, Bob, records({nibp("20260302090000", 200, 120, 72)})))
        return false;

    DailyRecord measured;
    measured.recordTime = at("20260304073000");
    measured.SpO2 = 97;
    DailyRecord outOfRange;
    outOfRange.recordTime = at("20260304190000");
    outOfRange.SpO2 = 127;
    if (!store->insertDaily(Sn, Ann, records({measured, outOfRange})))
        return false;
    EcgWaveHeader header;
    header.hr = 72;
    header.dataLength = 4;
    QByteArray wave(reinterpret_cast<const char *>(&header), sizeof(header));
    wave.append(4, '\0');
    QDir().mkpath(dataDir + QLatin1Char('/') + Sn);
    QFile file(dataDir + QLatin1Char('/') + Sn + QStringLiteral("/20260304073000"));
    if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size())
        return false;
    file.close();

    PedoRecord morning, evening, notMeasured;
    morning.recordTime = at("20260303080500");
    morning.Steps = 3000;
    evening.recordTime = at("20260303180000");
    evening.Steps = 4500;
    notMeasured.recordTime = at("20260304090000");
    notMeasured.Steps = -1;
    if (!store->insertPedo(Sn, Ann, records({morning, evening, notMeasured})))
        return false;

    // ECG Recorder: the heart rate is in the wave file's header; a record without its wave
    // file has none.
    EcgRecord withWave, withoutWave;
    withWave.recordTime = at("20260301090000");
    withoutWave.recordTime = at("20260301091000");
    header.hr = 64;
    QByteArray ecgWave(reinterpret_cast<const char *>(&header), sizeof(header));
    ecgWave.append(4, '\0');
    QFile ecgFile(dataDir + QLatin1Char('/') + Sn + QStringLiteral("/20260301090000"));
    if (!ecgFile.open(QIODevice::WriteOnly) || ecgFile.write(ecgWave) != ecgWave.size())
        return false;
    ecgFile.close();
    if (!store->insertEcg(Sn, records({withWave, withoutWave})))
        return false;

    OxiRecord oxi;
    oxi.recordTime = at("20260301100000");
    oxi.spo2 = 95;
    oxi.PR = 75;
    TempRecord body, object, unmeasured;
    body.recordTime = at("20260301100500");
    body.temp = 365;
    object.recordTime = at("20260301100600");
    object.target = 1;
    object.temp = 1000;
    unmeasured.recordTime = at("20260301100700");
    unmeasured.temp = -1;
    SlmRecord night;
    night.recordTime = at("20260301230000");
    night.totalTime = 8 * 3600;
    night.averageOxi = 94;
    night.lowestOxi = 85;
    night.lowOxiTime = 750;
    night.lowOxiCount = 3;
    return store->insertOxi(Sn, records({oxi})) &&
           store->insertTemperature(Sn, records({body, object, unmeasured})) &&
           store->insertSlm(Sn, records({night}));
}

// A second monitor, TR2, with Ann on it too (user id TR2Ann, a person of her own until
// linked): blood pressure 2026-03-06 08:00 140/90 70 (morning) and 20:00 120/80 66 (evening),
// and an oximeter reading of the monitor, 2026-03-06 09:00 SpO2 93 pulse 71.
inline const QString Sn2 = QStringLiteral("TR2");

inline bool fillSecond()
{
    DbOperator *store = DbOperator::instance();
    DeviceFileBlock device;
    device.hwMajor = 3;
    device.setSerialNumber(Sn2.toLatin1());
    OxiRecord oxi;
    oxi.recordTime = at("20260306090000");
    oxi.spo2 = 93;
    oxi.PR = 71;
    return store->insertDevice(device) &&
           store->insertUsers(Sn2, {person(Sn2 + QStringLiteral("Ann"), QStringLiteral("Ann"))}) &&
           store->insertNibp(Sn2, Sn2 + QStringLiteral("Ann"),
                             records({nibp("20260306080000", 140, 90, 70),
                                      nibp("20260306200000", 120, 80, 66)})) &&
           store->insertOxi(Sn2, records({oxi}));
}

} // namespace trendfixture
