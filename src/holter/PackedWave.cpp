/*
 * Unpacks 10-bit wave codes, four per 5-byte group: bytes 0 to 3 give the low 8 bits and byte 4
 * the high 2 bits of each, lowest bits first; codes map through a table built once on first use.
 */
#include "holter/PackedWave.h"

#include <array>

namespace {

// Every 10-bit code mapped once: the scaling then costs a table read per sample.
struct CodeTable
{
    std::array<qint16, 1024> sample{};
    CodeTable()
    {
        for (int code = 0; code < 1024; ++code) {
            // Bit 9 is the sign: code 0x3FF is -1, scaled to -8.42 and truncated to -8.
            const int value = code & 0x200 ? code - 1024 : code;
            sample[size_t(code)] = qint16(int(value * 8.42));
        }
    }
};

const CodeTable &table()
{
    static const CodeTable t;
    return t;
}

} // namespace

void PackedWave::decode(const char *packed, qint64 bytes, qint16 *out)
{
    const qint16 *map = table().sample.data();
    const auto *p = reinterpret_cast<const quint8 *>(packed);
    // Bytes short of a whole group are ignored; out needs room for four samples per group.
    const qint64 groups = bytes / GroupBytes;
    for (qint64 g = 0; g < groups; ++g, p += GroupBytes, out += GroupSamples) {
        const unsigned high = p[4];
        out[0] = map[p[0] | (high & 0x03) << 8];
        out[1] = map[p[1] | (high >> 2 & 0x03) << 8];
        out[2] = map[p[2] | (high >> 4 & 0x03) << 8];
        out[3] = map[p[3] | (high >> 6 & 0x03) << 8];
    }
}
