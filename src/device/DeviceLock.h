#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

// The lock of one attached monitor, held by whichever program has it open, across processes.
// hidraw hands every input report to every open handle, so two programs talking to one
// monitor would read each other's answers as their own; whoever holds this lock is the only
// one that talks to it. The lock lives in the user's runtime directory, keyed by the
// backend's name for the device (HidBackend::lockKey); the lock of a program that died is
// stale and taken over. The lock file and the note are 0600.
//
// The holder may leave a note (the monitor's serial number) for programs that are refused.
class DeviceLock
{
public:
    explicit DeviceLock(const QByteArray &key);
    ~DeviceLock();
    DeviceLock(const DeviceLock &) = delete;
    DeviceLock &operator=(const DeviceLock &) = delete;

    // False when another living program holds the monitor, or the lock cannot be written.
    bool tryLock();
    bool isLocked() const { return m_lock.isLocked(); }
    // After a failed tryLock(): whether a living holder has it.
    bool heldElsewhere() const { return m_lock.error() == QLockFile::LockFailedError; }
    // Releases the lock and removes the note.
    void unlock();

    // Written by the holder once it knows the monitor's serial number.
    void setNote(const QString &serialNumber);
    // The note of the holder of key; empty when there is none.
    static QString note(const QByteArray &key);

private:
    static QString lockPath(const QByteArray &key);

    QByteArray m_key;
    QLockFile m_lock;
};
