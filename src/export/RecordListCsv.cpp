#include "export/RecordListCsv.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "records/WaveFile.h"
#include "records/WaveHeaders.h"
#include "store/RecordFiles.h"

#include <QFile>

#include <algorithm>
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

QString number(int value)
{
    return QString::number(value);
}

QString decimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString validOrEmpty(bool valid, int value)
{
    return valid ? number(value) : QString();
}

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

QString temperature(int tenthsCelsius, bool celsius)
{
    if (celsius)
        return decimal(tenthsCelsius / 10.0, 1);
    // Tenths of a degree Fahrenheit truncated toward zero, as the monitors show them.
    return decimal((std::trunc(9.0 * tenthsCelsius / 5.0) + 320.0) / 10.0, 1);
}

QStringList personFields(const CheckUser &person)
{
    return {person.name(), person.sexText(),
            person.hasBirthday() ? person.birthday().toString(Qt::ISODate) : QString()};
}

// The measurement header of an ECG wave file, when the file is there and readable.
bool readEcgHeader(const QString &path, EcgWaveHeader *header)
{
    QFile file(path);
    QVector<qint16> samples;
    return file.open(QIODevice::ReadOnly) && WaveFile::parseEcg(file.readAll(), header, &samples);
}

// HR, QRS, QT, QTc of an ECG wave header (empty when absent or out of range).
QStringList ecgValues(const EcgWaveHeader *h)
{
    if (!h)
        return {QString(), QString(), QString(), QString()};
    return {validOrEmpty(CheckHelper::isValidHeartRate(h->hr), h->hr),
            validOrEmpty(CheckHelper::isValidQrs(h->qrs), h->qrs),
            validOrEmpty(CheckHelper::isValidQt(h->qt), h->qt),
            validOrEmpty(CheckHelper::isValidQtc(h->qtc), h->qtc)};
}

QString piText(int pi)
{
    return CheckHelper::isValidPi(pi) ? decimal(pi / 10.0, 1) : QString();
}

} // namespace

RecordListCsv::RecordListCsv(int checkType)
    : m_checkType(checkType), m_celsius(ConfigHelper::instance()->tempUnit()),
      m_metric(ConfigHelper::instance()->distanceUnit())
{}

bool RecordListCsv::appendStored(const QString &sn, const QString &userid)
{
    QVector<StoredRecord> records;
    if (!m_store.read(sn, m_checkType, userid, &records))
        return false;
    for (const StoredRecord &record : records)
        append(sn, record.entry, record.person);
    return true;
}

bool RecordListCsv::appendPerson(const Person &person)
{
    QVector<StoredRecord> records;
    if (!m_store.readPerson(person, m_checkType, &records))
        return false;
    for (const StoredRecord &record : qAsConst(records))
        append(record.sn, record.entry, record.person);
    return true;
}

void RecordListCsv::append(const QString &sn, const CheckEntry &entry, const CheckUser &person)
{
    m_rows.append({entry.checktime(), values(sn, entry, person)});
}

