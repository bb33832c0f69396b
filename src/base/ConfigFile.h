#pragma once

#include <QString>
#include <QVariantMap>

// Writes keys of an INI file in the format of QSettings, so that a program never puts back
// values another one has changed since it started: under the file's lock (QLockFile on
// "<file>.lock", the lock QSettings takes for its own writes), the file is read afresh, only
// the given keys are set on top of what it holds, and the result replaces the file in one
// rename (a temporary file in the same folder, flushed to the disk first). A reader sees the
// old file or the new one, never a part. A new file is created 0600.
class ConfigFile
{
public:
    // Sets every key of values (in the section "General") and keeps all other keys. False,
    // with *error set, when the lock was not had within a few seconds or a write failed; the
    // file is then unchanged.
    static bool update(const QString &path, const QVariantMap &values, QString *error);
    // Flushes a folder's entries (a rename in it) to the disk.
    static bool syncDir(const QString &dir);
};
