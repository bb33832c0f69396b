#pragma once

#include <QByteArray>

// Zero-terminated text inside a fixed-size field of a file record. Reading stops at the
// first zero or at the end of the field, whichever comes first.
class FixedText
{
public:
    static QByteArray read(const char *field, int size);
    // Copies at most size - 1 bytes of text and zero-fills the rest of the field.
    static void write(char *field, int size, const QByteArray &text);
};
