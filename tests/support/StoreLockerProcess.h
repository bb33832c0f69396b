/*
 * Keeps the vexa-store-locker helper running on a store file for the object's lifetime, waiting at
 * construction until it reports holding its lock and ending it at destruction by closing its
 * input.
 */
#pragma once

#include <QProcess>
#include <QString>

// Another program holding an exclusive lock on a store file (vexa-store-locker) for as long
// as this object lives.
class StoreLockerProcess
{
public:
    explicit StoreLockerProcess(const QString &file)
    {
        m_process.start(QStringLiteral(VEXA_BINARY_DIR "/tests/support/vexa-store-locker"), {file});
        // Locked only when the first line within a minute is "locked"; otherwise errorText() tells
        // why.
        m_locked = m_process.waitForReadyRead(60000) &&
                   m_process.readLine().trimmed() == QByteArrayLiteral("locked");
    }

    ~StoreLockerProcess()
    {
        // The end of its input makes the helper roll back and exit; kill is the fallback after ten
        // seconds.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }

    StoreLockerProcess(const StoreLockerProcess &) = delete;
    StoreLockerProcess &operator=(const StoreLockerProcess &) = delete;

    bool isLocked() const { return m_locked; }
    QString errorText() { return QString::fromLocal8Bit(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    bool m_locked = false;
};
