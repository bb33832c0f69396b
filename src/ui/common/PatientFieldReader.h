#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

// Reads back what a user typed into a patient's date of birth and gender fields.
//
// A date is read in every form the program shows or the language writes: the program's
// own date form (LocaleFormats: "Feb 18, 1950", "18.02.1950", "18 Şub 1950"), the locale's
// short and long forms, and ISO "yyyy-MM-dd". It is a calendar date: no time zone is
// involved. A gender is read in the current language or in English, in any letter case.
// An empty field is "not known". Text that fits no form is refused, never guessed.
class PatientFieldReader
{
    Q_DECLARE_TR_FUNCTIONS(PatientFieldReader)
public:
    explicit PatientFieldReader(const QLocale &locale = QLocale());

    // True with *date set (null for an empty field) when text is a date of birth: a real
    // date from 1 January 1900 through today.
    bool readBirthday(const QString &text, QDate *date) const;
    // True with *sex set (0 male, 1 female, CheckUser::UnknownSex for an empty field).
    bool readSex(const QString &text, int *sex) const;

    // The forms a date can be typed in, each shown with an example date.
    QString birthdayForms() const;
    QString genderForms() const;
    // The messages shown when a field is refused.
    QString birthdayRefused() const;
    QString genderRefused() const;

private:
    QStringList dateFormats() const;

    QLocale m_locale;
};
