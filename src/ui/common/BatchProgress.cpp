#include "ui/common/BatchProgress.h"

#include "ui/common/WorkerRun.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
// A batch shorter than this shows no dialog at all.
constexpr int ProgressDelayMs = 400;
} // namespace

BatchProgress::BatchProgress(const QString &objectName, const QString &title,
                             const QString &labelFormat, int total, QWidget *parent)
    : m_dialog(parent), m_labelFormat(labelFormat), m_total(total)
{
    m_dialog.setObjectName(objectName);
    m_dialog.setWindowTitle(title);
    // Cancel carries the program's message box button text.
    m_dialog.setCancelButtonText(QCoreApplication::translate("MyMessageBox", "Cancel"));
    m_dialog.setRange(0, total);
    // A text without a file number (one file) is shown as it is.
    m_dialog.setLabelText(labelFormat.contains(QLatin1String("%1")) ? labelFormat.arg(1).arg(total)
                                                                    : labelFormat);
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(ProgressDelayMs);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
}

void BatchProgress::run(const std::function<void()> &job)
{
    m_cancelled = false;
    QObject::connect(&m_dialog, &QProgressDialog::canceled, [this] { m_cancelled = true; });
    WorkerRun::run(job, &m_dialog);
}

void BatchProgress::show(int done)
{
    m_dialog.setLabelText(m_labelFormat.arg(done + 1).arg(m_total));
    m_dialog.setValue(done);
}

bool BatchProgress::next(int done)
{
    if (WorkerRun::onWorker()) {
        // Shown in the GUI thread, in order with anything else the worker asks of it.
        QMetaObject::invokeMethod(
            &m_dialog,
            [this, done] {
                if (!m_cancelled)
                    show(done);
            },
            Qt::QueuedConnection);
        WorkerRun::step(done);
        return !m_cancelled;
    }
    show(done);
    keepResponsive();
    return !m_dialog.wasCanceled();
}

void BatchProgress::keepResponsive()
{
    if (WorkerRun::onWorker()) {
        WorkerRun::step(-1); // the GUI thread is answering all along
        return;
    }
    // While the dialog is not shown yet it does not block the window: keep the user's input
    // for later and only let the window paint.
    QCoreApplication::processEvents(m_dialog.isVisible() ? QEventLoop::AllEvents
                                                         : QEventLoop::ExcludeUserInputEvents);
}

void BatchProgress::finish()
{
    m_dialog.setValue(m_total);
    m_dialog.close();
}
