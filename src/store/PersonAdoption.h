#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// Gives every monitor person (serial number + user id in tb_devUser) that is linked to no
// person of the program a person of their own: name (the medical identifier when the monitor
// knows no name), birth date and sex copied from tb_user. Runs inside the caller's
// transaction, on a connection of either engine (the statements are common to both).
class PersonAdoption
{
public:
    // Monitor persons of sn, or of every monitor when sn is empty. False (error set) when a
    // statement failed.
    static bool run(QSqlDatabase &db, const QString &sn, QSqlError *error);
    // A new person with these details; its number, or -1 (error set) on failure.
    static qint64 createPerson(QSqlDatabase &db, const QString &name, const QString &birthday,
                               int sex, QSqlError *error);
};
