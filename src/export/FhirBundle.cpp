#include "export/FhirBundle.h"

#include "export/StoredRecords.h"
#include "holter/HolterReport.h"
#include "records/CheckHelper.h"
#include "records/DevFilter.h"
#include "records/DeviceFileBlock.h"
#include "records/EcgSignal.h"
#include "store/DeviceRecord.h"

#include <QUuid>

#include <limits>
#include <type_traits>

namespace {

const QString Loinc = QStringLiteral("http://loinc.org");
const QString Ucum = QStringLiteral("http://unitsofmeasure.org");
const QString Mdc = QStringLiteral("urn:oid:2.16.840.1.113883.6.24");
const QString CategorySystem =
    QStringLiteral("http://terminology.hl7.org/CodeSystem/observation-category");
const QString InterpretationSystem =
    QStringLiteral("http://terminology.hl7.org/CodeSystem/v3-ObservationInterpretation");

// Name space of the resource UUIDs (version 5, from the record key). Never change it: the
// receiving systems tell a re-export from new data by these ids.
const QUuid IdNamespace(QStringLiteral("28080e07-ebe0-4100-b160-486aacd1151a"));

constexpr double MicrovoltsPerUnit = 1000.0 / EcgSignal::UnitsPerMv;
// ECG waves of the short recordings: 250 samples per second.
constexpr double EcgPeriodMs = 4.0;

// A field of the record holds the monitor's "not measured" value: every bit set.
template <class T> bool notMeasured(T value)
{
    using U = std::make_unsigned_t<T>;
    return U(value) == std::numeric_limits<U>::max();
}

QJsonObject coding(const QString &system, const QString &code, const QString &display = QString())
{
    QJsonObject c{{QStringLiteral("system"), system}, {QStringLiteral("code"), code}};
    if (!display.isEmpty())
        c.insert(QStringLiteral("display"), display);
    return c;
}

QJsonObject concept(const QJsonArray &codings, const QString &text)
{
    QJsonObject c;
    if (!codings.isEmpty())
        c.insert(QStringLiteral("coding"), codings);
    c.insert(QStringLiteral("text"), text);
    return c;
}

QJsonObject loinc(const QString &code, const QString &display)
{
    return concept({coding(Loinc, code, display)}, display);
}

QJsonObject textOnly(const QString &text)
{
    return concept({}, text);
}

QJsonObject heartRateCode()
{
    return loinc(QStringLiteral("8867-4"), QStringLiteral("Heart rate"));
}

QJsonObject quantity(double value, const QString &unit)
{
    return {{QStringLiteral("value"), value},
            {QStringLiteral("unit"), unit},
            {QStringLiteral("system"), Ucum},
            {QStringLiteral("code"), unit}};
}

QJsonArray category(const QString &code, const QString &display)
{
    return {
        QJsonObject{{QStringLiteral("coding"), QJsonArray{coding(CategorySystem, code, display)}}}};
}

QJsonArray vitalSigns()
{
    return category(QStringLiteral("vital-signs"), QStringLiteral("Vital Signs"));
}

// The verdict the list item shows, coded N, A, H, L or IND (not analysable); nothing without
// a text.
QJsonArray interpretation(const QString &code, const QString &text)
{
    if (text.isEmpty())
        return {};
    return {concept({coding(InterpretationSystem, code)}, text)};
}

QString ecgInterpretationCode(int result)
{
    if (result == 0)
        return QStringLiteral("N");
    if (result == 255)
        return QStringLiteral("IND");
    // Bits 0, 2, 3: high heart rate, QRS, ST; bits 1, 4: low heart rate, ST; bits 5, 6:
    // irregular rhythm, premature beat.
    constexpr int high = 0x01 | 0x04 | 0x08;
    constexpr int low = 0x02 | 0x10;
    const int bits = result & 0x7F;
    if ((bits & ~high) == 0)
        return QStringLiteral("H");
    if ((bits & ~low) == 0)
        return QStringLiteral("L");
    return QStringLiteral("A");
}

QJsonArray oxiInterpretation(int face)
{
    const QString code = face == 0   ? QStringLiteral("N")
                         : face == 1 ? QStringLiteral("L")
                                     : QStringLiteral("IND");
    return interpretation(code, CheckHelper::oxiVerdict(face));
}

QJsonArray bpInterpretation(int sys, int dia)
{
    const QString code = sys >= 140 || dia >= 90 ? QStringLiteral("H")
                         : sys >= 1 && dia >= 1  ? QStringLiteral("N")
                                                 : QStringLiteral("IND");
    return interpretation(code, CheckHelper::bpVerdict(sys, dia));
}

QJsonArray sleepInterpretation(int smile)
{
    const QString code = smile == 0   ? QStringLiteral("N")
                         : smile == 1 ? QStringLiteral("A")
                                      : QStringLiteral("IND");
    return interpretation(code, CheckHelper::sleepVerdict(smile));
}

QJsonObject component(const QJsonObject &code, const QString &valueKey, const QJsonValue &value)
{
    return {{QStringLiteral("code"), code}, {valueKey, value}};
}

QJsonObject quantityComponent(const QJsonObject &code, double value, const QString &unit)
{
    return component(code, QStringLiteral("valueQuantity"), quantity(value, unit));
}

QJsonObject sampledData(const QVector<qint16> &samples)
{
    QJsonObject data{
        {QStringLiteral("origin"), QJsonObject{{QStringLiteral("value"), 0},
                                               {QStringLiteral("unit"), QStringLiteral("uV")},
                                               {QStringLiteral("system"), Ucum},
                                               {QStringLiteral("code"), QStringLiteral("uV")}}},
        {QStringLiteral("period"), EcgPeriodMs},
        {QStringLiteral("factor"), MicrovoltsPerUnit},
        {QStringLiteral("dimensions"), 1}};
    if (!samples.isEmpty()) {
        QString text;
        text.reserve(samples.size() * 5);
        for (int i = 0; i < samples.size(); ++i) {
            if (i > 0)
                text.append(QLatin1Char(' '));
            text.append(QString::number(samples.at(i)));
        }
        data.insert(QStringLiteral("data"), text);
    }
    return data;
}

// The lead of an ECG Recorder record: coded with MDC for lead I and lead II.
QJsonObject ecgRecorderLead(int way)
{
    const CheckHelper::LeadInfo lead = CheckHelper::leadInfo(way);
    const QString text = lead.lead.isEmpty() ? QStringLiteral("ECG") : lead.lead;
    if (way == 1 || way == 3)
    return concept({coding(Mdc, QStringLiteral("131329"), QStringLiteral("MDC_ECG_LEAD_I"))}, text);
    if (way == 2 || way == 4)
    return concept({coding(Mdc, QStringLiteral("131330"), QStringLiteral("MDC_ECG_LEAD_II"))},
                   text);
    return textOnly(text);
}

QString typeKey(int checkType)
{
    return QString::number(checkType);
}

} // namespace

