#pragma once

#include "records/CheckUser.h"

#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPointer>

class CheckItemBase;
class CheckItemDelegate;
class CheckListModel;
class QDialog;
class DeviceWidget;
class HolterWidget;
class MyListWidget;
class QKeyEvent;
class QMenu;
class QWidget;
class ReviewSnapshot;
class SlmReportContent;
class SoundPlay;

// Fills the record list for the filter chosen in the tree, deletes records (store rows and
// files), opens reviews and plays voice notes.
//
// The list is a view over CheckListModel (query rows only). Only the rows on screen carry a
// real item widget (EcgWidget, ..., HolterWidget), created when a row scrolls into view and
// deleted when it leaves, so showing and scrolling cost the same for any number of records.
class CheckDispController : public QObject
{
    Q_OBJECT
public:
    explicit CheckDispController(QObject *parent = nullptr);
    ~CheckDispController() override;

    void setListWidget(MyListWidget *list);
    // Stores the filter and queries the store for its records (newest first).
    void setFilter(const QString &sn, int checkType, const QString &userid);
    // Shows the records of the filter, or the "No Data" card.
    void refresh();
    // Shows the card of a stored device.
    void showDevice(const QString &sn, bool online);
    // Shows a card of the caller's (the first-start hint) instead of records; the list owns
    // it from now on and deletes it when it shows something else.
    void showHintCard(QWidget *card);
    // Updates the device card's state, when the list shows one.
    void updateDeviceState(bool online);

    bool hasRecords() const;
    bool viewerOpen() const { return m_viewerOpen; }
    bool isPlaying() const { return m_playing; }

    MyListWidget *listWidget() const { return m_list; }
    CheckListModel *model() const { return m_model; }
    SoundPlay *soundPlay() const { return m_sound; }
    int checkType() const { return m_checkType; }
    QString sn() const { return m_sn; }
    QString userid() const { return m_userid; }
    // The item widgets that exist now (the visible rows), in row order.
    QList<CheckItemBase *> itemWidgets() const;
    QList<HolterWidget *> holterWidgets() const;
    // The item widget of a row, created now when the row has none.
    QWidget *itemWidget(int row);
    // The person shown and printed for a record row: its edited report details when there
    // are any, else its person of the device (ReportPerson).
    CheckUser personOf(int row);
    // Whether a record row can be reviewed (its wave or oximetry file is there).
    bool canReview(int row);

    // Deletes one record row without asking: store rows, files, tree count, list row.
    void deleteRecord(int row);
    // Deletes record rows without asking: the store rows of all of them in one transaction,
    // then their files, one tree count decrement per record and one update of the list.
    // When the store refuses, nothing changes (rows, counts, files) and the user is told.
    bool deleteRecords(const QList<int> &rows);
    // Selected record rows, ascending.
    QList<int> selectedRows() const;
    // The rows the keyboard and the menus act on: the selection, else the current row.
    QList<int> targetRows() const;

    // The actions of the item buttons, for the keyboard and the menus. Each acts on the
    // target rows (review and voice on the first of them) and does nothing without one.
    bool canReviewTarget();
    bool targetHasVoice();
    void reviewTarget();
    void playTargetVoice();
    // Asks (No is the default) and deletes the target rows.
    void deleteTarget();
    // Review, Play voice note and Delete for the target rows; null while the list shows a
    // card. Owned by the caller.
    QMenu *recordContextMenu(QWidget *parent);
    // Asks whether to delete `rows` (record rows of the list); true when the answer is Yes.
    bool confirmDelete(const QList<int> &rows);
    // What a report of an ECG-bearing row shows (record, wave, person), read now for rows
    // without item widget; null when the row cannot be reviewed. Owned by parent.
    ReviewSnapshot *reviewSnapshot(int row, QObject *parent);
    // The same for a Sleep Monitor row: record, oximetry samples and person.
    SlmReportContent *slmContent(int row, QObject *parent);

signals:
    void deleteCheckItem(const QString &sn, int checkFunc, const QString &userID);
    // count records of checkType went into the trash as deletion number (after the
    // deleteCheckItem() signals of each).
    void recordsTrashed(qint64 deletion, int count, int checkType);
    void playSound(const QString &path);

public slots:
    void onPlayFinish();
    // A voice note could not be played (no file, no audio device, player error).
    void onCannotPlay(int reason);
    void onDeleteCheckItem(CheckItemBase *item);
    void onReviewCheckItem(CheckItemBase *item);
    void onPlayVoice(CheckItemBase *item);
    void onItemDoubleClick(const QModelIndex &index);
    void onKeyDown(QKeyEvent *event);
    void onUpdateUser();
    void onReportViewerClose(int result);
    void onDeleteHolterItem(HolterWidget *item);
    void onReviewHolterItem(HolterWidget *item);

private:
    // Makes row (bounded to the list) the current and only selected record.
    void selectRow(int row);
    void syncItemWidgets();
    void updateHover();
    QWidget *createItemWidget(int row);
    // Opens the item widget of a row (through the delegate) and closes it again.
    void openItemWidget(int row);
    void closeItemWidget(QWidget *widget);
    // Called by the delegate when the list lets go of an item widget.
    void releaseItemWidget(QWidget *widget);
    void dropItemWidgets(int fromRow = 0);
    void showNoData();
    void showCard(QWidget *card);
    void reviewRow(int row);
    void openSleepReport(SlmReportContent *snapshot, QWidget *parent);
    // Wires a report viewer to the list and shows it.
    void showViewer(QDialog *viewer);
    QString recordBasePath(const QString &checktime) const;

    MyListWidget *m_list = nullptr;
    int m_checkType = -1;
    QString m_sn;
    CheckListModel *m_model;
    QString m_userid;
    SoundPlay *m_sound;
    bool m_playing = false;
    // A record deleted at another workstation: the list is read again, without it.
    void dropGoneRecord();
    // The record whose voice note plays (or last played).
    QString m_playingChecktime;
    bool m_viewerOpen = false;

    CheckItemDelegate *m_delegate = nullptr;
    QMap<int, QWidget *> m_widgets; // row -> item widget of a visible row
    QPointer<QWidget> m_card;
    bool m_syncing = false;
};
