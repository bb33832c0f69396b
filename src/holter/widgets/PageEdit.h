#pragma once

#include <QLineEdit>

// A line edit that tells when it loses the keyboard focus (lostFocus(), emitted before the
// line edit's own handling).
class PageEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};
