#pragma once

#include "base/ConfigHelper.h"
#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"
#include "records/WaveHeaders.h"
#include "store/DbOperator.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVector>
#include <cstring>

// A record store in the data directory as an import leaves it: devices, persons, records,
// and the per-record files (wave files, voice notes) in the devices' folders.
namespace fixture {

inline const QString snVexa = QStringLiteral("VX0001");    // model 3: every check type
inline const QString snCardilo = QStringLiteral("CD0002"); // model 5: HeartCheck only

inline QString dataDir()
{
    return ConfigHelper::instance()->dataDir();
}

inline void clearStore()
{
    DbOperator::instance()->beginTransaction();
    QSqlQuery query(DbOperator::instance()->connection());
    for (const char *table :
         {"tb_device", "tb_devCheck", "tb_user", "tb_devUser", "tb_check", "tb_spotcheck",
          "tb_temperature", "tb_dailycheck", "tb_dailycheck_tactis", "tb_ecg", "tb_oxi", "tb_slm",
          "tb_nibp", "tb_pedo", "tb_holter", "tb_reportuser", "tb_trash", "tb_forgotten"}) {
        query.exec(QStringLiteral("delete from ") + QLatin1String(table));
    }
    DbOperator::instance()->commitTransaction();
    for (const QString &sn : {snVexa, snCardilo})
        QDir(dataDir() + QLatin1Char('/') + sn).removeRecursively();
}

inline DeviceFileBlock device(const QString &sn, int model)
{
    DeviceFileBlock block;
    block.hwMajor = static_cast<quint8>(model);
    block.setSerialNumber(sn.toLatin1());
    block.appVer = 197120;
    return block;
}

inline CheckUser person(const QString &sn, const QString &name, int isXUser = 0)
{
    CheckUser u;
    u.setUserid(sn + name);
    u.setName(name);
    u.setSex(1);
    u.setBirthday(QDate(1970, 5, 6));
    u.setIsXUser(isXUser);
    u.setMedicalid(isXUser ? QStringLiteral("MED-") + name : QString());
    u.setIsEmpty(false);
    return u;
}

// Record times one minute apart from 2016-06-01 10:00:00 on; index 0 is the oldest.
inline RecordTime timeOf(int index)
{
    return RecordTime::fromDateTime(
        QDateTime(QDate(2016, 6, 1), QTime(10, 0, 0)).addSecs(60 * index));
}

template <class T> T recordAt(int index)
{
    T r;
    r.recordTime = timeOf(index);
    return r;
}

inline QString recordPath(const QString &sn, const RecordTime &time, const QString &suffix = {})
{
    return dataDir() + QLatin1Char('/') + sn + QLatin1Char('/') + time.toText() + suffix;
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// An ECG wave file: the 21-byte header and `samples` samples of a small sawtooth.
inline QByteArray ecgWave(const EcgWaveHeader &header, int samples = 7500)
{
    EcgWaveHeader h = header;
    h.dataOffset = 0;
    h.dataLength = quint32(samples * 2);
    QByteArray bytes(reinterpret_cast<const char *>(&h), sizeof(h));
    for (int i = 0; i < samples; ++i) {
        const qint16 v = qint16((i % 250) * 4 - 500);
        bytes.append(reinterpret_cast<const char *>(&v), 2);
    }
    return bytes;
}

inline EcgWaveHeader normalHeader()
{
    EcgWaveHeader h;
    h.hr = 72;
    h.st = 5;
    h.qrs = 90;
    h.qtc = 410;
    h.qt = 380;
    h.result = 0;
    h.filterMode = 0;
    return h;
}

// A PCM WAV file of `ms` milliseconds of silence, 8 kHz mono 16-bit.
inline QByteArray wav(int ms = 200)
{
    const quint32 dataBytes = quint32(8000 * 2 * ms / 1000);
    QByteArray b;
    auto u32 = [&b](quint32 v) { b.append(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&b](quint16 v) { b.append(reinterpret_cast<const char *>(&v), 2); };
    b.append("RIFF");
    u32(36 + dataBytes);
    b.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    b.append("data");
    u32(dataBytes);
    b.append(QByteArray(int(dataBytes), '\0'));
    return b;
}

// The store of the browser tests:
//   CD0002 (Cardilo, model 5): 2 HeartCheck records.
//   VX0001 (model 3, every type), inserted first so that it is listed second:
//     ECG 3 (the newest with wave file and voice note, the oldest without wave file),
//     Pulse Oximeter 2, Thermometer 1 (365 tenths, body), Pedometer 1 (Ann),
//     NIBP 1 (Ann), Daily Check 5 (Ann, with wave files and voice notes) + 2 (Bob),
//     Spot Check 1 (extended user Cem).
inline void fillStore()
{
    DbOperator *db = DbOperator::instance();
    db->beginTransaction();
    db->insertDevice(device(snVexa, 3));
    db->insertDevice(device(snCardilo, 5));
    const CheckUser ann = person(snVexa, QStringLiteral("Ann"));
    const CheckUser bob = person(snVexa, QStringLiteral("Bob"));
    const CheckUser cem = person(snVexa, QStringLiteral("Cem"), 1);
    db->insertUsers(snVexa, {ann, bob, cem});

    QVector<EcgRecord> ecg;
    for (int i = 0; i < 3; ++i) {
        EcgRecord r = recordAt<EcgRecord>(i);
        r.way = 3;
        r.face = 0;
        r.voice = i == 2 ? 1 : 0;
        ecg.append(r);
        if (i > 0)
            writeFile(recordPath(snVexa, r.recordTime), ecgWave(normalHeader()));
    }
    writeFile(recordPath(snVexa, ecg[2].recordTime, QStringLiteral(".wav")), wav());
    db->insertEcg(snVexa, ecg);

    QVector<OxiRecord> oxi;
    for (int i = 0; i < 2; ++i) {
        OxiRecord r = recordAt<OxiRecord>(10 + i);
        r.spo2 = 97;
        r.PR = 70;
        r.PI = 45;
        oxi.append(r);
    }
    db->insertOxi(snVexa, oxi);

    TempRecord temp = recordAt<TempRecord>(20);
    temp.temp = 365;
    db->insertTemperature(snVexa, {temp});

    PedoRecord pedo = recordAt<PedoRecord>(30);
    pedo.Steps = 5000;
    pedo.Distance = 322;
    pedo.AvgSpeed = 50;
    pedo.Fat = 1000;
    pedo.TotalCal = 12345;
    pedo.time = 3725;
    db->insertPedo(snVexa, ann.userid(), {pedo});

    NibpRecord nibp = recordAt<NibpRecord>(40);
    nibp.sys = 120;
    nibp.dia = 80;
    nibp.pr = 70;
    db->insertNibp(snVexa, ann.userid(), {nibp});

    QVector<DailyRecord> annDaily, bobDaily;
    for (int i = 0; i < 7; ++i) {
        DailyRecord r = recordAt<DailyRecord>(50 + i);
        r.HR = 70;
        r.SpO2 = 98;
        r.PI = 30;
        r.voice = 1;
        writeFile(recordPath(snVexa, r.recordTime), ecgWave(normalHeader(), 2500));
        writeFile(recordPath(snVexa, r.recordTime, QStringLiteral(".wav")), wav());
        (i < 5 ? annDaily : bobDaily).append(r);
    }
    db->insertDaily(snVexa, ann.userid(), annDaily);
    db->insertDaily(snVexa, bob.userid(), bobDaily);

    SpotRecord spot = recordAt<SpotRecord>(60);
    spot.checkFunc = 7; // ECG, SpO2 and temperature taken
    spot.Oxi = 96;
    spot.PI = 12;
    spot.temp = 365;
    db->insertSpot(snVexa, cem.userid(), {spot});

    QVector<DailyTactisRecord> heart;
    for (int i = 0; i < 2; ++i) {
        DailyTactisRecord r = recordAt<DailyTactisRecord>(70 + i);
        r.HR = 66;
        r.PR = 67;
        heart.append(r);
    }
    db->insertDailyTactis(snCardilo, heart);
    db->commitTransaction();
}

} // namespace fixture
