// Fuzzes the dev.dat reader: the 30-byte information block and its serial number.
#include "records/DeviceFileBlock.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    DeviceFileBlock block;
    const int taken = block.fromBytes(bytes);
    if (taken < 0 || taken > DeviceFileBlock::Size || block.serialNumber().size() > 13)
        __builtin_trap();
    (void)block.toBytes();
    return 0;
}
