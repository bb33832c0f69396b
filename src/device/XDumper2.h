#pragma once

#include "device/HidClass.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class DownloadedFile;
class LogHelper;

// The monitor's request/response protocol over one HidClass: device information, ping, close
// link, file count and file copies (635-byte pieces, or large blocks). Every command writes one
// request and reads one response. A response must hold every byte the command uses (status
// and value, the piece's data); the answers to ping and the close commands may be any length.
// Input left over from a late or cut answer is drained before each request.
//
// File copies return the file size when fetched, 0 when the device has no such file and -1 on
// failure. A copy is fetched only when the local file was flushed and closed without error and
// holds the announced size. After a failure the local file keeps what was written (the caller
// removes it).
// Failures are logged through LogHelper. Not locked: one thread at a time.
class XDumper2 : public QObject
{
    Q_OBJECT
public:
    explicit XDumper2(QObject *parent = nullptr);
    // A link over a given transport (no default parent, so XDumper2(nullptr) stays unambiguous).
    XDumper2(std::shared_ptr<HidClass> hid, QObject *parent);

    // Which monitor getDeviceInfo() opens (a path from HidBackend::enumerate()); empty: the first.
    void setDevicePath(const QByteArray &path) { m_hid->setPath(path); }
    QByteArray devicePath() const { return m_hid->path(); }
    std::shared_ptr<HidClass> hid() const { return m_hid; }
    // The log failures go to; null (the default) means LogHelper::instance().
    void setLog(LogHelper *log) { m_log = log; }

    // Opens the transport and fills the 30-byte device information record in info.
    bool getDeviceInfo(char *info);
    bool ping();
    // 1 when the device answered, else 0; the transport is closed in every case.
    int closeLink();
    int getFileCount();
    int readFile(const QString &localPath, const QString &deviceFileName);
    int readLargeFile(const QString &localPath, const QString &deviceFileName, int blockCount);
    // Whether the last failed copy failed on the local file (disk full, not writable) rather
    // than on the link. Cleared by clearFailure().
    bool localFileFailed() const { return m_localFileFailed; }
    void clearFailure() { m_localFileFailed = false; }

    // A request frame with its check byte; name at most LinkProtocol::MaxNameLength bytes.
    static QByteArray makeFrame(quint8 command, const QByteArray &name = QByteArray(),
                                quint32 blockCount = 0);
    // Largest block count readLargeFile accepts.
    static constexpr int MaxBlockCount = 1000;

signals:
    void downloadProgress(int byteDownload, int totalByte);

private:
    // Writes a request and reads its answer (see readAnswer).
    bool exchange(const QByteArray &request, char *response, int responseLength, int used);
    // Drains what an earlier answer left, then writes the request.
    bool sendFrame(const QByteArray &frame);
    // Reads an answer of up to length bytes; true when it holds at least the used bytes (the
    // ones the command looks at). Answers that are not examined need only one byte.
    bool readAnswer(char *buffer, int length, int used);
    static void setCommand(QByteArray &frame, quint8 command);
    bool checkName(const QByteArray &name);
    void log(const QString &message);
    void logWriteFailure(const DownloadedFile &file);

    std::shared_ptr<HidClass> m_hid;
    bool m_localFileFailed = false;
    LogHelper *m_log = nullptr;
};
