/*
 * Collects stored records for the exports from the record store and, for persons of the program,
 * from People. read() filters by type, person and day; readPerson() calls read() once per linked
 * monitor person and again once per monitor for assigned records. Monitor persons are looked up
 * once per user id and cached in the object.
 */
#include "export/StoredRecords.h"

#include "records/CheckType.h"
#include "store/DbOperator.h"
#include "store/People.h"

#include <QSet>

bool StoredRecords::read(const QString &sn, int typeMask, const QString &userid,
                         QVector<StoredRecord> *out, const QDate &from, const QDate &to)
{
    DbOperator *store = DbOperator::instance();
    // Bounds become eight-digit day strings, compared as strings with the first eight characters
    // of each check time.
    const QString first = from.isValid() ? from.toString(QStringLiteral("yyyyMMdd")) : QString();
    const QString last = to.isValid() ? to.toString(QStringLiteral("yyyyMMdd")) : QString();
    for (const int type : CheckType::all()) {
        if (!(typeMask & type))
            continue;
        const bool userBound = CheckType::isUserBound(type);
        if (!userid.isEmpty() && !userBound)
            continue;
        const QVector<CheckEntry> entries = store->queryChecks(sn, type, userid);
        // The store is checked after each type's query, so a failure returns before later types
        // are read.
        if (!store->status().isOk())
            return false;
        for (const CheckEntry &entry : entries) {
            const QString checktime = entry.checktime();
            const QString day = checktime.left(8);
            // With any bound set, a check time shorter than eight characters cannot be placed and
            // is dropped; with no bound, every entry passes.
            if ((!first.isEmpty() || !last.isEmpty()) && day.size() != 8)
                continue;
            if ((!first.isEmpty() && day < first) || (!last.isEmpty() && day > last))
                continue;
            StoredRecord record;
            record.sn = sn;
            record.entry = entry;
            if (userBound)
                record.person = person(entry.userid());
            out->append(record);
        }
    }
    return store->status().isOk();
}

bool StoredRecords::readPerson(const Person &person, int typeMask, QVector<StoredRecord> *out,
                               const QDate &from, const QDate &to)
{
    const CheckUser user = personUser(person);
    QVector<StoredRecord> records;
    // Gathered in a local vector and appended to out only at the end, so out gains nothing when
    // any read fails.
    for (const MonitorPerson &link : person.links) {
        if (!read(link.sn, typeMask, link.userid, &records, from, to))
            return false;
    }
    // Assigned records, read with their monitor's records of the kind and kept by key.
    People people;
    QHash<QString, QSet<int>> assignedTypes; // by monitor
    QSet<QString> assigned;                  // keys
    for (const PersonRecord &r : people.records(person.id)) {
        if (r.assigned && (typeMask & r.checkType)) {
            assignedTypes[r.sn].insert(r.checkType);
            assigned.insert(r.flowid);
        }
    }
    if (!DbOperator::instance()->status().isOk())
        return false;
    for (auto it = assignedTypes.constBegin(); it != assignedTypes.constEnd(); ++it) {
        int mask = 0;
        for (const int type : it.value())
            mask |= type;
        QVector<StoredRecord> ofMonitor;
        // No user id here, so the monitor's records of those types are read whatever person they
        // belong to, then kept only when their key was assigned.
        if (!read(it.key(), mask, QString(), &ofMonitor, from, to))
            return false;
        for (const StoredRecord &record : qAsConst(ofMonitor)) {
            if (assigned.contains(record.flowid()))
                records.append(record);
        }
    }
    // Every record, linked or assigned, carries the program's person instead of the monitor's own.
    for (StoredRecord &record : records)
        record.person = user;
    *out += records;
    return true;
}

CheckUser StoredRecords::personUser(const Person &person)
{
    CheckUser user;
    user.setUserid(QStringLiteral("person/") + QString::number(person.id));
    user.setName(person.name);
    user.setSex(person.sex);
    user.setBirthday(person.birthday);
    user.setIsEmpty(false);
    return user;
}

CheckUser StoredRecords::person(const QString &userid)
{
    // Cached per user id for the object's lifetime, so each user is queried once across all reads.
    auto known = m_persons.constFind(userid);
    if (known == m_persons.constEnd())
        known = m_persons.insert(userid, DbOperator::instance()->queryUser(userid));
    return known.value();
}
