/*
 * Builds the program's message box: a fixed-size QMessageBox that relabels its standard buttons
 * with translated texts. information() does not create the box itself but goes through
 * DialogSeam::messageBox, so tests can answer it in advance.
 */
#include "ui/common/MyMessageBox.h"

#include "ui/common/DialogSeam.h"

#include <QAbstractButton>

MyMessageBox::MyMessageBox(QWidget *parent, Icon icon, const QString &title, const QString &text,
                           StandardButtons buttons, StandardButton defaultButton)
    : QMessageBox(icon, title, text, buttons, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("myMessageBox"));
    // With NoButton, Qt's own choice of default button stays.
    if (defaultButton != NoButton)
        setDefaultButton(defaultButton);
    const struct
    {
        StandardButton button;
        QString text;
    } texts[] = {{Yes, tr("Yes")},         {Ok, tr("OK")},     {Cancel, tr("Cancel")},
                 {No, tr("No")},           {Save, tr("Save")}, {Discard, tr("Discard")},
                 {Open, tr("Open folder")}};
    // button() gives null for a button not offered, so only offered buttons are relabelled; Open
    // reads "Open folder".
    for (const auto &t : texts) {
        if (QAbstractButton *b = button(t.button))
            b->setText(t.text);
    }
}

QMessageBox::StandardButton MyMessageBox::information(QWidget *parent, const QString &title,
                                                      const QString &text, StandardButtons buttons,
                                                      StandardButton defaultButton)
{
    return DialogSeam::messageBox(parent, Information, title, text, buttons, defaultButton);
}
