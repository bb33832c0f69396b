/*
 * Builds a CSV table of the stored records of one check type. appendStored() and appendPerson()
 * read the records; appendRecords() reads each record's wave file when the type has one and turns
 * the record into a row of cells kept with its check time. table() sorts the rows by that time and
 * puts header() above them. header() and values() must list the columns in the same order for each
 * type. The temperature and distance units are read from the settings once, in the constructor.
 */
#include "export/RecordListCsv.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "records/CheckType.h"
#include "records/Quantity.h"
#include "records/WaveFile.h"
#include "records/WaveHeaders.h"
#include "store/DbOperator.h"
#include "store/RecordFiles.h"

#include <algorithm>
#include <cmath>

namespace {

QString number(int value)
{
    return QString::number(value);
}

QString decimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// The hours are not wrapped at 24: 3725 gives "01:02:05" and 90000 gives "25:00:00".
QString hms(qint64 seconds)
{
    return QString::asprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds % 3600 / 60),
                             int(seconds % 60));
}

// With a unit in parentheses.
QString withUnit(const QString &name, const QString &unit)
{
    return name + QStringLiteral(" (") + unit + QLatin1Char(')');
}

// tenthsCelsius is converted by Quantity::temperature to the chosen scale and shown with one
// decimal.
QString temperature(int tenthsCelsius, bool celsius)
{
    return decimal(Quantity::temperature(tenthsCelsius, celsius), 1);
}

// Fills the Name, Gender and Date of birth columns; the date is empty when no birthday is set.
QStringList personFields(const CheckUser &person)
{
    return {person.name(), person.sexText(),
            person.hasBirthday() ? person.birthday().toString(Qt::ISODate) : QString()};
}

} // namespace

// The units are fixed for this object's lifetime: a later change in the settings does not alter
// its header or its values.
RecordListCsv::RecordListCsv(int checkType)
    : m_checkType(checkType), m_celsius(ConfigHelper::instance()->tempUnit()),
      m_metric(ConfigHelper::instance()->distanceUnit())
{}

bool RecordListCsv::appendStored(const QString &sn, const QString &userid)
{
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    QVector<StoredRecord> records;
    // The reader's failure is described by the store status, which was reset just before.
    if (!m_store.read(sn, m_checkType, userid, &records)) {
        m_error = store->status().text();
        return false;
    }
    return appendRecords(records);
}

bool RecordListCsv::appendPerson(const Person &person)
{
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    QVector<StoredRecord> records;
    if (!m_store.readPerson(person, m_checkType, &records)) {
        m_error = store->status().text();
        return false;
    }
    return appendRecords(records);
}

bool RecordListCsv::appendRecords(const QVector<StoredRecord> &records)
{
    DbOperator *store = DbOperator::instance();
    // Only these four types need their detail file; the others pass empty bytes to values().
    const bool wave = m_checkType == CheckType::Ecg || m_checkType == CheckType::Daily ||
                      m_checkType == CheckType::Spot || m_checkType == CheckType::DailyTactis;
    for (const StoredRecord &record : records) {
        QByteArray bytes;
        if (wave) {
            const RecordFiles::Lookup file = record.readDetailFile(&bytes);
            // A record deleted meanwhile is counted and skipped, not treated as an error.
            if (file.state == RecordFiles::Lookup::Deleted) {
                ++m_deleted;
                continue;
            }
            // A failed read stops here; rows appended earlier in this call stay in m_rows.
            if (file.state == RecordFiles::Lookup::Failed) {
                m_error = RecordFiles::failureText(record.flowid(), file);
                return false;
            }
        }
        // The check time is kept beside the cells so that table() can sort by it.
        m_rows.append({record.checktime(), values(record.sn, record.entry, record.person, bytes)});
    }
    // A look-up that failed on the way (a person, whether a record still exists).
    if (!store->status().isOk()) {
        // Catches look-ups that failed inside the loop, such as a person's or a file's existence.
        m_error = store->status().text();
        return false;
    }
    return true;
}

CsvTable RecordListCsv::table() const
{
    // Sorting a copy keeps table() const; the stable sort keeps rows with equal check times in the
    // order they were appended.
    QVector<Row> rows = m_rows;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row &a, const Row &b) { return a.checktime < b.checktime; });
    CsvTable table(header());
    for (const Row &row : rows)
        table.appendRow(row.fields);
    return table;
}