CsvTable RecordListCsv::table() const
{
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
                                  const CheckUser &person) const
{
    const QString checktime = entry.checktime();
    const QDateTime start = QDateTime::fromString(checktime, QStringLiteral("yyyyMMddHHmmss"));
    QStringList v{start.toString(Qt::ISODate), sn};
    const QString wavePath = RecordFiles::path(sn, checktime);
    EcgWaveHeader wave;
    const auto ecgHeader = [&]() -> const EcgWaveHeader * {
        return readEcgHeader(wavePath, &wave) ? &wave : nullptr;
    };
    const auto ecgResult = [](const EcgWaveHeader *h) {
        return h ? CheckHelper::ecgVerdictText(h->result, 2) : QString();
    };

    if (const auto *r = entry.get<EcgRecord>()) {
        const EcgWaveHeader *h = ecgHeader();
        const CheckHelper::LeadInfo lead = CheckHelper::leadInfo(r->way);
        const int st = h ? h->st : 0;
        v << (h ? number(int(h->dataLength / 2 / 250)) : QString()) << lead.lead << lead.cable
          << (h ? CheckHelper::bandwidthText(h->filterMode) : QString()) << ecgValues(h)
          << (h && lead.showSt && CheckHelper::isValidSt(st) ? decimal(st / 100.0, 2) : QString())
          << ecgResult(h);
    } else if (const auto *r = entry.get<OxiRecord>()) {
        const int spo2 = r->spo2;
        const int pr = r->PR;
        v << validOrEmpty(CheckHelper::isValidSpo2(spo2), spo2)
          << validOrEmpty(CheckHelper::isValidOxiPulse(pr), pr) << piText(r->PI)
          << CheckHelper::oxiVerdict(r->face);
    } else if (const auto *r = entry.get<TempRecord>()) {
        const qint16 temp = r->temp;
        v << (r->target == 0 ? tr("Body") : tr("Object"))
          << (notMeasured(temp) ? QString() : temperature(temp, m_celsius));
    } else if (const auto *r = entry.get<PedoRecord>()) {
        const qint32 steps = r->Steps;
        const qint32 distance = r->Distance;
        const qint16 fat = r->Fat;
        const qint32 speed = r->AvgSpeed;
        const qint32 calories = r->TotalCal;
        const qint32 seconds = r->time;
        v << personFields(person) << (notMeasured(steps) ? QString() : number(steps))
          << (notMeasured(distance) ? QString() : decimal(distance / (m_metric ? 100.0 : 161.0), 2))
          << (notMeasured(fat) ? QString() : decimal(fat / (m_metric ? 100.0 : 2835.0), 2))
          << (notMeasured(speed) ? QString() : decimal(speed / (m_metric ? 10.0 : 16.1), 1))
          << (notMeasured(calories) ? QString() : decimal(calories / 100.0, 2))
          << (notMeasured(seconds) ? QString() : hms(seconds));
    } else if (const auto *r = entry.get<DailyRecord>()) {
        const EcgWaveHeader *h = ecgHeader();
        const int spo2 = r->SpO2;
        v << personFields(person) << ecgValues(h) << ecgResult(h)
          << validOrEmpty(CheckHelper::isValidSpo2(spo2), spo2) << piText(r->PI)
          << CheckHelper::oxiVerdict(r->SpO2Face);
    } else if (const auto *r = entry.get<SpotRecord>()) {
        const EcgWaveHeader *h = ecgHeader();
        const int spo2 = r->Oxi;
        const quint16 temp = r->temp;
        v << personFields(person) << person.medicalid() << ecgValues(h) << ecgResult(h)
          << validOrEmpty(CheckHelper::isValidSpo2(spo2), spo2) << piText(r->PI)
          << CheckHelper::oxiVerdict(r->OxiFace)
          << (notMeasured(temp) ? QString() : temperature(qint16(temp), m_celsius));
    } else if (const auto *r = entry.get<SlmRecord>()) {
        const quint32 total = r->totalTime;
        const quint16 drops = r->lowOxiCount;
        const quint16 below90 = r->lowOxiTime;
        const int average = r->averageOxi;
        const int lowest = r->lowestOxi;
        v << (notMeasured(total) ? QString() : hms(total))
          << (notMeasured(drops) ? QString() : number(drops))
          << (notMeasured(drops) || notMeasured(below90) ? QString() : hms(below90))
          << validOrEmpty(CheckHelper::isValidSleepSpo2(average), average)
          << validOrEmpty(CheckHelper::isValidSleepSpo2(lowest), lowest)
          << CheckHelper::sleepVerdict(r->smile);
    } else if (const auto *r = entry.get<NibpRecord>()) {
        const qint16 sys = r->sys;
        const qint8 dia = r->dia;
        const qint8 pr = r->pr;
        // 0 and the all-bits-set value mean "not measured".
        const auto shown = [](auto value) {
            return value == 0 || notMeasured(value) ? QString() : number(value);
        };
        v << personFields(person) << shown(sys) << shown(dia) << shown(pr)
          << CheckHelper::bpVerdict(sys, dia);
    } else if (const auto *r = entry.get<DailyTactisRecord>()) {
        QFile file(wavePath);
        HeartCheckWaveHeader h;
        QVector<qint16> samples;
        const bool loaded = file.open(QIODevice::ReadOnly) &&
                            WaveFile::parseHeartCheck(file.readAll(), &h, &samples);
        const int hr = r->HR;
        const int pr = r->PR;
        const bool hrValid = CheckHelper::isValidHeartCheckPulse(hr);
        const bool prValid = CheckHelper::isValidHeartRate(pr);
        // A pulse rate within 2/min of the heart rate is shown as the heart rate.
        const QString prText =
            prValid && qAbs(pr - hr) <= 2 ? validOrEmpty(hrValid, hr) : validOrEmpty(prValid, pr);
        v << (loaded ? CheckHelper::modeText(h.mode) : QString())
          << (loaded ? number(int(h.dataLength / 2 / 250)) : QString()) << validOrEmpty(hrValid, hr)
          << prText;
    } else if (const auto *r = entry.get<HolterEntry>()) {
        v << personFields(person) << person.medicalid() << number(r->duration);
    }
    return v;
}
