#pragma once

#include <QPoint>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

// The user's settings, kept in "config.ini" (QSettings INI format) in the default data
// directory (home + "/AppData/Local/VexaBrowser"), created 0700; "config.ini" is 0600.
//
// Read once when the object is created. Setters change the object in memory and note the
// keys whose value changed; save() (called by the destructor) writes only those keys, on a
// fresh read of the file under its lock, in one rename (ConfigFile). So a program that
// changed nothing never writes the file, and one that started before another program
// changed a key (the data directory of a move, say) never puts the old value back.
//
// Where the data directory comes from:
// - the key "dataDir" of the default "config.ini", when it names an existing directory;
// - else the default directory;
// - setDataDirOverride() (the --data-dir option) uses another directory for this run only:
//   dataDir() returns it, and "dataDir" is left as it is.
// A data directory moved by an earlier version holds a "config.ini" of its own with the
// settings; keys missing from the default file are read from there.
//
// No lock: setters run in the GUI thread; other threads only read dataDir().
class ConfigHelper
{
public:
    explicit ConfigHelper(const QString &homePath);
    ~ConfigHelper();
    ConfigHelper(const ConfigHelper &) = delete;
    ConfigHelper &operator=(const ConfigHelper &) = delete;

    // The process-wide store, created on first use under a once-guard, kept until exit.
    static ConfigHelper *instance();

    static QString defaultDataDir(const QString &homePath);
    static QString fileName() { return QStringLiteral("config.ini"); }

    bool tempUnit() const { return m_temp; }
    void setTempUnit(bool celsius) { change("temp", m_temp, celsius); }
    bool distanceUnit() const { return m_distance; }
    void setDistanceUnit(bool metric) { change("distance", m_distance, metric); }
    int language() const { return m_language; }
    void setLanguage(int language) { change("language", m_language, language); }
    // The folder of the last file saved; the user's documents folder (home when there is
    // none) until a file was saved.
    QString lastSaveDir() const { return m_lastSaveDir; }
    static QString documentsDir();
    // Keeps the folder of filePath: the text before the last '/', or the whole text.
    void setLastSaveDir(const QString &filePath);
    QString dataDir() const;
    // A data directory chosen by the user: persisted as "dataDir", and ends any override.
    void setDataDir(const QString &dir);
    // This run only (--data-dir): not written to "config.ini". The directory is created.
    void setDataDirOverride(const QString &dir);
    bool hasDataDirOverride() const { return !m_dataDirOverride.isEmpty(); }
    enum class DataDirSource
    {
        Override,      // --data-dir
        Configuration, // "dataDir" of the default "config.ini"
        Default        // the default directory
    };
    DataDirSource dataDirSource() const;
    // After a move from `from` to `to` that switched "dataDir" itself (or, in a run with
    // --data-dir, moved that folder): the run goes on in `to`; nothing is noted for save().
    void dataDirMoved(const QString &from, const QString &to);
    // Reads "dataDir" afresh (after a start-up repair of an interrupted move).
    void reloadDataDir();
    // The file whose "dataDir" names the data directory: the default "config.ini".
    QString pointerFile() const;
    QString defaultDir() const { return m_defaultDataDir; }
    // false: save() never writes (vexa-cli, which changes no setting).
    void setPersistent(bool persistent) { m_persistent = persistent; }
    bool firstStart() const { return m_firstStart; }
    void setFirstStart(bool first) { change("firstStart", m_firstStart, first); }
    QSize mainwindowSize() const { return m_mainwindowSize; }
    void setMainwindowSize(const QSize &size) { change("mainwindowSize", m_mainwindowSize, size); }
    QPoint mainwindowPos() const { return m_mainwindowPos; }
    void setMainwindowPos(const QPoint &pos) { change("mainwindowPos", m_mainwindowPos, pos); }
    bool maxSize() const { return m_maxSize; }
    void setMaxSize(bool maximised) { change("maxSize", m_maxSize, maximised); }
    // The tree nodes that were open when the main window closed ("sn/kind/type/userid").
    QStringList treeExpanded() const { return m_treeExpanded; }
    void setTreeExpanded(const QStringList &nodes)
    {
        change("treeExpanded", m_treeExpanded, nodes);
    }
    // Whether the user has been told once that deleted records stay on the monitor.
    bool deleteNoteShown() const { return m_deleteNoteShown; }
    void setDeleteNoteShown(bool shown) { change("deleteNoteShown", m_deleteNoteShown, shown); }
    int totalLinesPerPage() const { return m_totalLinesPerPage; }
    void setTotalLinesPerPage(int lines)
    {
        change("totalLinesPerPage", m_totalLinesPerPage, lines);
    }
    // Where the records are kept: a database server's libpq connection string (a URI or
    // "service=NAME"), or empty for the store on this computer. The address only: a password
    // stays in libpq's own files (~/.pgpass, the service file).
    QString storeServer() const { return m_storeServer; }
    void setStoreServer(const QString &conninfo) { change("storeServer", m_storeServer, conninfo); }
    QString dbPassword() const { return m_dbPassword; }
    void setDbPassword(const QString &password) { change("dbPassword", m_dbPassword, password); }

    // Writes the keys changed since the last save (the destructor calls it). True when there
    // was nothing to write or the write succeeded; otherwise error says why, and the keys stay
    // changed for the next save.
    bool save(QString *error = nullptr);

private:
    void read();
    void resolveDataDir();
    template <class T> void change(const char *key, T &field, const T &value)
    {
        if (field == value)
            return;
        field = value;
        m_changed.insert(QLatin1String(key));
    }

    bool m_temp = true;
    bool m_distance = true;
    int m_language = 0;
    QString m_lastSaveDir;
    QString m_dataDir;
    bool m_firstStart = true;
    QSize m_mainwindowSize;
    QPoint m_mainwindowPos;
    bool m_maxSize = false;
    QStringList m_treeExpanded;
    bool m_deleteNoteShown = false;
    int m_totalLinesPerPage = 30;
    QString m_storeServer;
    QString m_dbPassword = QStringLiteral("tarn");
    QString m_defaultDataDir;
    QString m_dataDirOverride;
    bool m_dataDirConfigured = false;
    bool m_persistent = true;
    QSet<QString> m_changed;
};
