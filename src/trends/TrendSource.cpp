/*
 * Builds the trend series of one monitor person or of one program person from the stored records.
 * begin() resets all state and the clock, and read() then visits each record kind through
 * DbOperator and turns each record's quantities into readings, reading wave headers where a
 * quantity lives there. Steps are summed per day in m_steps until finish() moves them into their
 * series and sorts every series. A failed read goes through fail(), which keeps the first error
 * text and empties every series. oldest() and newest() rely on that sorted state.
 */
#include "trends/TrendSource.h"

#include "records/CheckKind.h"
#include "records/CheckType.h"
#include "records/CheckUser.h"
#include "records/Quantity.h"
#include "records/WaveHeaders.h"
#include "store/DbOperator.h"
#include "store/People.h"
#include "store/RecordFiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>

#include <cstring>
#include <functional>

namespace {

// Which quantity of a kind's records each trend follows. The record list's description of the
// quantity decides what is a reading: a value it shows as "--" is none.
struct TrendOf
{
    // A check type code matched against CheckKind::code in read().
    int kind;
    Quantity::Id quantity;
    TrendQuantity::Id trend;
};

// A kind may feed several trends and a trend may come from several kinds; read() gathers each
// kind's rows from this table in table order.
const TrendOf Trends[] = {
    {CheckType::Ecg, Quantity::WaveHr, TrendQuantity::HeartRate},
    {CheckType::Oxi, Quantity::OxiSpo2, TrendQuantity::Spo2},
    {CheckType::Oxi, Quantity::OxiPulse, TrendQuantity::PulseRate},
    // Body temperatures only: an object's is not the person's.
    {CheckType::Temperature, Quantity::ThermoTemperature, TrendQuantity::Temperature},
    // Summed per calendar day.
    {CheckType::Pedo, Quantity::PedoSteps, TrendQuantity::Steps},
    {CheckType::Daily, Quantity::WaveHr, TrendQuantity::HeartRate},
    {CheckType::Daily, Quantity::DailySpo2, TrendQuantity::Spo2},
    {CheckType::Spot, Quantity::WaveHr, TrendQuantity::HeartRate},
    {CheckType::Spot, Quantity::SpotSpo2, TrendQuantity::Spo2},
    {CheckType::Spot, Quantity::SpotTemperature, TrendQuantity::Temperature},
    {CheckType::Slm, Quantity::SlmAverageSpo2, TrendQuantity::NightAverageSpo2},
    {CheckType::Slm, Quantity::SlmLowestSpo2, TrendQuantity::NightLowestSpo2},
    {CheckType::Slm, Quantity::SlmBelow90, TrendQuantity::NightBelow90},
    {CheckType::Nibp, Quantity::NibpSystolic, TrendQuantity::Systolic},
    {CheckType::Nibp, Quantity::NibpDiastolic, TrendQuantity::Diastolic},
    {CheckType::Nibp, Quantity::NibpPulse, TrendQuantity::PulseRate},
    {CheckType::DailyTactis, Quantity::HeartCheckHr, TrendQuantity::HeartRate},
    {CheckType::DailyTactis, Quantity::HeartCheckPr, TrendQuantity::PulseRate},
};

using Visit = std::function<void(const QString &checktime, const void *record)>;

// Adapts the typed record visitor to the type-erased Visit, passing a pointer to the record that
// is only valid during the callback.
template <class T>
bool visitAs(const QString &sn, const QString &userid, const QStringList &columns,
             const Visit &visit)
{
    return DbOperator::instance()->visitRecords<T>(
        sn, userid, columns, [&](const QString &checktime, const T &r) { visit(checktime, &r); });
}

// The stored records of one kind, with the columns named.
bool visitKind(int kind, const QString &sn, const QString &userid, const QStringList &columns,
               const Visit &visit)
{
    // An unlisted kind has no record type here and counts as success with nothing visited.
    switch (kind) {
    case CheckType::Ecg:
        return visitAs<EcgRecord>(sn, userid, columns, visit);
    case CheckType::Oxi:
        return visitAs<OxiRecord>(sn, userid, columns, visit);
    case CheckType::Temperature:
        return visitAs<TempRecord>(sn, userid, columns, visit);
    case CheckType::Pedo:
        return visitAs<PedoRecord>(sn, userid, columns, visit);
    case CheckType::Daily:
        return visitAs<DailyRecord>(sn, userid, columns, visit);
    case CheckType::Spot:
        return visitAs<SpotRecord>(sn, userid, columns, visit);
    case CheckType::Slm:
        return visitAs<SlmRecord>(sn, userid, columns, visit);
    case CheckType::Nibp:
        return visitAs<NibpRecord>(sn, userid, columns, visit);
    case CheckType::DailyTactis:
        return visitAs<DailyTactisRecord>(sn, userid, columns, visit);
    default:
        return true;
    }
}

// Kinds read only by load() with an empty userid and, per monitor, by loadPerson() for records
// assigned to the person.
const QVector<int> DeviceTypes = {CheckType::Ecg, CheckType::Oxi, CheckType::Temperature,
                                  CheckType::Slm, CheckType::DailyTactis};
const QVector<int> PersonTypes = {CheckType::Pedo, CheckType::Daily, CheckType::Spot,
                                  CheckType::Nibp};

} // namespace