struct FhirBundle::Context
{
    const StoredRecord &record;
    QString patientUrl;
    // Start of the names of the record's Observations.
    QString key;
    // effectiveDateTime or effectivePeriod.
    QString effectiveKey;
    QJsonValue effective;
    QJsonArray note;
};

FhirBundle::FhirBundle(const DeviceRecord &device)
{
    addDevice(device);
}

void FhirBundle::addDevice(const DeviceRecord &device)
{
    const QString sn = device.sn();
    const QString url = urn(QStringLiteral("device/") + sn);
    if (m_devices.contains(url))
        return;
    QJsonObject resource{{QStringLiteral("resourceType"), QStringLiteral("Device")},
                         {QStringLiteral("id"), url.mid(9)},
                         {QStringLiteral("serialNumber"), sn}};
    const QString model = DevFilter::modelName(device.hwMajor());
    if (!model.isEmpty()) {
        resource.insert(
            QStringLiteral("deviceName"),
            QJsonArray{QJsonObject{{QStringLiteral("name"), model},
                                   {QStringLiteral("type"), QStringLiteral("model-name")}}});
    }
    resource.insert(
        QStringLiteral("version"),
        QJsonArray{QJsonObject{
            {QStringLiteral("value"), DeviceFileBlock::versionText(quint32(device.appVer()))}}});
    m_deviceOrder.append(url);
    m_devices.insert(url, resource);
}

