/*
 * Builds the proposed report file names and runs the save dialog. getSaveFileName() starts in the
 * folder remembered by ConfigHelper, or the documents folder when that is not a directory, adds
 * the output's suffix to a name typed without one, and asks before replacing the file so named. A
 * cancel at either step returns an empty string and leaves the remembered folder as it was.
 */
#include "ui/common/OutputFileDialog.h"

#include "base/ConfigHelper.h"
#include "ui/common/DialogSeam.h"

#include <QDir>
#include <QFileInfo>

QString OutputFileDialog::defaultName(const QString &sn, const QString &stamp,
                                      const QString &suffix)
{
    // E.g. sn "A12", stamp "0930" and suffix "pdf" give "A12_Report_0930.pdf" in English.
    return QStringLiteral("%1_%2_%3.%4").arg(sn, tr("Report"), stamp, suffix);
}

QString OutputFileDialog::viewerReportName(const QString &sn, const QString &stamp,
                                           const QString &suffix)
{
    return QStringLiteral("%1_%2_%3.%4").arg(tr("Report"), sn, stamp, suffix);
}

QString OutputFileDialog::getSaveFileName(QWidget *parent, const QString &caption,
                                          const QString &defaultName, const QString &filter,
                                          const QString &suffix)
{
    ConfigHelper *config = ConfigHelper::instance();
    QString folder = config->lastSaveDir();
    if (!QFileInfo(folder).isDir())
        folder = ConfigHelper::documentsDir();
    QString path = DialogSeam::getSaveFileName(parent, caption,
                                               folder + QLatin1Char('/') + defaultName, filter);
    if (path.isEmpty())
        return QString();
    const QFileInfo typed(path);
    // A device or pipe chosen by name (/dev/stdout) is written as it is.
    const bool special = typed.exists() && !typed.isFile();
    // E.g. "/tmp/out" with suffix "pdf" becomes "/tmp/out.pdf", while "/tmp/out.v2" already has
    // the suffix "v2" and is kept.
    if (typed.suffix().isEmpty() && !special) {
        // The dialog asked about replacing the name as typed, not this one.
        path += QLatin1Char('.') + suffix;
        // No is the default, and any answer but Yes cancels the whole save.
        if (QFileInfo::exists(path) &&
            DialogSeam::messageBox(parent, QMessageBox::Question, tr("Message"),
                                   tr("%1 already exists. Do you want to replace it?")
                                       .arg(QDir::toNativeSeparators(path)),
                                   QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::No) != QMessageBox::Yes) {
            return QString();
        }
    }
    // Reached only with a confirmed path, so a cancel never moves the remembered folder.
    config->setLastSaveDir(path);
    return path;
}
