#pragma once

#include <QDate>
#include <QString>
#include <QVector>

// A monitor person: a person stored on one monitor, named by the monitor's serial number and
// the user id the store keeps for them.
struct MonitorPerson
{
    QString sn;
    QString userid;
};

// A person of the program's own: a number, name, birth date and sex, the monitor persons
// linked to them and the number of their records (those of the linked monitor persons and
// those assigned to them).
struct Person
{
    qint64 id = -1;
    QString name;
    QDate birthday; // null when unknown
    int sex = 2;    // 0 male, 1 female, 2 unknown
    QVector<MonitorPerson> links;
    int recordCount = 0;

    bool isValid() const { return id >= 0; }
};

// A record of a person: its key, monitor, kind and time text.
struct PersonRecord
{
    QString flowid;
    QString sn;
    int checkType = 0;
    QString checktime;
    bool assigned = false; // assigned to the person rather than a linked monitor person's
};
