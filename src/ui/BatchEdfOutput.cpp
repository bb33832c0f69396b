/*
 * Writes one EDF+ file per selected row. save() walks the rows in order, builds each path from the
 * serial number and the checktime captured at construction, and counts each row as written or
 * skipped; the first failed write ends the batch. saveRow() loads Holter recordings from storage.
 * The other ECG types copy the record from the list in the list's own thread, then build and write
 * the file in the calling thread.
 */
#include "ui/BatchEdfOutput.h"

#include "export/EcgEdfBuilder.h"
#include "export/EdfEquipment.h"
#include "export/EdfWriter.h"
#include "export/HolterEdfBuilder.h"
#include "holter/HolterReport.h"
#include "holter/StoredHolter.h"
#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "reports/EcgReportData.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/ReviewSnapshot.h"
#include "ui/common/OutputFileDialog.h"

#include <QMetaObject>
#include <QThread>

#include <cstring>
#include <memory>

BatchEdfOutput::BatchEdfOutput(CheckDispController *controller, int checkType, const QString &sn,
                               const QList<int> &rows)
    : m_controller(controller), m_checkType(checkType), m_sn(sn), m_rows(rows)
{
    // Checktimes are read now, while the rows still match the list, so file names and the later
    // row check refer to the record that was selected even if the list is rebuilt.
    for (int row : rows)
        m_checktimes.append(m_controller->model()->entry(row).checktime());
}

BatchEdfOutput::Result BatchEdfOutput::save(const QString &dir, const GoOn &goOn)
{
    // The counters are reset so a second save() reports only its own run.
    m_written = 0;
    m_skipped = 0;
    m_failedPath.clear();
    for (int i = 0; i < m_rows.size(); ++i) {
        // goOn is given the rows handled so far: after 2 written and 1 skipped it is asked with 3.
        if (goOn && !goOn(m_written + m_skipped))
            return Result::Stopped;
        const QString path =
            dir + QLatin1Char('/') +
            OutputFileDialog::defaultName(m_sn, m_checktimes.at(i), QStringLiteral("edf"));
        switch (saveRow(i, path)) {
        case Outcome::Written:
            ++m_written;
            break;
        case Outcome::Skipped:
            ++m_skipped;
            break;
        case Outcome::Failed:
            // The batch ends at once; rows after this one count in notWritten().
            m_failedPath = path;
            return Result::Failed;
        }
    }
    return Result::Finished;
}

BatchEdfOutput::Outcome BatchEdfOutput::saveRow(int i, const QString &path) const
{
    const QString equipment = EdfEquipment::of(m_sn);
    // Holter recordings are read from storage by serial number and checktime, not from the list,
    // so no cross-thread copy is needed.
    if (m_checkType == CheckType::Holter) {
        HolterReport report;
        if (!StoredHolter::load(&report, m_sn, m_checktimes.at(i)))
            return Outcome::Skipped;
        return HolterEdfBuilder::write(path, report, equipment) ? Outcome::Written
                                                                : Outcome::Failed;
    }
    if (m_checkType != CheckType::Ecg && m_checkType != CheckType::Daily &&
        m_checkType != CheckType::Spot && m_checkType != CheckType::DailyTactis)
        return Outcome::Skipped;
    // The record and its wave come from the list, which belongs to the GUI thread: a copy is
    // taken there and handed to this thread.
    std::unique_ptr<ReviewSnapshot> snapshot;
    const int row = m_rows.at(i);
    const QString checktime = m_checktimes.at(i);
    const auto take = [this, row, &checktime, &snapshot, thread = QThread::currentThread()] {
        // The list may have been rebuilt meanwhile: the row must still be this record.
        if (row >= m_controller->model()->recordCount() ||
            m_controller->model()->entry(row).checktime() != checktime)
            return;
        snapshot.reset(m_controller->reviewSnapshot(row, nullptr));
        if (snapshot)
            snapshot->moveToThread(thread);
    };
    // Runs the copy directly when already in the list's thread, because a blocking queued call
    // into one's own thread would deadlock.
    if (QThread::currentThread() == m_controller->thread())
        take();
    else
        QMetaObject::invokeMethod(m_controller, take, Qt::BlockingQueuedConnection);
    if (!snapshot)
        return Outcome::Skipped;
    if (m_checkType == CheckType::Spot) {
        SpotRecord spot;
        // The record's bytes are copied into a SpotRecord only to read checkFunc, whose bit 0
        // tells whether the ECG was taken.
        std::memcpy(static_cast<void *>(&spot), snapshot->record(), sizeof(spot));
        if (!(spot.checkFunc & 1))
            return Outcome::Skipped; // measured without ECG
    }
    return EdfWriter::write(path,
                            EcgEdfBuilder::build(snapshot->reportData(m_checkType), equipment))
               ? Outcome::Written
               : Outcome::Failed;
}
