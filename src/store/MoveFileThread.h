#pragma once

#include "store/DataDirMove.h"

#include <QThread>

#include <memory>

// Runs one move of the data directory (DataDirMove) in its own thread and reports its end
// with moveFinish(). The record store must be closed by its users before start() and is
// opened again by them after moveFinish(); the configuration in memory is not touched (the
// move itself switches the pointer in "config.ini").
class MoveFileThread : public QThread
{
    Q_OBJECT

public:
    explicit MoveFileThread(std::unique_ptr<DataDirMove> move, QObject *parent = nullptr);
    ~MoveFileThread() override;

    QString destination() const { return m_move->destination(); }
    QString source() const { return m_move->source(); }

    // Starts the thread with the calling thread's priority.
    void startMove();

    // Bytes done and in all while the move runs (any thread).
    qint64 bytesDone() const { return m_move->bytesDone(); }
    qint64 bytesTotal() const { return m_move->bytesTotal(); }
    // Valid after moveFinish().
    DataDirMove::Result result() const { return m_result; }

signals:
    void moveFinish();

protected:
    void run() override;

private:
    std::unique_ptr<DataDirMove> m_move;
    DataDirMove::Result m_result;
};
