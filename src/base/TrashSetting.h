#pragma once

#include <QString>

// The setting "Keep deleted records for N days" (key "trashDays" of config.ini, 30 by
// default, at least 1): records longer in the trash are deleted for good when the program
// starts. Read from and written to the default config.ini as ConfigHelper's settings are
// (only this key is written, read-modify-write).
class TrashSetting
{
public:
    static constexpr int DefaultDays = 30;

    static int days();
    // False (and error) when config.ini cannot be written.
    static bool setDays(int days, QString *error = nullptr);
};
