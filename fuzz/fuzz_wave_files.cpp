// Fuzzes the readers of per-record detail files: ECG and HeartCheck waves, sleep oximetry
// samples and the Holter recording header.
#include "records/HolterHeader.h"
#include "records/WaveFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    EcgWaveHeader ecg;
    QVector<qint16> samples;
    if (WaveFile::parseEcg(bytes, &ecg, &samples) &&
        samples.size() * 2 > bytes.size() - EcgWaveHeader::Size)
        __builtin_trap();
    HeartCheckWaveHeader heartCheck;
    if (WaveFile::parseHeartCheck(bytes, &heartCheck, &samples) &&
        samples.size() * 2 > bytes.size() - HeartCheckWaveHeader::Size)
        __builtin_trap();
    if (WaveFile::parseSleep(bytes).size() != bytes.size() / 2)
        __builtin_trap();
    HolterHeader holter;
    if (holter.fromBytes(bytes))
        (void)holter.checktime();
    return 0;
}
