/*
 * Formats dates, numbers, temperatures, voltages and percentages for display. German and Turkish
 * get their own patterns, and every other language falls back to US English forms. Each method
 * works on m_locale and on the m_ownForms flag chosen in the constructor.
 */
#include "base/LocaleFormats.h"

#include <cmath>
#include <cstdlib>

LocaleFormats::LocaleFormats(const QLocale &locale)
    : m_locale(locale),
      m_ownForms(locale.language() == QLocale::German || locale.language() == QLocale::Turkish)
{
    // For example, a French locale is shown with US English forms.
    if (!m_ownForms)
        m_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // No grouping, so 1234.5 is shown as "1234.5", never "1,234.5".
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString LocaleFormats::dateTimeFormat(bool withSeconds) const
{
    const QString seconds = withSeconds ? QStringLiteral(":ss") : QString();
    switch (m_locale.language()) {
    case QLocale::German:
        return QStringLiteral("dd.MM.yyyy HH:mm") + seconds;
    case QLocale::Turkish:
        return QStringLiteral("d MMM yyyy HH:mm") + seconds;
    default:
        // In the English form, "AP" follows the minutes or seconds directly, with no space.
        return QStringLiteral("hh:mm") + seconds + QStringLiteral("AP MMM d, yyyy");
    }
}

QString LocaleFormats::dateTime(const QDateTime &dateTime, bool withSeconds) const
{
    return m_locale.toString(dateTime, dateTimeFormat(withSeconds));
}

QString LocaleFormats::dateTimeWithEnglishPattern(const QDateTime &dateTime,
                                                  const QString &englishPattern) const
{
    // In German and Turkish, the caller's English pattern is ignored in favour of the fixed
    // pattern without seconds.
    return m_ownForms ? this->dateTime(dateTime, false)
                      : m_locale.toString(dateTime, englishPattern);
}

QString LocaleFormats::date(const QDate &date) const
{
    switch (m_locale.language()) {
    case QLocale::German:
        return m_locale.toString(date, QStringLiteral("dd.MM.yyyy"));
    case QLocale::Turkish:
        return m_locale.toString(date, QStringLiteral("d MMM yyyy"));
    default:
        return m_locale.toString(date, QStringLiteral("MMM d, yyyy"));
    }
}

QString LocaleFormats::decimal(double value, int decimals) const
{
    return m_locale.toString(value, 'f', decimals);
}

QString LocaleFormats::unitSpace() const
{
    // German and Turkish put a no-break space between a number and its unit; English joins them
    // directly.
    return m_ownForms ? QStringLiteral("\u00a0") : QString();
}

QString LocaleFormats::quantity(double value, int decimals, const QString &unit) const
{
    return decimal(value, decimals) + unitSpace() + unit;
}

int LocaleFormats::fahrenheitTenths(int tenthsCelsius)
{
    // Truncated towards zero as the monitors' own displays do.
    return int(std::trunc(9.0 * tenthsCelsius / 5.0)) + 320;
}

QString LocaleFormats::temperature(int tenthsCelsius, bool celsius) const
{
    if (celsius) {
        // English uses the single-character degree-Celsius sign instead of a degree sign followed
        // by "C".
        const QString unit = m_ownForms ? QStringLiteral("\u00b0C") : QStringLiteral("\u2103");
        return quantity(tenthsCelsius / 10.0, 1, unit);
    }
    const double fahrenheit = fahrenheitTenths(tenthsCelsius) / 10.0;
    const QString unit = m_ownForms ? QStringLiteral("\u00b0F") : QStringLiteral("\u2109");
    return quantity(fahrenheit, 1, unit);
}

QString LocaleFormats::millivolt(int hundredths) const
{
    // The sign is always written, and zero counts as positive. For example, 0 gives "+0.00mV" and
    // -150 gives "-1.50mV" in English.
    const QString sign = hundredths < 0 ? QStringLiteral("-") : QStringLiteral("+");
    return sign + quantity(std::abs(hundredths) / 100.0, 2, QStringLiteral("mV"));
}

QString LocaleFormats::percent(int value) const
{
    // Turkish puts the sign before the number with no space, so 45 gives "%45". The number itself
    // is not formatted by the locale.
    if (m_locale.language() == QLocale::Turkish)
        return QLatin1Char('%') + QString::number(value);
    return QString::number(value) + unitSpace() + QLatin1Char('%');
}

QString LocaleFormats::percent(const QString &number) const
{
    bool ok = false;
    const int value = number.toInt(&ok);
    // Text that is not a whole number is returned unchanged.
    return ok ? percent(value) : number;
}

QString LocaleFormats::listSeparator() const
{
    return m_ownForms ? QStringLiteral(", ") : QStringLiteral(",");
}
