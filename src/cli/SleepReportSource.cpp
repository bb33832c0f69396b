/*
 * Loads the data for a sleep report. It opens the key, searches the serial number's checks of the
 * queried type for the entry with the key's checktime, reads the stored report user, locates the
 * record's file and builds an SlmReportContent. data() turns that content into report data.
 */
#include "cli/SleepReportSource.h"

#include "cli/StoredRecordKey.h"
#include "records/CheckRecords.h"
#include "reports/paint/SlmReportContent.h"
#include "store/DbOperator.h"

SleepReportSource::SleepReportSource() = default;

SleepReportSource::~SleepReportSource() = default;

bool SleepReportSource::load(const QString &flowid, QString *error)
{
    StoredRecordKey key;
    if (!key.open(flowid, error))
        return false;
    DbOperator *store = DbOperator::instance();
    const SlmRecord *record = nullptr;
    const QVector<CheckEntry> entries = store->queryChecks(key.sn(), 64, QString());
    // Linear search in query order, where the first entry with a matching checktime wins.
    for (const CheckEntry &entry : entries) {
        if (entry.checktime() == key.checktime()) {
            record = entry.get<SlmRecord>();
            break;
        }
    }
    if (!record) {
        *error = store->checkExists(key.sn(), key.checktime())
                     ? QStringLiteral("record %1 is not a sleep record").arg(flowid)
                     : QStringLiteral("no record %1 in the store").arg(flowid);
        return false;
    }
    // Sleep records belong to the monitor; a person appears only through an edited report.
    const CheckUser user = store->queryReportUser(key.flowid());
    QString path;
    if (!key.locateFile(&path, error))
        return false;
    QString why;
    // reset takes ownership of the object load returns. On failure load returns null and why holds
    // the reason.
    m_content.reset(SlmReportContent::load(*record, path, user, nullptr, &why));
    if (!m_content) {
        *error =
            QStringLiteral("the oximetry file of record %1 cannot be used: %2").arg(flowid, why);
        return false;
    }
    return true;
}

SlmReportData SleepReportSource::data() const
{
    // Before a successful load, data() returns an empty SlmReportData.
    return m_content ? m_content->reportData() : SlmReportData();
}
