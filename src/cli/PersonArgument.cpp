#include "cli/PersonArgument.h"

#include "records/CheckUser.h"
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

bool PersonArgument::unescape(const QString &text, QString *id)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\')) {
            out += text.at(i);
            continue;
        }
        if (++i == text.size())
            return false;
        switch (text.at(i).unicode()) {
        case '\\':
            out += QLatin1Char('\\');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        default:
            return false;
        }
    }
    *id = out;
    return true;
}

QString PersonArgument::storedKey(const QString &sn, const QString &id)
{
    DbOperator *store = DbOperator::instance();
    if (id.isEmpty() || store->userExists(id) || !id.startsWith(sn))
        return id;
    const QString rest = id.mid(sn.size());
    for (const QString &earlier :
         {CheckUser::spotCheckUserKey(sn, rest), CheckUser::plainUserKey(sn, rest)}) {
        if (earlier != id && store->userExists(earlier))
            return earlier;
    }
    return id;
}
