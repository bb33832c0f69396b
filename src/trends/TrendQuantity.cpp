/*
 * Describes each trend quantity by its Id, which also indexes the name table, so the enum order
 * and the table order must stay the same. Names are stored in English and translated on request
 * with the class's own translation context. Units, decimals, value text, chart grouping, reference
 * lines and axis maxima are chosen per Id by switches, and anything without a case gets an empty
 * or neutral answer.
 */
#include "trends/TrendQuantity.h"

#include <limits>

namespace {

// QT_TRANSLATE_NOOP only marks each text for the translation tools and leaves the English string
// in the table; name() translates it later through tr() with the same "TrendQuantity" context.
const char *const EnglishNames[] = {
    QT_TRANSLATE_NOOP("TrendQuantity", "Systolic pressure"),
    QT_TRANSLATE_NOOP("TrendQuantity", "Diastolic pressure"),
    QT_TRANSLATE_NOOP("TrendQuantity", "Pulse rate"),
    QT_TRANSLATE_NOOP("TrendQuantity", "Heart rate"),
    QT_TRANSLATE_NOOP("TrendQuantity", "SpO2"),
    QT_TRANSLATE_NOOP("TrendQuantity", "Temperature"),
    QT_TRANSLATE_NOOP("TrendQuantity", "Steps"),
    QT_TRANSLATE_NOOP("TrendQuantity", "Average SpO2 (night)"),
    QT_TRANSLATE_NOOP("TrendQuantity", "Lowest SpO2 (night)"),
    QT_TRANSLATE_NOOP("TrendQuantity", "Time below 90% (night)"),
};
// Adding an enumerator without adding its name here stops the build, because the index lookups
// below would otherwise read past the table.
static_assert(sizeof(EnglishNames) / sizeof(EnglishNames[0]) == TrendQuantity::Count,
              "one name per quantity");

} // namespace

QVector<TrendQuantity::Id> TrendQuantity::all()
{
    QVector<Id> ids;
    for (int i = 0; i < Count; ++i)
        ids.append(Id(i));
    return ids;
}

QString TrendQuantity::englishName(Id id)
{
    // Count and any out-of-range value yield an empty string instead of indexing the table.
    return id >= 0 && id < Count ? QString::fromLatin1(EnglishNames[id]) : QString();
}

QString TrendQuantity::name(Id id)
{
    return id >= 0 && id < Count ? tr(EnglishNames[id]) : QString();
}

QString TrendQuantity::unit(Id id, bool celsius)
{
    switch (id) {
    case Systolic:
    case Diastolic:
        return QStringLiteral("mmHg");
    case PulseRate:
    case HeartRate:
        return QStringLiteral("/min");
    case Spo2:
    case NightAverageSpo2:
    case NightLowestSpo2:
        return QStringLiteral("%");
    case Temperature:
        return celsius ? QStringLiteral("\u00b0C") : QStringLiteral("\u00b0F");
    case Steps:
        return QStringLiteral("/day");
    case NightBelow90:
        return QStringLiteral("min");
    default:
        return QString();
    }
}

int TrendQuantity::decimals(Id id)
{
    return id == Temperature || id == NightBelow90 ? 1 : 0;
}

QString TrendQuantity::valueText(Id id, double value)
{
    // The 'f' format of QString::number ignores the locale, so the separator is always "."; e.g. a
    // temperature of 36.54 gives "36.5" and a systolic value of 128.4 gives "128".
    return QString::number(value, 'f', decimals(id));
}

QVector<QVector<TrendQuantity::Id>> TrendQuantity::chartGroups()
{
    // The pressure pair comes first, followed by one single-quantity group per remaining Id in
    // all() order, which gives nine groups for ten quantities.
    QVector<QVector<Id>> groups{{Systolic, Diastolic}};
    for (const Id id : all()) {
        if (id != Systolic && id != Diastolic)
            groups.append(QVector<Id>{id});
    }
    return groups;
}

QString TrendQuantity::chartTitle(const QVector<Id> &group)
{
    if (group.contains(Systolic) || group.contains(Diastolic))
        return tr("Blood pressure");
    return group.isEmpty() ? QString() : name(group.first());
}

double TrendQuantity::maximum(Id id)
{
    switch (id) {
    case Spo2:
    case NightAverageSpo2:
    case NightLowestSpo2:
        return 100.0;
    default:
        return std::numeric_limits<double>::infinity();
    }
}

QVector<double> TrendQuantity::references(Id id)
{
    switch (id) {
    case Systolic:
        return {135.0};
    case Diastolic:
        return {85.0};
    case Spo2:
    case NightAverageSpo2:
    case NightLowestSpo2:
        return {90.0};
    default:
        return {};
    }
}
