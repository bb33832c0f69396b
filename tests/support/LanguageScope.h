#pragma once

#include "base/LanguageChoice.h"
#include "records/CheckHelper.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

// One of the program's languages for the length of a scope, chosen by its configuration code
// (0 English, 1 Turkish, 2 German) as the program chooses it at start: the default locale and
// the embedded translation, and CheckHelper's tables in that language. The locale found at
// the start comes back at the end, the translation goes.
class LanguageScope
{
public:
    explicit LanguageScope(int code) : m_previous(QLocale())
    {
        const LanguageChoice choice(code);
        QLocale::setDefault(choice.locale());
        m_loaded = m_translator.load(choice.translationPath());
        QCoreApplication::installTranslator(&m_translator);
        CheckHelper::retranslate();
    }
    ~LanguageScope()
    {
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_previous);
        CheckHelper::retranslate();
    }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

    // False when the translation could not be loaded.
    bool isLoaded() const { return m_loaded; }

private:
    QLocale m_previous;
    QTranslator m_translator;
    bool m_loaded = false;
};
