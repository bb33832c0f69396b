/*
 * Runs a job on its own QThread while the calling thread keeps processing events, calling tick
 * every 30 ms and once more at the end. run() returns only after the thread has finished.
 * onWorker() tells code inside the job that it runs on that thread, and step() forwards counts to
 * one process-wide observer.
 */
#include "ui/common/WorkerRun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <memory>

namespace {
// How often tick runs while the job is going.
constexpr int TickMs = 30;

// thread_local, so only the worker thread's copy is ever set to true.
thread_local bool t_onWorker = false;

std::function<void(int)> &stepObserver()
{
    static std::function<void(int)> observer;
    return observer;
}
} // namespace

void WorkerRun::step(int n)
{
    if (stepObserver())
        stepObserver()(n);
}

void WorkerRun::setStepObserver(const std::function<void(int)> &observer)
{
    stepObserver() = observer;
}

bool WorkerRun::onWorker()
{
    return t_onWorker;
}

void WorkerRun::run(const std::function<void()> &job, QWidget *dialog,
                    const std::function<void()> &tick)
{
    std::atomic<bool> done{false};
    // job and done are captured by reference, which holds because run() waits for the thread
    // before it returns.
    std::unique_ptr<QThread> thread(QThread::create([&job, &done] {
        t_onWorker = true;
        job();
        done = true;
    }));
    thread->setObjectName(QStringLiteral("worker"));

    // Wakes the loop below for tick and when the job has ended.
    QTimer timer;
    timer.setInterval(TickMs);
    QObject::connect(&timer, &QTimer::timeout, [&tick] {
        if (tick)
            tick();
    });
    // The empty queued slot posts an event when the thread finishes, waking WaitForMoreEvents
    // without waiting for the next timer tick.
    QObject::connect(
        thread.get(), &QThread::finished, &timer, [] {}, Qt::QueuedConnection);
    timer.start();
    thread->start();
    while (!thread->isFinished() || !done) {
        // User input is handled only while the given dialog is visible; otherwise it is held back
        // so nothing else can be operated during the job.
        const bool input = dialog && dialog->isVisible();
        QCoreApplication::processEvents(
            QEventLoop::WaitForMoreEvents |
            (input ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
    }
    thread->wait();
    timer.stop();
    // A last tick after the job, so the final state is shown.
    if (tick)
        tick();
}
