/*
 * Loads what the report of one ECG-bearing record needs, in a fixed order. The key is opened, the
 * matching store entry is found by checktime, and the wave file is read and parsed in the header
 * format its type needs. Then the person is looked up. data() hands out pointers into this
 * object's members, so its result is usable only after a successful load and while the source
 * lives.
 */
#include "cli/EcgReportSource.h"

#include "base/ConfigHelper.h"
#include "cli/StoredRecordKey.h"
#include "records/MonitorFile.h"
#include "records/WaveFile.h"
#include "store/DbOperator.h"
#include "store/ReportPerson.h"

#include <QFile>

bool EcgReportSource::load(const QString &flowid, QString *error)
{
    StoredRecordKey key;
    if (!key.open(flowid, error))
        return false;
    const QString checktime = key.checktime();
    const QString sn = key.sn();
    DbOperator *store = DbOperator::instance();
    bool found = false;
    // Types are tried in the order 1, 16, 32, 256, and the first entry with an equal checktime
    // wins. Both loops stop at once, so a later type never overwrites m_entry.
    for (const int type : {1, 16, 32, 256}) {
        for (const CheckEntry &entry : store->queryChecks(sn, type, QString())) {
            if (entry.checktime() == checktime) {
                m_entry = entry;
                found = true;
                break;
            }
        }
        if (found)
            break;
    }
    // With no matching entry among these types, checkExists separates a record of some other type
    // from no record at all, which gives the two different messages.
    if (!found) {
        const bool exists = store->checkExists(sn, checktime);
        if (!store->status().isOk()) {
            *error = store->status().text();
            return false;
        }
        *error = exists ? QStringLiteral("record %1 carries no ECG").arg(flowid)
                        : QStringLiteral("no record %1 in the store").arg(flowid);
        return false;
    }

    QString path;
    if (!key.locateFile(&path, error))
        return false;
    QByteArray bytes;
    QString why;
    // A failed read is reported as a missing file when the path does not exist, and otherwise with
    // the reader's reason.
    if (!MonitorFile::read(path, &bytes, &why)) {
        *error =
            QFile::exists(path)
                ? QStringLiteral("the wave file of record %1 cannot be used: %2").arg(flowid, why)
                : QStringLiteral("the wave file %1 of record %2 is missing").arg(path, flowid);
        return false;
    }
    // Type 256 is parsed into the heart-check header. Every other type found above is parsed into
    // m_ecgHeader. Both parsers fill m_samples.
    const bool parsed = checkType() == 256
                            ? WaveFile::parseHeartCheck(bytes, &m_heartCheckHeader, &m_samples)
                            : WaveFile::parseEcg(bytes, &m_ecgHeader, &m_samples);
    if (!parsed) {
        *error = QStringLiteral("the wave file %1 of record %2 is damaged").arg(path, flowid);
        return false;
    }

    // Lookup errors are read from the store status, which is checked right after.
    m_user = ReportPerson::lookup(sn, checktime, m_entry.userid());
    if (!store->status().isOk()) {
        *error = store->status().text();
        return false;
    }
    return true;
}

EcgReportData EcgReportSource::data() const
{
    EcgReportData data;
    data.checkType = checkType();
    // A type outside these four leaves data.record default-constructed.
    switch (data.checkType) {
    case 1:
        data.record = m_entry.get<EcgRecord>();
        break;
    case 16:
        data.record = m_entry.get<DailyRecord>();
        break;
    case 32:
        data.record = m_entry.get<SpotRecord>();
        break;
    case 256:
        data.record = m_entry.get<DailyTactisRecord>();
        break;
    default:
        break;
    }
    // analysis is untyped, and it points at the same header that load parsed for this type.
    data.analysis = data.checkType == 256 ? static_cast<const void *>(&m_heartCheckHeader)
                                          : static_cast<const void *>(&m_ecgHeader);
    data.samples = m_samples.constData();
    data.sampleCount = m_samples.size();
    data.user = &m_user;
    data.celsius = ConfigHelper::instance()->tempUnit();
    return data;
}
