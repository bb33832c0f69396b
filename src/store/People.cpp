/*
 * Maintains people over monitor data: tb_person holds the people, tb_personlink links a monitor
 * user (sn, userid) to a person, tb_personrecord assigns records directly, and tb_persondistinct
 * holds pairs kept apart. Reads go through select, which collects every row at once. Each edit
 * goes through change, which opens a DbTransaction, checks that the named people exist, runs the
 * edit and commits only on Done. Refusals come back as a Result with the message in m_error, which
 * fail sets.
 */
#include "store/People.h"

#include "records/CheckType.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/PersonAdoption.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>

namespace {

// Rows of a statement on the calling thread's store connection, all read before the caller
// runs the next statement (a server connection ends a result at the next statement). False
// when it failed; the failure is reported to the store's status.
bool select(const QString &sql, const QVariantList &values, QVector<QVariantList> *rows)
{
    DbOperator *store = DbOperator::instance();
    QSqlDatabase db = store->connection();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A closed connection skips prepare and exec and is reported as a connection error, so callers
    // see a single false for either cause.
    bool ok = db.isOpen() && query.prepare(sql);
    for (int i = 0; ok && i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    ok = ok && query.exec();
    if (!ok) {
        if (db.isOpen())
            store->reportFailure(query.lastError());
        else
            store->reportFailure(QSqlError(QStringLiteral("database not open"), QString(),
                                           QSqlError::ConnectionError));
        return false;
    }
    // rows is cleared only after success, so a failed call leaves the caller's vector as it was.
    rows->clear();
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < columns; ++i)
            row.append(query.value(i));
        rows->append(row);
    }
    return true;
}

// For delete, insert and update statements, where only success matters.
bool run(const QString &sql, const QVariantList &values)
{
    QVector<QVariantList> rows;
    return select(sql, values, &rows);
}

QDate birthdayOf(const QString &text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    // 1 January 1900 stands for "no birthday" in the monitors' records.
    return date == QDate(1900, 1, 1) ? QDate() : date;
}

// Expects the columns personid, name, birthday and sex in that order, as list selects them.
Person personOfRow(const QVariantList &row)
{
    Person p;
    p.id = row.at(0).toLongLong();
    p.name = row.at(1).toString();
    p.birthday = birthdayOf(row.at(2).toString());
    p.sex = row.at(3).toInt();
    return p;
}

} // namespace

// Stores words in m_error and passes result through, so a refusal and its message leave in one
// return.
People::Result People::fail(Result result, const QString &words)
{
    m_error = words;
    return result;
}

QVector<Person> People::list()
{
    m_error.clear();
    // Reset first so that, on failure, the status holds only the error from these queries.
    DbOperator::instance()->resetStatus();
    QVector<QVariantList> rows;
    QVector<QVariantList> links;
    QVector<QVariantList> linked;
    QVector<QVariantList> assigned;
    // The linked count joins on both userid and sn, so a record counts only when it comes from the
    // very monitor the link names.
    const bool ok =
        select(QStringLiteral("select personid, name, birthday, sex from tb_person order by "
                              "personid"),
               {}, &rows) &&
        select(QStringLiteral("select personid, sn, userid from tb_personlink order by personid, "
                              "sn, userid"),
               {}, &links) &&
        select(QStringLiteral("select L.personid, count(*) from tb_personlink as L join tb_check "
                              "as C on C.userid = L.userid join tb_devCheck as D on D.flowid = "
                              "C.flowid and D.sn = L.sn group by L.personid"),
               {}, &linked) &&
        select(QStringLiteral("select R.personid, count(*) from tb_personrecord as R join "
                              "tb_devCheck as D on D.flowid = R.flowid group by R.personid"),
               {}, &assigned);
    if (!ok) {
        m_error = DbOperator::instance()->status().text();
        return {};
    }
    QVector<Person> people;
    // Maps personid to its position in people; links and counts whose id is not in tb_person are
    // dropped.
    QHash<qint64, int> index;
    for (const QVariantList &row : qAsConst(rows)) {
        index.insert(row.at(0).toLongLong(), people.size());
        people.append(personOfRow(row));
    }
    for (const QVariantList &row : qAsConst(links)) {
        const auto at = index.constFind(row.at(0).toLongLong());
        if (at != index.constEnd())
            people[at.value()].links.append({row.at(1).toString(), row.at(2).toString()});
    }
    // Both counts add into recordCount, e.g. 3 records through links and 2 assigned give 5.
    for (const QVector<QVariantList> *counts : {&linked, &assigned}) {
        for (const QVariantList &row : *counts) {
            const auto at = index.constFind(row.at(0).toLongLong());
            if (at != index.constEnd())
                people[at.value()].recordCount += row.at(1).toInt();
        }
    }
    return people;
}

