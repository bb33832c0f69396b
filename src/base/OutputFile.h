#pragma once

#include <QFileDevice>
#include <QString>

#include <memory>

class QIODevice;

// One output file (report PDF, image, table) that appears whole or not at all.
//
// The bytes go to a temporary file in the target's folder (QSaveFile); commit() flushes,
// syncs and renames it over the target. So a reader never finds half a file, and an earlier
// file of that name stays as it was until the new one is complete. Without a successful
// commit() (write error, full disk, early return, destruction) the temporary file is removed
// and the target is not touched. Report an output as saved only after commit() returned
// true.
//
// An existing target that is not a regular file (a device, a pipe) cannot be replaced; it is
// written in place, and commit() tells whether every byte went out.
//
//     OutputFile out(path);
//     if (!out.open())
//         return fail(out.errorString());
//     ... write to out.device() ...
//     if (!out.commit())
//         return fail(out.errorString());
class OutputFile
{
public:
    explicit OutputFile(const QString &path);
    ~OutputFile();
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    QString path() const { return m_path; }

    // Opens the temporary file for writing; false when it cannot be created.
    bool open();
    // The open temporary file; null before open() and after commit() or cancel().
    QIODevice *device() const;
    // Moves the complete file into place; false (and no new file) when anything failed.
    bool commit();
    // Drops what was written; the target stays as it was.
    void cancel();

    // What went wrong, for a message or a log line.
    QString errorString() const { return m_error; }

    // The mode the user's umask gives a new file (0644 under umask 022), for output written
    // another way than through this class. The file goes where the user chose, so the
    // user's umask decides who may read it.
    static QFileDevice::Permissions newFilePermissions();

private:
    class Sink;
    void fail(const QString &reason);

    QString m_path;
    std::unique_ptr<QFileDevice> m_file;
    std::unique_ptr<Sink> m_sink;
    bool m_inPlace = false;
    QString m_error;
};
