/*
 * Accepts only a non-empty name made of ASCII letters, digits, '-' and '_': "SN-01_a" passes, but
 * "a.b" and "é" fail.
 */
#include "records/PlainName.h"

bool PlainName::isPlain(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                        (u >= '0' && u <= '9') || u == '-' || u == '_';
        if (!ok)
            return false;
    }
    return true;
}
