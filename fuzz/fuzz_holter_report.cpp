// Fuzzes the Holter recording reader: header offsets and lengths, minute summaries, plain and
// packed waves, then everything the review asks of a loaded recording.
#include "holter/HolterReport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    HolterReport report;
    if (!report.parse(bytes))
        return 0;
    // Nothing decoded may claim more than the bytes held: 4 samples per 5 packed bytes
    // (whole groups only) or 1 per 2 plain bytes; summaries only within the file.
    if (report.samples().size() * 5 > size * 4)
        __builtin_trap();
    if (report.minutes().size() > size_t(report.minuteCount()) ||
        report.minutes().size() * 20 + 62 > size)
        __builtin_trap();
    (void)report.maxHrText();
    (void)report.leadText();
    (void)report.durationText();
    (void)report.pauseCount();
    const std::vector<qint32> found = report.screen(50, 120, 120, 480, 2, true, true);
    for (size_t i = 1; i < found.size(); ++i)
        if (found[i] <= found[i - 1])
            __builtin_trap();
    for (int m = -1; m <= int(report.minutes().size()); ++m)
        (void)report.minute(m);
    return 0;
}
