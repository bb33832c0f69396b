#pragma once

#include <QCoreApplication>
#include <QString>

// Where the record files of a device (detail waves, voice notes, Holter and sleep
// recordings) are read from, and how an import keeps them on a database server.
//
// With the embedded store they live in "<dataDir>/<serialNumber>/". A server's store keeps
// them in tb_recordfile (size and SHA-256 beside the bytes), written in the import's
// transaction; a reader gets a copy streamed from the server into a private per-user cache
// (folder 0700, files 0600) named after the digest, so a file is fetched once per computer
// and a changed file is never mistaken for the old one.
class RecordFiles
{
    Q_DECLARE_TR_FUNCTIONS(RecordFiles)

public:
    // What a reader found of a record file.
    struct Lookup
    {
        enum State
        {
            Found,   // path names the file (bytes hold it after read())
            Absent,  // the record has no such file: the monitor handed over none
            Deleted, // the record itself is no longer stored (deleted by another program)
            Failed   // the file is there but cannot be read now: error says why
        };
        State state = Absent;
        QString path;
        QString error; // Failed: the cause in words (the lost connection, the moved folder)
        bool found() const { return state == Found; }
    };

    // Where record file name (the record's checktime, or it with a suffix) of device sn is.
    // For a server's store the server's file is fetched into the cache first; a file the
    // server does not hold is looked for in the data directory. A read of the server that
    // fails, a data directory that was moved away meanwhile, and a cache that cannot be
    // written are Failed, never a look elsewhere.
    static Lookup find(const QString &sn, const QString &name);
    // find() and the file's whole content into *bytes; a found file that cannot be read
    // whole is Failed.
    static Lookup read(const QString &sn, const QString &name, QByteArray *bytes);
    // For the record list's items: the data directory's path with the embedded store; with
    // a server's, the path of find(), the data directory's for a file the server does not
    // hold, and empty when a read of the server failed (nothing to show).
    static QString path(const QString &sn, const QString &name);
    // Why a record file cannot be had: for the failure of an output, naming the record.
    static QString failureText(const QString &flowid, const Lookup &lookup);
    // The folder of the cache ("vexa/records" below the user's cache folder).
    static QString cacheFolder();
    // For a server's store: keeps every per-record file of the download folder in the
    // store, inside the caller's transaction. True without doing anything for the embedded
    // store; false with *error at the first file that cannot be read or stored.
    static bool storeFolder(const QString &folder, const QString &sn, QString *error);
    // Lower-case hex SHA-256 of the file at path; empty when it cannot be read.
    static QString fileDigest(const QString &path);

private:
    // Streams the server's file into the cache as digest; false when it fails or the bytes
    // do not match the digest.
    static bool fetch(const QString &sn, const QString &name, qint64 size, const QString &digest,
                      const QString &target, QString *error);
    // A file missing from the data directory: the record was deleted, the data directory
    // moved, or the record has no such file.
    static Lookup missing(const QString &sn, const QString &name, const QString &path);
};
