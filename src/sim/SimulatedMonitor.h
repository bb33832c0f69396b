#pragma once

#include "sim/MonitorFaults.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWaitCondition>

// The device side of the link protocol, served from a monitor image directory: "dev.dat"
// answers the device-information request, every other regular file of the directory is a
// device file under its own name, "waveFile" (or any file) is served in large blocks.
//
// Requests arrive as 65-byte output reports and are collected until a request is complete
// (640 bytes of 0x43, or a 1152-byte frame); a frame with a wrong start byte or CRC-8 is
// refused. Responses wait in a queue and leave as 64-byte input reports, one per read.
//
// Thread-safe: any thread may write, read, unplug or change faults; a read waiting for a
// silent device wakes up when the monitor is unplugged.
class SimulatedMonitor
{
public:
    // Status values the simulated device answers besides ACKCMD_OK (0).
    static constexpr quint8 StatusRefused = 1;    // no such file, nothing open, end of file
    static constexpr quint8 StatusBadFrame = 2;   // wrong start byte or check byte
    static constexpr quint8 StatusBadCommand = 3; // unknown command code
    static constexpr quint8 InfoCommand = 0x43;   // command code used for faults on dev.dat
    static constexpr int MaxBlockCount = 1000;

    explicit SimulatedMonitor(const QString &imageDir, const MonitorFaults &faults = {});

    QString imageDir() const { return m_dir; }
    MonitorFaults faults() const;
    void setFaults(const MonitorFaults &faults);
    // Longest wait of a read on a silent monitor, whatever timeout the reader asked for;
    // -1 (the default) waits the reader's timeout.
    void setReadWaitLimit(int ms);

    // Takes one output report (report id, then up to 64 bytes). Length, or -1 when unplugged.
    int writeReport(const unsigned char *report, int length);
    // Gives the next input report (at most length bytes). Bytes, 0 on timeout, -1 when unplugged.
    int readReport(unsigned char *report, int length, int timeoutMs);

    void unplug();
    bool isPlugged() const;

    // Device files as the monitor lists them (regular files except dev.dat), sorted.
    QStringList deviceFiles() const;

    // Traffic seen so far, for tests and benchmarks.
    qint64 reportsReceived() const;
    qint64 reportsSent() const;
    // Complete requests seen with this command code (0x43: device-information requests).
    qint64 commandCount(quint8 command) const;
    // Reads waiting for a report right now.
    int waitingReaders() const;

private:
    void handleRequest();
    QByteArray answer(const QByteArray &request, quint8 *command);
    QByteArray answerInfo(const QByteArray &request);
    QByteArray answerFrame(const QByteArray &frame);
    QByteArray openFile(const QString &name, bool large, quint32 blockCount);
    QByteArray readPiece(const QString &name);
    QByteArray readBlock(const QString &name, quint32 blockCount);
    void closeFile();
    bool isDeviceFile(const QString &name) const;
    // Lists the folder again unless it is unchanged since the last listing; m_listMutex held.
    void refreshFileList() const;
    // The link carries one report per latency, in fixed slots counted from the first paced
    // report: the end of the slot taken for a report (steady clock, ns); 0 when
    // there is no latency. Called with m_mutex held.
    qint64 takeSlot();

    const QString m_dir;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    MonitorFaults m_faults;
    int m_readWaitLimit = -1;
    bool m_plugged = true;

    QByteArray m_request;        // request being collected
    int m_requestSize = 0;       // its full size once the first report told
    QByteArray m_output;         // response bytes not yet read
    QVector<qint64> m_outputDue; // per report of m_output: when it has crossed the link
    int m_outputPos = 0;
    bool m_late = false; // the queued answer is late: the next read times out first

    QFile m_file; // the open device file
    QString m_openName;
    bool m_openLarge = false;
    quint32 m_openBlocks = 0;

    qint64 m_slotLatencyNs = 0; // the latency the slots below were counted with
    qint64 m_clockStartNs = 0;  // start of slot 0
    qint64 m_lastSlot = -1;     // the last slot taken

    qint64 m_reportsReceived = 0;
    qint64 m_reportsSent = 0;
    qint64 m_commandCounts[256] = {};
    int m_waitingReaders = 0;

    // The image's file list, kept while the folder stays as it was listed (see deviceFiles).
    mutable QMutex m_listMutex;
    mutable QStringList m_fileList;
    mutable QSet<QString> m_fileSet;
    mutable QByteArray m_listStamp; // the folder's inode and change times when listed
};