void FhirBundle::setPerson(const QString &key, const CheckUser &person)
{
    m_personKey = key;
    m_person = person;
}

QString FhirBundle::urn(const QString &name)
{
    return QStringLiteral("urn:uuid:") +
           QUuid::createUuidV5(IdNamespace, name).toString(QUuid::WithoutBraces);
}

QString FhirBundle::dateTimeText(const QDateTime &dateTime)
{
    const int offset = dateTime.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return dateTime.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
}

QString FhirBundle::patientReference(const StoredRecord &record)
{
    // Keyed by the record's owner, so that a person whose row is missing still gets a Patient
    // of their own (without a name) rather than joining the monitor's records. A person of
    // the program is one Patient whatever monitor the record comes from.
    const QString owner = record.entry.userid();
    const bool ofPerson = !m_personKey.isEmpty();
    const bool person = ofPerson || (!owner.isEmpty() && owner != QLatin1String(NO_USER_ID));
    const QString url = urn(ofPerson ? QStringLiteral("person/") + m_personKey
                            : person ? QStringLiteral("patient/") + owner
                                     : QStringLiteral("patient/device/") + record.sn);
    if (m_patients.contains(url))
        return url;
    QJsonObject patient{{QStringLiteral("resourceType"), QStringLiteral("Patient")},
                        {QStringLiteral("id"), url.mid(9)}};
    if (person) {
        const CheckUser &user = ofPerson ? m_person : record.person;
        if (!user.medicalid().isEmpty()) {
            patient.insert(QStringLiteral("identifier"),
                           QJsonArray{QJsonObject{
                               {QStringLiteral("type"), textOnly(QStringLiteral("Medical ID"))},
                               {QStringLiteral("value"), user.medicalid()}}});
        }
        if (!user.name().trimmed().isEmpty()) {
            patient.insert(QStringLiteral("name"),
                           QJsonArray{QJsonObject{{QStringLiteral("text"), user.name()}}});
        }
        patient.insert(QStringLiteral("gender"), user.sex() == 0   ? QStringLiteral("male")
                                                 : user.sex() == 1 ? QStringLiteral("female")
                                                                   : QStringLiteral("unknown"));
        if (user.hasBirthday())
            patient.insert(QStringLiteral("birthDate"), user.birthday().toString(Qt::ISODate));
    } else {
        patient.insert(QStringLiteral("identifier"),
                       QJsonArray{QJsonObject{{QStringLiteral("type"),
                                               textOnly(QStringLiteral("Monitor serial number"))},
                                              {QStringLiteral("value"), record.sn}}});
    }
    m_patientOrder.append(url);
    m_patients.insert(url, patient);
    return url;
}

