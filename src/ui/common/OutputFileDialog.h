#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The save dialog of every report output (PDF, JPG, CSV, ...), so that they all behave alike:
// - the proposed name is defaultName(): serial number, "Report", time stamp, extension;
// - the dialog starts in the folder of the last file saved (the documents folder until one
//   was saved, or when that folder is gone), and the chosen folder is remembered;
// - a name typed without an extension gets the output's extension (not a device or pipe
//   chosen by name); when that names a file that exists already, the user is asked before
//   it is replaced.
// Goes through DialogSeam, so tests answer it in advance. GUI thread only.
class OutputFileDialog
{
    Q_DECLARE_TR_FUNCTIONS(OutputFileDialog)

public:
    // "<sn>_Report_<stamp>.<suffix>" with "Report" translated.
    static QString defaultName(const QString &sn, const QString &stamp, const QString &suffix);
    // The report viewers' own proposal: "Report_<sn>_<stamp>.<suffix>", "Report" translated.
    static QString viewerReportName(const QString &sn, const QString &stamp, const QString &suffix);

    // The chosen path, or an empty string when the user cancelled.
    static QString getSaveFileName(QWidget *parent, const QString &caption,
                                   const QString &defaultName, const QString &filter,
                                   const QString &suffix);
};
