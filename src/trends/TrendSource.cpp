#include "trends/TrendSource.h"

#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "store/DbOperator.h"
#include "store/People.h"
#include "store/RecordFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <type_traits>

namespace {

// A field of the record holds the monitor's "not measured" value: every bit set.
template <class T> bool notMeasured(T value)
{
    using U = std::make_unsigned_t<T>;
    return U(value) == std::numeric_limits<U>::max();
}

// Plausibility ranges of the record list (bounds inclusive).
bool validHeartRate(int v)
{
    return v >= 28 && v <= 255;
}
bool validHeartCheckPulse(int v)
{
    return v >= 29 && v <= 254;
}
bool validOxiPulse(int v)
{
    return v >= 25 && v <= 250;
}
bool validSpo2(int v)
{
    return v >= 58 && v <= 100;
}
bool validSleepSpo2(int v)
{
    return v >= 67 && v <= 100;
}

// Tenths of a degree Celsius in the unit shown; Fahrenheit truncated to tenths as the
// monitors show it.
double temperature(int tenthsCelsius, bool celsius)
{
    if (celsius)
        return tenthsCelsius / 10.0;
    return (std::trunc(9.0 * tenthsCelsius / 5.0) + 320.0) / 10.0;
}

// ECG wave header: 21 bytes, heart rate at offset 6 (16-bit, little-endian).
constexpr int EcgHeaderSize = 21;
constexpr int EcgHeartRateOffset = 6;

const QVector<int> DeviceTypes = {CheckType::Ecg, CheckType::Oxi, CheckType::Temperature,
                                  CheckType::Slm, CheckType::DailyTactis};
const QVector<int> PersonTypes = {CheckType::Pedo, CheckType::Daily, CheckType::Spot,
                                  CheckType::Nibp};

} // namespace

void TrendSource::begin(bool celsius, const QString &dataDir)
{
    m_celsius = celsius;
    m_dataDir = dataDir;
    m_files.clear();
    m_filesListed = false;
    m_filesSn.clear();
    m_clock = TrendClock();
    m_series.clear();
    m_steps.clear();
    for (const TrendQuantity::Id id : TrendQuantity::all())
        m_series.append(TrendSeries(id));
}

void TrendSource::finish()
{
    for (const TrendReading &day : qAsConst(m_steps))
        m_series[TrendQuantity::Steps].append(day);
    m_steps.clear();
    for (TrendSeries &series : m_series)
        series.sort();
}

bool TrendSource::load(const QString &sn, const QString &userid, bool celsius,
                       const QString &dataDir)
{
    m_userid = userid;
    m_personId = -1;
    begin(celsius, dataDir);
    DbOperator::instance()->resetStatus();
    const QString owner = userid.isEmpty() ? QString::fromLatin1(NO_USER_ID) : userid;
    const QVector<int> types = userid.isEmpty() ? DeviceTypes + PersonTypes : PersonTypes;
    if (!read(sn, owner, types, nullptr))
        return false;
    m_sn = sn;
    finish();
    return true;
}

bool TrendSource::loadPerson(qint64 personId, bool celsius, const QString &dataDir)
{
    m_userid.clear();
    m_personId = personId;
    begin(celsius, dataDir);
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    People people;
    const Person person = people.person(personId);
    const QVector<PersonRecord> records = people.records(personId);
    if (!store->status().isOk())
        return false;
    // The readings of each linked monitor person, then the records assigned to the person,
    // monitor by monitor (read by kind, kept by key).
    for (const MonitorPerson &link : person.links) {
        if (!read(link.sn, link.userid, PersonTypes, nullptr))
            return false;
    }
    QMap<QString, QSet<QString>> assigned; // checktimes by monitor
    QMap<QString, QSet<int>> assignedTypes;
    for (const PersonRecord &r : records) {
        if (r.assigned) {
            assigned[r.sn].insert(r.checktime);
            assignedTypes[r.sn].insert(r.checkType);
        }
    }
    for (auto it = assigned.constBegin(); it != assigned.constEnd(); ++it) {
        QVector<int> types;
        for (const int type : DeviceTypes) {
            if (assignedTypes.value(it.key()).contains(type))
                types.append(type);
        }
        if (!read(it.key(), QString::fromLatin1(NO_USER_ID), types, &it.value()))
            return false;
    }
    m_sn = person.links.isEmpty() ? QString() : person.links.first().sn;
    finish();
    return true;
}

