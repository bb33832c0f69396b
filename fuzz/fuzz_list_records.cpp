// Fuzzes the list-file reader with every check-record layout and the record-time text.
#include "records/CheckRecords.h"
#include "records/RecordReader.h"

#include <cstddef>
#include <cstdint>

namespace {

// Parses the same bytes as records of type T and requires one record per whole sizeof(T) slice, so
// a trailing partial record is dropped; for a 16-byte type, 50 input bytes must give exactly 3
// records.
template <class T> void readAs(const QByteArray &bytes)
{
    const QVector<T> records = RecordReader::parse<T>(bytes);
    if (records.size() != bytes.size() / int(sizeof(T)))
        __builtin_trap();
    // Formats every record time, so arbitrary field values reach the text conversion; the result
    // is discarded.
    for (const T &record : records)
        (void)record.recordTime.toText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    // The same buffer is read under each layout in turn, each checked on its own.
    readAs<EcgRecord>(bytes);
    readAs<OxiRecord>(bytes);
    readAs<TempRecord>(bytes);
    readAs<PedoRecord>(bytes);
    readAs<DailyRecord>(bytes);
    readAs<DailyTactisRecord>(bytes);
    readAs<SpotRecord>(bytes);
    readAs<SlmRecord>(bytes);
    readAs<NibpRecord>(bytes);
    return 0;
}