// A full list scan; an unknown id and a failed load both give a default Person, and only m_error
// tells them apart.
Person People::person(qint64 id)
{
    const QVector<Person> all = list();
    for (const Person &p : all) {
        if (p.id == id)
            return p;
    }
    return Person();
}

// A key that parses as an integer is matched only against ids, so a person named "42" can be found
// only by number.
Person People::find(const QString &key)
{
    const QVector<Person> all = list();
    if (!m_error.isEmpty())
        return Person();
    bool number = false;
    const qint64 id = key.toLongLong(&number);
    QVector<Person> found;
    for (const Person &p : all) {
        if ((number && p.id == id) || (!number && p.name == key))
            found.append(p);
    }
    // Exactly one match is required: two people named "Ann" give the several-people message and an
    // empty Person.
    if (found.size() == 1)
        return found.first();
    m_error = found.isEmpty()
                  ? tr("There is no person %1.").arg(key)
                  : tr("Several people are named %1; give the person's number.").arg(key);
    return Person();
}

// Gives -1 both when the pair has no link and when the query fails.
qint64 People::personOf(const QString &sn, const QString &userid)
{
    QVector<QVariantList> rows;
    if (!select(QStringLiteral("select personid from tb_personlink where sn = ? and userid = ?"),
                {sn, userid}, &rows) ||
        rows.isEmpty())
        return -1;
    return rows.first().at(0).toLongLong();
}

// Collects records linked through the person's monitor users (flag 0) and records assigned
// directly (flag 1), sorted by time text and then by serial number.
QVector<PersonRecord> People::records(qint64 id)
{
    m_error.clear();
    QVector<QVariantList> rows;
    if (!select(QStringLiteral(
                    "select D.flowid, D.sn, D.checkType, 0 from tb_personlink as L join tb_check "
                    "as C on C.userid = L.userid join tb_devCheck as D on D.flowid = C.flowid and "
                    "D.sn = L.sn where L.personid = ? union select D.flowid, D.sn, D.checkType, 1 "
                    "from tb_personrecord as R join tb_devCheck as D on D.flowid = R.flowid "
                    "where R.personid = ?"),
                {id, id}, &rows)) {
        m_error = DbOperator::instance()->status().text();
        return {};
    }
    QVector<PersonRecord> records;
    for (const QVariantList &row : qAsConst(rows)) {
        PersonRecord r;
        r.flowid = row.at(0).toString();
        r.sn = row.at(1).toString();
        r.checkType = row.at(2).toInt();
        r.assigned = row.at(3).toInt() != 0;
        // The key is the time text followed by the serial number.
        r.checktime = r.flowid.left(r.flowid.size() - r.sn.size());
        records.append(r);
    }
    std::sort(records.begin(), records.end(), [](const PersonRecord &a, const PersonRecord &b) {
        return a.checktime != b.checktime ? a.checktime < b.checktime : a.sn < b.sn;
    });
    return records;
}

