/*
 * Splits a flowid into its 14-digit checktime and the serial number after it, opens the shared
 * record store, and resolves the record's file: either the one found, or the place the data
 * directory would hold it. open() must succeed first, since locateFile() relies on m_sn and
 * m_checktime.
 */
#include "cli/StoredRecordKey.h"

#include "base/ConfigHelper.h"
#include "records/FilePlacement.h"
#include "records/PlainName.h"
#include "store/DbOperator.h"
#include "store/RecordFiles.h"

#include <QRegularExpression>

bool StoredRecordKey::open(const QString &flowid, QString *error)
{
    static const QRegularExpression timePattern(QStringLiteral("^\\d{14}$"));
    // The split is by position and the pattern check comes after it, so a flowid shorter than 14
    // characters gives a checktime that fails the check.
    m_checktime = flowid.left(14);
    m_sn = flowid.mid(14);
    if (!timePattern.match(m_checktime).hasMatch() || !PlainName::isPlain(m_sn)) {
        *error = QStringLiteral("%1 is not a record key (checktime and serial number)").arg(flowid);
        return false;
    }
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!store->openDatabase()) {
        *error = store->status().text();
        return false;
    }
    return true;
}

bool StoredRecordKey::locateFile(QString *path, QString *error) const
{
    const RecordFiles::Lookup file = RecordFiles::find(m_sn, m_checktime);
    switch (file.state) {
    case RecordFiles::Lookup::Found:
        *path = file.path;
        return true;
    case RecordFiles::Lookup::Absent:
        *path =
            FilePlacement::deviceFolder(ConfigHelper::instance()->dataDir(), m_sn) + m_checktime;
        return true;
    default:
        *error = RecordFiles::failureText(flowid(), file);
        return false;
    }
}
