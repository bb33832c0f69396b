#pragma once

#include "ui/common/WorkerRun.h"

#include <QMetaObject>
#include <QProgressDialog>
#include <QString>
#include <QWidget>

#include <atomic>

// Presses Cancel of a progress dialog at an exact point of a job that runs on a worker, as a
// user would at that moment: when the worker reaches step `step` (before file or record
// `step`, counted from 0) or, with step -1, after its `page`-th page (from 1). The dialog's
// text at that moment is kept in label(). Ends with the object.
class CancelAtStep
{
public:
    CancelAtStep(QWidget *window, const QString &objectName, int step, int page = 0)
    {
        WorkerRun::setStepObserver([this, window, objectName, step, page](int n) {
            if (m_done || n != step || (step == -1 && ++m_pages != page))
                return;
            m_done = true;
            QMetaObject::invokeMethod(
                window,
                [this, window, objectName] {
                    auto *dialog = window->findChild<QProgressDialog *>(objectName);
                    if (!dialog)
                        return;
                    m_label = dialog->labelText();
                    m_title = dialog->windowTitle();
                    m_maximum = dialog->maximum();
                    m_seen = true;
                    // As the Cancel button does.
                    emit dialog->canceled();
                },
                Qt::BlockingQueuedConnection);
        });
    }
    ~CancelAtStep() { WorkerRun::setStepObserver({}); }
    CancelAtStep(const CancelAtStep &) = delete;
    CancelAtStep &operator=(const CancelAtStep &) = delete;

    // Cancel was pressed on the dialog.
    bool pressed() const { return m_seen; }
    QString label() const { return m_label; }
    QString title() const { return m_title; }
    int maximum() const { return m_maximum; }

private:
    std::atomic<bool> m_done{false};
    int m_pages = 0;
    bool m_seen = false;
    QString m_label;
    QString m_title;
    int m_maximum = -1;
};
