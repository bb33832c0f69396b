#pragma once

#include "store/RecordTrash.h"

#include <QDialog>
#include <QVector>

class QPushButton;
class QTableWidget;

// "Deleted records": the records in the trash (time, kind, monitor, person, when deleted),
// latest deletion first, with "Restore" and "Delete for good" for the selected rows. Deleting
// for good asks first (No by default) and names how many. Every change is one transaction;
// recordsChanged() then tells the main window to read its tree and list again.
class TrashDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TrashDlg(QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    // Reads the trash again.
    void reload();

signals:
    void recordsChanged();

private:
    void restoreSelected();
    void deleteSelected();
    QStringList selectedKeys() const;
    void updateButtons();

    QTableWidget *m_table;
    QPushButton *m_restore;
    QPushButton *m_delete;
    QVector<TrashEntry> m_entries;
};
