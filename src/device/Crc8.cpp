/*
 * Computes a table-driven CRC-8 with polynomial 0x07; the 256-entry table is built at compile time
 * by shifting each byte value through eight steps.
 */
#include "device/Crc8.h"

#include <array>

namespace {
constexpr std::array<quint8, 256> makeTable()
{
    std::array<quint8, 256> table{};
    for (int i = 0; i < 256; ++i) {
        quint8 value = quint8(i);
        for (int bit = 0; bit < 8; ++bit)
            value = quint8((value & 0x80) ? (value << 1) ^ 0x07 : value << 1);
        table[size_t(i)] = value;
    }
    return table;
}

constexpr std::array<quint8, 256> kTable = makeTable();
} // namespace

quint8 Crc8::compute(const char *data, int length, quint8 crc)
{
    // Passing a previous result as crc continues the checksum over the next chunk.
    for (int i = 0; i < length; ++i)
        crc = kTable[quint8(crc ^ quint8(data[i]))];
    return crc;
}
