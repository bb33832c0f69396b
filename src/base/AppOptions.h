#pragma once

#include <QString>
#include <QStringList>

// Command-line options of vexa-browser:
//   --data-dir DIR     use DIR as the data directory for this run (configuration unchanged)
//   --simulate DIR     serve the monitor image DIR instead of USB (repeatable)
//   --store URI        keep the records on the database server URI for this run
//   --help             print the usage
//   --version          print the program's version
// Arguments this parser does not know (Qt's own, such as -platform) are left alone.
class AppOptions
{
public:
    // args includes the program name at index 0, as QCoreApplication::arguments() does.
    bool parse(const QStringList &args);

    QString dataDir() const { return m_dataDir; }
    QStringList simulateDirs() const { return m_simulateDirs; }
    QString store() const { return m_store; }
    bool helpRequested() const { return m_help; }
    bool versionRequested() const { return m_version; }
    QString errorText() const { return m_error; }
    static QString usage();
    // "vexa-browser" and the version, one line.
    static QString versionText();

private:
    QString m_dataDir;
    QStringList m_simulateDirs;
    QString m_store;
    bool m_help = false;
    bool m_version = false;
    QString m_error;
};
