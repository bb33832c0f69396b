/*
 * Reads and writes one timestamp in the pointer config.ini, using ConfigFile so that no other key
 * is touched.
 */
#include "base/LastBackup.h"

#include "base/ConfigFile.h"
#include "base/ConfigHelper.h"

#include <QSettings>
#include <QVariantMap>

namespace {
const char *const kKey = "lastBackup";
} // namespace

QDateTime LastBackup::when()
{
    const QSettings settings(ConfigHelper::instance()->pointerFile(), QSettings::IniFormat);
    QDateTime at =
        QDateTime::fromString(settings.value(QLatin1String(kKey)).toString(), Qt::ISODate);
    // A missing or unparsable value yields an invalid time, which means no backup has been made.
    return at.isValid() ? at.toUTC() : QDateTime();
}

bool LastBackup::set(const QDateTime &when, QString *error)
{
    // An invalid time is stored as empty text, which when() reads back as invalid.
    const QString text = when.isValid() ? when.toUTC().toString(Qt::ISODate) : QString();
    QString why;
    if (!ConfigFile::update(ConfigHelper::instance()->pointerFile(), {{QLatin1String(kKey), text}},
                            &why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}
