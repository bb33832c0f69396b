// Fuzzes the usr.dat and xusr.dat readers and the conversion of their records into persons.
#include "records/CheckUser.h"
#include "records/RecordReader.h"
#include "records/UserFileRecords.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<int>(size));
    // One serial number is passed to every conversion.
    const QString sn = QStringLiteral("FUZZ01");
    // The same bytes are parsed under both user-file layouts, each checked separately.
    const QVector<UserFileRecord> users = RecordReader::parse<UserFileRecord>(bytes);
    for (const UserFileRecord &record : users) {
        const CheckUser user = CheckUser::fromUserFile(record, sn);
        (void)user.hasBirthday();
        // The name bytes may hold at most 17 bytes whatever the input.
        if (record.nameBytes().size() > 17)
            __builtin_trap();
    }
    const QVector<ExtUserFileRecord> extended = RecordReader::parse<ExtUserFileRecord>(bytes);
    for (const ExtUserFileRecord &record : extended) {
        const CheckUser user = CheckUser::fromExtUserFile(record, sn);
        // The converted sex must fall in 0..2 and the medical id bytes hold at most 32 bytes.
        if (user.sex() < 0 || user.sex() > 2 || record.medicalIdBytes().size() > 32)
            __builtin_trap();
    }
    return 0;
}