void FhirBundle::addRecord(const StoredRecord &record)
{
    ++m_counts.records;
    const QString checktime = record.checktime();
    const QDateTime start = QDateTime::fromString(checktime, QStringLiteral("yyyyMMddHHmmss"));
    Context c{record,
              patientReference(record),
              QStringLiteral("observation/") + typeKey(record.checkType()) + QLatin1Char('/') +
                  record.flowid() + QLatin1Char('/'),
              QString(),
              QJsonValue(),
              QJsonArray()};
    if (start.isValid()) {
        c.effectiveKey = QStringLiteral("effectiveDateTime");
        c.effective = dateTimeText(start);
    }
    // Recordings of many hours: the values hold for the whole recording.
    const auto period = [&](qint64 seconds) {
        if (!start.isValid())
            return;
        c.effectiveKey = QStringLiteral("effectivePeriod");
        c.effective = QJsonObject{{QStringLiteral("start"), dateTimeText(start)},
                                  {QStringLiteral("end"), dateTimeText(start.addSecs(seconds))}};
    };

    const CheckEntry &entry = record.entry;
    if (const auto *r = entry.get<EcgRecord>()) {
        addEcgStudy(c, ecgRecorderLead(r->way), CheckHelper::leadInfo(r->way).showSt);
    } else if (const auto *r = entry.get<OxiRecord>()) {
        const int pr = r->PR;
        addOximetry(c, r->spo2, r->PI, r->face);
        addQuantity(c, QStringLiteral("pr"), CheckHelper::isValidOxiPulse(pr), heartRateCode(), pr,
                    QStringLiteral("/min"), true);
    } else if (const auto *r = entry.get<TempRecord>()) {
        if (r->target != 0)
            ++m_counts.objectTemperatures;
        else
            addBodyTemperature(c, r->temp);
    } else if (const auto *r = entry.get<PedoRecord>()) {
        addPedometer(c, *r);
    } else if (const auto *r = entry.get<DailyRecord>()) {
        addEcgStudy(c, textOnly(QStringLiteral("ECG")), false);
        addOximetry(c, r->SpO2, r->PI, r->SpO2Face);
    } else if (const auto *r = entry.get<SpotRecord>()) {
        addEcgStudy(c, textOnly(QStringLiteral("ECG")), false);
        addOximetry(c, r->Oxi, r->PI, r->OxiFace);
        const quint16 temp = r->temp;
        if (notMeasured(temp))
            ++m_counts.leftOut;
        else
            addBodyTemperature(c, qint16(temp));
    } else if (const auto *r = entry.get<SlmRecord>()) {
        const quint32 total = r->totalTime;
        if (!notMeasured(total))
            period(total);
        c.note = QJsonArray{QJsonObject{
            {QStringLiteral("text"),
             QStringLiteral("SpO2 and pulse rate of the night, one sample every 2 s: the sleep "
                            "report's CSV export (vexa-cli sleep-report %1 --csv FILE).")
                 .arg(record.flowid())}}};
        addSleep(c, *r);
    } else if (const auto *r = entry.get<NibpRecord>()) {
        addBloodPressure(c, *r);
    } else if (const auto *r = entry.get<DailyTactisRecord>()) {
        addHeartCheck(c, *r);
    } else if (const auto *r = entry.get<HolterEntry>()) {
        period(r->duration);
        c.note = QJsonArray{
            QJsonObject{{QStringLiteral("text"),
                         QStringLiteral("The ECG of the whole recording: its EDF+ export "
                                        "(vexa-cli export %1 --edf FILE).")
                             .arg(record.flowid())}}};
        addHolter(c, *r);
    }
}

void FhirBundle::addObservation(const Context &c, const QString &key, QJsonObject observation)
{
    const QString url = urn(c.key + key);
    observation.insert(QStringLiteral("resourceType"), QStringLiteral("Observation"));
    observation.insert(QStringLiteral("id"), url.mid(9));
    observation.insert(QStringLiteral("status"), QStringLiteral("final"));
    observation.insert(QStringLiteral("subject"),
                       QJsonObject{{QStringLiteral("reference"), c.patientUrl}});
    observation.insert(
        QStringLiteral("device"),
        QJsonObject{{QStringLiteral("reference"), urn(QStringLiteral("device/") + c.record.sn)}});
    if (!c.effectiveKey.isEmpty())
        observation.insert(c.effectiveKey, c.effective);
    if (!c.note.isEmpty())
        observation.insert(QStringLiteral("note"), c.note);
    m_observations.append(
        QJsonObject{{QStringLiteral("fullUrl"), url}, {QStringLiteral("resource"), observation}});
    ++m_counts.observations;
}

void FhirBundle::addQuantity(const Context &c, const QString &key, bool valid,
                             const QJsonObject &code, double value, const QString &unit,
                             bool vitalSign, const QJsonArray &interpretation)
{
    if (!valid) {
        ++m_counts.leftOut;
        return;
    }
    QJsonObject o{{QStringLiteral("code"), code},
                  {QStringLiteral("valueQuantity"), quantity(value, unit)}};
    if (vitalSign)
        o.insert(QStringLiteral("category"), vitalSigns());
    if (!interpretation.isEmpty())
        o.insert(QStringLiteral("interpretation"), interpretation);
    addObservation(c, key, o);
}

