#pragma once

#include <QProgressDialog>
#include <QString>

class QWidget;

// Progress of files written one after another in the GUI thread: a window-modal dialog
// "n of N" with Cancel, shown once the batch takes longer than a moment. Between two files
// next() lets the window paint and the user press Cancel, so a file is never stopped halfway.
class BatchProgress
{
public:
    // title: the window title (the action's name); labelFormat: the dialog's text with %1 (the
    // file being written, from 1) and %2 (the number of files).
    BatchProgress(const QString &objectName, const QString &title, const QString &labelFormat,
                  int total, QWidget *parent);

    // Before file `done` (0-based) is written: updates the dialog, handles pending events and
    // returns false once the user has cancelled.
    bool next(int done);
    // While a file is being written: lets the dialog paint and take a Cancel, which stops the
    // batch at the next next().
    void keepResponsive();
    // After the last file: closes the dialog.
    void finish();

private:
    QProgressDialog m_dialog;
    QString m_labelFormat;
    int m_total;
};
