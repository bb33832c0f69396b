/*
 * Reads the one list "1dlc.dat", keeps the records with a valid start time not yet claimed, and
 * stores them as daily Tactis checks.
 */
#include "import/TactisSyncStrategy.h"

#include "records/RecordReader.h"
#include "store/DbOperator.h"

void TactisSyncStrategy::sync(const QString &directory)
{
    const QString list = QStringLiteral("1dlc.dat");
    const auto records = storable(readList<DailyTactisRecord>(directory, list), list);
    DbOperator::instance()->insertDailyTactis(m_serialNumber, records);
}