void FhirBundle::addCount(const Context &c, const QString &key, bool valid, const QJsonObject &code,
                          int value, const QJsonArray &interpretation)
{
    if (!valid) {
        ++m_counts.leftOut;
        return;
    }
    QJsonObject o{{QStringLiteral("code"), code}, {QStringLiteral("valueInteger"), value}};
    if (!interpretation.isEmpty())
        o.insert(QStringLiteral("interpretation"), interpretation);
    addObservation(c, key, o);
}

void FhirBundle::addEcgStudy(const Context &c, const QJsonObject &leadCode, bool showSt)
{
    EcgWaveHeader h;
    QVector<qint16> samples;
    if (!StoredRecords::readEcgWave(c.record.detailPath(), &h, &samples)) {
        // The list item shows every value of the wave's analysis as "--".
        m_counts.leftOut += showSt ? 5 : 4;
        return;
    }
    QJsonArray components;
    components.append(
        component(leadCode, QStringLiteral("valueSampledData"), sampledData(samples)));
    const auto add = [&](bool valid, const QJsonObject &code, double value, const QString &unit) {
        if (valid)
            components.append(quantityComponent(code, value, unit));
        else
            ++m_counts.leftOut;
    };
    const int hr = h.hr;
    const int qrs = h.qrs;
    const int qt = h.qt;
    const int qtc = h.qtc;
    const int st = h.st;
    add(CheckHelper::isValidHeartRate(hr), heartRateCode(), hr, QStringLiteral("/min"));
    add(CheckHelper::isValidQrs(qrs), textOnly(QStringLiteral("QRS duration")), qrs,
        QStringLiteral("ms"));
    add(CheckHelper::isValidQt(qt), textOnly(QStringLiteral("QT interval")), qt,
        QStringLiteral("ms"));
    add(CheckHelper::isValidQtc(qtc), textOnly(QStringLiteral("QTc interval")), qtc,
        QStringLiteral("ms"));
    if (showSt)
        add(CheckHelper::isValidSt(st), textOnly(QStringLiteral("ST deviation")), st / 100.0,
            QStringLiteral("mV"));
    QJsonObject o{
        {QStringLiteral("code"), loinc(QStringLiteral("11524-6"), QStringLiteral("EKG study"))},
        {QStringLiteral("component"), components}};
    const QJsonArray verdict =
        interpretation(ecgInterpretationCode(h.result), CheckHelper::ecgVerdictText(h.result, 2));
    if (!verdict.isEmpty())
        o.insert(QStringLiteral("interpretation"), verdict);
    addObservation(c, QStringLiteral("ecg"), o);
}

void FhirBundle::addHeartCheck(const Context &c, const DailyTactisRecord &record)
{
    HeartCheckWaveHeader h;
    QVector<qint16> samples;
    const bool loaded = StoredRecords::readHeartCheckWave(c.record.detailPath(), &h, &samples);
    QJsonArray components;
    if (loaded) {
        const QString mode = CheckHelper::modeText(h.mode);
        components.append(component(textOnly(mode.isEmpty() ? QStringLiteral("ECG") : mode),
                                    QStringLiteral("valueSampledData"), sampledData(samples)));
    }
    const int hr = record.HR;
    const int pr = record.PR;
    const bool hrValid = CheckHelper::isValidHeartCheckPulse(hr);
    const bool prValid = CheckHelper::isValidHeartRate(pr);
    if (hrValid)
        components.append(quantityComponent(heartRateCode(), hr, QStringLiteral("/min")));
    else
        ++m_counts.leftOut;
    // A pulse rate within 2/min of the heart rate is shown as the heart rate.
    const bool prShown = prValid && qAbs(pr - hr) <= 2 ? hrValid : prValid;
    const int prValue = prValid && qAbs(pr - hr) <= 2 ? hr : pr;
    if (prShown)
        components.append(quantityComponent(textOnly(QStringLiteral("Pulse rate")), prValue,
                                            QStringLiteral("/min")));
    else
        ++m_counts.leftOut;
    if (components.isEmpty())
        return;
    addObservation(
        c, QStringLiteral("ecg"),
        {{QStringLiteral("code"), loinc(QStringLiteral("11524-6"), QStringLiteral("EKG study"))},
         {QStringLiteral("component"), components}});
}

