#pragma once

#include <QString>

// Small value texts shared by the record items.
class ItemTexts
{
public:
    // "--": a value outside its plausibility range or at its sentinel.
    static QString dashes() { return QStringLiteral("--"); }

    // Seconds as "%02d:%02d:%02d" (hours, minutes, seconds).
    static QString hms(qint64 seconds)
    {
        return QString::asprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds % 3600 / 60),
                                 int(seconds % 60));
    }
};
