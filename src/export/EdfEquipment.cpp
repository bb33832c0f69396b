/*
 * Joins the model name of the device the store holds for sn, one space, and sn.
 */
#include "export/EdfEquipment.h"

#include "records/DevFilter.h"
#include "store/DbOperator.h"

QString EdfEquipment::of(const QString &sn)
{
    const int model = DbOperator::instance()->queryDevice(sn).hwMajor();
    return DevFilter::modelName(model) + QLatin1Char(' ') + sn;
}