void FhirBundle::addOximetry(const Context &c, int spo2, int pi, int face)
{
    QJsonObject code =
        loinc(QStringLiteral("59408-5"),
              QStringLiteral("Oxygen saturation in Arterial blood by Pulse oximetry"));
    QJsonArray codings = code.value(QStringLiteral("coding")).toArray();
    codings.append(coding(Loinc, QStringLiteral("2708-6"),
                          QStringLiteral("Oxygen saturation in Arterial blood")));
    code.insert(QStringLiteral("coding"), codings);
    code.insert(QStringLiteral("text"), QStringLiteral("Oxygen saturation (SpO2)"));
    addQuantity(c, QStringLiteral("spo2"), CheckHelper::isValidSpo2(spo2), code, spo2,
                QStringLiteral("%"), true, oxiInterpretation(face));
    addQuantity(c, QStringLiteral("pi"), CheckHelper::isValidPi(pi),
                textOnly(QStringLiteral("Perfusion index")), pi / 10.0, QStringLiteral("%"), false);
}

void FhirBundle::addBodyTemperature(const Context &c, int tenthsCelsius)
{
    addQuantity(c, QStringLiteral("temperature"), true,
                loinc(QStringLiteral("8310-5"), QStringLiteral("Body temperature")),
                tenthsCelsius / 10.0, QStringLiteral("Cel"), true);
}

void FhirBundle::addPedometer(const Context &c, const PedoRecord &r)
{
    const qint32 steps = r.Steps;
    const qint32 distance = r.Distance;
    const qint32 speed = r.AvgSpeed;
    const qint32 calories = r.TotalCal;
    const qint16 fat = r.Fat;
    const qint32 seconds = r.time;
    addQuantity(c, QStringLiteral("steps"), !notMeasured(steps),
                loinc(QStringLiteral("55423-8"),
                      QStringLiteral("Number of steps in unspecified time Pedometer")),
                steps, QStringLiteral("{steps}"), false);
    addQuantity(c, QStringLiteral("distance"), !notMeasured(distance),
                textOnly(QStringLiteral("Distance walked")), distance / 100.0, QStringLiteral("km"),
                false);
    addQuantity(c, QStringLiteral("speed"), !notMeasured(speed),
                textOnly(QStringLiteral("Average speed")), speed / 10.0, QStringLiteral("km/h"),
                false);
    addQuantity(c, QStringLiteral("calories"), !notMeasured(calories),
                textOnly(QStringLiteral("Calories burned")), calories / 100.0,
                QStringLiteral("kcal"), false);
    addQuantity(c, QStringLiteral("fat"), !notMeasured(fat), textOnly(QStringLiteral("Fat burned")),
                fat / 100.0, QStringLiteral("g"), false);
    addQuantity(c, QStringLiteral("time"), !notMeasured(seconds),
                textOnly(QStringLiteral("Walking time")), seconds, QStringLiteral("s"), false);
}

void FhirBundle::addSleep(const Context &c, const SlmRecord &r)
{
    const quint32 total = r.totalTime;
    const quint16 drops = r.lowOxiCount;
    const quint16 below90 = r.lowOxiTime;
    const int average = r.averageOxi;
    const int lowest = r.lowestOxi;
    addQuantity(c, QStringLiteral("duration"), !notMeasured(total),
                textOnly(QStringLiteral("Duration of the sleep oximetry recording")), total,
                QStringLiteral("s"), false);
    addQuantity(c, QStringLiteral("spo2-average"), CheckHelper::isValidSleepSpo2(average),
                textOnly(QStringLiteral("Average SpO2 during sleep")), average, QStringLiteral("%"),
                false);
    addQuantity(c, QStringLiteral("spo2-lowest"), CheckHelper::isValidSleepSpo2(lowest),
                textOnly(QStringLiteral("Lowest SpO2 during sleep")), lowest, QStringLiteral("%"),
                false);
    addQuantity(c, QStringLiteral("below90-time"), !notMeasured(drops) && !notMeasured(below90),
                textOnly(QStringLiteral("Time with SpO2 below 90%")), below90, QStringLiteral("s"),
                false);
    addCount(c, QStringLiteral("below90-drops"), !notMeasured(drops),
             textOnly(QStringLiteral("Drops of SpO2 below 90%")), drops,
             sleepInterpretation(r.smile));
}