bool TrendSource::read(const QString &sn, const QString &owner, const QVector<int> &types,
                       const QSet<QString> *only)
{
    DbOperator *store = DbOperator::instance();
    m_sn = sn; // the wave files read below are this monitor's
    if (m_filesSn != sn) {
        m_files.clear();
        m_filesListed = false;
        m_filesSn = sn;
    }
    QMap<QDate, TrendReading> &steps = m_steps; // per calendar day
    for (const int type : types) {
        // Each reading: its time from the record's time text; records whose text is no
        // valid local time are left out.
        RecordTime local;
        qint64 msecs = 0;
        QString checktime;
        const auto timed = [&](const QString &text) {
            checktime = text;
            return TrendClock::parse(text, &local) && m_clock.msecs(local, &msecs);
        };
        const auto put = [&](TrendQuantity::Id id, double value) {
            m_series[id].append({local, msecs, value, type, checktime});
        };
        // The records of one type (given by an empty record) with the columns the trends use.
        const auto read = [&](auto empty, const QStringList &columns, auto visit) {
            using Record = decltype(empty);
            const QString whose = CheckType::isUserBound(type) ? owner : QString();
            return store->visitRecords<Record>(
                sn, whose, columns, [&](const QString &text, const Record &r) {
                    if ((!only || only->contains(text)) && timed(text))
                        visit(r);
                });
        };

        bool ok = true;
        switch (type) {
        case CheckType::Nibp:
            ok = read(NibpRecord(), {"sys", "dia", "pr"}, [&](const NibpRecord &r) {
                const qint16 sys = r.sys;
                const qint8 dia = r.dia;
                const qint8 pr = r.pr;
                // 0 and the all-bits-set value are "not measured"; a negative pressure or
                // rate is no reading either.
                if (sys > 0 && !notMeasured(sys))
                    put(TrendQuantity::Systolic, sys);
                if (dia > 0)
                    put(TrendQuantity::Diastolic, dia);
                if (pr > 0)
                    put(TrendQuantity::PulseRate, pr);
            });
            break;
        case CheckType::Oxi:
            ok = read(OxiRecord(), {"spo2", "PR"}, [&](const OxiRecord &r) {
                if (validSpo2(r.spo2))
                    put(TrendQuantity::Spo2, r.spo2);
                if (validOxiPulse(r.PR))
                    put(TrendQuantity::PulseRate, r.PR);
            });
            break;
        case CheckType::Temperature:
            ok = read(TempRecord(), {"target", "temp"}, [&](const TempRecord &r) {
                const qint16 temp = r.temp;
                // Object temperatures are not the person's.
                if (r.target == 0 && !notMeasured(temp))
                    put(TrendQuantity::Temperature, temperature(temp, m_celsius));
            });
            break;
        case CheckType::Pedo:
            ok = read(PedoRecord(), {"Steps"}, [&](const PedoRecord &r) {
                const qint32 count = r.Steps;
                if (count < 0)
                    return;
                const QDate date(local.year, local.month, local.day);
                auto day = steps.find(date);
                if (day == steps.end())
                    steps.insert(date, {local, msecs, double(count), type, checktime});
                else {
                    day->value += count;
                    // The day is shown at (and selects) its first record.
                    if (msecs < day->msecs) {
                        day->local = local;
                        day->msecs = msecs;
                        day->checktime = checktime;
                    }
                }
            });
            break;
        case CheckType::Daily:
            ok = read(DailyRecord(), {"SpO2"}, [&](const DailyRecord &r) {
                const int hr = ecgHeartRate(checktime);
                if (validHeartRate(hr))
                    put(TrendQuantity::HeartRate, hr);
                if (validSpo2(r.SpO2))
                    put(TrendQuantity::Spo2, r.SpO2);
            });
            break;
        case CheckType::Spot:
            ok = read(SpotRecord(), {"Oxi", "temp"}, [&](const SpotRecord &r) {
                const int hr = ecgHeartRate(checktime);
                if (validHeartRate(hr))
                    put(TrendQuantity::HeartRate, hr);
                if (validSpo2(r.Oxi))
                    put(TrendQuantity::Spo2, r.Oxi);
                const quint16 temp = r.temp;
                if (!notMeasured(temp))
                    put(TrendQuantity::Temperature, temperature(qint16(temp), m_celsius));
            });
            break;
        case CheckType::Ecg:
            ok = read(EcgRecord(), {}, [&](const EcgRecord &) {
                const int hr = ecgHeartRate(checktime);
                if (validHeartRate(hr))
                    put(TrendQuantity::HeartRate, hr);
            });
            break;
        case CheckType::DailyTactis:
            ok = read(DailyTactisRecord(), {"HR", "PR", "SpO2"}, [&](const DailyTactisRecord &r) {
                const int hr = r.HR;
                const int pr = r.PR;
                const bool hrValid = validHeartCheckPulse(hr);
                if (hrValid)
                    put(TrendQuantity::HeartRate, hr);
                // A pulse rate within 2/min of the heart rate is shown as the heart rate.
                if (validHeartRate(pr) && qAbs(pr - hr) <= 2) {
                    if (hrValid)
                        put(TrendQuantity::PulseRate, hr);
                } else if (validHeartRate(pr)) {
                    put(TrendQuantity::PulseRate, pr);
                }
                if (validSpo2(r.SpO2))
                    put(TrendQuantity::Spo2, r.SpO2);
            });
            break;
        case CheckType::Slm:
            ok = read(SlmRecord(), {"lowOxiTime", "lowOxiCount", "lowestOxi", "averageOxi"},
                      [&](const SlmRecord &r) {
                          if (validSleepSpo2(r.averageOxi))
                              put(TrendQuantity::NightAverageSpo2, r.averageOxi);
                          if (validSleepSpo2(r.lowestOxi))
                              put(TrendQuantity::NightLowestSpo2, r.lowestOxi);
                          const quint16 below90 = r.lowOxiTime;
                          const quint16 drops = r.lowOxiCount;
                          if (!notMeasured(below90) && !notMeasured(drops))
                              put(TrendQuantity::NightBelow90, below90 / 60.0);
                      });
            break;
        }
        if (!ok || !store->status().isOk())
            return false;
    }
    return true;
}

