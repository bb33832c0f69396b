/*
 * Shared output for the Holter viewers. savePdf builds a file name from the patient and the start
 * time, has PagedReportWriter write the helper's pages to the chosen file, and reports the result
 * in a message. print asks for a printer and a page range and appends the helper's pages to a
 * PagedReportWriter on that printer. Both paint a helper the caller has already filled.
 */
#include "holter/widgets/HolterReportOutput.h"

#include "holter/HolterReport.h"
#include "records/CheckUser.h"
#include "reports/paint/BasePaintHelper.h"
#include "reports/paint/PagedReportWriter.h"
#include "ui/common/DialogSeam.h"
#include "ui/common/OutputFileDialog.h"
#include "ui/common/ReportPrinter.h"
#include "ui/common/SaveMessage.h"

#include <QPdfWriter>
#include <QPrinter>

bool HolterReportOutput::savePdf(QWidget *parent, const HolterReport &report,
                                 BasePaintHelper &helper, const QString &nameSuffix)
{
    // The patient's name proposes the file name; it must not name another folder.
    QString name = report.reportUser().name();
    // A name such as "x/y" or "x\y" proposes "x_y" instead.
    name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    const QString defaultName =
        QStringLiteral("%1_%2%3.pdf")
            .arg(name, report.startTime().toString(QStringLiteral("yyyyMMddHHmmss")), nameSuffix);
    const QString path = OutputFileDialog::getSaveFileName(
        parent, tr("Save as"), defaultName, QStringLiteral("*.pdf"), QStringLiteral("pdf"));
    // An empty path means the dialog was cancelled; nothing is written and no message is shown.
    if (path.isEmpty())
        return false;
    QString error;
    const bool saved = PagedReportWriter::writePdfFile(
        path, [&helper](QPdfWriter *pdf) { return PagedReportWriter::paintOne(pdf, helper); },
        &error);
    if (saved)
        SaveMessage::saved(parent, path);
    else
        SaveMessage::failed(parent, path, error);
    return saved;
}

void HolterReportOutput::print(QWidget *parent, BasePaintHelper &helper)
{
    QPrinter printer(QPrinter::HighResolution);
    // Fixes the resolution at 300 dpi whatever the chosen printer's default is.
    printer.setResolution(300);
    // The page count lets the dialog offer a range; a cancel prints nothing.
    if (!ReportPrinter::choose(&printer, parent, helper.pageCount()))
        return;
    PagedReportWriter writer(&printer);
    // The chosen range is applied to the writer before begin(), ahead of any page.
    ReportPrinter::limitPages(&printer, &writer);
    // Pages are appended only once begin() succeeds, and end() finishes the job.
    if (writer.begin()) {
        writer.append(helper);
        writer.end();
    }
}
