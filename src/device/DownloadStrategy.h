#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class LogHelper;
class XDumper2;

// Decides which files of a monitor a download fetches, in which order, and counts them for
// the progress display. One strategy per download, created by the worker for the model code,
// configured with setType/setSn/setDumper and run once in the worker's thread.
//
// Fetch results follow the link's convention: size when fetched, 0 when the monitor has no
// such file, -1 on failure. The first -1 fails the download.
class DownloadStrategy : public QObject
{
    Q_OBJECT

public:
    // Whether the store already holds the check (serial number, checktime). Asked from the
    // thread that runs the download; the caller that supplies it answers from that thread.
    using StoredCheck = std::function<bool(const QString &sn, const QString &checktime)>;

    explicit DownloadStrategy(QObject *parent = nullptr);
    ~DownloadStrategy() override;

    // TactisDownloadStrategy for the Tactis model code, VexaProDownloadStrategy otherwise.
    // storedCheck lets a Tactis download skip records the store holds (empty: none held).
    static std::shared_ptr<DownloadStrategy> create(int modelCode,
                                                    const StoredCheck &storedCheck = {});

    // The link is not owned; its byte progress is relayed as singleFileDownloadProgress.
    void setDumper(XDumper2 *link);
    void setType(int modelCode);
    void setSn(const QString &serialNumber);
    // The log the strategy's texts go to; null (the default) means LogHelper::instance().
    void setLog(LogHelper *log) { m_log = log; }
    int type() const { return m_type; }
    QString sn() const { return m_sn; }

    // Fetches into folder (ending with "/"); true when the download succeeded.
    virtual bool download(const QString &folder);

signals:
    void fileDownloadProgress(int fileDownloaded, int totalFile);
    void singleFileDownloadProgress(int byteDownloaded, int totalByte);

protected:
    // folder + name from the monitor's file of the same name.
    int fetchFile(const QString &folder, const QString &name);
    // The same for a file served in large blocks of 10 reports.
    int fetchLargeFile(const QString &folder, const QString &name);
    void log(const QString &message);

    XDumper2 *m_link = nullptr;
    int m_type = 0;
    QString m_sn;
    LogHelper *m_log = nullptr;
};
