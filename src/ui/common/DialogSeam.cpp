/*
 * Routes message boxes, file and directory pickers and dialog runs through one place that can
 * answer them without showing anything. Each call is first logged as a Request. It then takes the
 * next queued answer of its kind; failing that, when VEXA_AUTO_ANSWER is set, it gives an
 * automatic answer reported on stderr; otherwise it runs the real dialog. The queues and the log
 * live in one function-local static State, which clear resets as a whole.
 */
#include "ui/common/DialogSeam.h"

#include "ui/common/MyMessageBox.h"

#include <QDialog>
#include <QFileDialog>
#include <QMetaEnum>
#include <QPrintDialog>
#include <QPrinter>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// Holds three queues, one per answer kind, each consumed first in, first out, plus the log of
// every request.
struct State
{
    QList<QMessageBox::StandardButton> answers;
    QStringList fileNames;
    QList<std::pair<int, std::function<void(QDialog *)>>> dialogResults;
    QList<DialogSeam::Request> requests;
};

State &state()
{
    static State s;
    return s;
}

// Only whether the variable is set decides the result. Its value, possibly empty, is passed out so
// that message boxes can name a button.
bool autoAnswer(QByteArray *name)
{
    if (!qEnvironmentVariableIsSet("VEXA_AUTO_ANSWER"))
        return false;
    *name = qgetenv("VEXA_AUTO_ANSWER");
    return true;
}

const char *kindName(DialogSeam::Kind kind)
{
    switch (kind) {
    case DialogSeam::MessageBox:
        return "message box";
    case DialogSeam::SaveFileName:
        return "save dialog";
    case DialogSeam::OpenFileName:
        return "open dialog";
    case DialogSeam::ExistingDirectory:
        return "directory dialog";
    case DialogSeam::Exec:
        return "dialog";
    }
    return "dialog";
}

void reportAuto(const DialogSeam::Request &r, const QString &answer)
{
    // Straight to stderr: the desktop program keeps Qt's info messages in the log only.
    const QString line = QStringLiteral("vexa: auto-answered %1 \"%2\" \"%3\" -> %4\n")
                             .arg(QLatin1String(kindName(r.kind)), r.title, r.text, answer);
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// The meta enum of QMessageBox's standard buttons, used to turn button names into values and back.
QMetaEnum buttonEnum()
{
    const QMetaObject &mo = QMessageBox::staticMetaObject;
    return mo.enumerator(mo.indexOfEnumerator("StandardButtons"));
}

QString buttonName(QMessageBox::StandardButton button)
{
    const QMetaEnum e = buttonEnum();
    const char *key = e.valueToKey(button);
    // A value with no key of its own falls back to its decimal number.
    return key ? QLatin1String(key) : QString::number(int(button));
}

// An answer from the queue or VEXA_AUTO_ANSWER; nullopt: run the real dialog.
std::optional<QString> fileAnswer(const DialogSeam::Request &request)
{
    State &s = state();
    s.requests.append(request);
    // A queued file name wins over the environment variable. The automatic answer is an empty
    // string, the same value QFileDialog returns when the user cancels.
    if (!s.fileNames.isEmpty())
        return s.fileNames.takeFirst();
    QByteArray ignored;
    if (autoAnswer(&ignored)) {
        reportAuto(request, QStringLiteral("\"\""));
        return QString();
    }
    return std::nullopt;
}

} // namespace

