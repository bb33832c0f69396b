/*
 * Builds a FHIR collection Bundle out of device records: one Device per monitor serial, one
 * Patient per person, owner or monitor, and Observations for each record. Resource ids are
 * version-5 UUIDs derived from names under a fixed namespace, so exporting the same record again
 * yields the same ids. addRecord() reads the record's detail file and dispatches on the entry type
 * to the add* helpers. These build JSON and funnel into addObservation(), while m_counts tallies
 * records, observations, values left out, and deleted or unreadable detail files. setPerson(), if
 * used, must come before the addRecord() calls it should affect. toJson() lists patients, then
 * devices, then observations, each in insertion order.
 */
#include "export/FhirBundle.h"

#include "holter/HolterReport.h"
#include "records/CheckHelper.h"
#include "records/CheckType.h"
#include "records/DevFilter.h"
#include "records/DeviceFileBlock.h"
#include "records/EcgSignal.h"
#include "records/Quantity.h"
#include "records/WaveFile.h"
#include "store/DeviceRecord.h"

#include <QUuid>

#include <limits>
#include <type_traits>

namespace {

const QString Loinc = QStringLiteral("http://loinc.org");
const QString Ucum = QStringLiteral("http://unitsofmeasure.org");
// Code system of the ECG lead codings in ecgRecorderLead().
const QString Mdc = QStringLiteral("urn:oid:2.16.840.1.113883.6.24");
const QString CategorySystem =
    QStringLiteral("http://terminology.hl7.org/CodeSystem/observation-category");
const QString InterpretationSystem =
    QStringLiteral("http://terminology.hl7.org/CodeSystem/v3-ObservationInterpretation");

// Name space of the resource UUIDs (version 5, from the record key). Never change it: the
// receiving systems tell a re-export from new data by these ids.
const QUuid IdNamespace(QStringLiteral("28080e07-ebe0-4100-b160-486aacd1151a"));

// A stored sample times this factor gives microvolts, since one mV is 1000 uV.
constexpr double MicrovoltsPerUnit = 1000.0 / EcgSignal::UnitsPerMv;
// ECG waves of the short recordings: 250 samples per second.
constexpr double EcgPeriodMs = 4.0;

// The display field is omitted when empty rather than written as "".
QJsonObject coding(const QString &system, const QString &code, const QString &display = QString())
{
    QJsonObject c{{QStringLiteral("system"), system}, {QStringLiteral("code"), code}};
    if (!display.isEmpty())
        c.insert(QStringLiteral("display"), display);
    return c;
}

// The coding array is left out when empty, so a concept may carry only its text, which is always
// present.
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

QJsonObject bodyTemperatureCode()
{
    return loinc(QStringLiteral("8310-5"), QStringLiteral("Body temperature"));
}

// Why a panel component has no value: the monitor did not measure it, or what it stored is
// outside the valid range (the record list shows "--").
QJsonObject dataAbsentReason()
{
    return concept(
        {coding(QStringLiteral("http://terminology.hl7.org/CodeSystem/data-absent-reason"),
                QStringLiteral("unknown"), QStringLiteral("Unknown"))},
        QStringLiteral("Not measured"));
}

// The unit string serves both as the readable unit and as the UCUM code. Callers must therefore
// pass valid UCUM such as "/min" or "mm[Hg]".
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
    // An empty verdict text means no interpretation, whatever the code is.
    if (text.isEmpty())
        return {};
    return {concept({coding(InterpretationSystem, code)}, text)};
}

// Maps a stored ECG result byte to an interpretation code. 0 is N and 255 is IND. A result whose
// set bits all belong to the high group gives H, one whose bits all belong to the low group gives
// L, and any mix gives A. Examples: 0x05 gives H, 0x12 gives L, 0x21 (a high bit plus irregular
// rhythm) gives A, and 0x03 (high plus low) gives A.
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
    // Face 0 is N, face 1 is L, and every other value is IND. The text comes from the same verdict
    // the record list shows.
    const QString code = face == 0   ? QStringLiteral("N")
                         : face == 1 ? QStringLiteral("L")
                                     : QStringLiteral("IND");
    return interpretation(code, CheckHelper::oxiVerdict(face));
}

QJsonArray bpInterpretation(int sys, int dia)
{
    // High wins even if the other pressure is missing, because callers pass a missing one as 0. So
    // 150/0 gives H, 120/80 gives N, and 0/0 gives IND.
    const QString code = sys >= 140 || dia >= 90 ? QStringLiteral("H")
                         : sys >= 1 && dia >= 1  ? QStringLiteral("N")
                                                 : QStringLiteral("IND");
    return interpretation(code, CheckHelper::bpVerdict(sys, dia));
}