QStringList RecordListCsv::header() const
{
    // Every row begins with these two columns, matching the first two cells of values().
    QStringList h{tr("Start time"), tr("Serial number")};
    const QStringList person{tr("Name"), tr("Gender"), tr("Date of birth")};
    const QStringList ecg{
        withUnit(tr("HR"), QStringLiteral("/min")), withUnit(tr("QRS"), QStringLiteral("ms")),
        withUnit(tr("QT"), QStringLiteral("ms")), withUnit(tr("QTc"), QStringLiteral("ms"))};
    const QString spo2 = withUnit(tr("SpO2"), QStringLiteral("%"));
    const QString pi = withUnit(tr("PI"), QStringLiteral("%"));
    const QString pr = withUnit(tr("PR"), QStringLiteral("/min"));
    const QString temp = withUnit(tr("Temperature"), m_celsius ? QStringLiteral("\u00b0C")
                                                               : QStringLiteral("\u00b0F"));
    // The column order of each case must match its branch in values(); an unknown type gets only
    // the first two columns.
    switch (m_checkType) {
    case CheckType::Ecg:
        h << withUnit(tr("Duration"), QStringLiteral("s")) << tr("ECG lead") << tr("ECG cable")
          << tr("ECG bandwidth") << ecg << withUnit(tr("ST"), QStringLiteral("mV"))
          << tr("ECG result");
        break;
    case CheckType::Oxi:
        h << spo2 << pr << pi << tr("Oxygen result");
        break;
    case CheckType::Temperature:
        h << tr("Measured") << temp;
        break;
    case CheckType::Pedo:
        // m_metric picks the unit names here and the divisors in values().
        h << person << tr("Steps") << withUnit(tr("Distance"), m_metric ? "km" : "mi")
          << withUnit(tr("Fat"), m_metric ? "g" : "oz")
          << withUnit(tr("Speed"), m_metric ? "km/h" : "mi/h")
          << withUnit(tr("Total calorie"), QStringLiteral("kcal"))
          << withUnit(tr("Total time"), QStringLiteral("h:mm:ss"));
        break;
    case CheckType::Daily:
        h << person << ecg << tr("ECG result") << spo2 << pi << tr("Oxygen result");
        break;
    case CheckType::Spot:
        h << person << tr("Patient ID") << ecg << tr("ECG result") << spo2 << pi
          << tr("Oxygen result") << temp;
        break;
    case CheckType::Slm:
        h << withUnit(tr("Total duration"), QStringLiteral("h:mm:ss")) << tr("Drops below 90%")
          << withUnit(tr("Time below 90%"), QStringLiteral("h:mm:ss"))
          << withUnit(tr("Average SpO2"), QStringLiteral("%"))
          << withUnit(tr("Lowest SpO2"), QStringLiteral("%")) << tr("Result");
        break;
    case CheckType::Nibp:
        h << person << withUnit(tr("SYS"), QStringLiteral("mmHg"))
          << withUnit(tr("DIA"), QStringLiteral("mmHg")) << pr << tr("Result");
        break;
    case CheckType::DailyTactis:
        h << tr("ECG lead") << withUnit(tr("Duration"), QStringLiteral("s"))
          << withUnit(tr("HR"), QStringLiteral("/min")) << pr;
        break;
    case CheckType::Holter:
        h << person << tr("Patient ID") << withUnit(tr("Total time"), QStringLiteral("s"));
        break;
    default:
        break;
    }
    return h;
}

