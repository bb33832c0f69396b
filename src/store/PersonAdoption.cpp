/*
 * Gives each monitor person in tb_devUser that has no tb_personlink row a new tb_person row and a
 * link to it. run reads every unlinked row into Unlinked values and finishes that result, then for
 * each one calls createPerson and inserts the link with one prepared statement reused across rows.
 * All statements use the caller's connection and transaction. The first failure stops the loop and
 * returns its error, and the rows already inserted are left to the caller's transaction.
 */
#include "store/PersonAdoption.h"

#include "records/CheckUser.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

namespace {

// One unlinked monitor person with its tb_user details, held until the select's result is
// finished.
struct Unlinked
{
    QString sn;
    QString userid;
    QString name;
    QString birthday;
    int sex = 2;
};

} // namespace

qint64 PersonAdoption::createPerson(QSqlDatabase &db, const QString &name, const QString &birthday,
                                    int sex, QSqlError *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // "returning personid" hands back the new number in the same statement, read by next() below.
    if (!query.prepare(QStringLiteral("insert into tb_person (name, birthday, sex) values "
                                      "(?, ?, ?) returning personid"))) {
        *error = query.lastError();
        return -1;
    }
    // A null QString would bind as SQL NULL, so a missing name or birthday is stored as empty text
    // instead.
    query.bindValue(0, name.isNull() ? QStringLiteral("") : name);
    query.bindValue(1, birthday.isNull() ? QStringLiteral("") : birthday);
    query.bindValue(2, sex);
    if (!query.exec() || !query.next()) {
        *error = query.lastError();
        return -1;
    }
    return query.value(0).toLongLong();
}

bool PersonAdoption::run(QSqlDatabase &db, const QString &sn, QSqlError *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The left join with "L.personid is null" keeps only monitor persons without a link. The inner
    // join skips those without a tb_user row. %1 adds the serial-number filter only for a
    // non-empty sn, so one or two values are bound.
    const QString sql =
        QStringLiteral(
            "select A.sn, A.userid, B.name, B.medicalid, B.birthday, B.sex from tb_devUser as A "
            "join tb_user as B on B.userid = A.userid left join tb_personlink as L on L.sn = A.sn "
            "and L.userid = A.userid where L.personid is null and A.userid <> ?%1 order by A.sn, "
            "A.userid")
            .arg(sn.isEmpty() ? QString() : QStringLiteral(" and A.sn = ?"));
    if (!query.prepare(sql)) {
        *error = query.lastError();
        return false;
    }
    query.bindValue(0, QString::fromLatin1(NO_USER_ID));
    if (!sn.isEmpty())
        query.bindValue(1, sn);
    if (!query.exec()) {
        *error = query.lastError();
        return false;
    }
    // All rows first: a server connection ends a result at the next statement.
    QVector<Unlinked> unlinked;
    while (query.next()) {
        Unlinked u;
        u.sn = query.value(0).toString();
        u.userid = query.value(1).toString();
        u.name = query.value(2).toString().trimmed();
        // A name that is empty after trimming, such as "  ", falls back to the medical identifier.
        if (u.name.isEmpty())
            u.name = query.value(3).toString().trimmed();
        u.birthday = query.value(4).toString();
        u.sex = query.value(5).toInt();
        unlinked.append(u);
    }
    // Releases the select's result before the inserts run on the same connection.
    query.finish();

    QSqlQuery link(db);
    // With no unlinked rows nothing is prepared, and run returns true.
    if (!unlinked.isEmpty() &&
        !link.prepare(
            QStringLiteral("insert into tb_personlink (sn, userid, personid) values (?, ?, ?)"))) {
        *error = link.lastError();
        return false;
    }
    for (const Unlinked &u : qAsConst(unlinked)) {
        // createPerson has already set error when it returns -1.
        const qint64 person = createPerson(db, u.name, u.birthday, u.sex, error);
        if (person < 0)
            return false;
        link.bindValue(0, u.sn);
        link.bindValue(1, u.userid);
        link.bindValue(2, person);
        if (!link.exec()) {
            *error = link.lastError();
            return false;
        }
    }
    return true;
}