QJsonArray sleepInterpretation(int smile)
{
    // Smile 0 is N, 1 is A, and any other value is IND.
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

// Builds a FHIR SampledData: origin 0 uV, 4 ms per sample, and each value times factor in uV. The
// data is space-separated, for example samples 12, an invalid one and -3 become "12 E -3". With no
// samples the data key is left out. The reserve of five characters per sample is only an estimate.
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
            // A sample the monitor marks invalid is "E" (error, no valid value).
            if (EcgSignal::isValidSample(samples.at(i)))
                text.append(QString::number(samples.at(i)));
            else
                text.append(QLatin1Char('E'));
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

// Per-record state shared by the add* helpers during one addRecord() call. It holds a reference to
// the StoredRecord, so it must not outlive that call.
struct FhirBundle::Context
{
    const StoredRecord &record;
    // The Patient's "urn:uuid:..." URL from patientReference(), used as the subject of every
    // Observation.
    QString patientUrl;
    // Start of the names of the record's Observations.
    QString key;
    // effectiveDateTime or effectivePeriod.
    QString effectiveKey;
    // Empty with an empty effectiveKey when the record has no valid start time, in which case the
    // Observations get no effective time.
    QJsonValue effective;
    // The note every Observation of the record carries; empty means no note.
    QJsonArray note;
    // The record's detail file (wave or Holter recording): its bytes (waves) or path
    // (Holter), empty when the record has none.
    QByteArray detail;
    QString detailPath;
};

FhirBundle::FhirBundle(const DeviceRecord &device)
{
    // The constructor's device comes first in m_deviceOrder, so it is listed first in toJson().
    addDevice(device);
}

void FhirBundle::addDevice(const DeviceRecord &device)
{
    const QString sn = device.sn();
    const QString url = urn(QStringLiteral("device/") + sn);
    // Devices are deduplicated by serial, since the URL is derived from it alone.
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
    // Takes effect for every later addRecord(): from then on, all records go to one Patient keyed
    // by this key, named after this person.
    m_personKey = key;
    m_person = person;
}

QString FhirBundle::urn(const QString &name)
{
    // Same name, same UUID: "device/" plus a serial always maps to the same Device URL, which is
    // how addObservation() can point at a Device without looking it up.
    return QStringLiteral("urn:uuid:") +
           QUuid::createUuidV5(IdNamespace, name).toString(QUuid::WithoutBraces);
}

QString FhirBundle::dateTimeText(const QDateTime &dateTime)
{
    // offsetFromUtc() is in seconds and is written as ±HH:MM. For example, 5400 gives "+01:30",
    // -18000 gives "-05:00", and UTC gives "+00:00".
    const int offset = dateTime.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return dateTime.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
}

// Keeps space, tab, CR and LF, turns the other listed white-space characters into a plain space,
// and drops any remaining control character. For example, "a", no-break space, "b", BEL becomes "a
// b".
QString FhirBundle::fhirString(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '\t' || u == '\r' || u == '\n') {
            out.append(c);
        } else if (u == 0x0B || u == 0x0C || u == 0xA0 || u == 0x1680 ||
                   (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F ||
                   u == 0x205F || u == 0x3000 || u == 0xFEFF) {
            // White space the R4 string pattern does not allow.
            out.append(QLatin1Char(' '));
        } else if (c.category() != QChar::Other_Control) {
            out.append(c);
        }
    }
    return out;
}

