#pragma once

#include <QtGlobal>

// CRC-8 of the link frames: polynomial 0x07, initial value 0, not reflected, no final XOR
// (catalogue name CRC-8, also CRC-8/SMBUS; check value 0xF4). Table-driven.
class Crc8
{
public:
    static quint8 compute(const char *data, int length, quint8 crc = 0);
};
