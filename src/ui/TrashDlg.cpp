/*
 * Lists the trash and restores or deletes the records chosen in it. reload reads RecordTrash into
 * m_entries and fills the table row for row in the same order, so a row number is also an index
 * into m_entries. selectedKeys uses that to turn the selected rows into flowids. Restore and
 * delete pass those keys to RecordTrash; on success they read the trash again and then emit
 * recordsChanged. On failure the user gets a warning and the table is left as it was.
 */
#include "ui/TrashDlg.h"

#include "records/CheckHelper.h"
#include "store/DbOperator.h"
#include "ui/common/DialogSeam.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

TrashDlg::TrashDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TrashDlg"));
    setWindowTitle(tr("Deleted records"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    // The note has no member; reload finds it again by this object name.
    auto *note = new QLabel(this);
    note->setObjectName(QStringLiteral("labelTrashNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    m_table = new QTableWidget(0, 5, this);
    m_table->setObjectName(QStringLiteral("trashTable"));
    m_table->setAccessibleName(tr("Deleted records"));
    m_table->setHorizontalHeaderLabels(
        {tr("Time"), tr("Kind"), tr("Monitor"), tr("Person"), tr("Deleted")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table);

    auto *buttons = new QDialogButtonBox(this);
    // ActionRole buttons do not close the dialog. Only Close, whose role is RejectRole, reaches
    // rejected() and reject().
    m_restore = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
    m_restore->setObjectName(QStringLiteral("btnRestore"));
    m_delete = buttons->addButton(tr("&Delete for good..."), QDialogButtonBox::ActionRole);
    m_delete->setObjectName(QStringLiteral("btnDeleteForGood"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    layout->addWidget(buttons);
    connect(m_restore, &QPushButton::clicked, this, &TrashDlg::restoreSelected);
    connect(m_delete, &QPushButton::clicked, this, &TrashDlg::deleteSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TrashDlg::updateButtons);
    resize(720, 420);
    // The table is filled while the dialog is being built, so it has its rows before it is first
    // shown.
    reload();
}

void TrashDlg::reload()
{
    DbOperator *store = DbOperator::instance();
    // Clears any error left by an earlier call, so the status read below belongs to this list()
    // alone.
    store->resetStatus();
    m_entries = RecordTrash(store).list();
    // Read straight after list(), before the queryUser calls below can change the status.
    const QString problem = store->status().isOk() ? QString() : store->status().text();
    // Caches names by userid, so each person is asked for once per reload however many records
    // they have. A record with no userid leaves the Person cell empty.
    QHash<QString, QString> names;
    // Setting the count to zero first drops every old item and the selection before the rows are
    // made again.
    m_table->setRowCount(0);
    m_table->setRowCount(m_entries.size());
    for (int row = 0; row < m_entries.size(); ++row) {
        const TrashEntry &entry = m_entries.at(row);
        QString person;
        if (!entry.userid.isEmpty()) {
            if (!names.contains(entry.userid))
                names.insert(entry.userid, store->queryUser(entry.userid).name());
            person = names.value(entry.userid);
        }
        const QDateTime at =
            QDateTime::fromString(entry.checktime, QStringLiteral("yyyyMMddHHmmss"));
        const QStringList cells = {CheckHelper::dateTimeText(at),
                                   CheckHelper::checkTypeName(entry.checkType), entry.sn, person,
                                   CheckHelper::dateTimeText(entry.deletedAt.toLocalTime())};
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells.at(column)));
    }
    m_table->resizeColumnsToContents();
    auto *note = findChild<QLabel *>(QStringLiteral("labelTrashNote"));
    // A store problem takes priority over the other two texts, so a failed read is never reported
    // as an empty trash.
    if (!problem.isEmpty())
        note->setText(problem);
    else if (m_entries.isEmpty())
        note->setText(tr("The trash is empty."));
    else
        note->setText(tr("Deleted records stay here until they are restored or deleted for "
                         "good. A new download leaves them in the trash."));
    // The rows were replaced, so the buttons are set again from the selection as it is now.
    updateButtons();
}

QStringList TrashDlg::selectedKeys() const
{
    // selectedRows() gives one index per fully selected row. Walking m_entries afterwards returns
    // the keys in table order, whatever order the rows were clicked in.
    QSet<int> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows())
        rows.insert(index.row());
    QStringList keys;
    for (int row = 0; row < m_entries.size(); ++row) {
        if (rows.contains(row))
            keys.append(m_entries.at(row).flowid);
    }
    return keys;
}

void TrashDlg::updateButtons()
{
    const bool any = m_table->selectionModel()->hasSelection();
    m_restore->setEnabled(any);
    m_delete->setEnabled(any);
}

void TrashDlg::restoreSelected()
{
    const QStringList keys = selectedKeys();
    // With nothing selected there is nothing to do, and no message is shown.
    if (keys.isEmpty())
        return;
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    // On failure nothing is read again and no signal is sent, so the dialog and the main window
    // stay as they were.
    if (!RecordTrash(store).restore(keys)) {
        DialogSeam::messageBox(this, QMessageBox::Warning, tr("Deleted records"),
                               tr("Nothing was restored: the record store did not accept the "
                                  "change."));
        return;
    }
    reload();
    emit recordsChanged();
}

void TrashDlg::deleteSelected()
{
    const QStringList keys = selectedKeys();
    if (keys.isEmpty())
        return;
    // %n is filled in with the plural form for keys.size(), and No is the default, so pressing
    // Enter cancels.
    const auto answer = DialogSeam::messageBox(
        this, QMessageBox::Question, tr("Delete for good"),
        tr("Delete %n records for good? Their files are removed too, and a new download does "
           "not bring them back. This cannot be undone.",
           nullptr, keys.size()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    DbOperator *store = DbOperator::instance();
    store->resetStatus();
    if (!RecordTrash(store).deleteForGood(keys)) {
        DialogSeam::messageBox(this, QMessageBox::Warning, tr("Deleted records"),
                               tr("Nothing was deleted: the record store did not accept the "
                                  "change."));
        return;
    }
    // The dialog is read again before the signal is sent, so it shows the new trash by the time
    // the main window reacts.
    reload();
    emit recordsChanged();
}