QString FhirBundle::patientReference(const StoredRecord &record)
{
    // Keyed by the record's owner, so that a person whose row is missing still gets a Patient
    // of their own (without a name) rather than joining the monitor's records. A person of
    // the program is one Patient whatever monitor the record comes from.
    const QString owner = record.entry.userid();
    const bool ofPerson = !m_personKey.isEmpty();
    // A record counts as a person's when setPerson() gave a key, or when its owner id is set and
    // is not NO_USER_ID. Otherwise it falls to the Patient of its monitor serial.
    const bool person = ofPerson || (!owner.isEmpty() && owner != QLatin1String(NO_USER_ID));
    const QString url = urn(ofPerson ? QStringLiteral("person/") + m_personKey
                            : person ? QStringLiteral("patient/") + owner
                                     : QStringLiteral("patient/device/") + record.sn);
    // Later records of the same Patient reuse the first resource unchanged.
    if (m_patients.contains(url))
        return url;
    QJsonObject patient{{QStringLiteral("resourceType"), QStringLiteral("Patient")},
                        {QStringLiteral("id"), url.mid(9)}};
    if (person) {
        const CheckUser &user = ofPerson ? m_person : record.person;
        const QString medicalId = fhirString(user.medicalid());
        const QString name = fhirString(user.name());
        // Fields that are blank after cleaning and trimming are left out rather than written
        // empty.
        if (!medicalId.trimmed().isEmpty()) {
            patient.insert(QStringLiteral("identifier"),
                           QJsonArray{QJsonObject{
                               {QStringLiteral("type"), textOnly(QStringLiteral("Medical ID"))},
                               {QStringLiteral("value"), medicalId}}});
        }
        if (!name.trimmed().isEmpty()) {
            patient.insert(QStringLiteral("name"),
                           QJsonArray{QJsonObject{{QStringLiteral("text"), name}}});
        }
        // Sex 0 is male, 1 is female, and any other value is unknown.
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

bool FhirBundle::addRecord(const StoredRecord &record)
{
    // The detail file first: a record deleted meanwhile is left out whole, and a file that
    // cannot be read fails the export rather than showing its values as not measured.
    const int type = record.checkType();
    // Wave types need the file's bytes. Holter needs only the file's location, since the report is
    // loaded later from its path. For other types the lookup is left default-constructed.
    const bool wave = type == CheckType::Ecg || type == CheckType::Daily ||
                      type == CheckType::Spot || type == CheckType::DailyTactis;
    QByteArray detail;
    RecordFiles::Lookup file;
    if (wave)
        file = record.readDetailFile(&detail);
    else if (type == CheckType::Holter)
        file = record.detailFile();
    // A record deleted while the export runs is counted and skipped, but the export goes on
    // (true).
    if (file.state == RecordFiles::Lookup::Deleted) {
        ++m_counts.deleted;
        return true;
    }
    if (file.state == RecordFiles::Lookup::Failed) {
        // Returning false stops the export. The message in m_error names the record's flow id.
        m_error = RecordFiles::failureText(record.flowid(), file);
        return false;
    }
    // Counted only after the detail file check, so deleted records never count as exported.
    ++m_counts.records;
    const QString checktime = record.checktime();
    // At the offset in force when it was recorded (see RecordTime::toDateTime()).
    const QDateTime start = RecordTime::fromText(checktime).toDateTime();
    // The key becomes "observation/<type>/<flowid>/", and addObservation() appends a name such as
    // "spo2". Every Observation of a record thus gets its own stable UUID.
    Context c{record,
              patientReference(record),
              QStringLiteral("observation/") + typeKey(record.checkType()) + QLatin1Char('/') +
                  record.flowid() + QLatin1Char('/'),
              QString(),
              QJsonValue(),
              QJsonArray(),
              detail,
              file.found() ? file.path : QString()};
    if (start.isValid()) {
        c.effectiveKey = QStringLiteral("effectiveDateTime");
        c.effective = dateTimeText(start);
    }
    // Recordings of many hours: the values hold for the whole recording.
    const auto period = [&](qint64 seconds) {
        if (!start.isValid())
            return;
        c.effectiveKey = QStringLiteral("effectivePeriod");
        c.effective = QJsonObject{
            {QStringLiteral("start"), dateTimeText(start)},
            {QStringLiteral("end"), dateTimeText(start.addSecs(seconds).toLocalTime())}};
    };

    const CheckEntry &entry = record.entry;
    if (const auto *r = entry.get<EcgRecord>()) {
        addEcgStudy(c, r, ecgRecorderLead(r->way));
    } else if (const auto *r = entry.get<OxiRecord>()) {
        addOximetry(c, r, Quantity::OxiSpo2, Quantity::OxiPi, r->face);
        addQuantity(c, QStringLiteral("pr"), Quantity::OxiPulse, r, heartRateCode(), true);
    } else if (const auto *r = entry.get<TempRecord>()) {
        // A temperature of an object (target nonzero) is counted, not exported as a body
        // temperature.
        if (r->target != 0)
            ++m_counts.objectTemperatures;
        else
            addQuantity(c, QStringLiteral("temperature"), Quantity::ThermoTemperature, r,
                        bodyTemperatureCode(), true);
    } else if (const auto *r = entry.get<PedoRecord>()) {
        addPedometer(c, *r);
    } else if (const auto *r = entry.get<DailyRecord>()) {
        addEcgStudy(c, r, textOnly(QStringLiteral("ECG")));
        addOximetry(c, r, Quantity::DailySpo2, Quantity::DailyPi, r->SpO2Face);
    } else if (const auto *r = entry.get<SpotRecord>()) {
        addEcgStudy(c, r, textOnly(QStringLiteral("ECG")));
        addOximetry(c, r, Quantity::SpotSpo2, Quantity::SpotPi, r->OxiFace);
        addQuantity(c, QStringLiteral("temperature"), Quantity::SpotTemperature, r,
                    bodyTemperatureCode(), true);
    } else if (const auto *r = entry.get<SlmRecord>()) {
        // The period is only set when the sleep duration is stored; otherwise the start time stays
        // a single moment.
        if (const auto total = Quantity::stored(Quantity::SlmDuration, CheckType::Slm, r))
            period(*total);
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
    // A record whose entry matches none of these types still counts as a record but adds no
    // Observation.
    return true;
}

// Fills the fields common to every Observation: id, final status, Patient, Device, effective time
// and note. The Observation is then queued in the order it was added.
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

void FhirBundle::addQuantity(const Context &c, const QString &key, Quantity::Id id,
                             const void *record, const QJsonObject &code, bool vitalSign,
                             const QJsonArray &interpretation)
{
    // A value missing or out of range is counted in leftOut instead of being exported.
    const auto value = Quantity::value(id, c.record.checkType(), record);
    if (!value) {
        ++m_counts.leftOut;
        return;
    }
    QJsonObject o{{QStringLiteral("code"), code},
                  {QStringLiteral("valueQuantity"),
                   quantity(*value, QString::fromLatin1(Quantity::info(id).unit))}};
    if (vitalSign)
        o.insert(QStringLiteral("category"), vitalSigns());
    if (!interpretation.isEmpty())
        o.insert(QStringLiteral("interpretation"), interpretation);
    addObservation(c, key, o);
}

// Overload for values from outside Quantity, such as the Holter report, where the caller decides
// validity.
void FhirBundle::addQuantity(const Context &c, const QString &key, bool valid,
                             const QJsonObject &code, double value, const QString &unit)
{
    if (!valid) {
        ++m_counts.leftOut;
        return;
    }
    addObservation(
        c, key,
        {{QStringLiteral("code"), code}, {QStringLiteral("valueQuantity"), quantity(value, unit)}});
}

// Like addQuantity() but with a plain integer value and no unit.
void FhirBundle::addCount(const Context &c, const QString &key, bool valid, const QJsonObject &code,
                          qint64 value, const QJsonArray &interpretation)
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

void FhirBundle::addEcgStudy(const Context &c, const void *record, const QJsonObject &leadCode)
{
    const int kind = c.record.checkType();
    const QVector<Quantity::Id> wave = {Quantity::WaveHr, Quantity::WaveQrs, Quantity::WaveQt,
                                        Quantity::WaveQtc, Quantity::WaveSt};
    // ST deviation is exported only for an ECG Recorder record whose lead shows it. Every other
    // ECG study exports the first four values.
    const bool showSt = kind == CheckType::Ecg &&
                        CheckHelper::leadInfo(static_cast<const EcgRecord *>(record)->way).showSt;
    const int shown = showSt ? 5 : 4;
    EcgWaveHeader h;
    QVector<qint16> samples;
    // An ECG the monitor did not take (a Spot Check's ECG function off) or whose wave file is
    // missing: the list item shows every value of its analysis as "--".
    if (!Quantity::functionUsed(Quantity::WaveHr, kind, record) ||
        !WaveFile::parseEcg(c.detail, &h, &samples)) {
        m_counts.leftOut += shown;
        return;
    }
    QJsonArray components;
    // The wave is always the first component, followed by the analysed values present.
    components.append(
        component(leadCode, QStringLiteral("valueSampledData"), sampledData(samples)));
    const QJsonObject codes[] = {heartRateCode(), textOnly(QStringLiteral("QRS duration")),
                                 textOnly(QStringLiteral("QT interval")),
                                 textOnly(QStringLiteral("QTc interval")),
                                 textOnly(QStringLiteral("ST deviation"))};
    for (int i = 0; i < shown; ++i) {
        const auto value = Quantity::value(wave.at(i), kind, record, &h);
        if (value)
            components.append(quantityComponent(
                codes[i], *value, QString::fromLatin1(Quantity::info(wave.at(i)).unit)));
        else
            ++m_counts.leftOut;
    }
    QJsonObject o{
        {QStringLiteral("code"), loinc(QStringLiteral("11524-6"), QStringLiteral("EKG study"))},
        {QStringLiteral("component"), components}};
    // The verdict text gets the result byte and the value 2.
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
    // The wave is optional here, unlike in addEcgStudy(). The heart and pulse rates are still
    // exported when the wave file does not parse.
    const bool loaded = WaveFile::parseHeartCheck(c.detail, &h, &samples);
    QJsonArray components;
    if (loaded) {
        const QString mode = CheckHelper::modeText(h.mode);
        components.append(component(textOnly(mode.isEmpty() ? QStringLiteral("ECG") : mode),
                                    QStringLiteral("valueSampledData"), sampledData(samples)));
    }
    const auto hr = Quantity::value(Quantity::HeartCheckHr, CheckType::DailyTactis, &record);
    const auto pr = Quantity::value(Quantity::HeartCheckPr, CheckType::DailyTactis, &record);
    if (hr)
        components.append(quantityComponent(heartRateCode(), *hr, QStringLiteral("/min")));
    else
        ++m_counts.leftOut;
    if (pr)
        components.append(
            quantityComponent(textOnly(QStringLiteral("Pulse rate")), *pr, QStringLiteral("/min")));
    else
        ++m_counts.leftOut;
    // No wave and neither rate: no Observation at all.
    if (components.isEmpty())
        return;
    addObservation(
        c, QStringLiteral("ecg"),
        {{QStringLiteral("code"), loinc(QStringLiteral("11524-6"), QStringLiteral("EKG study"))},
         {QStringLiteral("component"), components}});
}

void FhirBundle::addOximetry(const Context &c, const void *record, Quantity::Id spo2,
                             Quantity::Id pi, int face)
{
    // Carries both the pulse-oximetry and the general arterial saturation codings, with a shorter
    // text replacing the display text.
    QJsonObject code =
        loinc(QStringLiteral("59408-5"),
              QStringLiteral("Oxygen saturation in Arterial blood by Pulse oximetry"));
    QJsonArray codings = code.value(QStringLiteral("coding")).toArray();
    codings.append(coding(Loinc, QStringLiteral("2708-6"),
                          QStringLiteral("Oxygen saturation in Arterial blood")));
    code.insert(QStringLiteral("coding"), codings);
    code.insert(QStringLiteral("text"), QStringLiteral("Oxygen saturation (SpO2)"));
    addQuantity(c, QStringLiteral("spo2"), spo2, record, code, true, oxiInterpretation(face));
    addQuantity(c, QStringLiteral("pi"), pi, record, textOnly(QStringLiteral("Perfusion index")),
                false);
}

// Each pedometer value is a separate Observation, and none of them is a vital sign.
void FhirBundle::addPedometer(const Context &c, const PedoRecord &r)
{
    addQuantity(c, QStringLiteral("steps"), Quantity::PedoSteps, &r,
                loinc(QStringLiteral("55423-8"),
                      QStringLiteral("Number of steps in unspecified time Pedometer")),
                false);
    addQuantity(c, QStringLiteral("distance"), Quantity::PedoDistance, &r,
                textOnly(QStringLiteral("Distance walked")), false);
    addQuantity(c, QStringLiteral("speed"), Quantity::PedoSpeed, &r,
                textOnly(QStringLiteral("Average speed")), false);
    addQuantity(c, QStringLiteral("calories"), Quantity::PedoCalories, &r,
                textOnly(QStringLiteral("Calories burned")), false);
    addQuantity(c, QStringLiteral("fat"), Quantity::PedoFat, &r,
                textOnly(QStringLiteral("Fat burned")), false);
    addQuantity(c, QStringLiteral("time"), Quantity::PedoTime, &r,
                textOnly(QStringLiteral("Walking time")), false);
}

void FhirBundle::addSleep(const Context &c, const SlmRecord &r)
{
    addQuantity(c, QStringLiteral("duration"), Quantity::SlmDuration, &r,
                textOnly(QStringLiteral("Duration of the sleep oximetry recording")), false);
    addQuantity(c, QStringLiteral("spo2-average"), Quantity::SlmAverageSpo2, &r,
                textOnly(QStringLiteral("Average SpO2 during sleep")), false);
    addQuantity(c, QStringLiteral("spo2-lowest"), Quantity::SlmLowestSpo2, &r,
                textOnly(QStringLiteral("Lowest SpO2 during sleep")), false);
    addQuantity(c, QStringLiteral("below90-time"), Quantity::SlmBelow90, &r,
                textOnly(QStringLiteral("Time with SpO2 below 90%")), false);
    // The drop count comes from stored(), not value(). drops.value_or(0) is only used when
    // addCount() sees it present.
    const auto drops = Quantity::stored(Quantity::SlmDrops, CheckType::Slm, &r);
    addCount(c, QStringLiteral("below90-drops"), drops.has_value(),
             textOnly(QStringLiteral("Drops of SpO2 below 90%")), drops.value_or(0),
             sleepInterpretation(r.smile));
}

void FhirBundle::addBloodPressure(const Context &c, const NibpRecord &r)
{
    const auto sys = Quantity::value(Quantity::NibpSystolic, CheckType::Nibp, &r);
    const auto dia = Quantity::value(Quantity::NibpDiastolic, CheckType::Nibp, &r);
    // The panel holds both pressures; one the monitor did not measure carries the reason
    // for its absence instead of a value.
    const auto pressure = [&](const QJsonObject &code, const std::optional<double> &value) {
        if (value)
            return quantityComponent(code, *value, QStringLiteral("mm[Hg]"));
        ++m_counts.leftOut;
        return component(code, QStringLiteral("dataAbsentReason"), dataAbsentReason());
    };
    const QJsonObject sysCode =
        loinc(QStringLiteral("8480-6"), QStringLiteral("Systolic blood pressure"));
    const QJsonObject diaCode =
        loinc(QStringLiteral("8462-4"), QStringLiteral("Diastolic blood pressure"));
    // A panel is made when at least one pressure exists; the missing one gets a dataAbsentReason
    // and counts as left out. When both are missing, two values count as left out and no panel is
    // made.
    if (sys || dia) {
        QJsonObject o{{QStringLiteral("category"), vitalSigns()},
                      {QStringLiteral("code"),
                       loinc(QStringLiteral("85354-9"),
                             QStringLiteral("Blood pressure panel with all children optional"))},
                      {QStringLiteral("component"),
                       QJsonArray{pressure(sysCode, sys), pressure(diaCode, dia)}}};
        const QJsonArray verdict = bpInterpretation(int(sys.value_or(0)), int(dia.value_or(0)));
        if (!verdict.isEmpty())
            o.insert(QStringLiteral("interpretation"), verdict);
        addObservation(c, QStringLiteral("bp"), o);
    } else {
        m_counts.leftOut += 2;
    }
    // The pulse rate is its own Observation, made or counted independently of the panel.
    addQuantity(c, QStringLiteral("pr"), Quantity::NibpPulse, &r, heartRateCode(), true);
}

void FhirBundle::addHolter(const Context &c, const HolterEntry &)
{
    HolterReport report;
    // A missing or unloadable Holter file counts as unreadable, and no values are exported for it.
    if (c.detailPath.isEmpty() || !report.load(c.detailPath)) {
        ++m_counts.unreadable;
        return;
    }
    const HolterHeader &h = report.header();
    // 65535 in a header field is treated as no value, so that value is left out.
    const auto known = [](quint16 v) { return v != 65535; };
    addQuantity(c, QStringLiteral("hr-mean"), known(h.avgHr),
                textOnly(QStringLiteral("Mean heart rate")), h.avgHr, QStringLiteral("/min"));
    addQuantity(c, QStringLiteral("hr-max"), known(h.maxHr),
                textOnly(QStringLiteral("Maximum heart rate")), h.maxHr, QStringLiteral("/min"));
    addQuantity(c, QStringLiteral("hr-min"), known(h.minHr),
                textOnly(QStringLiteral("Minimum heart rate")), h.minHr, QStringLiteral("/min"));
    addCount(c, QStringLiteral("beats"), known(h.qrsCount),
             textOnly(QStringLiteral("Number of QRS complexes (beats)")), h.qrsCount);
    addCount(c, QStringLiteral("pvc"), known(h.pvcCount),
             textOnly(QStringLiteral("Number of premature ventricular contractions")), h.pvcCount);
    // The pause count comes from the report itself and is always exported.
    addCount(c, QStringLiteral("pauses"), true,
             textOnly(QStringLiteral("Minutes with a pause over 3 s")), report.pauseCount());
}

QJsonObject FhirBundle::toJson(const QDateTime &timestamp) const
{
    QJsonArray entries;
    // Patients, then devices, then the observations in the order they were added. Each patient and
    // device appears once because both maps are deduplicated by URL.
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
