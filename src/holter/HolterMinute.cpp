/*
 * Both absent sentinels, 9999 and 65535, give "--".
 */
#include "holter/HolterMinute.h"

QString HolterMinute::valueText(quint16 value)
{
    return hasValue(value) ? QString::number(value) : QStringLiteral("--");
}
