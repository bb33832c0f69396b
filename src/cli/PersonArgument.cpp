#include "cli/PersonArgument.h"

#include "store/DbOperator.h"
#include "store/People.h"

bool PersonArgument::find(const QString &key, Person *person, QString *error)
{
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!store->openDatabase()) {
        *error = store->status().text();
        return false;
    }
    People people;
    *person = people.find(key);
    if (!person->isValid()) {
        *error = people.error();
        return false;
    }
    return true;
}
