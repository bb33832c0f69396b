/*
 * Implements the people command. With no arguments it lists every person; otherwise it checks the
 * action and the argument count before opening the store through the shared DbOperator, then hands
 * the remaining arguments to People. The listing is built in a string and printed only after
 * People::list reports no error, so a failed read prints nothing. Store and People errors become
 * fail() results, and argument problems become usageError() results.
 */
#include "cli/PeopleCommand.h"

#include "store/DbOperator.h"
#include "store/People.h"

#include <QTextStream>

QString PeopleCommand::summary() const
{
    return QStringLiteral("the people across monitors: number, name, linked user ids, record "
                          "count; link, unlink, assign and unassign");
}

int PeopleCommand::run(const QStringList &args)
{
    const QString action = args.value(0);
    const QStringList actions = {QStringLiteral("link"), QStringLiteral("unlink"),
                                 QStringLiteral("assign"), QStringLiteral("unassign")};
    // An empty argument list means listing. Any other first argument must be one of the four
    // actions, and this is checked before the store is opened.
    if (!args.isEmpty() && !actions.contains(action))
        return usageError(QStringLiteral("unknown people action %1").arg(action));
    const bool takesPerson = action != QLatin1String("unassign");
    // Items start after P for link, unlink and assign, and right after the action for unassign.
    // For example, "assign 3 F1 F2" gives first = 2 and the items F1, F2.
    const int first = takesPerson ? 2 : 1;
    // At least one item is required, so "link 3" (size 2, first 2) is refused.
    if (!args.isEmpty() && args.size() <= first)
        return usageError(action == QLatin1String("link") || action == QLatin1String("unlink")
                              ? QStringLiteral("people %1 needs a person and user ids").arg(action)
                          : takesPerson ? QStringLiteral("people assign needs a person and records")
                                        : QStringLiteral("people unassign needs records"));

    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!store->openDatabase())
        return fail(store->status().text());
    People people;
    if (args.isEmpty()) {
        const QVector<Person> all = people.list();
        if (!people.error().isEmpty())
            return fail(people.error());
        QString lines;
        QTextStream text(&lines);
        for (const Person &p : all) {
            QStringList userids;
            // Each user id is escaped on its own before the comma join.
            for (const MonitorPerson &m : p.links)
                userids.append(escapedField(m.userid));
            text << p.id << '\t' << escapedField(p.name) << '\t' << userids.join(QLatin1Char(','))
                 << '\t' << p.recordCount << '\n';
        }
        text.flush();
        out() << lines;
        out().flush();
        return Success;
    }

    Person person;
    if (takesPerson) {
        // When no person or several persons answer to the key, find returns an invalid Person and
        // sets People's error.
        person = people.find(args.at(1));
        if (!person.isValid())
            return fail(people.error());
    }
    const QStringList items = args.mid(first);
    People::Result result = People::Done;
    if (action == QLatin1String("link"))
        result = people.link(person.id, items);
    else if (action == QLatin1String("unlink"))
        result = people.unlink(person.id, items);
    else if (action == QLatin1String("assign"))
        result = people.assign(person.id, items);
    else
        result = people.unassign(items);
    // Any result other than Done reports People's error text.
    if (result != People::Done)
        return fail(people.error());
    return Success;
}
