#pragma once

#include <QLocale>
#include <QString>

class QTranslator;

// Maps the configured language code to the default locale and the embedded translation:
// 1 Turkish (Turkey), 2 German (Germany), anything else English without a country.
class LanguageChoice
{
public:
    explicit LanguageChoice(int code);

    // The requested language and country (AnyCountry for English); QLocale itself fills in
    // the most likely country for AnyCountry.
    QLocale::Language language() const { return m_language; }
    QLocale::Country country() const { return m_country; }
    QLocale locale() const;
    QString translationPath() const { return m_translationPath; }
    // Loads Qt's own translation of the language ("qtbase_de", "qtbase_tr" from the system's
    // Qt translations) into translator, so that standard dialogs speak it too. False for
    // English (Qt's own language) and when the system has no such file.
    bool loadQtTranslation(QTranslator *translator) const;

private:
    QLocale::Language m_language;
    QLocale::Country m_country;
    QString m_translationPath;
};
