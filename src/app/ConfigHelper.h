#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

// The user's settings, kept in "config.ini" (QSettings INI format) in the data directory.
// The data directory is created 0700 and "config.ini" 0600 (OwnerOnly).
// Read once when the object is created, written once when it is destroyed (at process exit
// for the instance). Setters only change the object in memory.
//
// Where the data directory comes from:
// - every start reads "config.ini" in the default directory (home + "/AppData/Local/VexaBrowser");
// - when that file's "dataDir" names an existing directory other than the default, that
//   directory is the data directory and its own "config.ini" is read instead;
// - setDataDirOverride() (the --data-dir option) uses another directory for this run only:
//   dataDir() returns it, but the configuration is saved where it was read and keeps "dataDir".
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
    void setTempUnit(bool celsius) { m_temp = celsius; }
    bool distanceUnit() const { return m_distance; }
    void setDistanceUnit(bool metric) { m_distance = metric; }
    int language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    // The folder of the last file saved; the user's documents folder (home when there is
    // none) until a file was saved.
    QString lastSaveDir() const { return m_lastSaveDir; }
    static QString documentsDir();
    // Keeps the folder of filePath: the text before the last '/', or the whole text.
    void setLastSaveDir(const QString &filePath);
    QString dataDir() const;
    // A data directory chosen by the user: persisted, and ends any override.
    void setDataDir(const QString &dir);
    // This run only (--data-dir): not written to "config.ini". The directory is created.
    void setDataDirOverride(const QString &dir);
    bool hasDataDirOverride() const { return !m_dataDirOverride.isEmpty(); }
    bool firstStart() const { return m_firstStart; }
    void setFirstStart(bool first) { m_firstStart = first; }
    QSize mainwindowSize() const { return m_mainwindowSize; }
    void setMainwindowSize(const QSize &size) { m_mainwindowSize = size; }
    QPoint mainwindowPos() const { return m_mainwindowPos; }
    void setMainwindowPos(const QPoint &pos) { m_mainwindowPos = pos; }
    bool maxSize() const { return m_maxSize; }
    void setMaxSize(bool maximised) { m_maxSize = maximised; }
    // The tree nodes that were open when the main window closed ("sn/kind/type/userid").
    QStringList treeExpanded() const { return m_treeExpanded; }
    void setTreeExpanded(const QStringList &nodes) { m_treeExpanded = nodes; }
    // Whether the user has been told once that deleted records stay on the monitor.
    bool deleteNoteShown() const { return m_deleteNoteShown; }
    void setDeleteNoteShown(bool shown) { m_deleteNoteShown = shown; }
    int totalLinesPerPage() const { return m_totalLinesPerPage; }
    void setTotalLinesPerPage(int lines) { m_totalLinesPerPage = lines; }
    QString dbPassword() const { return m_dbPassword; }
    void setDbPassword(const QString &password) { m_dbPassword = password; }

    // Writes "config.ini" now (the destructor calls it).
    void save() const;

private:
    void read(const QString &dir);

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
    QString m_dbPassword = QStringLiteral("tarn");
    QString m_defaultDataDir;
    QString m_dataDirOverride;
};
