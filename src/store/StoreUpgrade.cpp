#include "store/StoreUpgrade.h"

#include <QSqlQuery>
#include <QStringList>

namespace {

// The spot-check records, those in the trash too (they have no tb_devCheck row there). A
// record's flowid is its 14-digit time followed by the serial number, so the serial number is
// substr(flowid, 15) and its length length(flowid) - 14; a spot-check owner's key before
// version 4 was the serial number followed by the medical id.
#define SPOT_RECORDS                                                                               \
    "(select flowid from tb_devCheck where checkType = 32 union select flowid from tb_trash "      \
    "where checkType = 32)"

const QStringList kPersonKeysApart = {
    // Spot-check persons under their new key (their rows stay until the end of the step).
    QStringLiteral(
        "insert into tb_user (userid, medicalid, name, sex, birthday, age, height, weight, "
        "isXUser) select du.sn || '#id=' || substr(u.userid, length(du.sn) + 1), u.medicalid, "
        "u.name, u.sex, u.birthday, u.age, u.height, u.weight, u.isXUser from tb_user u join "
        "tb_devUser du on du.userid = u.userid where u.isXUser = 1 and "
        "substr(u.userid, 1, length(du.sn)) = du.sn on conflict (userid) do nothing"),
    QStringLiteral("insert into tb_devUser (sn, userid) select du.sn, du.sn || '#id=' || "
                   "substr(du.userid, length(du.sn) + 1) from tb_devUser du join tb_user u on "
                   "u.userid = du.userid where u.isXUser = 1 and substr(du.userid, 1, "
                   "length(du.sn)) = du.sn on conflict (sn, userid) do nothing"),
    // Their records follow them.
    QStringLiteral("update tb_check set userid = substr(flowid, 15) || '#id=' || "
                   "substr(userid, length(flowid) - 13) where flowid in " SPOT_RECORDS
                   " and substr(userid, 1, length(flowid) - 14) = substr(flowid, 15)"),
    QStringLiteral("update tb_reportuser set userid = substr(flowid, 15) || '#id=' || "
                   "substr(userid, length(flowid) - 13) where flowid in " SPOT_RECORDS
                   " and substr(userid, 1, length(flowid) - 14) = substr(flowid, 15)"),
    // A spot-check person whose row a plain person of the same key had overwritten.
    QStringLiteral(
        "insert into tb_user (userid, medicalid, name, sex, birthday, age, height, weight, "
        "isXUser) select distinct c.userid, substr(c.userid, length(c.flowid) - 9), '', 2, '', "
        "0, 0, 0, 1 from tb_check c where c.flowid in " SPOT_RECORDS
        " and substr(c.userid, 1, length(c.flowid) - 10) = substr(c.flowid, 15) || '#id=' and "
        "not exists (select 1 from tb_user u where u.userid = c.userid) "
        "on conflict (userid) do nothing"),
    QStringLiteral("insert into tb_devUser (sn, userid) select distinct substr(c.flowid, 15), "
                   "c.userid from tb_check c where c.flowid in " SPOT_RECORDS
                   " and substr(c.userid, 1, length(c.flowid) - 10) = substr(c.flowid, 15) || "
                   "'#id=' on conflict (sn, userid) do nothing"),
    // The program's person a monitor's spot-check person was linked to (tb_personlink) stays
    // theirs under the new key; a row two persons shared links both to the one person.
    QStringLiteral("insert into tb_personlink (sn, userid, personid) select du.sn, du.userid, "
                   "l.personid from tb_devUser du join tb_personlink l on l.sn = du.sn and "
                   "l.userid = du.sn || substr(du.userid, length(du.sn) + 5) where "
                   "substr(du.userid, 1, length(du.sn) + 4) = du.sn || '#id=' "
                   "on conflict (sn, userid) do nothing"),
    // The old spot-check rows: a row a plain person's records still name is that plain
    // person's (the name is the key after the serial number); the others go.
    QStringLiteral(
        "update tb_user set isXUser = 0, medicalid = '', name = substr(userid, length((select "
        "min(du.sn) from tb_devUser du where du.userid = tb_user.userid)) + 1) where isXUser = 1 "
        "and exists (select 1 from tb_check c where c.userid = tb_user.userid) and exists "
        "(select 1 from tb_devUser du where du.userid = tb_user.userid and "
        "substr(tb_user.userid, 1, length(du.sn)) = du.sn and "
        "substr(tb_user.userid, 1, length(du.sn) + 4) <> du.sn || '#id=')"),
    QStringLiteral(
        "delete from tb_devUser where exists (select 1 from tb_user u where u.userid = "
        "tb_devUser.userid and u.isXUser = 1) and substr(userid, 1, length(sn)) = sn and "
        "substr(userid, 1, length(sn) + 4) <> sn || '#id='"),
    QStringLiteral(
        "delete from tb_personlink where exists (select 1 from tb_user u where u.userid = "
        "tb_personlink.userid and u.isXUser = 1) and substr(userid, 1, length(sn)) = sn and "
        "substr(userid, 1, length(sn) + 4) <> sn || '#id='"),
    QStringLiteral("delete from tb_user where isXUser = 1 and not exists (select 1 from "
                   "tb_devUser du where du.userid = tb_user.userid)"),
    // Plain persons whose name begins with "#": a second "#".
    QStringLiteral("update tb_check set userid = substr(flowid, 15) || '#' || substr(userid, "
                   "length(flowid) - 13) where flowid not in " SPOT_RECORDS
                   " and substr(userid, 1, length(flowid) - 14) = substr(flowid, 15) and "
                   "substr(userid, length(flowid) - 13, 1) = '#'"),
    QStringLiteral("update tb_reportuser set userid = substr(flowid, 15) || '#' || substr("
                   "userid, length(flowid) - 13) where flowid not in " SPOT_RECORDS
                   " and substr(userid, 1, length(flowid) - 14) = substr(flowid, 15) and "
                   "substr(userid, length(flowid) - 13, 1) = '#'"),
    QStringLiteral(
        "update tb_user set userid = (select min(du.sn) from tb_devUser du where du.userid = "
        "tb_user.userid) || '#' || substr(userid, length((select min(du.sn) from tb_devUser du "
        "where du.userid = tb_user.userid)) + 1) where isXUser = 0 and exists (select 1 from "
        "tb_devUser du where du.userid = tb_user.userid and substr(tb_user.userid, 1, "
        "length(du.sn)) = du.sn and substr(tb_user.userid, length(du.sn) + 1, 1) = '#')"),
    QStringLiteral("update tb_devUser set userid = sn || '#' || substr(userid, length(sn) + 1) "
                   "where substr(userid, 1, length(sn)) = sn and substr(userid, length(sn) + 1, "
                   "1) = '#' and substr(userid, 1, length(sn) + 4) <> sn || '#id='"),
    QStringLiteral("update tb_personlink set userid = sn || '#' || substr(userid, length(sn) + 1) "
                   "where substr(userid, 1, length(sn)) = sn and substr(userid, length(sn) + 1, "
                   "1) = '#' and substr(userid, 1, length(sn) + 4) <> sn || '#id='"),
};

#undef SPOT_RECORDS

} // namespace

bool StoreUpgrade::run(QSqlDatabase &db, int from, int to, QSqlError *error)
{
    QSqlQuery query(db);
    for (int version = from + 1; version <= to; ++version) {
        const QStringList *statements = version == 4 ? &kPersonKeysApart : nullptr;
        if (!statements)
            continue;
        for (const QString &sql : *statements) {
            if (!query.exec(sql)) {
                *error = query.lastError();
                return false;
            }
        }
    }
    return true;
}
