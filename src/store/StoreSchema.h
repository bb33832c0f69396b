#pragma once

#include "store/StoreStatus.h"

#include <QSqlDatabase>
#include <QString>

// Checks an opened store file and brings it to the current schema.
//
// The schema version lives in the file's PRAGMA user_version; 0 is the schema before
// versions were kept. prepare():
//   - reads the version (a lock or a file that is not a database ends here);
//   - refuses a newer version, a file that fails SQLite's quick_check, and a file holding
//     tables that are not this store's; a refused file is not written to;
//   - at the current version, changes nothing;
//   - at an earlier version (an empty file included), adds the missing tables and columns
//     of the schema script, runs the steps of the versions in between and sets the current
//     version, in one transaction; no table or column is removed.
// Steps: 3 gives every monitor person a person of the program's own (PersonAdoption); 4 keeps
// the person keys of the two kinds of monitor person apart (StoreUpgrade).
class StoreSchema
{
public:
    // 1: versions kept; 2: the trash (tb_trash) and the keys deleted for good (tb_forgotten); 3:
    // the program's people (tb_person, tb_personlink, tb_personrecord, tb_persondistinct); 4: the
    // person keys of StoreUpgrade.
    static constexpr int CurrentVersion = 4;

    static StoreStatus prepare(QSqlDatabase &db, const QString &path);
    // The rows an upgrade from version `from` adds once the tables are there; on either
    // engine, inside the upgrade's transaction.
    static bool upgradeRows(QSqlDatabase &db, int from, QSqlError *error);
};
