#pragma once

#include <QApplication>
#include <QFile>
#include <QString>

// The program's style sheet (":/res/qss/qsstest.qss", as the program applies it at start) on
// the application for the length of a scope; no style sheet again at its end.
class ProgramStyleScope
{
public:
    ProgramStyleScope()
    {
        QFile qss(QStringLiteral(":/res/qss/qsstest.qss"));
        m_loaded = qss.open(QIODevice::ReadOnly);
        if (m_loaded)
            qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
    }
    ~ProgramStyleScope() { qApp->setStyleSheet(QString()); }
    ProgramStyleScope(const ProgramStyleScope &) = delete;
    ProgramStyleScope &operator=(const ProgramStyleScope &) = delete;

    // False when the style sheet could not be read.
    bool isLoaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};
