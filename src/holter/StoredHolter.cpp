#include "holter/StoredHolter.h"

#include "base/ConfigHelper.h"
#include "holter/HolterReport.h"
#include "store/CheckEntry.h"
#include "store/DbOperator.h"
#include "store/RecordFiles.h"

bool StoredHolter::load(HolterReport *report, const QString &sn, const QString &checktime,
                        QString *error)
{
    DbOperator *db = DbOperator::instance();
    QString userid;
    bool stored = false;
    for (const CheckEntry &entry : db->queryChecks(sn, 512, QString())) {
        if (entry.checktime() == checktime) {
            userid = entry.userid();
            stored = true;
            break;
        }
    }
    if (!stored) {
        if (error)
            *error = QStringLiteral("no Holter recording %1 of %2 in the store").arg(checktime, sn);
        return false;
    }
    const QString path = RecordFiles::path(sn, checktime);
    if (!report->load(path)) {
        if (error)
            *error = report->errorString();
        return false;
    }
    const CheckUser person = db->queryUser(userid);
    const CheckUser saved = db->queryReportUser(DbOperator::flowid(checktime, sn));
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
    return load(report, flowid.mid(14), flowid.left(14), error);
}
