#pragma once

#include <QLockFile>
#include <QString>

// Keeps a second copy of the program from running for the same user. The first instance
// holds a lock file (0600) in the user's runtime directory for its whole life. A lock left
// by a crashed instance is recognised by its process id and taken over.
class SingleInstanceGuard
{
public:
    // lockPath empty: the default per-user location (see defaultLockPath()).
    explicit SingleInstanceGuard(const QString &lockPath = QString());

    // Tries to take the lock; true when another live instance holds it. Call once.
    bool isRunning();
    QString lockPath() const { return m_path; }
    static QString defaultLockPath();

private:
    QString m_path;
    QLockFile m_lock;
};
