#pragma once

#include "store/Person.h"

#include <QString>

// The person a command's --person names: a person's number or exact name (People). Opens
// the store. False with *error in words when the store cannot be opened or read, or when no
// person (or more than one) answers to key.
class PersonArgument
{
public:
    static bool find(const QString &key, Person *person, QString *error);
};
