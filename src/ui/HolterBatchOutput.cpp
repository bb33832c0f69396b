/*
 * Copies the check times of the chosen rows when it is constructed, so later changes to the list
 * do not shift which recordings are output. savePdfs() and print() each clear the counters first,
 * then load every recording into a fresh HolterReport, noting and skipping an unreadable one.
 * savePdfs() writes one file per recording and stops at the first file it cannot write. print()
 * paints all recordings into a single writer.
 */
#include "ui/HolterBatchOutput.h"

#include "holter/HolterReport.h"
#include "holter/StoredHolter.h"
#include "holter/paint/HolterReportHelper.h"
#include "reports/paint/PagedReportWriter.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/common/ReportPrinter.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>

HolterBatchOutput::HolterBatchOutput(CheckDispController *controller, const QString &sn,
                                     const QList<int> &rows)
    : m_controller(controller), m_sn(sn)
{
    // Each row must be valid in the model at this moment, because entry() uses deque::at and
    // throws on a bad index.
    for (int row : rows)
        m_checktimes.append(m_controller->model()->entry(row).checktime());
}

void HolterBatchOutput::reset()
{
    m_written = 0;
    m_failedPath.clear();
    m_unreadable.clear();
}

bool HolterBatchOutput::load(HolterReport *report, int i)
{
    const QString time = m_checktimes.at(i);
    if (StoredHolter::load(report, m_sn, time))
        return true;
    m_unreadable.append(time);
    return false;
}

QString HolterBatchOutput::pdfPathAt(const QString &dir, int i) const
{
    return QStringLiteral("%1/%2_%3_%4.pdf")
        .arg(dir, m_sn, QCoreApplication::translate("MainWindow", "Report"), m_checktimes.at(i));
}

namespace {

// The report of one recording onto writer.
void appendReport(PagedReportWriter *writer, const HolterReport &report)
{
    HolterReportHelper helper;
    HolterReportData data;
    data.report = &report;
    helper.setRecord(data);
    writer->append(helper);
}

} // namespace

HolterBatchOutput::Result HolterBatchOutput::savePdfs(const QString &dir, const GoOn &goOn,
                                                      const PageDone &pageDone)
{
    reset();
    for (int i = 0; i < m_checktimes.size(); ++i) {
        // goOn receives the index i, which counts every recording handled so far, unreadable ones
        // included.
        if (goOn && !goOn(i))
            return Result::Stopped;
        HolterReport report;
        if (!load(&report, i))
            continue;
        const QString path = pdfPathAt(dir, i);
        const bool saved = PagedReportWriter::writePdfFile(path, [&](QPdfWriter *pdf) {
            PagedReportWriter writer(pdf);
            writer.setPageDone(pageDone);
            if (!writer.begin())
                return -1;
            appendReport(&writer, report);
            return writer.end() ? writer.pagesWritten() : -1;
        });
        // A failed file ends the whole batch, and m_written counts only the files saved before it.
        if (!saved) {
            m_failedPath = path;
            return Result::Failed;
        }
        ++m_written;
    }
    return Result::Finished;
}

int HolterBatchOutput::print(QPagedPaintDevice *device, const GoOn &goOn, const PageDone &pageDone)
{
    reset();
    PagedReportWriter writer(device);
    writer.setPageDone(pageDone);
    // Page limits apply only when the device is a QPrinter; any other device gets every page.
    if (auto *printer = dynamic_cast<QPrinter *>(device))
        ReportPrinter::limitPages(printer, &writer);
    if (!writer.begin())
        return 0;
    for (int i = 0; i < m_checktimes.size(); ++i) {
        if (goOn && !goOn(i))
            break;
        HolterReport report;
        if (!load(&report, i))
            continue;
        appendReport(&writer, report);
        ++m_written;
    }
    // After a stop the writer is still ended, and the pages painted up to then are returned.
    writer.end();
    return writer.pagesWritten();
}
