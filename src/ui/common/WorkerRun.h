#pragma once

#include <functional>

class QWidget;

// Runs long work on a thread of its own while the GUI thread keeps answering: it paints,
// takes timers and queued signals, and takes user input while `dialog` (a window-modal progress
// dialog, which then keeps that input from the window) is visible. Before the dialog shows,
// user input is kept for later, as it was before the work began.
//
// The job must not touch widgets or models of the GUI thread; what it needs of them it takes
// before, or asks the GUI thread for through a blocking queued call (the loop here answers
// it). A job that uses the store gets its thread's own connection (DbOperator).
class WorkerRun
{
public:
    // Returns once job has ended on its thread. tick, when given, runs in the calling thread
    // every few tens of milliseconds while the job runs (progress display, Cancel).
    static void run(const std::function<void()> &job, QWidget *dialog,
                    const std::function<void()> &tick = {});
    // True on a thread that WorkerRun started.
    static bool onWorker();

    // A job calls this at each point where it looks at Cancel: before file (or record) n, and
    // with -1 after each page of a report. It tells the observer, if one is set.
    static void step(int n);
    // For tests: observer runs on the worker at each step() (null: none). A test can press
    // Cancel there, through a blocking queued call into the GUI thread, at an exact point.
    static void setStepObserver(const std::function<void(int)> &observer);
};
