/*
 * Loads a stored Holter recording for a serial number and check time. It finds the check among the
 * store's entries for that serial number to learn whose it is, then resolves the file and loads
 * it. It attaches the patient last. Each failure returns false and, when error is given, leaves
 * the reason there.
 */
#include "holter/StoredHolter.h"

#include "base/ConfigHelper.h"
#include "holter/HolterReport.h"
#include "records/FilePlacement.h"
#include "store/CheckEntry.h"
#include "store/DbOperator.h"
#include "store/RecordFiles.h"

bool StoredHolter::load(HolterReport *report, const QString &sn, const QString &checktime,
                        QString *error)
{
    DbOperator *db = DbOperator::instance();
    // Cleared first so that a status left by an earlier query cannot be read as a failure of this
    // one.
    db->resetStatus();
    QString userid;
    bool stored = false;
    for (const CheckEntry &entry : db->queryChecks(sn, 512, QString())) {
        if (entry.checktime() == checktime) {
            userid = entry.userid();
            stored = true;
            break;
        }
    }
    // A check not found while the query failed is reported as a store error, not as a missing
    // recording.
    if (!stored && !db->status().isOk()) {
        if (error)
            *error = db->status().text();
        return false;
    }
    if (!stored) {
        if (error)
            *error = QStringLiteral("no Holter recording %1 of %2 in the store").arg(checktime, sn);
        return false;
    }
    const RecordFiles::Lookup file = RecordFiles::find(sn, checktime);
    if (file.state == RecordFiles::Lookup::Failed || file.state == RecordFiles::Lookup::Deleted) {
        if (error)
            *error = RecordFiles::failureText(DbOperator::flowid(checktime, sn), file);
        return false;
    }
    // A file the lookup did not find is looked for at its usual place: the device folder followed
    // by the check time.
    const QString path =
        file.found()
            ? file.path
            : FilePlacement::deviceFolder(ConfigHelper::instance()->dataDir(), sn) + checktime;
    if (!report->load(path)) {
        if (error)
            *error = report->errorString();
        return false;
    }
    const CheckUser person = db->queryUser(userid);
    const CheckUser saved = db->queryReportUser(DbOperator::flowid(checktime, sn));
    if (!db->status().isOk()) {
        if (error)
            *error = db->status().text();
        return false;
    }
    // The report's saved patient block wins; an empty one falls back to the person the check
    // belongs to.
    report->setUsers(person, saved.isEmpty() ? person : saved);
    return true;
}

bool StoredHolter::loadFlowid(HolterReport *report, const QString &flowid, QString *error)
{
    // "yyyyMMddHHmmss" and a serial number of at least one character.
    if (flowid.size() <= 14) {
        if (error)
            *error = QStringLiteral("not a Holter record key: %1").arg(flowid);
        return false;
    }
    // The first 14 characters are the check time and the rest is the serial number, so a
    // 17-character key gives a 3-character serial number.
    return load(report, flowid.mid(14), flowid.left(14), error);
}
