#pragma once

#include "store/DataDirMove.h"

#include <QThread>

#include <memory>

// Runs one move of the data directory (DataDirMove) in its own thread and reports its end
// with moveFinish(). The record store must be closed by its users before start() and is
// opened again by them after moveFinish(); the configured data directory is not touched.
class MoveFileThread : public QThread
{
    Q_OBJECT

public:
    explicit MoveFileThread(QObject *parent = nullptr);
    ~MoveFileThread() override;

    void setDestination(const QString &dir) { m_destination = dir; }
    void setSource(const QString &dir) { m_source = dir; }
    void setDatabaseName(const QString &name) { m_databaseName = name; }
    QString destination() const { return m_destination; }
    QString source() const { return m_source; }

    // Prepares the move of the folders set above and starts the thread with the calling
    // thread's priority.
    void startMove();

    // Files done and in all while the move runs (any thread).
    int done() const;
    int total() const;
    // Valid after moveFinish().
    DataDirMove::Result result() const { return m_result; }

signals:
    void moveFinish();

protected:
    void run() override;

private:
    QString m_destination;
    QString m_source;
    QString m_databaseName;
    std::unique_ptr<DataDirMove> m_move;
    DataDirMove::Result m_result;
};
