#include "ui/HolterBatchOutput.h"

#include "holter/HolterReport.h"
#include "holter/StoredHolter.h"
#include "holter/paint/HolterReportHelper.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/widgets/ReportPrinter.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"

#include <QCoreApplication>
#include <QPdfWriter>
#include <QPrinter>

HolterBatchOutput::HolterBatchOutput(CheckDispController *controller, const QString &sn,
                                     const QList<int> &rows)
    : m_controller(controller), m_sn(sn), m_rows(rows)
{}

QString HolterBatchOutput::checktime(int row) const
{
    return m_controller->model()->entry(row).checktime();
}

QString HolterBatchOutput::pdfPath(const QString &dir, int row) const
{
    return QStringLiteral("%1/%2_%3_%4.pdf")
        .arg(dir, m_sn, QCoreApplication::translate("MainWindow", "Report"), checktime(row));
}

bool HolterBatchOutput::savePdfs(const QString &dir, QString *failedPath) const
{
    for (int row : m_rows) {
        const QString path = pdfPath(dir, row);
        HolterReport report;
        const bool loaded = StoredHolter::load(&report, m_sn, checktime(row));
        const bool saved =
            loaded && PagedReportWriter::writePdfFile(path, [&report](QPdfWriter *pdf) {
                HolterReportHelper helper;
                HolterReportData data;
                data.report = &report;
                helper.setRecord(data);
                PagedReportWriter writer(pdf);
                if (!writer.begin())
                    return -1;
                writer.append(helper);
                return writer.end() ? writer.pagesWritten() : -1;
            });
        if (!saved) {
            if (failedPath)
                *failedPath = path;
            return false;
        }
    }
    return true;
}

int HolterBatchOutput::print(QPagedPaintDevice *device) const
{
    PagedReportWriter writer(device);
    if (auto *printer = dynamic_cast<QPrinter *>(device))
        ReportPrinter::limitPages(printer, &writer);
    if (!writer.begin())
        return 0;
    for (int row : m_rows) {
        HolterReport report;
        if (!StoredHolter::load(&report, m_sn, checktime(row)))
            continue;
        HolterReportHelper helper;
        HolterReportData data;
        data.report = &report;
        helper.setRecord(data);
        writer.append(helper);
    }
    writer.end();
    return writer.pagesWritten();
}
