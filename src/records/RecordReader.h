#pragma once

#include "records/CheckRecords.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>
#include <cstring>
#include <type_traits>

// Reads list files and user files: plain sequences of fixed-size packed records with no
// header, count or checksum. A trailing partial record (a file whose length is not a whole
// number of records) is ignored. Blood-pressure records get their year corrected
// (NibpRecord::normalizeYear) as they are read.
class RecordReader
{
public:
    template <class T> static QVector<T> parse(const QByteArray &bytes)
    {
        static_assert(std::is_trivially_copyable<T>::value, "packed file record expected");
        const int count = bytes.size() / static_cast<int>(sizeof(T));
        QVector<T> records(count);
        for (int i = 0; i < count; ++i) {
            std::memcpy(static_cast<void *>(&records[i]), bytes.constData() + i * sizeof(T),
                        sizeof(T));
            if constexpr (std::is_same<T, NibpRecord>::value)
                records[i].normalizeYear();
        }
        return records;
    }

    // A file that is missing or cannot be opened gives an empty list; a read error ends
    // the file.
    template <class T> static QVector<T> readFile(const QString &path)
    {
        return parse<T>(readAll(path));
    }

    // The file's bytes; empty when it cannot be opened. Stops at the first read error.
    static QByteArray readAll(const QString &path);
};