// Offers merge candidates: other people with the same name and birthday who are not kept apart
// from id and who have no links or at least one link on a monitor that id does not use. A person
// with a blank name or no valid birthday gets none.
QVector<Person> People::offers(qint64 id)
{
    const QVector<Person> all = list();
    const auto self =
        std::find_if(all.begin(), all.end(), [&](const Person &p) { return p.id == id; });
    if (self == all.end() || self->name.trimmed().isEmpty() || !self->birthday.isValid())
        return {};
    QVector<QVariantList> apart;
    if (!select(QStringLiteral("select personid, otherid from tb_persondistinct where personid = "
                               "? or otherid = ?"),
                {id, id}, &apart))
        return {};
    QSet<qint64> notSame;
    for (const QVariantList &row : qAsConst(apart))
        notSame.insert(row.at(0).toLongLong() == id ? row.at(1).toLongLong()
                                                    : row.at(0).toLongLong());
    QSet<QString> monitors;
    for (const MonitorPerson &m : self->links)
        monitors.insert(m.sn);
    QVector<Person> offers;
    for (const Person &p : all) {
        if (p.id == id || notSame.contains(p.id) || p.name != self->name ||
            p.birthday != self->birthday)
            continue;
        const bool elsewhere = p.links.isEmpty() || std::any_of(p.links.begin(), p.links.end(),
                                                                [&](const MonitorPerson &m) {
                                                                    return !monitors.contains(m.sn);
                                                                });
        if (elsewhere)
            offers.append(p);
    }
    return offers;
}

// *ok tells whether the query ran; the return is true only when it ran and found the row.
bool People::exists(qint64 id, bool *ok)
{
    QVector<QVariantList> rows;
    *ok = select(QStringLiteral("select count(*) from tb_person where personid = ?"), {id}, &rows);
    return *ok && !rows.isEmpty() && rows.first().at(0).toInt() > 0;
}

// Runs work inside one transaction after checking that each id exists. A refusal other than Failed
// returns at once, and the transaction rolls back when it leaves scope. Done commits; a failed
// commit or a Failed result reports the store's status text.
People::Result People::change(const QVector<qint64> &ids, const std::function<Result()> &work)
{
    m_error.clear();
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    DbTransaction transaction;
    // If the transaction could not start, ok stays false, no id is checked and work never runs.
    bool ok = transaction.isActive();
    for (const qint64 id : ids) {
        // UnknownPerson only when the lookup ran and found nothing; a failed lookup sets ok false
        // and ends in Failed.
        if (ok && !exists(id, &ok) && ok)
            return fail(UnknownPerson, tr("There is no person %1.").arg(id));
    }
    if (ok) {
        const Result result = work();
        if (result != Done && result != Failed)
            return result; // refused, m_error says why; rolled back
        if (result == Done && transaction.commit())
            return Done;
    }
    return fail(Failed, store->status().text());
}

// Moves the link of each user id, on every monitor that knows it, to id. E.g. u1 on monitors A and
// B, with A linked to person 7: both links end at id, and 7 is then checked for removal.
People::Result People::link(qint64 id, const QStringList &userids)
{
    return change({id}, [&] {
        QSet<qint64> former;
        for (const QString &userid : userids) {
            QVector<QVariantList> monitors;
            if (!select(QStringLiteral("select sn from tb_devUser where userid = ? order by sn"),
                        {userid}, &monitors))
                return Failed;
            if (monitors.isEmpty())
                return fail(UnknownUser, tr("No monitor person has the user id %1.").arg(userid));
            for (const QVariantList &monitor : qAsConst(monitors)) {
                const QString sn = monitor.at(0).toString();
                const qint64 before = personOf(sn, userid);
                // A link already on id is left alone, so repeating the call changes nothing.
                if (before == id)
                    continue;
                if (before >= 0)
                    former.insert(before);
                // Delete then insert replaces any existing link, keeping one row per sn and
                // userid.
                if (!run(QStringLiteral("delete from tb_personlink where sn = ? and userid = ?"),
                         {sn, userid}) ||
                    !run(QStringLiteral("insert into tb_personlink (sn, userid, personid) values "
                                        "(?, ?, ?)"),
                         {sn, userid, id}))
                    return Failed;
            }
        }
        // A former person left with no monitor person and no record goes.
        for (const qint64 old : qAsConst(former)) {
            QVector<QVariantList> rows;
            if (!select(QStringLiteral(
                            "select (select count(*) from tb_personlink where personid = ?) + "
                            "(select count(*) from tb_personrecord where personid = ?)"),
                        {old, old}, &rows))
                return Failed;
            // A former person who still has a link or a record stays: one who had u1/A and u2/B
            // keeps u2/B.
            if (rows.first().at(0).toInt() == 0 && !remove(old))
                return Failed;
        }
        return Done;
    });
}

