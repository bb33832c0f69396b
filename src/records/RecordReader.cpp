/*
 * Appends the file in 64 KiB chunks until a read gives zero or an error, keeping the bytes already
 * read.
 */
#include "records/RecordReader.h"

QByteArray RecordReader::readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray data;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof(buffer));
        if (n <= 0)
            break;
        data.append(buffer, static_cast<int>(n));
    }
    return data;
}
