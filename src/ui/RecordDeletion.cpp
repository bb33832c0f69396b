#include "ui/RecordDeletion.h"

#include "app/ConfigHelper.h"
#include "app/LogHelper.h"
#include "store/DbOperator.h"
#include "store/DbTransaction.h"

#include <QCoreApplication>
#include <QFile>
#include <QProgressDialog>

namespace {
// Records between two updates of the progress dialog (each update lets the window paint).
constexpr int ProgressStep = 50;
// A deletion shorter than this shows no dialog at all.
constexpr int ProgressDelayMs = 400;
} // namespace

RecordDeletion::RecordDeletion(const QString &sn, int checkType, const QStringList &checktimes)
    : m_sn(sn), m_checkType(checkType), m_checktimes(checktimes)
{}

RecordDeletion::Result RecordDeletion::run(QWidget *parent)
{
    if (m_checktimes.isEmpty())
        return Deleted;
    const Result result = deleteRows(parent);
    if (result == Deleted)
        removeFiles();
    return result;
}

RecordDeletion::Result RecordDeletion::deleteRows(QWidget *parent) const
{
    DbOperator *store = DbOperator::instance();
    DbTransaction transaction(store);
    if (!transaction.isActive())
        return Failed;

    const int total = m_checktimes.size();
    // Cancel carries the program's message box button text.
    QProgressDialog progress(QCoreApplication::translate("RecordDeletion", "Deleting records..."),
                             QCoreApplication::translate("MyMessageBox", "Cancel"), 0, total,
                             parent);
    progress.setObjectName(QStringLiteral("deleteProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ProgressDelayMs);
    progress.setAutoClose(false);
    progress.setAutoReset(false);

    for (int i = 0; i < total; ++i) {
        if (i % ProgressStep == 0) {
            progress.setValue(i);
            if (progress.wasCanceled())
                return Cancelled; // the transaction rolls back
        }
        if (!store->deleteCheck(m_sn, m_checkType, m_checktimes.at(i)))
            return Failed;
    }
    progress.setValue(total);
    return transaction.commit() ? Deleted : Failed;
}

void RecordDeletion::removeFiles() const
{
    const QString folder =
        ConfigHelper::instance()->dataDir() + QLatin1Char('/') + m_sn + QLatin1Char('/');
    for (const QString &checktime : m_checktimes) {
        if (checktime.isEmpty())
            continue;
        for (const char *suffix : {"", ".wav", ".o", ".jpg"}) {
            const QString path = folder + checktime + QLatin1String(suffix);
            // The rows are gone already: a file that stays is only logged.
            if (QFile::exists(path) && !QFile::remove(path))
                LogHelper::instance()->write(QStringLiteral("cannot remove file: ") + path);
        }
    }
}