// Replacing the clock also drops its cached per-day offsets and calls tzset again, so a new load
// sees the current zone.
void TrendSource::begin(bool celsius, const QString &dataDir)
{
    m_celsius = celsius;
    m_dataDir = dataDir;
    m_files.clear();
    m_filesListed = false;
    m_filesSn.clear();
    m_error.clear();
    m_deleted = 0;
    m_clock = TrendClock();
    m_series.clear();
    m_steps.clear();
    for (const TrendQuantity::Id id : TrendQuantity::all())
        m_series.append(TrendSeries(id));
}

// m_error keeps the first message, e.g. a wave file failure from ecgHeader; otherwise the store's
// status text is used.
bool TrendSource::fail()
{
    if (m_error.isEmpty())
        m_error = DbOperator::instance()->status().text();
    // No readings at all after a failure, rather than some.
    m_series.clear();
    m_steps.clear();
    for (const TrendQuantity::Id id : TrendQuantity::all())
        m_series.append(TrendSeries(id));
    return false;
}

// Steps are kept apart during reading so each day's sum is complete before it becomes a single
// reading.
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
    // With no userid the records are read under the NO_USER_ID owner, and every kind is visited.
    const QString owner = userid.isEmpty() ? QString::fromLatin1(NO_USER_ID) : userid;
    const QVector<int> types = userid.isEmpty() ? DeviceTypes + PersonTypes : PersonTypes;
    // m_sn is set by read() for the wave files and set again after success; on failure fail()
    // leaves it as read() set it.
    if (!read(sn, owner, types, nullptr))
        return fail();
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
    // The person lookups report through the store's status, reset just before, not through a
    // return value.
    if (!store->status().isOk())
        return fail();
    // The readings of each linked monitor person, then the records assigned to the person,
    // monitor by monitor (read by kind, kept by key).
    for (const MonitorPerson &link : person.links) {
        // A link's person-bound kinds are read under that monitor person's key.
        if (!read(link.sn, link.userid, PersonTypes, nullptr))
            return fail();
    }
    // Both maps are keyed by monitor sn; the first holds the assigned checktimes and the second
    // the check types, so only kinds that have assigned records get read.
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
        // Passing the checktime set makes the visitor skip every record of that monitor that is
        // not assigned to the person.
        if (!read(it.key(), QString::fromLatin1(NO_USER_ID), types, &it.value()))
            return fail();
    }
    // The first link's monitor becomes m_sn; a person without links gets an empty one.
    m_sn = person.links.isEmpty() ? QString() : person.links.first().sn;
    finish();
    return true;
}

bool TrendSource::read(const QString &sn, const QString &owner, const QVector<int> &types,
                       const QSet<QString> *only)
{
    DbOperator *store = DbOperator::instance();
    m_sn = sn; // the wave files read below are this monitor's
    // The folder listing belongs to one monitor, so it is dropped whenever read() moves to another
    // sn.
    if (m_filesSn != sn) {
        m_files.clear();
        m_filesListed = false;
        m_filesSn = sn;
    }
    // m_steps is shared by every read() call of a load, so steps of the same date from several
    // monitors add into one day.
    QMap<QDate, TrendReading> &steps = m_steps; // per calendar day
    for (const int code : types) {
        const CheckKind *found = CheckKind::find(code);
        if (!found)
            continue;
        const CheckKind &kind = *found;
        QVector<TrendOf> trends;
        QStringList columns;
        bool wave = false;
        for (const TrendOf &t : Trends) {
            if (t.kind != kind.code)
                continue;
            trends.append(t);
            const Quantity::Info &q = Quantity::info(t.quantity);
            // Wave-header quantities have no column; their values come from the header passed to
            // Quantity::stored.
            if (q.inWaveHeader)
                wave = true;
            else
                columns << QString::fromLatin1(q.field);
            // The quantities the record's value depends on.
            if (q.functionBit >= 0 && kind.code == CheckType::Spot)
                columns << QStringLiteral("checkFunc");
            if (t.quantity == Quantity::HeartCheckPr)
                columns << QStringLiteral("HR");
            if (t.quantity == Quantity::SlmBelow90)
                columns << QStringLiteral("lowOxiCount");
        }
        if (trends.isEmpty())
            continue;
        // The target column feeds the body-temperature filter in the visitor.
        if (kind.code == CheckType::Temperature)
            columns << QStringLiteral("target");
        columns.removeDuplicates();

        const int type = kind.code;
        // Kinds that are not person-bound are visited with an empty owner.
        const QString whose = kind.isPersonBound() ? owner : QString();
        const bool ok =
            visitKind(type, sn, whose, columns, [&](const QString &checktime, const void *record) {
                // Each reading: its time from the record's time text; records whose text is no
                // valid time are left out.
                RecordTime local;
                qint64 msecs = 0;
                if (only && !only->contains(checktime))
                    return;
                // A checktime that is not 14 digits of a valid date and time drops the record
                // silently, with no error.
                if (!TrendClock::parse(checktime, &local) || !m_clock.msecs(local, &msecs))
                    return;
                if (type == CheckType::Temperature &&
                    static_cast<const TempRecord *>(record)->target != 0)
                    return;
                // A record deleted meanwhile, or whose wave file cannot be read, gives no
                // readings (the latter fails the load).
                EcgWaveHeader header;
                bool headerRead = false;
                // A false result skips this record; if it came from a wave-file failure, m_error
                // is set and the load fails after the visit.
                if (wave && !ecgHeader(checktime, &header, &headerRead))
                    return;
                // A missing or short wave file leaves h null, so the header quantities give no
                // value while the column quantities still do.
                const EcgWaveHeader *h = headerRead ? &header : nullptr;
                for (const TrendOf &t : trends) {
                    // An empty result means no reading for this trend, e.g. a value the record
                    // list would show as "--".
                    const auto stored = Quantity::stored(t.quantity, type, record, h);
                    if (!stored)
                        continue;
                    double value = double(*stored) / Quantity::info(t.quantity).divisor;
                    // Temperature ignores the divisor and converts the raw value to the chosen
                    // scale; night time below 90% is stored in seconds, so 150 becomes 2.5
                    // minutes.
                    if (t.trend == TrendQuantity::Temperature)
                        value = Quantity::temperature(int(*stored), m_celsius);
                    else if (t.trend == TrendQuantity::NightBelow90)
                        value = *stored / 60.0; // minutes
                    if (t.trend != TrendQuantity::Steps) {
                        m_series[t.trend].append({local, msecs, value, type, checktime});
                        continue;
                    }
                    const QDate date(local.year, local.month, local.day);
                    auto day = steps.find(date);
                    if (day == steps.end()) {
                        steps.insert(date, {local, msecs, value, type, checktime});
                    } else {
                        day->value += value;
                        // The day is shown at (and selects) its first record.
                        if (msecs < day->msecs) {
                            day->local = local;
                            day->msecs = msecs;
                            day->checktime = checktime;
                        }
                    }
                }
            });
        // The visitor cannot stop the visit, so a wave-file error recorded during it is only seen
        // here.
        if (!ok || !m_error.isEmpty() || !store->status().isOk())
            return false;
    }
    return true;
}

