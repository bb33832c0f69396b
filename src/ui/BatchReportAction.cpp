/*
 * Carries out the main window's batch Print, Save as PDF and Export EDF+ on the list selection.
 * Each action first resolves the selection from the tree node. Holter selections go to
 * HolterBatchOutput, one PDF or one print job, driven by a BatchProgress dialog. Report types go
 * to a single BatchReportOutput painted on a worker through WorkerRun, and EDF+ export goes to
 * BatchEdfOutput. The Holter and EDF+ batches end with a message built from the output's counts by
 * batchOutcome() and unreadableLine().
 */
#include "ui/BatchReportAction.h"

#include "records/RecordTime.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "reports/paint/PagedReportWriter.h"
#include "ui/BatchEdfOutput.h"
#include "ui/BatchReportOutput.h"
#include "ui/CheckDispController.h"
#include "ui/HolterBatchOutput.h"
#include "ui/TreeModelHelper.h"
#include "ui/common/BatchProgress.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/MyMessageBox.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/ReportPrinter.h"
#include "ui/common/SaveMessage.h"
#include "ui/common/WorkerRun.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardItem>

namespace {

// A wait cursor while pages are painted.
class BusyCursor
{
public:
    // Scoped: the wait cursor is set for the object's lifetime and restored on every exit path,
    // early returns included.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted so each set of the cursor is matched by exactly one restore.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The closing message of a batch of files (BatchEdfOutput, HolterBatchOutput): the counts;
// after a failure first failedText (a QT_TRANSLATE_NOOP of "MainWindow") and the file; after
// a stop then stoppedText with the number of records not written.
template <class Output>
QString batchOutcome(const Output &output, typename Output::Result result, const QString &counts,
                     const char *failedText, const char *stoppedText)
{
    // On failure the text leads, then the file's path with native separators, then the counts
    // line.
    if (result == Output::Result::Failed) {
        // The files before the failed one stay: say which failed and how many were written.
        return QCoreApplication::translate("MainWindow", failedText) + QLatin1Char('\n') +
               QDir::toNativeSeparators(output.failedPath()) + QLatin1Char('\n') + counts;
    }
    // A stop appends the count not written: 5 rows with 2 written and 1 skipped give 2.
    if (result == Output::Result::Stopped) {
        return counts + QLatin1Char('\n') +
               QCoreApplication::translate("MainWindow", stoppedText).arg(output.notWritten());
    }
    return counts;
}

// The line naming the Holter recordings left out of a batch because their file could not be
// read, by their start time as the list shows it; empty when there are none. text is a
// QT_TRANSLATE_NOOP of "MainWindow" with %1 for the list.
QString unreadableLine(const HolterBatchOutput &output, const char *text)
{
    QStringList times;
    // Each raw checktime is parsed back into a time and formatted the way the list shows it.
    for (const QString &checktime : output.unreadable()) {
        times.append(CheckHelper::dateTimeText(RecordTime::fromText(checktime).toDateTime()));
    }
    if (times.isEmpty())
        return {};
    return QCoreApplication::translate("MainWindow", text).arg(times.join(QStringLiteral(", ")));
}

// The lines, one a line, the empty ones left out.
QString joinedLines(const QStringList &lines)
{
    QStringList kept = lines;
    // Empty strings are dropped, so an absent stop message or unreadable line leaves no blank
    // line.
    kept.removeAll(QString());
    return kept.join(QLatin1Char('\n'));
}

} // namespace

BatchReportAction::BatchReportAction(QWidget *parent, CheckDispController *controller)
    : m_parent(parent), m_controller(controller)
{}

std::optional<BatchReportOutput> BatchReportAction::reportSelection(const QStandardItem *treeNode,
                                                                    const QString &sn) const
{
    // No controller or an empty list gives std::nullopt, which makes the caller show
    // nothingToReport().
    if (!m_controller || !m_controller->hasRecords())
        return std::nullopt;
    const QList<int> rows = m_controller->selectedRows();
    // A device node is refused even when rows are selected.
    if (rows.isEmpty() || !treeNode ||
        treeNode->data(TreeModelHelper::KindRole).toInt() == TreeModelHelper::DeviceNode) {
        return std::nullopt;
    }
    const int checkType = treeNode->data(TreeModelHelper::CheckTypeRole).toInt();
    // ECG Holter (512) selections go their own way (holterSelection()); the other types have
    // no report.
    if (!BatchReportOutput::hasReport(checkType))
        return std::nullopt;

    BatchReportOutput output(m_controller, checkType, sn, rows);
    // For type 32 only the rows the controller can review are kept, so the output's row count, and
    // with it the default file name, covers just those.
    if (checkType == 32)
        output.dropUnreviewable();
    // A selection without any wave would give an empty document: ask nothing.
    if (!output.hasReviewable())
        return std::nullopt;
    return output;
}

QList<int> BatchReportAction::holterSelection(const QStandardItem *treeNode) const
{
    // Only a non-device node of type 512 yields rows; an empty result sends the caller down the
    // report path.
    if (!m_controller || !m_controller->hasRecords() || !treeNode ||
        treeNode->data(TreeModelHelper::KindRole).toInt() == TreeModelHelper::DeviceNode ||
        treeNode->data(TreeModelHelper::CheckTypeRole).toInt() != 512)
        return {};
    return m_controller->selectedRows();
}

void BatchReportAction::saveHolterPdfs(const QList<int> &rows, const QString &sn)
{
    const QString dir = DialogSeam::getExistingDirectory(
        m_parent, QCoreApplication::translate("MainWindow", "Select directory"),
        ConfigHelper::instance()->lastSaveDir());
    // A cancelled folder dialog gives an empty string and ends the action with nothing written.
    if (dir.isEmpty())
        return;
    HolterBatchOutput output(m_controller, sn, rows);
    BatchProgress progress(QStringLiteral("holterPdfProgress"),
                           QCoreApplication::translate("MainWindow", "Save as PDF"),
                           QCoreApplication::translate("MainWindow", "Saving PDF file %1 of %2..."),
                           rows.size(), m_parent);
    HolterBatchOutput::Result result = HolterBatchOutput::Result::Finished;
    // savePdfs() gets two callbacks: next() before each recording, whose false stops the batch,
    // and keepResponsive() during one, so the dialog paints and accepts Cancel while a recording
    // is written.
    progress.run([&] {
        result = output.savePdfs(
            dir, [&progress](int done) { return progress.next(done); },
            [&progress] { progress.keepResponsive(); });
    });
    // finish() runs in every outcome, so the dialog is closed before the message box appears.
    progress.finish();
    // The outcome text and the unreadable line are joined, leaving out whichever is empty.
    const QString text = joinedLines(
        {batchOutcome(
             output, result,
             QCoreApplication::translate("MainWindow", "PDF files saved: %1.")
                     .arg(output.written()) +
                 QLatin1Char('\n') + SaveMessage::folderLine(dir),
             QT_TRANSLATE_NOOP("MainWindow", "Create PDF file failed."),
             QT_TRANSLATE_NOOP("MainWindow", "Saving stopped. Recordings not written: %1.")),
         unreadableLine(output, QT_TRANSLATE_NOOP(
                                    "MainWindow",
                                    "Recordings not saved, their files could not be read: %1"))});
    DialogSeam::messageBox(m_parent, QMessageBox::Information,
                           QCoreApplication::translate("MainWindow", "Message"), text);
}

void BatchReportAction::printHolter(QPrinter *printer, const QList<int> &rows, const QString &sn)
{
    HolterBatchOutput output(m_controller, sn, rows);
    BatchProgress progress(
        QStringLiteral("holterPrintProgress"), QCoreApplication::translate("MainWindow", "Print"),
        QCoreApplication::translate("MainWindow", "Printing recording %1 of %2..."), rows.size(),
        m_parent);
    // print() returns no result, so a stop is recorded from the callback for the closing message.
    bool stopped = false;
    progress.run([&] {
        output.print(
            printer,
            [&](int done) {
                stopped = !progress.next(done);
                return !stopped;
            },
            [&progress] { progress.keepResponsive(); });
    });
    progress.finish();
    // The recordings painted before Cancel are printed whole. A job that printed every
    // recording shows no message.
    const QString text = joinedLines(
        {stopped ? QCoreApplication::translate("MainWindow",
                                               "Printing stopped. Recordings not printed: %1.")
                       .arg(output.notWritten())
                 : QString(),
         unreadableLine(output, QT_TRANSLATE_NOOP(
                                    "MainWindow",
                                    "Recordings not printed, their files could not be read: %1"))});
    if (!text.isEmpty()) {
        DialogSeam::messageBox(m_parent, QMessageBox::Information,
                               QCoreApplication::translate("MainWindow", "Message"), text);
    }
}

void BatchReportAction::savePdf(const QStandardItem *treeNode, const QString &sn)
{
    // Holter selections are handled first and never reach reportSelection().
    const QList<int> holter = holterSelection(treeNode);
    if (!holter.isEmpty()) {
        saveHolterPdfs(holter, sn);
        return;
    }
    const std::optional<BatchReportOutput> output = reportSelection(treeNode, sn);
    if (!output) {
        nothingToReport();
        return;
    }

    // The suggested name carries the single record's checktime, or the current time when several
    // records are selected.
    const QString path = OutputFileDialog::getSaveFileName(
        m_parent, QCoreApplication::translate("MainWindow", "Save As"),
        output->defaultPdfName(QDateTime::currentDateTime()),
        QCoreApplication::translate("MainWindow", "PDF File(*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;

    // Declared before the worker run, so the wait cursor stays until painting and saving are done.
    const BusyCursor busy;
    QString error;
    bool saved = false;
    // Painted on a worker while the window keeps painting (input waits until it is done).
    WorkerRun::run(
        [&] {
            // When saved stays false, error is passed on to SaveMessage::failed() with the path.
            saved = PagedReportWriter::writePdfFile(
                path,
                [&output](QPdfWriter *pdf) {
                    PagedReportWriter writer(pdf, true);
                    return output->paint(writer);
                },
                &error);
        },
        nullptr);
    if (saved)
        SaveMessage::saved(m_parent, path);
    else
        SaveMessage::failed(m_parent, path, error);
}

void BatchReportAction::print(const QStandardItem *treeNode, const QString &sn)
{
    const QList<int> holter = holterSelection(treeNode);
    if (!holter.isEmpty()) {
        QPrinter printer(QPrinter::HighResolution);
        // Holter printing sets a resolution of 300 before the print dialog; the report path below
        // keeps the printer's high-resolution default.
        printer.setResolution(300);
        if (!ReportPrinter::choose(&printer, m_parent))
            return;
        printHolter(&printer, holter, sn);
        return;
    }
    const std::optional<BatchReportOutput> output = reportSelection(treeNode, sn);
    if (!output) {
        nothingToReport();
        return;
    }

    QPrinter printer(QPrinter::HighResolution);
    if (!ReportPrinter::choose(&printer, m_parent))
        return;
    const BusyCursor busy;
    WorkerRun::run(
        [&] {
            // The writer is built on the printer inside the worker, and limitPages() is applied to
            // both before any page is painted.
            PagedReportWriter writer(&printer);
            ReportPrinter::limitPages(&printer, &writer);
            output->paint(writer);
        },
        nullptr);
}

void BatchReportAction::exportEdf(const QStandardItem *treeNode, const QString &sn)
{
    const auto message = [this](const QString &text) {
        MyMessageBox::information(m_parent, QCoreApplication::translate("MainWindow", "Message"),
                                  text);
    };
    // A null node gives type 0, which is neither an ECG type nor 512, so the rows stay empty.
    const int type = treeNode ? treeNode->data(TreeModelHelper::CheckTypeRole).toInt() : 0;
    const bool hasEcg = BatchReportOutput::isEcgType(type) || type == 512;
    const QList<int> rows =
        m_controller && m_controller->hasRecords() && treeNode &&
                treeNode->data(TreeModelHelper::KindRole).toInt() != TreeModelHelper::DeviceNode &&
                hasEcg
            ? m_controller->selectedRows()
            : QList<int>();
    // One message covers every refusal: no list, no node, a device node, a type without ECG or no
    // selected rows.
    if (rows.isEmpty()) {
        message(QCoreApplication::translate("MainWindow",
                                            "Select one or more records that have an ECG."));
        return;
    }
    const QString dir = DialogSeam::getExistingDirectory(
        m_parent, QCoreApplication::translate("MainWindow", "Select directory"),
        ConfigHelper::instance()->lastSaveDir());
    if (dir.isEmpty())
        return;
    BatchEdfOutput output(m_controller, type, sn, rows);
    BatchProgress progress(
        QStringLiteral("edfProgress"), QCoreApplication::translate("MainWindow", "Export EDF+"),
        QCoreApplication::translate("MainWindow", "Exporting EDF+ file %1 of %2..."), rows.size(),
        m_parent);
    BatchEdfOutput::Result result = BatchEdfOutput::Result::Finished;
    // Only goOn is passed, so Cancel is taken between two files, never during one.
    progress.run(
        [&] { result = output.save(dir, [&progress](int done) { return progress.next(done); }); });
    progress.finish();
    // The counts line gives written and skipped; batchOutcome() adds the failed path or the stop
    // count.
    message(
        batchOutcome(output, result,
                     QCoreApplication::translate(
                         "MainWindow", "EDF+ files saved: %1. Records without ECG skipped: %2.")
                             .arg(output.written())
                             .arg(output.skipped()) +
                         QLatin1Char('\n') + SaveMessage::folderLine(dir),
                     QT_TRANSLATE_NOOP("MainWindow", "Create file failed."),
                     QT_TRANSLATE_NOOP("MainWindow", "Export stopped. Records not written: %1.")));
}

void BatchReportAction::nothingToReport() const
{
    MyMessageBox::information(m_parent, QCoreApplication::translate("MainWindow", "Message"),
                              QCoreApplication::translate(
                                  "MainWindow", "Select one or more records that have a report."));
}
