/*
 * Loads and stores the user's settings as an INI file in a data directory, which the default
 * directory can redirect through its "dataDir" key. The constructor reads the default directory's
 * file, then, when "dataDir" names a different existing directory, reads that directory's file in
 * its place; the destructor saves. save writes every field to the current data directory and, when
 * that differs from the default, writes only "dataDir" into the default directory's file so that
 * the next start follows it. An override from setDataDirOverride changes only what dataDir()
 * returns and is never saved; setDataDir clears it.
 */
#include "app/ConfigHelper.h"

#include "app/OwnerOnly.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {

QString configPath(const QString &dir)
{
    return dir + QLatin1Char('/') + ConfigHelper::fileName();
}

// QSettings writes through QSaveFile, which keeps an existing file's mode: created 0600
// first, the file stays owner-only.
void prepareConfig(const QString &dir)
{
    // Directory and file are made through OwnerOnly before QSettings opens the file.
    OwnerOnly::makeDir(dir);
    OwnerOnly::createFile(configPath(dir));
}

// QSettings hands INI values back as strings; anything that is not plainly a boolean or a
// number keeps the default.
bool readBool(const QSettings &s, const char *key, bool def)
{
    const QVariant v = s.value(QLatin1String(key));
    // Typed booleans pass straight through; INI text is trimmed and lowered, so " TRUE " gives
    // true while "yes" keeps def.
    if (v.type() == QVariant::Bool)
        return v.toBool();
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return def;
}

int readInt(const QSettings &s, const char *key, int def)
{
    bool ok = false;
    // " 42 " gives 42; "4x" or a missing key fails toInt and keeps def.
    const int value = s.value(QLatin1String(key)).toString().trimmed().toInt(&ok);
    return ok ? value : def;
}

bool sameDir(const QString &a, const QString &b)
{
    // Absolute, cleaned paths compare equal for "d/x/../y" and "d/y".
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

ConfigHelper::ConfigHelper(const QString &homePath) : m_defaultDataDir(defaultDataDir(homePath))
{
    m_dataDir = m_defaultDataDir;
    OwnerOnly::makeDir(m_dataDir);
    // The second read below replaces every field, so a key missing from the chosen file takes the
    // built-in default, not the value read here.
    read(m_dataDir);

    // A data directory chosen in the settings is found again through the default
    // location's "dataDir"; its own "config.ini" then holds the settings.
    QSettings defaults(configPath(m_defaultDataDir), QSettings::IniFormat);
    const QString chosen = defaults.value(QStringLiteral("dataDir")).toString();
    // An empty, missing or default-equal "dataDir" keeps the default directory and avoids a second
    // read.
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir() && !sameDir(chosen, m_defaultDataDir)) {
        m_dataDir = QDir::cleanPath(chosen);
        read(m_dataDir);
    }
}

ConfigHelper::~ConfigHelper()
{
    save();
}

ConfigHelper *ConfigHelper::instance()
{
    // Function-local statics are initialised exactly once, even with concurrent callers.
    static ConfigHelper helper(QDir::homePath());
    return &helper;
}

QString ConfigHelper::defaultDataDir(const QString &homePath)
{
    return homePath + QStringLiteral("/AppData/Local/VexaBrowser");
}

void ConfigHelper::read(const QString &dir)
{
    QSettings s(configPath(dir), QSettings::IniFormat);
    m_temp = readBool(s, "temp", true);
    m_distance = readBool(s, "distance", true);
    m_language = readInt(s, "language", 0);
    m_firstStart = readBool(s, "firstStart", true);
    // Without a stored value the documents folder is looked up at read time.
    m_lastSaveDir = s.value(QStringLiteral("lastSaveDir"), documentsDir()).toString();
    m_maxSize = readBool(s, "maxSize", false);
    m_treeExpanded = s.value(QStringLiteral("treeExpanded")).toStringList();
    m_deleteNoteShown = readBool(s, "deleteNoteShown", false);
    const QVariant pos = s.value(QStringLiteral("mainwindowPos"));
    // Only a stored point or size is taken; anything else gives (0,0) or an invalid QSize.
    m_mainwindowPos = pos.type() == QVariant::Point ? pos.toPoint() : QPoint(0, 0);
    const QVariant size = s.value(QStringLiteral("mainwindowSize"));
    m_mainwindowSize = size.type() == QVariant::Size ? size.toSize() : QSize();
    m_totalLinesPerPage = readInt(s, "totalLinesPerPage", 30);
    m_dbPassword = s.value(QStringLiteral("dbPassword"), QStringLiteral("tarn")).toString();
}

QString ConfigHelper::documentsDir()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void ConfigHelper::setLastSaveDir(const QString &filePath)
{
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    // "C:/out/report.pdf" gives "C:/out"; a path without '/' is kept whole.
    m_lastSaveDir = slash >= 0 ? filePath.left(slash) : filePath;
}

QString ConfigHelper::dataDir() const
{
    // A non-empty override wins over the configured directory.
    return m_dataDirOverride.isEmpty() ? m_dataDir : m_dataDirOverride;
}

void ConfigHelper::setDataDir(const QString &dir)
{
    m_dataDir = dir;
    m_dataDirOverride.clear();
}

void ConfigHelper::setDataDirOverride(const QString &dir)
{
    // Stored absolute and cleaned, so a relative path is fixed against the working directory at
    // call time.
    m_dataDirOverride = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    OwnerOnly::makeDir(m_dataDirOverride);
}

void ConfigHelper::save() const
{
    {
        // The inner scope ends this QSettings, writing its values, before the default directory's
        // file is opened.
        prepareConfig(m_dataDir);
        QSettings s(configPath(m_dataDir), QSettings::IniFormat);
        s.setValue(QStringLiteral("appVersion"), QStringLiteral(VEXA_VERSION));
        s.setValue(QStringLiteral("temp"), m_temp);
        s.setValue(QStringLiteral("distance"), m_distance);
        s.setValue(QStringLiteral("language"), m_language);
        // The configured directory is written, never the override.
        s.setValue(QStringLiteral("dataDir"), m_dataDir);
        s.setValue(QStringLiteral("firstStart"), m_firstStart);
        s.setValue(QStringLiteral("lastSaveDir"), m_lastSaveDir);
        s.setValue(QStringLiteral("maxSize"), m_maxSize);
        s.setValue(QStringLiteral("treeExpanded"), m_treeExpanded);
        s.setValue(QStringLiteral("deleteNoteShown"), m_deleteNoteShown);
        s.setValue(QStringLiteral("mainwindowPos"), m_mainwindowPos);
        s.setValue(QStringLiteral("mainwindowSize"), m_mainwindowSize);
        s.setValue(QStringLiteral("totalLinesPerPage"), m_totalLinesPerPage);
        s.setValue(QStringLiteral("dbPassword"), m_dbPassword);
    }
    // When the data directory is the default, the "dataDir" written above names itself and the
    // constructor's sameDir test ignores it.
    if (!sameDir(m_dataDir, m_defaultDataDir)) {
        // Leave a pointer in the default location so that the next start finds the data.
        prepareConfig(m_defaultDataDir);
        QSettings s(configPath(m_defaultDataDir), QSettings::IniFormat);
        s.setValue(QStringLiteral("dataDir"), m_dataDir);
    }
}
