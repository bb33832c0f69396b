#pragma once

#include <QProgressDialog>
#include <QString>

#include <atomic>
#include <functional>

class QWidget;

// Progress of files written one after another: a window-modal dialog "n of N" with Cancel,
// shown once the batch takes longer than a moment. Cancel stops the batch at the next next(),
// so a file is never stopped halfway.
//
// run() writes the files on a worker thread (WorkerRun) while the window keeps answering;
// next() and keepResponsive() are then called from that thread. Without run(), next() lets
// the window paint between two files in the GUI thread.
class BatchProgress
{
public:
    // title: the window title (the action's name); labelFormat: the dialog's text with %1 (the
    // file being written, from 1) and %2 (the number of files).
    BatchProgress(const QString &objectName, const QString &title, const QString &labelFormat,
                  int total, QWidget *parent);

    // Runs job (which calls next() before each file) on a worker thread; returns once it ended.
    void run(const std::function<void()> &job);

    // Before file `done` (0-based) is written: updates the dialog (in the GUI thread, handles
    // pending events) and returns false once the user has cancelled.
    bool next(int done);
    // The user has pressed Cancel (any thread).
    bool cancelled() const { return m_cancelled; }
    // While a file is being written: lets the dialog paint and take a Cancel, which stops the
    // batch at the next next().
    void keepResponsive();
    // After the last file: closes the dialog.
    void finish();

private:
    void show(int done);

    QProgressDialog m_dialog;
    QString m_labelFormat;
    int m_total;
    std::atomic<bool> m_cancelled{false};
};
