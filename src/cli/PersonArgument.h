#pragma once

#include "store/Person.h"

#include <QString>

// Persons named on the command line: a person of the program's own (--person) and a
// monitor person's id (--user).
class PersonArgument
{
public:
    // The person a command's --person names: a person's number or exact name (People). Opens
    // the store. False with *error in words when the store cannot be opened or read, or when
    // no person (or more than one) answers to key.
    static bool find(const QString &key, Person *person, QString *error);

    // A person's id on the command line (--user) in the one form `records` prints it: a
    // backslash, tab, CR or LF inside the id written \\, \t, \r or \n, so that every id
    // `records` prints can be given back as it stands. The id the printed form text stands
    // for; false when text holds a backslash that is not one of the four escapes.
    static bool unescape(const QString &text, QString *id);
    // The stored person of monitor sn that id names. Ids of the store before person keys kept
    // the two kinds of person apart name the same person: a spot-check person's serial number
    // and medical id, a plain person's serial number and a name that begins with "#". id
    // itself when it names a stored person or none matches (the store's status says whether
    // it could be read).
    static QString storedKey(const QString &sn, const QString &id);
};
