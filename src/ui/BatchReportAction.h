#pragma once

#include <QList>
#include <QString>
#include <optional>

class BatchReportOutput;
class CheckDispController;
class QPrinter;
class QStandardItem;
class QWidget;

// The main window's Print, Save as PDF and Export EDF+ of the records selected in the list. It
// reads the selection and the tree's current node, asks for the target (save dialog or print
// dialog, through DialogSeam) and writes the reports with BatchReportOutput.
//
// ECG Recorder, Daily Check, Spot Check, HeartCheck and Sleep Monitor selections are written
// as one document; ECG Holter selections as one PDF per recording in a chosen folder, or one
// print job; for device nodes, every other check type and selections without a wave, the
// user is asked to select records that have a report.
class BatchReportAction
{
public:
    // parent: parent of the dialogs; controller: the record list.
    BatchReportAction(QWidget *parent, CheckDispController *controller);

    // treeNode: the tree's current node; sn: the serial number of its device.
    void savePdf(const QStandardItem *treeNode, const QString &sn);
    void print(const QStandardItem *treeNode, const QString &sn);
    // Export EDF+: one file per selected record with ECG into a chosen folder, with a progress
    // dialog ("edfProgress") whose Cancel stops between two files; the user is told how many
    // were written, how many selected records had no ECG and, if stopped, how many were not
    // written. The files are written on a worker thread while the window keeps answering.
    void exportEdf(const QStandardItem *treeNode, const QString &sn);

private:
    // The reports of the selection, or nothing when there is nothing to write.
    std::optional<BatchReportOutput> reportSelection(const QStandardItem *treeNode,
                                                     const QString &sn) const;
    void nothingToReport() const;
    // The selected rows of a Holter list, or none.
    QList<int> holterSelection(const QStandardItem *treeNode) const;
    // One PDF per recording into a chosen folder, with a progress dialog
    // ("holterPdfProgress") whose Cancel stops between two recordings; the user is told how
    // many were saved, which file failed, or how many were not written after a stop, and
    // which recordings were left out because their file could not be read.
    void saveHolterPdfs(const QList<int> &rows, const QString &sn);
    // Every recording into one print job, with a progress dialog ("holterPrintProgress")
    // whose Cancel leaves out the recordings not painted yet; the user is told after a stop
    // and which recordings were left out because their file could not be read.
    void printHolter(QPrinter *printer, const QList<int> &rows, const QString &sn);

    QWidget *m_parent;
    CheckDispController *m_controller;
};