// Returns true with *read false when the wave file is absent or shorter than a header, false when
// the record was deleted (counted) or the file failed (m_error set).
bool TrendSource::ecgHeader(const QString &checktime, EcgWaveHeader *header, bool *read)
{
    *read = false;
    // After a first file error every later record is skipped without touching the disk.
    if (!m_error.isEmpty())
        return false;
    QString path;
    // With the Postgres engine path stays empty, so every record goes through RecordFiles::find
    // below.
    if (DbOperator::instance()->engineKind() != StoreEngine::Postgres) {
        // One listing of the monitor's folder spares a look-up per record.
        if (!m_filesListed) {
            const QStringList names = QDir(m_dataDir + QLatin1Char('/') + m_sn)
                                          .entryList(QDir::Files | QDir::NoDotAndDotDot);
            m_files = QSet<QString>(names.begin(), names.end());
            m_filesListed = true;
        }
        if (m_files.contains(checktime))
            path = m_dataDir + QLatin1Char('/') + m_sn + QLatin1Char('/') + checktime;
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        // Not listed, or gone since: the store and the data directory say why.
        const RecordFiles::Lookup lookup = RecordFiles::find(m_sn, checktime);
        // Absent is not an error: the record is still read, only without header values.
        if (lookup.state == RecordFiles::Lookup::Absent)
            return true;
        if (lookup.state == RecordFiles::Lookup::Deleted) {
            ++m_deleted;
            return false;
        }
        file.setFileName(lookup.path);
        // A found path that then fails to open is reported with the file's own error string
        // instead of the lookup's.
        if (!lookup.found() || !file.open(QIODevice::ReadOnly)) {
            m_error = RecordFiles::failureText(
                DbOperator::flowid(checktime, m_sn),
                lookup.found() ? RecordFiles::Lookup{RecordFiles::Lookup::Failed, lookup.path,
                                                     file.errorString()}
                               : lookup);
            return false;
        }
    }
    const QByteArray bytes = file.read(EcgWaveHeader::Size);
    if (bytes.size() < EcgWaveHeader::Size)
        return true;
    // The header is copied as raw bytes straight into the struct.
    std::memcpy(static_cast<void *>(header), bytes.constData(), EcgWaveHeader::Size);
    *read = true;
    return true;
}

QDateTime TrendSource::oldest() const
{
    QDateTime t;
    qint64 msecs = 0;
    for (const TrendSeries &s : m_series) {
        // Comparing msecs avoids building a QDateTime per series; time() is called only for a new
        // minimum, and series must be sorted, as finish() leaves them.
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
        // Plain persons are listed before spot-check persons, and a userid seen earlier is not
        // listed twice.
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
    // A person whose name is blank after trimming is labelled by the medical id; a name that is
    // not blank is returned untrimmed.
    return user.name().trimmed().isEmpty() ? user.medicalid() : user.name();
}