void FhirBundle::addBloodPressure(const Context &c, const NibpRecord &r)
{
    const int sys = r.sys;
    const int dia = r.dia;
    const int pr = r.pr;
    // 0 and the all-bits-set value mean "not measured".
    const bool sysValid = sys != 0 && !notMeasured(qint16(sys));
    const bool diaValid = dia != 0 && !notMeasured(qint8(dia));
    const bool prValid = pr != 0 && !notMeasured(qint8(pr));
    QJsonArray components;
    if (sysValid)
        components.append(quantityComponent(
            loinc(QStringLiteral("8480-6"), QStringLiteral("Systolic blood pressure")), sys,
            QStringLiteral("mm[Hg]")));
    else
        ++m_counts.leftOut;
    if (diaValid)
        components.append(quantityComponent(
            loinc(QStringLiteral("8462-4"), QStringLiteral("Diastolic blood pressure")), dia,
            QStringLiteral("mm[Hg]")));
    else
        ++m_counts.leftOut;
    if (!components.isEmpty()) {
        QJsonObject o{{QStringLiteral("category"), vitalSigns()},
                      {QStringLiteral("code"),
                       loinc(QStringLiteral("85354-9"),
                             QStringLiteral("Blood pressure panel with all children optional"))},
                      {QStringLiteral("component"), components}};
        const QJsonArray verdict = bpInterpretation(sys, dia);
        if (!verdict.isEmpty())
            o.insert(QStringLiteral("interpretation"), verdict);
        addObservation(c, QStringLiteral("bp"), o);
    }
    addQuantity(c, QStringLiteral("pr"), prValid, heartRateCode(), pr, QStringLiteral("/min"),
                true);
}

void FhirBundle::addHolter(const Context &c, const HolterEntry &)
{
    HolterReport report;
    if (!report.load(c.record.detailPath())) {
        ++m_counts.unreadable;
        return;
    }
    const HolterHeader &h = report.header();
    const auto known = [](quint16 v) { return v != 65535; };
    addQuantity(c, QStringLiteral("hr-mean"), known(h.avgHr),
                textOnly(QStringLiteral("Mean heart rate")), h.avgHr, QStringLiteral("/min"),
                false);
    addQuantity(c, QStringLiteral("hr-max"), known(h.maxHr),
                textOnly(QStringLiteral("Maximum heart rate")), h.maxHr, QStringLiteral("/min"),
                false);
    addQuantity(c, QStringLiteral("hr-min"), known(h.minHr),
                textOnly(QStringLiteral("Minimum heart rate")), h.minHr, QStringLiteral("/min"),
                false);
    addCount(c, QStringLiteral("beats"), known(h.qrsCount),
             textOnly(QStringLiteral("Number of QRS complexes (beats)")), h.qrsCount);
    addCount(c, QStringLiteral("pvc"), known(h.pvcCount),
             textOnly(QStringLiteral("Number of premature ventricular contractions")), h.pvcCount);
    addCount(c, QStringLiteral("pauses"), true,
             textOnly(QStringLiteral("Minutes with a pause over 3 s")), report.pauseCount());
}

QJsonObject FhirBundle::toJson(const QDateTime &timestamp) const
{
    QJsonArray entries;
    for (const QString &url : m_patientOrder) {
        entries.append(QJsonObject{{QStringLiteral("fullUrl"), url},
                                   {QStringLiteral("resource"), m_patients.value(url)}});
    }
    for (const QString &url : m_deviceOrder) {
        entries.append(QJsonObject{{QStringLiteral("fullUrl"), url},
                                   {QStringLiteral("resource"), m_devices.value(url)}});
    }
    for (const QJsonValue &observation : m_observations)
        entries.append(observation);
    return {{QStringLiteral("resourceType"), QStringLiteral("Bundle")},
            {QStringLiteral("type"), QStringLiteral("collection")},
            {QStringLiteral("timestamp"), dateTimeText(timestamp)},
            {QStringLiteral("entry"), entries}};
}
