/*
 * Reads and writes the trashDays key of the pointer file, clamping the value to at least one day.
 */
#include "base/TrashSetting.h"

#include "base/ConfigFile.h"
#include "base/ConfigHelper.h"

#include <QSettings>
#include <QVariantMap>

#include <algorithm>

namespace {
const char *const kKey = "trashDays";
} // namespace

int TrashSetting::days()
{
    const QSettings settings(ConfigHelper::instance()->pointerFile(), QSettings::IniFormat);
    bool ok = false;
    // Read as trimmed text: a missing or non-numeric value gives DefaultDays (30), while "0" or
    // "-5" gives 1.
    const int value = settings.value(QLatin1String(kKey)).toString().trimmed().toInt(&ok);
    return ok ? std::max(1, value) : DefaultDays;
}

bool TrashSetting::setDays(int days, QString *error)
{
    days = std::max(1, days);
    // An unchanged value skips the write, so an unwritable file reports no error when nothing
    // would change.
    if (days == TrashSetting::days())
        return true;
    QString why;
    if (!ConfigFile::update(ConfigHelper::instance()->pointerFile(), {{QLatin1String(kKey), days}},
                            &why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}
