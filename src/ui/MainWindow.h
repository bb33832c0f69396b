#pragma once

#include "ui/SettingDlg.h"

#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

class CheckDispController;
class QDialog;
class QMenu;
class QStandardItem;
class QStandardItemModel;
class TreeModelHelper;
class TrendsWindow;

namespace Ui {
class MainWindow;
}

// The program's top-level window: toolbar, device tree and record list. Restores its
// geometry from ConfigHelper at construction and stores it there when closed. Closing during
// a download asks whether to stop it (through DialogSeam).
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    QStandardItemModel *treeModel() const { return m_model; }
    CheckDispController *controller() const { return m_controller; }
    TreeModelHelper *treeHelper() const { return m_treeHelper; }
    QDialog *syncDlg() const { return m_syncDlg; }
    // The open settings dialog, if any.
    SettingDlg *settingDlg() const { return m_settingDlg; }
    // Serial number of the device of the current tree node.
    QString currentSn() const { return m_currentSn; }
    // The context menu of a tree node, owned by the caller: "Export CSV…" (actionExportCsv)
    // for a node of one check type or of a person, "Show trends…" (actionShowTrends) for a
    // device or person node; null for other nodes.
    QMenu *treeContextMenu(const QModelIndex &index);
    // Opens the Trends window of a device node (its records of no person) or of a person
    // node; other nodes show their device's. The window, or null when no node is given.
    TrendsWindow *showTrends(const QStandardItem *node);
    // Selects the tree node of the record's kind (and person) and the record in the list.
    // False when the record is not found.
    bool selectRecord(const QString &sn, int checkType, const QString &userid,
                      const QString &checktime);
    // Brings the last deletion of this window back from the trash (Ctrl+Z, and Undo in the
    // status bar message that says what was deleted). False when there is none to undo or
    // the store refused it.
    bool undoDelete();
    // Opens "Deleted records" (File menu), the trash.
    void showTrash();
    // File, "Back up...": asks for a file and writes a backup archive of the store (see
    // StoreBackup) on a worker, with progress and Cancel. True when it was written.
    bool backUp();

public slots:
    void on_btnConn_clicked();
    void onTreeSelectItemChanged(const QModelIndex &current, const QModelIndex &previous);
    void onDeleteCheckItem(const QString &sn, int checkFunc, const QString &userid);
    // Records were moved into the trash as deletion number: the status bar says what, with
    // Undo.
    void onRecordsTrashed(qint64 deletion, int count, int checkType);
    void onDownloadEnd(const QString &sn);
    void on_btnAbout_clicked();
    void on_btnSetting_clicked();
    void on_btnPrint_clicked();
    void on_btnPDF_clicked();
    void on_btnEdf_clicked();
    void on_btnTrends_clicked();
    void onConnectChanged(const QStringList &lostConn, const QStringList &newConn);
    void onConfigChanged();
    // The records are kept elsewhere now: the tree and the list are read again.
    void onStoreChanged();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void restoreGeometryFromConfig();
    // The menu entries and status bar message of the trash.
    void setUpTrash();
    // The status bar's word on the last backup.
    void showLastBackup();
    // Reads the tree and the list again, keeping the open nodes and the current one.
    void reloadRecords();
    // Tells the user why the record store could not be used (the store's status text).
    void showStoreProblem(const QString &text);
    QStandardItem *currentNode() const;
    // Tree nodes that are open, as "sn/kind/type/userid", and opening them again.
    QStringList expandedNodes() const;
    void restoreExpanded(const QStringList &nodes);
    // After a download: opens the monitor's node and selects the newest records.
    void openNewRecords(const QString &sn, const QList<int> &types);
    // The first-start card, while the store holds no monitor.
    void showFirstStartHint();
    // Asks for a file and writes the records of a check-type or person node as CSV.
    void exportCsv(const QStandardItem *node);
    // The records of a monitor or a person as a FHIR R4 Bundle.
    void exportFhir(const QStandardItem *node);

    Ui::MainWindow *ui;
    QStandardItemModel *m_model;
    CheckDispController *m_controller;
    TreeModelHelper *m_treeHelper;
    QDialog *m_syncDlg = nullptr;
    QPointer<SettingDlg> m_settingDlg;
    QString m_currentSn;
    qint64 m_lastDeletion = 0; // what Undo brings back (0: nothing)
    QWidget *m_trashNotice = nullptr;
};
