#pragma once

#include <QDateTime>
#include <QString>

// When the desktop program last wrote a backup (key "lastBackup" of config.ini, UTC, ISO
// 8601), for the reminder in the main window's status bar. Written as ConfigHelper's
// settings are (only this key, read-modify-write).
class LastBackup
{
public:
    // Invalid when no backup was made yet.
    static QDateTime when();
    // An invalid time forgets it. False (and error) when config.ini cannot be written.
    static bool set(const QDateTime &when, QString *error = nullptr);
};
