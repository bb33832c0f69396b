#include "ui/BatchEdfOutput.h"

#include "export/EdfEquipment.h"
#include "export/EdfWriter.h"
#include "export/HolterEdfBuilder.h"
#include "holter/HolterReport.h"
#include "holter/StoredHolter.h"
#include "records/CheckRecords.h"
#include "records/CheckType.h"
#include "reports/paint/EcgEdfBuilder.h"
#include "reports/paint/EcgReportData.h"
#include "ui/CheckDispController.h"
#include "ui/CheckListModel.h"
#include "ui/OutputFileDialog.h"
#include "ui/ReviewSnapshot.h"

#include <cstring>

BatchEdfOutput::BatchEdfOutput(CheckDispController *controller, int checkType, const QString &sn,
                               const QList<int> &rows)
    : m_controller(controller), m_checkType(checkType), m_sn(sn), m_rows(rows)
{}

BatchEdfOutput::Result BatchEdfOutput::save(const QString &dir, const GoOn &goOn)
{
    m_written = 0;
    m_skipped = 0;
    m_failedPath.clear();
    for (int row : qAsConst(m_rows)) {
        if (goOn && !goOn(m_written + m_skipped))
            return Result::Stopped;
        const QString checktime = m_controller->model()->entry(row).checktime();
        const QString path = dir + QLatin1Char('/') +
                             OutputFileDialog::defaultName(m_sn, checktime, QStringLiteral("edf"));
        switch (saveRow(row, path)) {
        case Outcome::Written:
            ++m_written;
            break;
        case Outcome::Skipped:
            ++m_skipped;
            break;
        case Outcome::Failed:
            m_failedPath = path;
            return Result::Failed;
        }
    }
    return Result::Finished;
}

BatchEdfOutput::Outcome BatchEdfOutput::saveRow(int row, const QString &path) const
{
    const QString equipment = EdfEquipment::of(m_sn);
    if (m_checkType == CheckType::Holter) {
        HolterReport report;
        if (!StoredHolter::load(&report, m_sn, m_controller->model()->entry(row).checktime()))
            return Outcome::Skipped;
        return HolterEdfBuilder::write(path, report, equipment) ? Outcome::Written
                                                                : Outcome::Failed;
    }
    if (m_checkType != CheckType::Ecg && m_checkType != CheckType::Daily &&
        m_checkType != CheckType::Spot && m_checkType != CheckType::DailyTactis)
        return Outcome::Skipped;
    QObject owner;
    ReviewSnapshot *snapshot = m_controller->reviewSnapshot(row, &owner);
    if (!snapshot)
        return Outcome::Skipped;
    if (m_checkType == CheckType::Spot) {
        SpotRecord spot;
        std::memcpy(static_cast<void *>(&spot), snapshot->record(), sizeof(spot));
        if (!(spot.checkFunc & 1))
            return Outcome::Skipped; // measured without ECG
    }
    return EdfWriter::write(path,
                            EcgEdfBuilder::build(snapshot->reportData(m_checkType), equipment))
               ? Outcome::Written
               : Outcome::Failed;
}
