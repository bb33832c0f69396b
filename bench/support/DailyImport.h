/*
 * Builds in memory the device block and persons that the store benchmarks import. A single counter
 * runs across all persons, so every record's time and field values continue from the previous
 * person's instead of restarting.
 */
#pragma once

#include "records/CheckRecords.h"
#include "records/CheckUser.h"
#include "records/DeviceFileBlock.h"

#include <QDateTime>
#include <QVector>

// The import the store benchmarks time: persons of one device, each with daily-check records
// one minute apart from 2016-01-01 08:00, every field varying.
namespace bench {

struct Person
{
    CheckUser user;
    QVector<DailyRecord> records;
};

inline QVector<Person> makePersons(const char *sn, int persons, int perPerson)
{
    // Presized, then filled in place through references.
    QVector<Person> result(persons);
    const QDateTime start(QDate(2016, 1, 1), QTime(8, 0, 0));
    // n = p * perPerson + i, giving the time start + n minutes: with perPerson 1000, person 2's
    // record 5 has n = 2005, which is 2016-01-02 17:25.
    int n = 0;
    for (int p = 0; p < persons; ++p) {
        CheckUser &user = result[p].user;
        user.setName(QStringLiteral("Person %1").arg(p));
        // The userid is the serial plus the name, so it differs for each person of a device.
        user.setUserid(QLatin1String(sn) + user.name());
        user.setSex(p % 2);
        user.setBirthday(QDate(1950 + p % 50, 1 + p % 12, 1 + p % 28));
        user.setIsEmpty(false);
        result[p].records.reserve(perPerson);
        for (int i = 0; i < perPerson; ++i, ++n) {
            DailyRecord r;
            r.recordTime = RecordTime::fromDateTime(start.addSecs(qint64(n) * 60));
            r.HR = static_cast<quint16>(55 + n % 60);
            r.ECGFace = static_cast<qint8>(n % 3);
            r.SpO2 = static_cast<qint8>(90 + n % 10);
            r.PI = static_cast<qint8>(n % 20);
            r.SpO2Face = static_cast<qint8>(n % 2);
            r.BPFlag = static_cast<quint8>(n % 4);
            r.BP = static_cast<quint8>(n % 200);
            r.BPIFace = static_cast<qint8>(n % 3);
            r.voice = static_cast<qint8>(n % 2);
            result[p].records.append(r);
        }
    }
    return result;
}

inline DeviceFileBlock device(const char *sn)
{
    DeviceFileBlock block;
    block.hwMajor = 1;
    block.setSerialNumber(sn);
    return block;
}

} // namespace bench
