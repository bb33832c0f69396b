/*
 * Turns typed date of birth and gender text back into values, and builds the hints and refusal
 * messages that name the accepted forms. readBirthday() tries each format of dateFormats() in the
 * reader's locale, and for English or C also in US English, and takes the first one that yields a
 * date from 1900-01-01 through today. A two-digit year is moved to the latest century that is not
 * in the future. readSex() matches the current language's sexText() or English, in any case.
 */
#include "ui/common/PatientFieldReader.h"

#include "base/LocaleFormats.h"
#include "records/CheckUser.h"

namespace {

const QDate FirstBirthday(1900, 1, 1);
const QDate Example(1950, 2, 18);

// A year written with two digits ("2/18/05") belongs to the last hundred years.
QDate withCentury(const QDate &date, const QString &format)
{
    if (format.contains(QStringLiteral("yyyy")))
        return date;
    // Qt reads "yy" into the 1900s: "2/18/05" gives 1905-02-18, one step gives 2005 (not after
    // today), and the next step would be 2105, so 2005 stays; "50" stays 1950 because 2050 is in
    // the future.
    QDate shifted = date;
    while (shifted.addYears(100) <= QDate::currentDate())
        shifted = shifted.addYears(100);
    return shifted;
}

} // namespace

PatientFieldReader::PatientFieldReader(const QLocale &locale) : m_locale(locale) {}

QStringList PatientFieldReader::dateFormats() const
{
    // ISO comes first, so it is always tried before any locale form.
    QStringList formats{QStringLiteral("yyyy-MM-dd")};
    const QString own = LocaleFormats(m_locale).date(Example);
    for (const QString &f : {QStringLiteral("MMM d, yyyy"), QStringLiteral("dd.MM.yyyy"),
                             QStringLiteral("d MMM yyyy")}) {
        // A fixed form is taken only when it prints the example date exactly as LocaleFormats does
        // in this locale, so only the program's own form among the three is accepted.
        if (m_locale.toString(Example, f) == own)
            formats.append(f);
    }
    formats.append(m_locale.dateFormat(QLocale::ShortFormat));
    formats.append(m_locale.dateFormat(QLocale::LongFormat));
    formats.append(m_locale.dateFormat(QLocale::NarrowFormat));
    // removeDuplicates() keeps the first occurrence, so no form is tried twice and the order
    // stays.
    formats.removeDuplicates();
    return formats;
}

bool PatientFieldReader::readBirthday(const QString &text, QDate *date) const
{
    const QString typed = text.simplified();
    // Whitespace-only text counts as empty: a null date and success.
    if (typed.isEmpty()) {
        *date = QDate();
        return true;
    }
    QList<QLocale> locales{m_locale};
    // The program's English form is also read in an English locale of another country.
    if (m_locale.language() == QLocale::English || m_locale.language() == QLocale::C)
        locales.append(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const QLocale &locale : locales) {
        for (const QString &format : PatientFieldReader(locale).dateFormats()) {
            QDate found = locale.toDate(typed, format);
            if (!found.isValid())
                continue;
            found = withCentury(found, format);
            // A date that parses but lies outside 1900 through today is skipped, so a later format
            // may still read the same text another way.
            if (found < FirstBirthday || found > QDate::currentDate())
                continue;
            *date = found;
            return true;
        }
    }
    return false;
}

bool PatientFieldReader::readSex(const QString &text, int *sex) const
{
    const QString typed = text.simplified();
    if (typed.isEmpty()) {
        *sex = CheckUser::UnknownSex;
        return true;
    }
    for (int code : {0, 1}) {
        // A throwaway CheckUser supplies the translated text for each code.
        CheckUser user;
        user.setSex(code);
        const QString english = code == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
        if (typed.compare(user.sexText(), Qt::CaseInsensitive) == 0 ||
            typed.compare(english, Qt::CaseInsensitive) == 0) {
            *sex = code;
            return true;
        }
    }
    return false;
}

QString PatientFieldReader::birthdayForms() const
{
    QStringList examples{LocaleFormats(m_locale).date(Example),
                         m_locale.toString(Example, QLocale::ShortFormat),
                         Example.toString(Qt::ISODate)};
    // A locale whose short form prints like the program's own form shows that example once.
    examples.removeDuplicates();
    return examples.join(QStringLiteral(" | "));
}

QString PatientFieldReader::genderForms() const
{
    CheckUser male, female;
    male.setSex(0);
    female.setSex(1);
    return male.sexText() + QStringLiteral(" | ") + female.sexText();
}

QString PatientFieldReader::birthdayRefused() const
{
    return tr("The date of birth could not be read. Type a date from 1900 through today as "
              "%1, or leave the field empty.")
        .arg(birthdayForms());
}

QString PatientFieldReader::genderRefused() const
{
    return tr("The gender could not be read. Type %1, or leave the field empty.")
        .arg(genderForms());
}
