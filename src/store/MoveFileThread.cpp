#include "store/MoveFileThread.h"

MoveFileThread::MoveFileThread(QObject *parent) : QThread(parent) {}

MoveFileThread::~MoveFileThread()
{
    wait();
}

int MoveFileThread::done() const
{
    return m_move ? m_move->done() : 0;
}

int MoveFileThread::total() const
{
    return m_move ? m_move->total() : 0;
}

void MoveFileThread::startMove()
{
    m_move = std::make_unique<DataDirMove>(m_source, m_destination, m_databaseName);
    start(QThread::InheritPriority);
}

void MoveFileThread::run()
{
    m_result = m_move->run();
    emit moveFinish();
}
