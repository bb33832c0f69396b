#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// What the user is told after saving a file: where it went (with a button that opens its
// folder), or which file could not be written and why. Through DialogSeam, so tests can
// answer the failures. Texts in the context SaveMessage.
class SaveMessage
{
    Q_DECLARE_TR_FUNCTIONS(SaveMessage)

public:
    // "Saved: <path>" in a box that does not block (object name "savedMessage"), with Open
    // folder (shows the folder in the file manager) and OK; details, when given, on the
    // lines below (what the file holds).
    static void saved(QWidget *parent, const QString &path, const QString &details = QString());
    // "The file <path> could not be saved." and the reason (an errorString()); a reason that is
    // empty is left out.
    static void failed(QWidget *parent, const QString &path, const QString &reason);
    // The line that names the folder of a batch: "Folder: <dir>".
    static QString folderLine(const QString &dir);
    // The text of failed(), for callers that show it among other lines.
    static QString failedText(const QString &path, const QString &reason);
};
