/*
 * The move runs in run() on the new thread, and the destructor waits for it, so destroying the
 * object blocks until the move ends.
 */
#include "store/MoveFileThread.h"

MoveFileThread::MoveFileThread(std::unique_ptr<DataDirMove> move, QObject *parent)
    : QThread(parent), m_move(std::move(move))
{}

MoveFileThread::~MoveFileThread()
{
    wait();
}

void MoveFileThread::startMove()
{
    start(QThread::InheritPriority);
}

void MoveFileThread::run()
{
    m_result = m_move->run();
    emit moveFinish();
}