// Deletes the keep-apart pairs before the person row but leaves links and assigned records; link
// calls it once none remain, and merge calls it after moving them.
bool People::remove(qint64 id)
{
    return run(QStringLiteral("delete from tb_persondistinct where personid = ? or otherid = ?"),
               {id, id}) &&
           run(QStringLiteral("delete from tb_person where personid = ?"), {id});
}

// Gives each named user id's links on this person a new person built from the monitor user's
// details, and marks the two as kept apart. The call is refused when an id is unknown or not
// linked here, or when the person would be left with no link and no assigned record.
People::Result People::unlink(qint64 id, const QStringList &userids)
{
    return change({id}, [&] {
        QVector<QVariantList> owned;
        QVector<QVariantList> assigned;
        if (!select(QStringLiteral("select sn, userid from tb_personlink where personid = ?"), {id},
                    &owned) ||
            !select(QStringLiteral("select count(*) from tb_personrecord where personid = ?"), {id},
                    &assigned))
            return Failed;
        QVector<MonitorPerson> leaving;
        for (const QString &userid : userids) {
            QVector<QVariantList> known;
            if (!select(QStringLiteral("select count(*) from tb_devUser where userid = ?"),
                        {userid}, &known))
                return Failed;
            if (known.first().at(0).toInt() == 0)
                return fail(UnknownUser, tr("No monitor person has the user id %1.").arg(userid));
            bool mine = false;
            // A user id can be linked on several monitors, so every matching link leaves, not just
            // the first.
            for (const QVariantList &row : qAsConst(owned)) {
                if (row.at(1).toString() == userid) {
                    leaving.append({row.at(0).toString(), userid});
                    mine = true;
                }
            }
            if (!mine)
                return fail(NotLinked,
                            tr("The user id %1 is not linked to person %2.").arg(userid).arg(id));
        }
        // E.g. links u1/A and u2/B with no assigned record: unlinking u1 is allowed, but unlinking
        // both is refused.
        if (leaving.size() >= owned.size() && assigned.first().at(0).toInt() == 0)
            return fail(LastLink,
                        tr("Person %1 has no other monitor person or record to keep.").arg(id));
        for (const MonitorPerson &m : qAsConst(leaving)) {
            QVector<QVariantList> user;
            if (!select(QStringLiteral("select name, medicalid, birthday, sex from tb_user where "
                                       "userid = ?"),
                        {m.userid}, &user))
                return Failed;
            // The name falls back to the medical id when blank; with no tb_user row the new person
            // gets an empty name, no birthday text and sex 2.
            QString name;
            QString birthday;
            int sex = 2;
            if (!user.isEmpty()) {
                name = user.first().at(0).toString().trimmed();
                if (name.isEmpty())
                    name = user.first().at(1).toString().trimmed();
                birthday = user.first().at(2).toString();
                sex = user.first().at(3).toInt();
            }
            QSqlDatabase db = DbOperator::instance()->connection();
            QSqlError error;
            // Uses the same thread connection as the open transaction, so the new person is rolled
            // back with everything else.
            const qint64 own = PersonAdoption::createPerson(db, name, birthday, sex, &error);
            if (own < 0) {
                DbOperator::instance()->reportFailure(error);
                return Failed;
            }
            if (!run(QStringLiteral(
                         "update tb_personlink set personid = ? where sn = ? and userid = ?"),
                     {own, m.sn, m.userid}) ||
                !run(QStringLiteral(
                         "insert into tb_persondistinct (personid, otherid) values (?, ?)"),
                     {qMin(id, own), qMax(id, own)}))
                return Failed;
        }
        return Done;
    });
}

