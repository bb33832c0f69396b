/*
 * Imports a Tactis download: only the daily list of user index 1, stored without claiming keys.
 */
#include "records/TactisSyncStrategy.h"

#include "records/RecordReader.h"
#include "store/DbOperator.h"

void TactisSyncStrategy::sync(const QString &directory)
{
    const auto records =
        RecordReader::readFile<DailyTactisRecord>(directory + QStringLiteral("1dlc.dat"));
    DbOperator::instance()->insertDailyTactis(m_serialNumber, records);
}
