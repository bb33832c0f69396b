/*
 * Turns a numeric language code into a locale, an embedded translation path and, on request, Qt's
 * own standard translation.
 */
#include "base/LanguageChoice.h"

#include <QLibraryInfo>
#include <QTranslator>

LanguageChoice::LanguageChoice(int code)
{
    // Code 0, and any code without a case, selects English.
    switch (code) {
    case 1:
        m_language = QLocale::Turkish;
        m_country = QLocale::Turkey;
        m_translationPath = QStringLiteral(":/translations/turkish.qm");
        break;
    case 2:
        m_language = QLocale::German;
        m_country = QLocale::Germany;
        m_translationPath = QStringLiteral(":/translations/german.qm");
        break;
    default:
        m_language = QLocale::English;
        m_country = QLocale::AnyCountry;
        m_translationPath = QStringLiteral(":/translations/english.qm");
        break;
    }
}

QLocale LanguageChoice::locale() const
{
    return QLocale(m_language, m_country);
}

bool LanguageChoice::loadQtTranslation(QTranslator *translator) const
{
    // English needs no Qt translation, and a null translator is refused.
    if (m_language == QLocale::English || !translator)
        return false;
    // QTranslator tries file names from the most specific to the least, such as "qtbase_de_DE" and
    // then "qtbase_de", in Qt's installed translations folder.
    return translator->load(locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::location(QLibraryInfo::TranslationsPath));
}
