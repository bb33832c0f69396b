#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// While it lives, SIGINT and SIGTERM no longer end the process: each arrival is handed to the
// event loop as stopRequested(), so that the running work can stop where nothing is left half
// done. The handlers found before are put back by the destructor. One at a time per process.
//
// The signal handler only writes a byte to a socket pair; the rest happens in the thread that
// created the object, when its event loop runs.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // A stop signal arrived (also before a connection to stopRequested() was made).
    bool stopped() const { return m_stopped; }

signals:
    void stopRequested();

private:
    static void handle(int signal);
    void onReadable();

    int m_fds[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_oldInt = {};
    struct sigaction m_oldTerm = {};
    bool m_stopped = false;
};
