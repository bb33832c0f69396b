#pragma once

#include <QString>

// Serial numbers come from the monitor and become folder names in the data directory.
// Only plain names may do so: letters, digits, '-' and '_', not empty. Anything else
// (separators, "..", spaces, control bytes) is refused by the callers.
class PlainName
{
public:
    static bool isPlain(const QString &name);
};
