/*
 * Paints the reports of selected list rows into one paged document. The constructor sorts and
 * deduplicates the rows and keeps each row's checktime, so stillListed() can tell later whether a
 * row still holds the same record. paint() opens the writer, appends one ECG or sleep report per
 * row, and returns the page count or -1. Each record is copied in the list's thread through
 * inThreadOf() and moved to the painting thread, one at a time.
 */
#include "ui/BatchReportOutput.h"

#include "base/ConfigHelper.h"
#include "reports/EcgReportData.h"
#include "reports/paint/PagedReportWriter.h"
#include "reports/paint/ReportHelper.h"
#include "reports/paint/SlmReportContent.h"
#include "reports/paint/SlmReportHelper.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/ReviewSnapshot.h"
#include "ui/common/OutputFileDialog.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <algorithm>
#include <memory>

namespace {

// Runs take in the thread of context (the record list's, the GUI thread): at once when called
// there, else through a blocking queued call that the GUI thread answers while it waits for
// the worker.
template <class Take> void inThreadOf(QObject *context, Take take)
{
    // Running in place avoids a blocking queued call into the current thread, which would
    // deadlock.
    if (QThread::currentThread() == context->thread())
        take();
    else
        QMetaObject::invokeMethod(context, take, Qt::BlockingQueuedConnection);
}

} // namespace

BatchReportOutput::BatchReportOutput(CheckDispController *controller, int checkType,
                                     const QString &sn, QList<int> rows)
    : m_controller(controller), m_checkType(checkType), m_sn(sn), m_rows(std::move(rows))
{
    // Rows are painted in list order, and a row selected twice gives one report: {5, 2, 5} becomes
    // {2, 5}.
    std::sort(m_rows.begin(), m_rows.end());
    m_rows.erase(std::unique(m_rows.begin(), m_rows.end()), m_rows.end());
    for (int row : qAsConst(m_rows))
        m_checktimes.insert(row, m_controller->model()->entry(row).checktime());
}

bool BatchReportOutput::stillListed(int row) const
{
    // A row past the end, or holding another checktime after the list was rebuilt, counts as gone
    // and is skipped.
    return row >= 0 && row < m_controller->model()->recordCount() &&
           m_controller->model()->entry(row).checktime() == m_checktimes.value(row);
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
    // A sleep selection counts whenever it has rows, since paintSleep() still writes a summary
    // page without a snapshot.
    if (m_checkType == SleepType)
        return !m_rows.isEmpty();
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [this](int row) { return m_controller->canReview(row); });
}

QString BatchReportOutput::defaultPdfName(const QDateTime &now) const
{
    // One row stamps the name with its record's checktime; several rows use the current time as
    // yyyyMMddHHmmss.
    const QString stamp = m_rows.size() == 1
                              ? m_controller->model()->entry(m_rows.first()).checktime()
                              : now.toString(QStringLiteral("yyyyMMddHHmmss"));
    return OutputFileDialog::defaultName(m_sn, stamp, QStringLiteral("pdf"));
}

int BatchReportOutput::paint(PagedReportWriter &writer) const
{
    // Returns -1 when the writer cannot begin or end, otherwise pagesWritten() after end().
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
    // The temperature unit is read once for the whole batch.
    const bool celsius = ConfigHelper::instance()->tempUnit();
    ReportHelper helper;
    for (int row : m_rows) {
        // A copy of this record only, taken from the list and handed to this thread.
        std::unique_ptr<ReviewSnapshot> snapshot;
        inThreadOf(m_controller, [this, row, &snapshot, here = QThread::currentThread()] {
            if (!stillListed(row))
                return;
            snapshot.reset(m_controller->reviewSnapshot(row, nullptr));
            if (snapshot)
                snapshot->moveToThread(here);
        });
        // Rows gone from the list, or without a snapshot, produce no page.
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
        // A copy of this record only, taken from the list and handed to this thread.
        std::unique_ptr<SlmReportContent> snapshot;
        // Lives outside the lambda, so the copied record outlives it; data.record points at it
        // below.
        SlmRecord record{};
        bool listed = false;
        inThreadOf(m_controller, [&, row, here = QThread::currentThread()] {
            if (!stillListed(row))
                return;
            snapshot.reset(m_controller->slmContent(row, nullptr));
            if (snapshot) {
                snapshot->moveToThread(here);
            } else if (const auto *stored = static_cast<const SlmRecord *>(
                           m_controller->model()->recordPointer(row))) {
                // The stored record is copied while still in the list's thread, before control
                // returns to the worker.
                record = *stored;
            } else {
                return;
            }
            // listed marks a row that got either a snapshot or a copied record.
            listed = true;
        });
        if (!listed)
            continue;
        SlmReportData data;
        if (snapshot) {
            data = snapshot->reportData();
        } else {
            // Oximetry file gone: the page still carries the record's summary, charts empty.
            data.record = &record;
        }
        helper.setRecord(data);
        writer.append(helper);
    }
}
