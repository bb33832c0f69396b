#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// Display forms of dates, times and measured values in the language of a locale.
//
// English (and any language the program does not ship) keeps the program's own forms:
// "hh:mm:ssAP MMM d, yyyy", "36.5℃", "+0.05mV", "95%", findings joined with ",".
// German: "03.02.2024 14:05:33", "36,5 °C", "+0,05 mV", "95 %", ", ".
// Turkish: "3 Şub 2024 14:05:33", "36,5 °C", "+0,05 mV", "%95", ", ".
// German and Turkish put a no-break space between number and unit.
//
// For the screen and for reports only: keys, file names and the CSV and EDF exports keep
// their fixed, locale-free forms and never go through here.
class LocaleFormats
{
public:
    explicit LocaleFormats(const QLocale &locale = QLocale());

    QString dateTimeFormat(bool withSeconds) const;
    QString dateTime(const QDateTime &dateTime, bool withSeconds = true) const;
    // English: dateTime in englishPattern (a form a view has of its own, "d-MMM-yyyy h:m");
    // German and Turkish: their date-time form without seconds.
    QString dateTimeWithEnglishPattern(const QDateTime &dateTime,
                                       const QString &englishPattern) const;
    // A date alone: "Feb 3, 2024", "03.02.2024", "3 Şub 2024".
    QString date(const QDate &date) const;
    // Temperature from tenths of a degree Celsius, in Celsius or Fahrenheit (one decimal).
    QString temperature(int tenthsCelsius, bool celsius) const;
    // Tenths of a degree Celsius as tenths of a degree Fahrenheit, truncated toward zero as
    // the monitors show them (the one place of the formula).
    static int fahrenheitTenths(int tenthsCelsius);
    // A signed millivolt value from hundredths: always a sign, two decimals.
    QString millivolt(int hundredths) const;
    QString percent(int value) const;
    // A whole number given as text ("12"), or the text unchanged when it is none ("--").
    QString percent(const QString &number) const;
    // A number with a fixed count of decimals and the language's decimal separator.
    QString decimal(double value, int decimals) const;
    // A number and its unit: "5.00km" in English, "5,00 km" in German and Turkish.
    QString quantity(double value, int decimals, const QString &unit) const;
    // A unit as the program's English texts write it (the Holter views' "mv"), or its
    // standard symbol ("mV") in German and Turkish.
    QString unit(const QString &own, const QString &symbol) const
    {
        return m_ownForms ? symbol : own;
    }
    // The text between a number and its unit: none in English, a no-break space otherwise.
    QString unitSpace() const;
    // Between findings of one verdict line.
    QString listSeparator() const;

private:
    QLocale m_locale;
    bool m_ownForms; // German or Turkish
};