// Moves all links and assigned records of from onto into, then deletes from along with its
// keep-apart pairs; from == into only checks that the id exists.
People::Result People::merge(qint64 from, qint64 into)
{
    return change({from, into}, [&] {
        if (from == into)
            return Done;
        const bool ok =
            run(QStringLiteral("update tb_personlink set personid = ? where personid = ?"),
                {into, from}) &&
            run(QStringLiteral("update tb_personrecord set personid = ? where personid = ?"),
                {into, from}) &&
            remove(from);
        return ok ? Done : Failed;
    });
}

// Stores the pair as (smaller, larger), and the delete first makes a repeated call leave a single
// row.
People::Result People::keepApart(qint64 a, qint64 b)
{
    return change({a, b}, [&] {
        const bool ok =
            run(QStringLiteral("delete from tb_persondistinct where personid = ? and otherid = ?"),
                {qMin(a, b), qMax(a, b)}) &&
            run(QStringLiteral("insert into tb_persondistinct (personid, otherid) values (?, ?)"),
                {qMin(a, b), qMax(a, b)});
        return ok ? Done : Failed;
    });
}

// Assigns each record directly to id, replacing any earlier assignment; records whose check type
// CheckType::isUserBound accepts are refused.
People::Result People::assign(qint64 id, const QStringList &flowids)
{
    return change({id}, [&] {
        for (const QString &flowid : flowids) {
            QVector<QVariantList> rows;
            if (!select(QStringLiteral("select checkType from tb_devCheck where flowid = ?"),
                        {flowid}, &rows))
                return Failed;
            // A refusal midway also undoes the records already assigned in this call, since change
            // commits only on Done.
            if (rows.isEmpty())
                return fail(UnknownRecord, tr("There is no record %1.").arg(flowid));
            if (CheckType::isUserBound(rows.first().at(0).toInt()))
                return fail(PersonalRecord,
                            tr("Record %1 belongs to a monitor person; link that person instead.")
                                .arg(flowid));
            if (!run(QStringLiteral("delete from tb_personrecord where flowid = ?"), {flowid}) ||
                !run(QStringLiteral("insert into tb_personrecord (flowid, personid) values (?, ?)"),
                     {flowid, id}))
                return Failed;
        }
        return Done;
    });
}

// Names no person, so change checks no ids; each record must exist and be assigned, or the whole
// call is refused and rolled back.
People::Result People::unassign(const QStringList &flowids)
{
    return change({}, [&] {
        for (const QString &flowid : flowids) {
            QVector<QVariantList> rows;
            // Both counts come in one row, so rows.first() is present whenever the query ran.
            if (!select(QStringLiteral("select (select count(*) from tb_devCheck where flowid = "
                                       "?), (select count(*) from tb_personrecord where "
                                       "flowid = ?)"),
                        {flowid, flowid}, &rows))
                return Failed;
            if (rows.first().at(0).toInt() == 0)
                return fail(UnknownRecord, tr("There is no record %1.").arg(flowid));
            if (rows.first().at(1).toInt() == 0)
                return fail(NotAssigned, tr("Record %1 is not assigned to anyone.").arg(flowid));
            if (!run(QStringLiteral("delete from tb_personrecord where flowid = ?"), {flowid}))
                return Failed;
        }
        return Done;
    });
}