int TrendSource::ecgHeartRate(const QString &checktime)
{
    QString path;
    if (DbOperator::instance()->engineKind() == StoreEngine::Postgres) {
        // The server holds the wave files; this workstation may have none of its own.
        path = RecordFiles::path(m_sn, checktime);
    } else {
        // One listing of the monitor's folder spares an open() per record without a wave
        // file.
        if (!m_filesListed) {
            const QStringList names = QDir(m_dataDir + QLatin1Char('/') + m_sn)
                                          .entryList(QDir::Files | QDir::NoDotAndDotDot);
            m_files = QSet<QString>(names.begin(), names.end());
            m_filesListed = true;
        }
        if (!m_files.contains(checktime))
            return -1;
        path = m_dataDir + QLatin1Char('/') + m_sn + QLatin1Char('/') + checktime;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray header = file.read(EcgHeaderSize);
    if (header.size() < EcgHeaderSize)
        return -1;
    return qFromLittleEndian<quint16>(header.constData() + EcgHeartRateOffset);
}

QDateTime TrendSource::oldest() const
{
    QDateTime t;
    qint64 msecs = 0;
    for (const TrendSeries &s : m_series) {
        if (!s.isEmpty() && (!t.isValid() || s.readings().first().msecs < msecs)) {
            t = s.readings().first().time();
            msecs = s.readings().first().msecs;
        }
    }
    return t;
}

QDateTime TrendSource::newest() const
{
    QDateTime t;
    qint64 msecs = 0;
    for (const TrendSeries &s : m_series) {
        if (!s.isEmpty() && (!t.isValid() || s.readings().last().msecs > msecs)) {
            t = s.readings().last().time();
            msecs = s.readings().last().msecs;
        }
    }
    return t;
}

bool TrendSource::isEmpty() const
{
    for (const TrendSeries &s : m_series) {
        if (!s.isEmpty())
            return false;
    }
    return true;
}

QVector<DeviceUserEntry> TrendSource::persons(const QString &sn)
{
    DbOperator *store = DbOperator::instance();
    QVector<DeviceUserEntry> result;
    QSet<QString> seen;
    // Persons, then spot-check persons; their record counts are not needed.
    for (const int xUser : {0, 1}) {
        for (const DeviceUserEntry &user : store->listDeviceUsers(sn, xUser)) {
            if (user.userid == QLatin1String(NO_USER_ID) || seen.contains(user.userid))
                continue;
            seen.insert(user.userid);
            result.append({user.userid, user.label, 0});
        }
    }
    return result;
}

QString TrendSource::personLabel(const QString &userid)
{
    const CheckUser user = DbOperator::instance()->queryUser(userid);
    return user.name().trimmed().isEmpty() ? user.medicalid() : user.name();
}
