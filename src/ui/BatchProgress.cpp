#include "ui/BatchProgress.h"

#include <QCoreApplication>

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
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(ProgressDelayMs);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
}

bool BatchProgress::next(int done)
{
    m_dialog.setLabelText(m_labelFormat.arg(done + 1).arg(m_total));
    m_dialog.setValue(done);
    keepResponsive();
    return !m_dialog.wasCanceled();
}

void BatchProgress::keepResponsive()
{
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
