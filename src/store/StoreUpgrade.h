#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// What an upgrade does to the stored rows besides adding tables and columns: one step per
// schema version, run in order from the store's version up to the current one inside the
// upgrade's transaction (StoreSchema, PostgresSchema). The statements are the same on both
// engines.
//
// Version 4: the keys of spot-check persons (tb_user.userid) were the serial number followed
// by the medical id, the same form as a plain person's serial number and name, so a person
// named like another's medical id shared one row with them. Spot-check persons now have
// sn + "#id=" + medical id, and plain persons whose name begins with "#" sn + "#" + name;
// every other plain key stays as it was. The step gives every spot-check record (tb_check,
// tb_reportuser) and link (tb_devUser, tb_personlink) the new key of its person and keeps a person
// row for each kind: a row two persons shared goes to the plain person (the name is the key after
// the serial number) and the spot-check person gets one of their own (the row's fields when it was
// theirs, else only the medical id until the next download).
class StoreUpgrade
{
public:
    // The steps after version from, up to and including version to; false at the first
    // statement that fails (*error).
    static bool run(QSqlDatabase &db, int from, int to, QSqlError *error);
};
