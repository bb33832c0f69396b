#pragma once

#include <QString>

#include <limits>
#include <type_traits>

// Small value texts shared by the record items.
class ItemTexts
{
public:
    // "--": a value outside its plausibility range or at its sentinel.
    static QString dashes() { return QStringLiteral("--"); }

    // Whether a record field holds the monitor's "not measured" value: every bit set (0xFF,
    // 0xFFFF, 0xFFFFFFFF for its width), whether the field is signed or not.
    template <class T> static bool notMeasured(T value)
    {
        using U = std::make_unsigned_t<T>;
        return U(value) == std::numeric_limits<U>::max();
    }

    // text, or "--" when value is the "not measured" value of its field.
    template <class T> static QString measured(T value, const QString &text)
    {
        return notMeasured(value) ? dashes() : text;
    }

    // Seconds as "%02d:%02d:%02d" (hours, minutes, seconds).
    static QString hms(qint64 seconds)
    {
        return QString::asprintf("%02d:%02d:%02d", int(seconds / 3600), int(seconds % 3600 / 60),
                                 int(seconds % 60));
    }
};
