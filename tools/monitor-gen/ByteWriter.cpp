/*
 * Splits wider values into low-then-high bytes and rewrites four already written bytes in place,
 * least significant byte first.
 */
#include "ByteWriter.h"

void ByteWriter::u16(quint16 v)
{
    u8(quint8(v & 0xFF));
    u8(quint8(v >> 8));
}

void ByteWriter::u32(quint32 v)
{
    u16(quint16(v & 0xFFFF));
    u16(quint16(v >> 16));
}

void ByteWriter::patchU32(int offset, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        (*m_out)[offset + i] = char((v >> (8 * i)) & 0xFF);
}
