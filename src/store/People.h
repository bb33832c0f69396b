#pragma once

#include "store/Person.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The program's people in the record store: each links monitor persons (serial number + user
// id) and owns the device-bound records assigned to them. A monitor person seen for the first
// time becomes a person of their own (PersonAdoption); a person of the same name and birth
// date is offered, never linked without being asked. Links and assignments are rows of the
// store (tb_personlink, tb_personrecord), so they survive new downloads, data-directory moves
// and both engines. Only stored records count: an assignment stays when its record is
// deleted, so a record brought back keeps its person.
//
// Every change runs in one transaction of the calling thread's store connection; a failure
// changes nothing and leaves its words in error().
class People
{
    Q_DECLARE_TR_FUNCTIONS(People)

public:
    enum Result
    {
        Done,
        UnknownPerson,
        UnknownUser,    // no monitor person has the user id
        NotLinked,      // the monitor person belongs to another person
        LastLink,       // unlinking would leave the person with nothing
        UnknownRecord,  // no record has the key
        PersonalRecord, // the record belongs to a monitor person: link them instead
        NotAssigned,    // the record is assigned to nobody
        Failed          // the store failed (error())
    };

    // Every person by number, with links and record counts. Empty (and error() set) when the
    // store failed.
    QVector<Person> list();
    // The person of a number or of an exact name (among several of that name, none);
    // an invalid Person when there is none.
    Person find(const QString &key);
    Person person(qint64 id);
    // The person a monitor person is linked to (-1 when none).
    qint64 personOf(const QString &sn, const QString &userid);
    // The person's records oldest first (by time, then monitor).
    QVector<PersonRecord> records(qint64 id);
    // Other people of the same name and birth date, on other monitors, not marked as someone
    // else: those to offer as "Same person as ...".
    QVector<Person> offers(qint64 id);

    // Links the monitor persons of each user id to person id (their former person goes when
    // it is left with nothing).
    Result link(qint64 id, const QStringList &userids);
    // Gives each monitor person of the user ids that is linked to id a person of their own,
    // remembered as not the same as id.
    Result unlink(qint64 id, const QStringList &userids);
    // Person `from` is the same as `into`: its links and records move, `from` goes.
    Result merge(qint64 from, qint64 into);
    // Remembers that two people are not the same, so they are not offered again.
    Result keepApart(qint64 a, qint64 b);
    Result assign(qint64 id, const QStringList &flowids);
    Result unassign(const QStringList &flowids);

    // Words for the last failure or refusal, naming the person, user id or record.
    QString error() const { return m_error; }

private:
    Result fail(Result result, const QString &words);
    bool exists(qint64 id, bool *ok);
    // Runs work in one transaction once the people ids are known to exist: Done commits,
    // anything else rolls back (Failed with the store's words, a refusal with its own).
    Result change(const QVector<qint64> &ids, const std::function<Result()> &work);
    // Removes a person and what is remembered about them (inside a change).
    bool remove(qint64 id);

    QString m_error;
};
