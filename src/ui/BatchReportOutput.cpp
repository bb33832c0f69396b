#include "ui/BatchReportOutput.h"

#include "app/ConfigHelper.h"
#include "reports/paint/EcgReportData.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportHelper.h"
#include "reports/paint/SlmReportContent.h"
#include "reports/paint/SlmReportHelper.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/OutputFileDialog.h"
#include "ui/ReviewSnapshot.h"

#include <QCoreApplication>
#include <algorithm>

BatchReportOutput::BatchReportOutput(CheckDispController *controller, int checkType,
                                     const QString &sn, QList<int> rows)
    : m_controller(controller), m_checkType(checkType), m_sn(sn), m_rows(std::move(rows))
{
    std::sort(m_rows.begin(), m_rows.end());
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
}

bool BatchReportOutput::isEcgType(int checkType)
{
    return checkType == 1 || checkType == 16 || checkType == 32 || checkType == 256;
}

bool BatchReportOutput::hasReport(int checkType)
{
    return isEcgType(checkType) || checkType == SleepType;
}

void BatchReportOutput::dropUnreviewable()
{
    QList<int> kept;
    for (int row : qAsConst(m_rows)) {
        if (m_controller->canReview(row))
            kept.append(row);
    }
    m_rows = kept;
}

bool BatchReportOutput::hasReviewable() const
{
    if (m_checkType == SleepType)
        return !m_rows.isEmpty();
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [this](int row) { return m_controller->canReview(row); });
}

QString BatchReportOutput::defaultPdfName(const QDateTime &now) const
{
    const QString stamp = m_rows.size() == 1
                              ? m_controller->model()->entry(m_rows.first()).checktime()
                              : now.toString(QStringLiteral("yyyyMMddHHmmss"));
    return OutputFileDialog::defaultName(m_sn, stamp, QStringLiteral("pdf"));
}

int BatchReportOutput::paint(PagedReportWriter &writer) const
{
    if (!writer.begin())
        return -1;
    if (m_checkType == SleepType)
        paintSleep(writer);
    else
        paintEcg(writer);
    if (!writer.end())
        return -1;
    return writer.pagesWritten();
}

void BatchReportOutput::paintEcg(PagedReportWriter &writer) const
{
    const bool celsius = ConfigHelper::instance()->tempUnit();
    ReportHelper helper;
    for (int row : m_rows) {
        // Owns the snapshot of this record only.
        QObject owner;
        ReviewSnapshot *snapshot = m_controller->reviewSnapshot(row, &owner);
        if (!snapshot)
            continue;
        helper.setRecord(snapshot->reportData(m_checkType, celsius));
        writer.append(helper);
    }
}

void BatchReportOutput::paintSleep(PagedReportWriter &writer) const
{
    SlmReportHelper helper;
    for (int row : m_rows) {
        // Owns the snapshot of this record only.
        QObject owner;
        SlmReportContent *snapshot = m_controller->slmContent(row, &owner);
        SlmReportData data;
        if (snapshot) {
            data = snapshot->reportData();
        } else {
            // Oximetry file gone: the page still carries the record's summary, charts empty.
            data.record = static_cast<const SlmRecord *>(m_controller->model()->recordPointer(row));
            if (!data.record)
                continue;
        }
        helper.setRecord(data);
        writer.append(helper);
    }
}
