#pragma once

#include <QString>

// "--": a value outside its plausibility range or at its sentinel.
inline QString dashes()
{
    return QStringLiteral("--");
}

// Seconds as "%02d:%02d:%02d" (hours, minutes, seconds).
inline QString hmsText(qint64 seconds)
{
    return QString::asprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds % 3600 / 60),
                             int(seconds % 60));
}
