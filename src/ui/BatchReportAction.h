#pragma once

#include <QString>
#include <optional>

class BatchReportOutput;
class CheckDispController;
class QStandardItem;
class QWidget;

// The main window's Print and Save as PDF of the records selected in the list. It reads the
// selection and the tree's current node, asks for the target (save dialog or print dialog,
// through DialogSeam) and writes the reports with BatchReportOutput.
//
// ECG Recorder, Daily Check, Spot Check, HeartCheck and Sleep Monitor selections are written;
// for device nodes, every other check type (ECG Holter included, until its report painter
// exists) and selections without a wave, the user is asked to select records that have a
// report.
class BatchReportAction
{
public:
    // parent: parent of the dialogs; controller: the record list.
    BatchReportAction(QWidget *parent, CheckDispController *controller);

    // treeNode: the tree's current node; sn: the serial number of its device.
    void savePdf(const QStandardItem *treeNode, const QString &sn);
    void print(const QStandardItem *treeNode, const QString &sn);

private:
    // The reports of the selection, or nothing when there is nothing to write.
    std::optional<BatchReportOutput> reportSelection(const QStandardItem *treeNode,
                                                     const QString &sn) const;
    void nothingToReport() const;
    void failed() const;

    QWidget *m_parent;
    CheckDispController *m_controller;
};
