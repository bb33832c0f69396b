#include "trends/TrendSource.h"

#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "store/DbOperator.h"
#include "store/RecordFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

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

// The start time of a record (none for a Holter entry).
template <class T> auto timeOf(const T &r, int) -> decltype(r.recordTime, RecordTime())
{
    return r.recordTime;
}
template <class T> RecordTime timeOf(const T &, long)
{
    return RecordTime();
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

bool TrendSource::load(const QString &sn, const QString &userid, bool celsius,
                       const QString &dataDir)
{
    m_sn = sn;
    m_userid = userid;
    m_celsius = celsius;
    m_dataDir = dataDir;
    m_files.clear();
    m_filesListed = false;
    m_dayOffsets.clear();
    m_series.clear();
    for (const TrendQuantity::Id id : TrendQuantity::all())
        m_series.append(TrendSeries(id));

    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    const QString owner = userid.isEmpty() ? QString::fromLatin1(NO_USER_ID) : userid;
    QVector<int> types = PersonTypes;
    if (userid.isEmpty())
        types = DeviceTypes + PersonTypes;

    QMap<QDate, TrendReading> steps; // per calendar day
    for (const int type : types) {
        const bool userBound = CheckType::isUserBound(type);
        const QVector<CheckEntry> entries =
            store->queryChecks(sn, type, userBound ? owner : QString());
        if (!store->status().isOk())
            return false;
        for (const CheckEntry &entry : entries) {
            const QString checktime = entry.checktime();
            const QDateTime time =
                std::visit([](const auto &r) { return timeOf(r, 0); }, entry.record()).toDateTime();
            if (!time.isValid())
                continue;
            const qint64 msecs = localMsecs(time);
            const auto put = [&](TrendQuantity::Id id, double value) {
                m_series[id].append({time, msecs, value, type, checktime});
            };
            if (const auto *r = entry.get<NibpRecord>()) {
                const qint16 sys = r->sys;
                const qint8 dia = r->dia;
                const qint8 pr = r->pr;
                // 0 and the all-bits-set value are "not measured"; a negative pressure or
                // rate is no reading either.
                if (sys > 0 && !notMeasured(sys))
                    put(TrendQuantity::Systolic, sys);
                if (dia > 0)
                    put(TrendQuantity::Diastolic, dia);
                if (pr > 0)
                    put(TrendQuantity::PulseRate, pr);
            } else if (const auto *r = entry.get<OxiRecord>()) {
                if (validSpo2(r->spo2))
                    put(TrendQuantity::Spo2, r->spo2);
                if (validOxiPulse(r->PR))
                    put(TrendQuantity::PulseRate, r->PR);
            } else if (const auto *r = entry.get<TempRecord>()) {
                const qint16 temp = r->temp;
                // Object temperatures are not the person's.
                if (r->target == 0 && !notMeasured(temp))
                    put(TrendQuantity::Temperature, temperature(temp, celsius));
            } else if (const auto *r = entry.get<PedoRecord>()) {
                const qint32 count = r->Steps;
                if (count < 0)
                    continue;
                auto day = steps.find(time.date());
                if (day == steps.end())
                    steps.insert(time.date(), {time, msecs, double(count), type, checktime});
                else {
                    day->value += count;
                    // The day is shown at (and selects) its first record.
                    if (msecs < day->msecs) {
                        day->time = time;
                        day->msecs = msecs;
                        day->checktime = checktime;
                    }
                }
            } else if (const auto *r = entry.get<DailyRecord>()) {
                const int hr = ecgHeartRate(checktime);
                if (validHeartRate(hr))
                    put(TrendQuantity::HeartRate, hr);
                if (validSpo2(r->SpO2))
                    put(TrendQuantity::Spo2, r->SpO2);
            } else if (const auto *r = entry.get<SpotRecord>()) {
                const int hr = ecgHeartRate(checktime);
                if (validHeartRate(hr))
                    put(TrendQuantity::HeartRate, hr);
                if (validSpo2(r->Oxi))
                    put(TrendQuantity::Spo2, r->Oxi);
                const quint16 temp = r->temp;
                if (!notMeasured(temp))
                    put(TrendQuantity::Temperature, temperature(qint16(temp), celsius));
            } else if (entry.get<EcgRecord>()) {
                const int hr = ecgHeartRate(checktime);
                if (validHeartRate(hr))
                    put(TrendQuantity::HeartRate, hr);
            } else if (const auto *r = entry.get<DailyTactisRecord>()) {
                const int hr = r->HR;
                const int pr = r->PR;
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
                if (validSpo2(r->SpO2))
                    put(TrendQuantity::Spo2, r->SpO2);
            } else if (const auto *r = entry.get<SlmRecord>()) {
                if (validSleepSpo2(r->averageOxi))
                    put(TrendQuantity::NightAverageSpo2, r->averageOxi);
                if (validSleepSpo2(r->lowestOxi))
                    put(TrendQuantity::NightLowestSpo2, r->lowestOxi);
                const quint16 below90 = r->lowOxiTime;
                const quint16 drops = r->lowOxiCount;
                if (!notMeasured(below90) && !notMeasured(drops))
                    put(TrendQuantity::NightBelow90, below90 / 60.0);
            }
        }
    }
    for (const TrendReading &day : steps)
        m_series[TrendQuantity::Steps].append(day);
    for (TrendSeries &series : m_series)
        series.sort();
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

qint64 TrendSource::localMsecs(const QDateTime &time)
{
    // The offset from UTC of a day whose start and end have the same offset holds for the
    // whole day; only the days of a clock change are converted one time at a time. (Each
    // conversion of a local time asks the C library, which looks at the zone file again.)
    const QDate date = time.date();
    auto known = m_dayOffsets.constFind(date);
    if (known == m_dayOffsets.constEnd()) {
        const int start = QDateTime(date, QTime(0, 0)).offsetFromUtc();
        const int end = QDateTime(date, QTime(23, 59, 59)).offsetFromUtc();
        known = m_dayOffsets.insert(date, start == end ? start : NoFixedOffset);
    }
    if (known.value() == NoFixedOffset)
        return time.toMSecsSinceEpoch();
    return QDateTime(date, time.time(), Qt::UTC).toMSecsSinceEpoch() - qint64(known.value()) * 1000;
}

QDateTime TrendSource::oldest() const
{
    QDateTime t;
    qint64 msecs = 0;
    for (const TrendSeries &s : m_series) {
        if (!s.isEmpty() && (!t.isValid() || s.readings().first().msecs < msecs)) {
            t = s.readings().first().time;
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
            t = s.readings().last().time;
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
    // The type only decides the counts, which are not needed here: one call per user list.
    for (const int type : {int(CheckType::Nibp), int(CheckType::Spot)}) {
        for (const DeviceUserEntry &user :
             store->listDeviceUsers(sn, type, type == CheckType::Spot ? 1 : 0)) {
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
