#pragma once

#include <QByteArray>

// Appends little-endian values to a byte array; the file writers build whole files with it.
class ByteWriter
{
public:
    explicit ByteWriter(QByteArray *out) : m_out(out) {}

    void u8(quint8 v) { m_out->append(char(v)); }
    void i8(qint8 v) { u8(quint8(v)); }
    void u16(quint16 v);
    void i16(qint16 v) { u16(quint16(v)); }
    void u32(quint32 v);
    void zeros(int count) { m_out->append(count, '\0'); }
    void bytes(const char *data, int size) { m_out->append(data, size); }
    void ascii(const char *text) { m_out->append(text); }

    // Overwrites a 32-bit value already written at offset (sizes known only at the end).
    void patchU32(int offset, quint32 v);

private:
    QByteArray *m_out;
};
