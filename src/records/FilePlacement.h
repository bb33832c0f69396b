#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Moves the per-record files of a download folder into the device's permanent folder
// "<dataDir>/<serialNumber>/", as one step of an import that can still be taken back.
//
// Placed: names without a '.' (detail files under their checktime, the renamed Holter
// recording) and names containing ".wav" (voice notes); never "waveFile", a recording whose
// header was not taken. Every other name is a list file and stays behind. A file already in
// the device folder with the same name and size is kept (the new copy stays behind); one of
// another size, such as a copy cut off by an earlier failure, is replaced. Only regular files
// are moved, and nothing is written outside the data directory. The device folder is created
// 0700 and every placed file is 0600.
class FilePlacement
{
public:
    FilePlacement(const QString &directory, const QString &dataDir, const QString &serialNumber);

    // Places every file; false (errorText() set) at the first step that fails, leaving what
    // was done so far for undo().
    bool place();
    // Takes back what place() did: placed files are removed, replaced files restored.
    void undo();
    QString errorText() const { return m_error; }

    static QString deviceFolder(const QString &dataDir, const QString &serialNumber);
    static bool isPerRecordFile(const QString &name);

private:
    bool placeOne(const QString &name, const QString &target);

    QString m_directory;
    QString m_target;
    QString m_error;
    bool m_createdFolder = false;
    QStringList m_placed;                      // names now in the device folder
    QList<QPair<QString, QString>> m_replaced; // name, where the earlier file was put aside
};
