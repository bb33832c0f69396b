#pragma once

#include <QObject>
#include <QString>

// The translated title and text of the "already running" message of a second instance.
class AlreadyRunMessage : public QObject
{
    Q_OBJECT
public:
    AlreadyRunMessage()
        : m_title(tr("Vexa Browser")), m_text(tr("Vexa Browser is already running..."))
    {}

    QString title() const { return m_title; }
    QString text() const { return m_text; }

private:
    QString m_title;
    QString m_text;
};
