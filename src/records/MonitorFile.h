#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// Reads a whole file that came from a monitor (an oximetry, wave or Holter file), checking
// its size before any memory is reserved for it.
//
// The largest file a monitor can hand over is 2^31 - 1 bytes: the link reports a file's
// size in a 32-bit field that the copy reads as a signed count, a negative count being a
// failure. Nothing larger can have come from a monitor, so such a file is refused unread.
class MonitorFile
{
    Q_DECLARE_TR_FUNCTIONS(MonitorFile)
public:
    static constexpr qint64 MaxSize = 0x7FFFFFFF;

    // The whole file into *data. False with *error set (one line, naming the file and the
    // cause) when it cannot be opened or read, is larger than MaxSize, or memory for it
    // cannot be had.
    static bool read(const QString &path, QByteArray *data, QString *error);
};
