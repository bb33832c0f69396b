/*
 * Moves zero-terminated text in and out of fixed record fields; a null field or non-positive size
 * reads empty and writes nothing.
 */
#include "records/FixedText.h"

#include <cstring>

QByteArray FixedText::read(const char *field, int size)
{
    if (!field || size <= 0)
        return QByteArray();
    return QByteArray(field, static_cast<int>(qstrnlen(field, static_cast<uint>(size))));
}

void FixedText::write(char *field, int size, const QByteArray &text)
{
    if (!field || size <= 0)
        return;
    std::memset(field, 0, static_cast<size_t>(size));
    const int n = qMin(text.size(), size - 1);
    if (n > 0)
        std::memcpy(field, text.constData(), static_cast<size_t>(n));
}
