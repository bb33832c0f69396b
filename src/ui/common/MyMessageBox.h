#pragma once

#include <QMessageBox>

// The program's modal message box: fixed size, the given icon, title, text, standard
// buttons and default button; Yes, OK, Cancel and No carry translated texts.
// Callers use information() (or DialogSeam::messageBox), which tests can answer in advance.
class MyMessageBox : public QMessageBox
{
    Q_OBJECT
public:
    MyMessageBox(QWidget *parent, Icon icon, const QString &title, const QString &text,
                 StandardButtons buttons = Ok, StandardButton defaultButton = NoButton);

    // Shows an information box and returns the button pressed.
    static StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                      StandardButtons buttons = Ok,
                                      StandardButton defaultButton = NoButton);
};
