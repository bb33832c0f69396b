/*
 * Holds the user's settings in memory. They are loaded from the default config.ini, with keys
 * missing there taken from the config.ini of a configured data directory. Setters go through
 * change(), which records a key only when its value really differs. save() maps exactly those keys
 * back to their fields and hands them to ConfigFile::update. The constructor resolves the data
 * directory before reading, because the fallback file depends on it.
 */
#include "base/ConfigHelper.h"

#include "base/ConfigFile.h"
#include "base/OwnerOnly.h"

#include <QDebug>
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

// QSettings hands INI values back as strings; anything that is not plainly a boolean or a
// number keeps the default.
bool readBool(const QVariant &v, bool def)
{
    // Text is trimmed and lower-cased, so " TRUE " gives true and "yes" gives the default.
    if (v.type() == QVariant::Bool)
        return v.toBool();
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return def;
}

int readInt(const QVariant &v, int def)
{
    bool ok = false;
    // For example, " 42 " gives 42, while "4.5" or empty text gives the default.
    const int value = v.toString().trimmed().toInt(&ok);
    return ok ? value : def;
}

// Absolute and cleaned, with symbolic links resolved where the path exists.
QString normalDir(const QString &path)
{
    const QFileInfo info(path);
    // canonicalFilePath() is empty for a path that does not exist, so such paths are compared by
    // their absolute form without resolving links.
    const QString canonical = info.canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? info.absoluteFilePath() : canonical);
}

bool sameDir(const QString &a, const QString &b)
{
    return normalDir(a) == normalDir(b);
}

} // namespace

