#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// Every modal message box, file dialog and executed dialog of the program goes through
// here, so that tests can answer them in advance.
//
// Program side: call messageBox(), getSaveFileName(), getOpenFileName(),
// getExistingDirectory() or exec() instead of the Qt functions.
//
// Test side: queue answers before the action (queueAnswer(), queueFileName(),
// queueDialogResult(), queuePrintToFile()); each call takes the oldest answer of its kind.
// requests() lists what was asked (kind, title, text, ...); clear() forgets both.
// When nothing is queued, the real dialog runs.
//
// Across processes: when the environment variable VEXA_AUTO_ANSWER is set and nothing is
// queued, no dialog is shown. A message box is answered with the button named by the
// variable ("Ok", "Yes", "No", "Cancel", ...) if it is offered, else with its default
// button, else with its first offered button; file dialogs answer "" (cancel) and exec()
// answers Rejected. Each such answer is reported on stderr as
//   vexa: auto-answered <kind> "<title>" "<text>" -> <answer>
//
// GUI thread only.
class DialogSeam
{
public:
    enum Kind
    {
        MessageBox,
        SaveFileName,
        OpenFileName,
        ExistingDirectory,
        Exec
    };

    struct Request
    {
        Kind kind;
        QString title;  // message box title, file dialog caption or dialog window title
        QString text;   // message box text
        QString dir;    // file dialogs: the starting directory or file
        QString filter; // file dialogs: the filter
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    // A modal message box with the program's translated button texts (MyMessageBox).
    static QMessageBox::StandardButton
    messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter = QString());
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter = QString());
    static QString getExistingDirectory(QWidget *parent, const QString &caption,
                                        const QString &dir);
    // Runs dialog->exec() (QPrintDialog and the like); returns QDialog::Accepted or Rejected.
    static int exec(QDialog *dialog);

    static void queueAnswer(QMessageBox::StandardButton button);
    // For the three file dialogs; an empty name is a cancelled dialog.
    static void queueFileName(const QString &name);
    // For exec(): prepare (if given) runs on the dialog before the result is returned.
    static void queueDialogResult(int result,
                                  const std::function<void(QDialog *)> &prepare = nullptr);
    // For exec() of a QPrintDialog: accepted, the printer writes a PDF to path; with
    // fromPage > 0 the user chose the pages fromPage to toPage.
    static void queuePrintToFile(const QString &path, int fromPage = 0, int toPage = 0);

    static QList<Request> requests();
    static int pendingAnswers();
    static void clear();
};
