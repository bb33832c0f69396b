/*
 * Tells the user how a save went. saved() builds a MyMessageBox directly and shows it without
 * blocking, so it does not go through DialogSeam and tests cannot queue an answer for it; failed()
 * does go through DialogSeam. Every path is shown absolute with native separators.
 */
#include "ui/common/SaveMessage.h"

#include "ui/common/DialogSeam.h"
#include "ui/common/MyMessageBox.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

void SaveMessage::saved(QWidget *parent, const QString &path, const QString &details)
{
    QString text =
        tr("Saved: %1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    if (!details.isEmpty())
        text += QLatin1Char('\n') + details;
    // Not modal: the work goes on, and the box stays until the user is done with it.
    auto *box = new MyMessageBox(parent, QMessageBox::Information, tr("Saved"), text,
                                 QMessageBox::Open | QMessageBox::Ok, QMessageBox::Ok);
    box->setObjectName(QStringLiteral("savedMessage"));
    // Nothing keeps the heap pointer, so the box deletes itself when closed; parent also owns it
    // as a child.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    // Computed once and captured by value, so the click handler needs neither path nor this call's
    // frame.
    const QString folder = QFileInfo(path).absolutePath();
    // box is the context object, so the connection ends when the box is deleted.
    QObject::connect(box, &QMessageBox::buttonClicked, box, [box, folder](QAbstractButton *b) {
        if (box->standardButton(b) == QMessageBox::Open)
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    box->show();
}

QString SaveMessage::failedText(const QString &path, const QString &reason)
{
    QString text = tr("The file %1 could not be saved.")
                       .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    // A reason of only whitespace is left out; any other reason is shown trimmed.
    if (!reason.trimmed().isEmpty())
        text += QLatin1Char('\n') + tr("Reason: %1").arg(reason.trimmed());
    return text;
}

void SaveMessage::failed(QWidget *parent, const QString &path, const QString &reason)
{
    DialogSeam::messageBox(parent, QMessageBox::Warning, tr("Save failed"),
                           failedText(path, reason));
}

QString SaveMessage::folderLine(const QString &dir)
{
    return tr("Folder: %1").arg(QDir::toNativeSeparators(QFileInfo(dir).absoluteFilePath()));
}