// The default directory is created first so that the pointer file can be read and later written
// there.
ConfigHelper::ConfigHelper(const QString &homePath) : m_defaultDataDir(defaultDataDir(homePath))
{
    OwnerOnly::makeDir(m_defaultDataDir);
    resolveDataDir();
    read();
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

void ConfigHelper::resolveDataDir()
{
    // Starts from the default each time, so reloadDataDir() after a repair never keeps an old
    // choice.
    m_dataDir = m_defaultDataDir;
    m_dataDirConfigured = false;
    const QSettings pointer(pointerFile(), QSettings::IniFormat);
    const QString chosen = pointer.value(QStringLiteral("dataDir")).toString();
    // A "dataDir" that names the default directory itself, even through a link, counts as the
    // Default source, not as Configuration.
    if (!chosen.isEmpty() && QFileInfo(chosen).isDir() && !sameDir(chosen, m_defaultDataDir)) {
        m_dataDir = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
        m_dataDirConfigured = true;
    }
}

void ConfigHelper::reloadDataDir()
{
    resolveDataDir();
}

void ConfigHelper::read()
{
    const QSettings main(pointerFile(), QSettings::IniFormat);
    // Settings an earlier version kept in a moved data directory, for keys the default file
    // does not hold.
    const QSettings legacy(configPath(m_dataDir), QSettings::IniFormat);
    // When the data directory is the default one, configPath(m_dataDir) is the pointer file
    // itself, so there is no separate fallback file.
    const bool hasLegacy = m_dataDirConfigured && QFileInfo::exists(configPath(m_dataDir));
    auto value = [&](const char *key) {
        const QString name = QLatin1String(key);
        // For each key, the default file wins; the fallback file is consulted only for keys the
        // default file does not have.
        if (main.contains(name) || !hasLegacy)
            return main.value(name);
        return legacy.value(name);
    };
    m_temp = readBool(value("temp"), true);
    m_distance = readBool(value("distance"), true);
    m_language = readInt(value("language"), 0);
    m_firstStart = readBool(value("firstStart"), true);
    const QVariant lastSave = value("lastSaveDir");
    m_lastSaveDir = lastSave.isValid() ? lastSave.toString() : documentsDir();
    m_maxSize = readBool(value("maxSize"), false);
    m_treeExpanded = value("treeExpanded").toStringList();
    m_deleteNoteShown = readBool(value("deleteNoteShown"), false);
    const QVariant pos = value("mainwindowPos");
    // Only a value QSettings reads back as a point is kept. Anything else gives (0,0), and an
    // absent size stays an invalid QSize.
    m_mainwindowPos = pos.type() == QVariant::Point ? pos.toPoint() : QPoint(0, 0);
    const QVariant size = value("mainwindowSize");
    m_mainwindowSize = size.type() == QVariant::Size ? size.toSize() : QSize();
    m_totalLinesPerPage = readInt(value("totalLinesPerPage"), 30);
    m_storeServer = value("storeServer").toString();
    const QVariant password = value("dbPassword");
    m_dbPassword = password.isValid() ? password.toString() : QStringLiteral("tarn");
    // read() sets fields directly, so after this save() writes nothing until a setter changes a
    // value.
    m_changed.clear();
}

QString ConfigHelper::documentsDir()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void ConfigHelper::setLastSaveDir(const QString &filePath)
{
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    // For example, "/report.csv" has its slash at index 0, so the folder kept is the empty text.
    change("lastSaveDir", m_lastSaveDir, slash >= 0 ? filePath.left(slash) : filePath);
}

QString ConfigHelper::dataDir() const
{
    return m_dataDirOverride.isEmpty() ? m_dataDir : m_dataDirOverride;
}

void ConfigHelper::setDataDir(const QString &dir)
{
    m_dataDirOverride.clear();
    // Recorded as a change only when it differs from the current directory. The Configuration
    // source is recomputed either way.
    change("dataDir", m_dataDir, dir);
    m_dataDirConfigured = !sameDir(dir, m_defaultDataDir);
}

void ConfigHelper::setDataDirOverride(const QString &dir)
{
    // Made absolute and cleaned, but links are not resolved, unlike normalDir().
    m_dataDirOverride = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    OwnerOnly::makeDir(m_dataDirOverride);
}

ConfigHelper::DataDirSource ConfigHelper::dataDirSource() const
{
    if (!m_dataDirOverride.isEmpty())
        return DataDirSource::Override;
    return m_dataDirConfigured ? DataDirSource::Configuration : DataDirSource::Default;
}

void ConfigHelper::dataDirMoved(const QString &from, const QString &to)
{
    const QString moved = QDir::cleanPath(QFileInfo(to).absoluteFilePath());
    // In an override run, only the override follows the move, and only when it was the folder that
    // moved. The saved directory is left untouched.
    if (!m_dataDirOverride.isEmpty()) {
        if (sameDir(m_dataDirOverride, from))
            m_dataDirOverride = moved;
        return;
    }
    m_dataDir = moved;
    m_dataDirConfigured = !sameDir(moved, m_defaultDataDir);
    // Any pending "dataDir" change is dropped, so a later save() cannot write a value over the one
    // the move recorded.
    m_changed.remove(QStringLiteral("dataDir"));
}

QString ConfigHelper::pointerFile() const
{
    return configPath(m_defaultDataDir);
}

bool ConfigHelper::save(QString *error)
{
    // A run that is not persistent, or one with no changed keys, returns true without opening the
    // file.
    if (!m_persistent || m_changed.isEmpty())
        return true;
    QVariantMap values;
    // The version is added to every write, next to the changed keys.
    values.insert(QStringLiteral("appVersion"), QStringLiteral(VEXA_VERSION));
    // Each key that change() can record has a branch here; keys not in m_changed are left as the
    // file holds them.
    for (const QString &key : qAsConst(m_changed)) {
        if (key == QLatin1String("temp"))
            values.insert(key, m_temp);
        else if (key == QLatin1String("distance"))
            values.insert(key, m_distance);
        else if (key == QLatin1String("language"))
            values.insert(key, m_language);
        else if (key == QLatin1String("dataDir"))
            values.insert(key, m_dataDir);
        else if (key == QLatin1String("firstStart"))
            values.insert(key, m_firstStart);
        else if (key == QLatin1String("lastSaveDir"))
            values.insert(key, m_lastSaveDir);
        else if (key == QLatin1String("maxSize"))
            values.insert(key, m_maxSize);
        else if (key == QLatin1String("treeExpanded"))
            values.insert(key, m_treeExpanded);
        else if (key == QLatin1String("deleteNoteShown"))
            values.insert(key, m_deleteNoteShown);
        else if (key == QLatin1String("mainwindowPos"))
            values.insert(key, m_mainwindowPos);
        else if (key == QLatin1String("mainwindowSize"))
            values.insert(key, m_mainwindowSize);
        else if (key == QLatin1String("totalLinesPerPage"))
            values.insert(key, m_totalLinesPerPage);
        else if (key == QLatin1String("storeServer"))
            values.insert(key, m_storeServer);
        else if (key == QLatin1String("dbPassword"))
            values.insert(key, m_dbPassword);
    }
    QString why;
    if (!ConfigFile::update(pointerFile(), values, &why)) {
        // Logged because the call from the destructor passes no error pointer.
        qWarning().noquote() << QStringLiteral("config.ini not saved: ") + why;
        if (error)
            *error = why;
        return false;
    }
    // Cleared only on success, so the same keys are tried again on the next save().
    m_changed.clear();
    return true;
}
