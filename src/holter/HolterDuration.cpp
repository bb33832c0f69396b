/*
 * Whole units only, no rounding: 3725 s gives 1h2m, the 5 s dropped.
 */
#include "holter/HolterDuration.h"

QString HolterDuration::text(qint64 seconds)
{
    if (seconds < 60)
        return tr("%1s").arg(seconds);
    if (seconds < 3600)
        return tr("%1m%2s").arg(seconds / 60).arg(seconds % 60);
    return tr("%1h%2m").arg(seconds / 3600).arg(seconds % 3600 / 60);
}