QMessageBox::StandardButton DialogSeam::messageBox(QWidget *parent, QMessageBox::Icon icon,
                                                   const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    State &s = state();
    Request request{MessageBox, title, text, QString(), QString(), buttons, defaultButton};
    s.requests.append(request);
    // A queued button is returned even when it is not among the offered buttons.
    if (!s.answers.isEmpty())
        return s.answers.takeFirst();

    QByteArray wanted;
    if (autoAnswer(&wanted)) {
        const QMetaEnum e = buttonEnum();
        bool ok = false;
        const int named = e.keyToValue(wanted.constData(), &ok);
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        // The named button is used only if it is offered; otherwise the default is used, otherwise
        // the lowest offered button. For example, "Yes" with Yes|No gives Yes, and "Ok" with
        // Yes|No and default No gives No. "Ok" with Yes|No and no default gives Yes, the lower
        // bit.
        if (ok && named != QMessageBox::NoButton && (buttons & named))
            answer = QMessageBox::StandardButton(named);
        else if (defaultButton != QMessageBox::NoButton)
            answer = defaultButton;
        else {
            // Walks single bits upward from FirstButton. If no button is offered at all, the
            // answer stays NoButton.
            for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
                if (buttons & bit) {
                    answer = QMessageBox::StandardButton(bit);
                    break;
                }
            }
        }
        reportAuto(request, buttonName(answer));
        return answer;
    }

    // A real box appears only here, as a MyMessageBox built with the same arguments.
    MyMessageBox box(parent, icon, title, text, buttons, defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QString DialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    const std::optional<QString> answer =
        fileAnswer({SaveFileName, caption, QString(), dir, filter, {}});
    return answer ? *answer : QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString DialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    const std::optional<QString> answer =
        fileAnswer({OpenFileName, caption, QString(), dir, filter, {}});
    return answer ? *answer : QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString DialogSeam::getExistingDirectory(QWidget *parent, const QString &caption,
                                         const QString &dir)
{
    const std::optional<QString> answer =
        fileAnswer({ExistingDirectory, caption, QString(), dir, QString(), {}});
    return answer ? *answer : QFileDialog::getExistingDirectory(parent, caption, dir);
}

int DialogSeam::exec(QDialog *dialog)
{
    State &s = state();
    // Only the window title of a run dialog is logged.
    Request request{Exec, dialog->windowTitle(), QString(), QString(), QString(), {}};
    s.requests.append(request);
    if (!s.dialogResults.isEmpty()) {
        const auto queued = s.dialogResults.takeFirst();
        // When a prepare step is given, it runs on the dialog before the queued result is
        // returned, and the dialog itself is never executed.
        if (queued.second)
            queued.second(dialog);
        return queued.first;
    }
    QByteArray ignored;
    if (autoAnswer(&ignored)) {
        reportAuto(request, QStringLiteral("Rejected"));
        // With the variable set, every dialog that has no queued result is rejected.
        return QDialog::Rejected;
    }
    return dialog->exec();
}

void DialogSeam::queueAnswer(QMessageBox::StandardButton button)
{
    state().answers.append(button);
}

void DialogSeam::queueFileName(const QString &name)
{
    state().fileNames.append(name);
}

void DialogSeam::queueDialogResult(int result, const std::function<void(QDialog *)> &prepare)
{
    state().dialogResults.append({result, prepare});
}

// Queues an accepted print dialog whose printer is set to write a PDF to path. A fromPage of 0 or
// less keeps the dialog's own range. A dialog that is not a QPrintDialog still gets Accepted, with
// nothing changed.
void DialogSeam::queuePrintToFile(const QString &path, int fromPage, int toPage)
{
    queueDialogResult(QDialog::Accepted, [=](QDialog *dialog) {
        if (auto *print = qobject_cast<QPrintDialog *>(dialog)) {
            print->printer()->setOutputFormat(QPrinter::PdfFormat);
            print->printer()->setOutputFileName(path);
            if (fromPage > 0) {
                print->printer()->setPrintRange(QPrinter::PageRange);
                print->printer()->setFromTo(fromPage, toPage);
            }
        }
    });
}

QList<DialogSeam::Request> DialogSeam::requests()
{
    return state().requests;
}

// Counts the answers queued but not yet taken, across all three queues.
int DialogSeam::pendingAnswers()
{
    const State &s = state();
    return s.answers.size() + s.fileNames.size() + s.dialogResults.size();
}

void DialogSeam::clear()
{
    // Replaces the whole state, so the request log is emptied along with the queues.
    state() = State();
}
