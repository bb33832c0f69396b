#pragma once

#include <QLocale>
#include <QString>

// Maps the configured language code to the default locale and the embedded translation:
// 1 Turkish (Turkey), 2 German (Germany), anything else English without a country.
class LanguageChoice
{
public:
    explicit LanguageChoice(int code);

    QLocale locale() const;
    QString translationPath() const { return m_translationPath; }

private:
    QLocale::Language m_language;
    QLocale::Country m_country;
    QString m_translationPath;
};
