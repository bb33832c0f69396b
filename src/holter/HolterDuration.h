#pragma once

#include <QCoreApplication>
#include <QString>

// The duration text of a Holter recording: "%1s" below a minute, "%1m%2s" below an hour,
// "%1h%2m" from an hour on; numbers without padding, units in the language's words.
class HolterDuration
{
    Q_DECLARE_TR_FUNCTIONS(HolterDuration)

public:
    static QString text(qint64 seconds);
};
