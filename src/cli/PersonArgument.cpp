/*
 * Resolves person arguments from the command line. find opens the store and looks the key up
 * through People. unescape turns the printed form of an id back into the id. storedKey maps an id
 * onto a stored id of another key form, querying the shared DbOperator without opening or
 * resetting it.
 */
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

#include <cstring>

namespace {

// The characters written as a backslash and a letter, and the letters.
const char kEscaped[] = "\\\t\r\n";
// kEscaped and kLetters run in parallel: the letter at index i stands for the character at the
// same index, so 't' at index 1 stands for tab.
const char kLetters[] = "\\trn";

// Where c stands in set; -1 when it does not.
int indexIn(const char *set, QChar c)
{
    // Only codes 1 to 127 are looked up. NUL is excluded because strchr would match the terminator
    // and give index 4, past the four letters.
    const char *at =
        c.unicode() > 0 && c.unicode() < 128 ? std::strchr(set, char(c.unicode())) : nullptr;
    return at ? int(at - set) : -1;
}

} // namespace

bool PersonArgument::unescape(const QString &text, QString *id)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\')) {
            out += text.at(i);
            continue;
        }
        // A trailing backslash looks up a null QChar, which indexIn rejects, so "ab\" fails. The
        // text "a\tb" (backslash, t) gives a, tab, b.
        const int at = indexIn(kLetters, ++i < text.size() ? text.at(i) : QChar());
        if (at < 0)
            return false;
        out += QLatin1Char(kEscaped[at]);
    }
    *id = out;
    return true;
}

QString PersonArgument::storedKey(const QString &sn, const QString &id)
{
    DbOperator *store = DbOperator::instance();
    // The id is returned unchanged when it is empty, is already stored, or does not begin with sn.
    if (id.isEmpty() || store->userExists(id) || !id.startsWith(sn))
        return id;
    const QString rest = id.mid(sn.size());
    // The spot-check form of the remainder after sn is tried first, then the plain form. The first
    // one that differs from id and exists is returned.
    for (const QString &earlier :
         {CheckUser::spotCheckUserKey(sn, rest), CheckUser::plainUserKey(sn, rest)}) {
        if (earlier != id && store->userExists(earlier))
            return earlier;
    }
    return id;
}
