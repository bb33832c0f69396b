#pragma once

#include <QDialog>

// The short help of the main window (F1): every key of the program and what it does, as a
// two-column table (key, action). Translated in the context ShortcutHelpDlg.
class ShortcutHelpDlg : public QDialog
{
    Q_OBJECT
public:
    explicit ShortcutHelpDlg(QWidget *parent = nullptr);
};
