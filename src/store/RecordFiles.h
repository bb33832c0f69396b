#pragma once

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
public:
    // The file a reader opens for record file name of device sn. For a server's store the
    // server's file is fetched into the cache first; a file the server does not hold is
    // looked for in the data directory, as with the embedded store.
    static QString path(const QString &sn, const QString &name);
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
                      const QString &target);
};
