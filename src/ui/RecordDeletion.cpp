#include "ui/RecordDeletion.h"

#include "store/DbOperator.h"
#include "store/DbTransaction.h"
#include "store/RecordTrash.h"
#include "ui/common/WorkerRun.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <atomic>

namespace {
// How long the deletion waits for another program's lock before it fails.
constexpr int LockWaitMs = 1000;
// A deletion shorter than this shows no dialog at all.
constexpr int ProgressDelayMs = 400;
// Records moved by one pair of statements.
constexpr int RecordsPerPart = 200;
} // namespace

RecordDeletion::RecordDeletion(const QString &sn, int checkType, const QStringList &checktimes)
    : m_sn(sn), m_checkType(checkType), m_checktimes(checktimes)
{}

RecordDeletion::Result RecordDeletion::run(QWidget *parent)
{
    if (m_checktimes.isEmpty())
        return Deleted;
    return deleteRows(parent);
}

RecordDeletion::Result RecordDeletion::deleteRows(QWidget *parent)
{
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

    std::atomic<int> done{0};
    std::atomic<bool> cancelled{false};
    QObject::connect(&progress, &QProgressDialog::canceled, [&cancelled] { cancelled = true; });
    Result result = Failed;
    // The statements run on a worker with its own store connection; the window keeps
    // answering, and Cancel is looked at before every record.
    WorkerRun::run(
        [&] {
            DbOperator *store = DbOperator::instance();
            // Another program's lock is reported as soon as the window's own statements would.
            store->setLockWait(LockWaitMs);
            DbTransaction transaction(store);
            if (!transaction.isActive())
                return;
            RecordTrash trash(store);
            const qint64 number = trash.newDeletion();
            QStringList part;
            for (int i = 0; i < total; ++i) {
                WorkerRun::step(i);
                if (cancelled) {
                    result = Cancelled; // the transaction rolls back
                    return;
                }
                part.append(DbOperator::flowid(m_checktimes.at(i), m_sn));
                if (part.size() == RecordsPerPart || i + 1 == total) {
                    if (!trash.moveToTrash(part, number))
                        return;
                    part.clear();
                }
                done = i + 1;
            }
            // Once the commit has begun, Cancel comes too late: the records are in the trash.
            if (!transaction.commit())
                return;
            m_deletion = number;
            result = Deleted;
        },
        &progress,
        [&] {
            if (!progress.wasCanceled())
                progress.setValue(done);
        });
    if (result == Deleted)
        progress.setValue(total);
    return result;
}