QStringList RecordListCsv::values(const QString &sn, const CheckEntry &entry,
                                  const CheckUser &person, const QByteArray &waveBytes) const
{
    const QString checktime = entry.checktime();
    // The time as the monitor recorded it.
    const QDateTime start = RecordTime::fromText(checktime).toDateTime();
    // Written without a UTC offset: the local time the monitor recorded.
    QStringList v{start.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), sn};
    EcgWaveHeader wave;
    // Parses the wave again on each call and fills wave; yields null when the bytes do not parse,
    // which includes the empty bytes of types without a wave.
    const auto ecgHeader = [&]() -> const EcgWaveHeader * {
        QVector<qint16> samples;
        return WaveFile::parseEcg(waveBytes, &wave, &samples) ? &wave : nullptr;
    };
    const auto ecgResult = [](const EcgWaveHeader *h) {
        return h ? CheckHelper::ecgVerdictText(h->result, 2) : QString();
    };

    const int kind = entry.checkType();
    // The value of quantity id written by text, or an empty cell when the list shows "--".
    const auto cell = [&](Quantity::Id id, const void *record, const EcgWaveHeader *h,
                          const auto &text) {
        const auto stored = Quantity::stored(id, kind, record, h);
        return stored ? text(*stored) : QString();
    };
    const auto whole = [](qint64 value) { return QString::number(value); };
    // A stored 23 becomes "2.3".
    const auto tenths = [](qint64 value) { return decimal(value / 10.0, 1); };
    const auto degrees = [&](qint64 value) { return temperature(int(value), m_celsius); };
    const auto duration = [](qint64 value) { return hms(value); };
    // HR, QRS, QT, QTc of an ECG wave header.
    const auto ecgValues = [&](const void *record, const EcgWaveHeader *h) {
        return QStringList{
            cell(Quantity::WaveHr, record, h, whole), cell(Quantity::WaveQrs, record, h, whole),
            cell(Quantity::WaveQt, record, h, whole), cell(Quantity::WaveQtc, record, h, whole)};
    };

    if (const auto *r = entry.get<EcgRecord>()) {
        const EcgWaveHeader *h = ecgHeader();
        const CheckHelper::LeadInfo lead = CheckHelper::leadInfo(r->way);
        // The duration cell uses integer division, so a dataLength of 15100 gives 30; without a
        // parsed header the duration, bandwidth and result cells stay empty. ST in hundredths: -15
        // gives "-0.15".
        v << (h ? number(int(h->dataLength / 2 / 250)) : QString()) << lead.lead << lead.cable
          << (h ? CheckHelper::bandwidthText(h->filterMode) : QString()) << ecgValues(r, h)
          << cell(Quantity::WaveSt, r, h, [](qint64 st) { return decimal(st / 100.0, 2); })
          << ecgResult(h);
    } else if (const auto *r = entry.get<OxiRecord>()) {
        v << cell(Quantity::OxiSpo2, r, nullptr, whole)
          << cell(Quantity::OxiPulse, r, nullptr, whole)
          << cell(Quantity::OxiPi, r, nullptr, tenths) << CheckHelper::oxiVerdict(r->face);
    } else if (const auto *r = entry.get<TempRecord>()) {
        // A target of 0 is shown as Body; any other value as Object.
        v << (r->target == 0 ? tr("Body") : tr("Object"))
          << cell(Quantity::ThermoTemperature, r, nullptr, degrees);
    } else if (const auto *r = entry.get<PedoRecord>()) {
        // Distance 322 gives "3.22" km or "2.00" mi; speed 50 gives "5.0" km/h or "3.1" mi/h;
        // calories 1250 give "12.50".
        v << personFields(person) << cell(Quantity::PedoSteps, r, nullptr, whole)
          << cell(Quantity::PedoDistance, r, nullptr,
                  [&](qint64 d) { return decimal(d / (m_metric ? 100.0 : 161.0), 2); })
          << cell(Quantity::PedoFat, r, nullptr,
                  [&](qint64 f) { return decimal(f / (m_metric ? 100.0 : 2835.0), 2); })
          << cell(Quantity::PedoSpeed, r, nullptr,
                  [&](qint64 s) { return decimal(s / (m_metric ? 10.0 : 16.1), 1); })
          << cell(Quantity::PedoCalories, r, nullptr,
                  [](qint64 c) { return decimal(c / 100.0, 2); })
          << cell(Quantity::PedoTime, r, nullptr, duration);
    } else if (const auto *r = entry.get<DailyRecord>()) {
        const EcgWaveHeader *h = ecgHeader();
        v << personFields(person) << ecgValues(r, h) << ecgResult(h)
          << cell(Quantity::DailySpo2, r, nullptr, whole)
          << cell(Quantity::DailyPi, r, nullptr, tenths) << CheckHelper::oxiVerdict(r->SpO2Face);
    } else if (const auto *r = entry.get<SpotRecord>()) {
        const EcgWaveHeader *h = ecgHeader();
        // The ECG result is written only when the spot check used the ECG function, even if the
        // wave bytes parse.
        const bool ecgTaken = Quantity::functionUsed(Quantity::WaveHr, kind, r);
        v << personFields(person) << person.medicalid() << ecgValues(r, h)
          << (ecgTaken ? ecgResult(h) : QString()) << cell(Quantity::SpotSpo2, r, nullptr, whole)
          << cell(Quantity::SpotPi, r, nullptr, tenths) << CheckHelper::oxiVerdict(r->OxiFace)
          << cell(Quantity::SpotTemperature, r, nullptr, degrees);
    } else if (const auto *r = entry.get<SlmRecord>()) {
        v << cell(Quantity::SlmDuration, r, nullptr, duration)
          << cell(Quantity::SlmDrops, r, nullptr, whole)
          << cell(Quantity::SlmBelow90, r, nullptr, duration)
          << cell(Quantity::SlmAverageSpo2, r, nullptr, whole)
          << cell(Quantity::SlmLowestSpo2, r, nullptr, whole)
          << CheckHelper::sleepVerdict(r->smile);
    } else if (const auto *r = entry.get<NibpRecord>()) {
        v << personFields(person) << cell(Quantity::NibpSystolic, r, nullptr, whole)
          << cell(Quantity::NibpDiastolic, r, nullptr, whole)
          << cell(Quantity::NibpPulse, r, nullptr, whole) << CheckHelper::bpVerdict(*r);
    } else if (const auto *r = entry.get<DailyTactisRecord>()) {
        HeartCheckWaveHeader h;
        QVector<qint16> samples;
        // Mode and duration stay empty when the wave does not parse; HR and PR come from the
        // record itself.
        const bool loaded = WaveFile::parseHeartCheck(waveBytes, &h, &samples);
        v << (loaded ? CheckHelper::modeText(h.mode) : QString())
          << (loaded ? number(int(h.dataLength / 2 / 250)) : QString())
          << cell(Quantity::HeartCheckHr, r, nullptr, whole)
          << cell(Quantity::HeartCheckPr, r, nullptr, whole);
    } else if (const auto *r = entry.get<HolterEntry>()) {
        // The duration is written as the stored number; the header labels it in seconds.
        v << personFields(person) << person.medicalid() << number(r->duration);
    }
    return v;
}
