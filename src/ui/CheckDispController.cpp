/*
 * Shows one device's check records in a list view and carries out the actions on them. The model
 * is filled from a query on serial number, check type and user id. Only rows on screen, plus one
 * row of margin on each side, have an item widget: the delegate's hooks create and release them,
 * and m_widgets maps each widget's row to it. A device, hint or no-data card takes the place of
 * the records as the index widget of row 0. Review, voice playback and deletion start from item
 * signals, keys, double clicks or the context menu. They act on the selected rows, or on the
 * current row when nothing is selected. setListWidget must come first: most methods return early
 * while there is no list.
 */
#include "ui/CheckDispController.h"

#include "records/RecordTime.h"

#include "base/ConfigHelper.h"
#include "device/widgets/DeviceWidget.h"
#include "holter/widgets/HolterWidget.h"
#include "holter/widgets/SummaryDlg.h"
#include "records/CheckHelper.h"
#include "reports/paint/SlmReportContent.h"
#include "reports/widgets/ReportViewer.h"
#include "reports/widgets/SlmReportViewer.h"
#include "store/DbOperator.h"
#include "store/RecordFiles.h"
#include "store/ReportPerson.h"
#include "ui/CheckItemDelegate.h"
#include "ui/CheckListModel.h"
#include "ui/MyListWidget.h"
#include "ui/NoDataWidget.h"
#include "ui/RecordDeletion.h"
#include "ui/ReviewSnapshot.h"
#include "ui/SoundPlay.h"
#include "ui/common/DeletedRecord.h"
#include "ui/common/DialogSeam.h"
#include "ui/items/BodyCheckWidget.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/DailyWidget.h"
#include "ui/items/EcgWaveData.h"
#include "ui/items/EcgWidget.h"
#include "ui/items/NibpWidget.h"
#include "ui/items/OxiWidget.h"
#include "ui/items/PedoWidget.h"
#include "ui/items/SlmWidget.h"
#include "ui/items/SpotWidget.h"
#include "ui/items/TempWidget.h"

#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <algorithm>

// The sound player is a child of the controller. The cannotPlay connection is queued, so
// onCannotPlay and its message box run from the event loop and not inside the player's own emit.
CheckDispController::CheckDispController(QObject *parent)
    : QObject(parent), m_model(new CheckListModel(this)), m_sound(new SoundPlay(this))
{
    connect(this, &CheckDispController::playSound, m_sound, &SoundPlay::playSound);
    // Playback ends here: m_playing goes back to false, and onPlayVoice and the menu's voice
    // action are enabled again.
    connect(m_sound, &SoundPlay::playFinish, this, &CheckDispController::onPlayFinish);
    connect(
        m_sound, &SoundPlay::cannotPlay, this,
        [this](SoundPlay::Failure reason) { onCannotPlay(reason); }, Qt::QueuedConnection);
}

CheckDispController::~CheckDispController() = default;

// The delegate is a child of the list and can outlive the controller. Its hooks hold a QPointer,
// so after the controller is gone no widget is created, and widgets handed back are deleted later.
void CheckDispController::setListWidget(MyListWidget *list)
{
    m_list = list;
    m_delegate = new CheckItemDelegate(list);
    QPointer<CheckDispController> self(this);
    m_delegate->setHooks(
        [self](QWidget *, int row) -> QWidget * {
            if (!self)
                return nullptr;
            // Each widget the delegate asks for is recorded under its row. m_widgets is filled
            // only through this path, which openItemWidget starts.
            QWidget *w = self->createItemWidget(row);
            if (w)
                self->m_widgets.insert(row, w);
            return w;
        },
        [self](QWidget *widget) {
            // The delegate hands widgets back here when a persistent editor closes, so they leave
            // m_widgets before they are deleted.
            if (self)
                self->releaseItemWidget(widget);
            else
                widget->deleteLater();
        });
    list->setItemDelegate(m_delegate);
    list->setModel(m_model);
    connect(list, &QAbstractItemView::doubleClicked, this, &CheckDispController::onItemDoubleClick);
    connect(list, &MyListWidget::keyDown, this, &CheckDispController::onKeyDown);
    connect(list, &MyListWidget::visibleRowsChanged, this, &CheckDispController::syncItemWidgets);

    // If the resource cannot be opened, the list keeps its current style and nothing is reported.
    QFile qss(QStringLiteral(":/res/qss/listwidget-mainwindow.qss"));
    if (qss.open(QIODevice::ReadOnly))
        list->setStyleSheet(QString::fromUtf8(qss.readAll()));
}

// Widgets of the old query go before the model changes, so no widget keeps a row number from the
// old records. The list is not redrawn here: refresh() must follow, as dropGoneRecord does.
void CheckDispController::setFilter(const QString &sn, int checkType, const QString &userid)
{
    m_sn = sn;
    m_checkType = checkType;
    m_userid = userid;
    dropItemWidgets();
    m_model->setQuery(CheckPageQuery(sn, checkType, userid));
}

// Rebuilds the view from the model. With no records it shows the no-data card; otherwise it
// restores the record style, selects row 0 and creates the widgets for the rows on screen.
void CheckDispController::refresh()
{
    if (!m_list)
        return;
    dropItemWidgets();
    if (!m_model->hasRecords()) {
        showNoData();
        return;
    }
    m_list->setCheckStyle(true);
    m_list->setStretch(false);
    m_list->setUniformItemSizes(true);
    // The first record is current and selected, so that the keys act on what is shown:
    // Return opens it, Down goes to the second.
    selectRow(0);
    syncItemWidgets();
}

// The row is clamped into the records. With 5 records, row 7 selects row 4 and row -1 selects row
// 0. This lets callers pass a row that a deletion has pushed past the end.
void CheckDispController::selectRow(int row)
{
    if (!m_list || !m_list->selectionModel() || !m_model->hasRecords())
        return;
    const QModelIndex index = m_model->index(qBound(0, row, m_model->recordCount() - 1), 0);
    m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_list->scrollTo(index);
}

void CheckDispController::showDevice(const QString &sn, bool online)
{
    if (!m_list)
        return;
    m_sn = sn;
    // A check type of -1 marks that a device card is shown and no record filter is active.
    // dropGoneRecord then does nothing.
    m_checkType = -1;
    m_userid.clear();
    dropItemWidgets();
    m_model->showCard();
    // The stored device record is used, with its online flag replaced by the caller's value.
    DeviceRecord record = DbOperator::instance()->queryDevice(sn);
    record.setOnline(online);
    showCard(new DeviceWidget(record, m_list->viewport()));
}

// Takes ownership of card. Without a list it is deleted at once. Otherwise it becomes the
// viewport's child and the row-0 card.
void CheckDispController::showHintCard(QWidget *card)
{
    if (!m_list) {
        delete card;
        return;
    }
    dropItemWidgets();
    m_model->showCard();
    card->setParent(m_list->viewport());
    showCard(card);
}

// Acts only while the current card is a DeviceWidget. Once the card is deleted the pointer is null
// and the cast fails.
void CheckDispController::updateDeviceState(bool online)
{
    if (auto *card = qobject_cast<DeviceWidget *>(m_card.data()))
        card->setState(online);
}

bool CheckDispController::hasRecords() const
{
    return m_model->hasRecords();
}

// Only the rows near the screen have widgets, so the result covers those rows and not the whole
// list.
QList<CheckItemBase *> CheckDispController::itemWidgets() const
{
    QList<CheckItemBase *> items;
    for (QWidget *w : m_widgets) {
        if (auto *item = dynamic_cast<CheckItemBase *>(w))
            items.append(item);
    }
    return items;
}

QList<HolterWidget *> CheckDispController::holterWidgets() const
{
    QList<HolterWidget *> items;
    for (QWidget *w : m_widgets) {
        if (auto *item = qobject_cast<HolterWidget *>(w))
            items.append(item);
    }
    return items;
}

// Returns the row's widget, creating it if needed. If the row has no widget, the list first
// scrolls to the row and syncs, so the widget is made in the normal way. This moves the view as a
// side effect.
QWidget *CheckDispController::itemWidget(int row)
{
    if (!m_list || row < 0 || row >= m_model->recordCount())
        return nullptr;
    if (QWidget *w = m_widgets.value(row))
        return w;
    m_list->scrollTo(m_model->index(row, 0));
    syncItemWidgets();
    if (QWidget *w = m_widgets.value(row))
        return w;
    // The row cannot be brought on screen (a list without height): give it a widget anyway;
    // the next sync removes it again.
    openItemWidget(row);
    return m_widgets.value(row);
}

// The person is looked up from the device serial, the record's check time and its user id. A row
// out of range gives a default CheckUser.
CheckUser CheckDispController::personOf(int row)
{
    if (row < 0 || row >= m_model->recordCount())
        return CheckUser();
    const CheckEntry &entry = m_model->entry(row);
    return ReportPerson::lookup(m_sn, entry.checktime(), entry.userid());
}

bool CheckDispController::canReview(int row)
{
    if (row < 0 || row >= m_model->recordCount())
        return false;
    // A widget that exists has already loaded its record, so its own answer is used. Without one,
    // only the files on disk are checked.
    if (auto *item = dynamic_cast<CheckItemBase *>(m_widgets.value(row)))
        return item->canReview();
    const QString path = recordBasePath(m_model->entry(row).checktime());
    // Types 1, 16 and 32 need an ECG wave and 256 a HeartCheck wave. Type 64 needs only a readable
    // base file. Type 512 is always reviewable, and every other type never is.
    switch (m_model->checkType()) {
    case 1:
    case 16:
    case 32:
        return EcgWaveData::isReviewable(path, EcgWaveData::Ecg);
    case 256:
        return EcgWaveData::isReviewable(path, EcgWaveData::HeartCheck);
    case 64:
        return QFile(path).open(QIODevice::ReadOnly);
    case 512:
        return true;
    default:
        return false;
    }
}

// Returns null when the type has no snapshot size (0), the row is out of range, or the wave cannot
// be reviewed. Otherwise the snapshot belongs to parent.
ReviewSnapshot *CheckDispController::reviewSnapshot(int row, QObject *parent)
{
    const int type = m_model->checkType();
    const int recordSize = ReviewSnapshot::recordSize(type);
    if (recordSize == 0 || row < 0 || row >= m_model->recordCount())
        return nullptr;
    if (auto *item = dynamic_cast<CheckItemBase *>(m_widgets.value(row))) {
        return item->canReview() ? new ReviewSnapshot(*item, recordSize, parent) : nullptr;
    }
    // With no widget, the record comes from the model and the wave is read from disk. The wave
    // kind follows the type, as in canReview.
    EcgWaveData wave(type == 256 ? EcgWaveData::HeartCheck : EcgWaveData::Ecg);
    if (!wave.load(recordBasePath(m_model->entry(row).checktime())))
        return nullptr;
    return new ReviewSnapshot(m_model->recordPointer(row), recordSize, wave, personOf(row), parent);
}

// For Sleep Monitor records only. A widget that exists gives its already loaded oximetry, but it
// counts only without a load error. Otherwise the content is loaded from the record's files.
SlmReportContent *CheckDispController::slmContent(int row, QObject *parent)
{
    if (m_model->checkType() != 64 || row < 0 || row >= m_model->recordCount())
        return nullptr;
    if (auto *item = dynamic_cast<SlmWidget *>(m_widgets.value(row))) {
        const auto *record = item->recordAs<SlmRecord>();
        if (!record || !item->canReview() || !item->loadError().isEmpty())
            return nullptr;
        return new SlmReportContent(*record, item->oximetry(), item->user(), parent);
    }
    const auto *record = static_cast<const SlmRecord *>(m_model->recordPointer(row));
    if (!record)
        return nullptr;
    return SlmReportContent::load(*record, recordBasePath(m_model->entry(row).checktime()),
                                  personOf(row), parent);
}

void CheckDispController::deleteRecord(int row)
{
    deleteRecords({row});
}

// Rows out of range are skipped. Returns false when none is left, or when the deletion is
// cancelled or fails. In those cases the model and the widgets stay unchanged.
bool CheckDispController::deleteRecords(const QList<int> &rows)
{
    QStringList checktimes;
    QStringList userids;
    for (const int row : rows) {
        if (row < 0 || row >= m_model->recordCount())
            continue;
        const CheckEntry &entry = m_model->entry(row);
        checktimes.append(entry.checktime());
        userids.append(entry.userid());
    }
    if (checktimes.isEmpty())
        return false;
    const int checkType = m_model->checkType();
    QWidget *window = m_list ? m_list->window() : nullptr;

    // RecordDeletion runs with the list's window as dialog parent and reports one of three
    // outcomes. Only Deleted goes on to change the list.
    RecordDeletion deletion(m_sn, checkType, checktimes);
    switch (deletion.run(window)) {
    case RecordDeletion::Failed:
        DialogSeam::messageBox(window, QMessageBox::Warning, tr("Message"),
                               tr("Nothing was deleted: the record store did not accept the "
                                  "change."));
        return false;
    case RecordDeletion::Cancelled:
        return false;
    case RecordDeletion::Deleted:
        break;
    }

    // One signal per deleted record, so a user id appears once for each of its records.
    for (const QString &userid : qAsConst(userids))
        emit deleteCheckItem(m_sn, checkType, userid);
    emit recordsTrashed(deletion.deletion(), checktimes.size(), checkType);
    // One change of the list for the whole selection; the item widgets are rebuilt for the
    // rows on screen afterwards.
    const int firstRow = *std::min_element(rows.cbegin(), rows.cend());
    dropItemWidgets();
    // Records are removed by check time, so repeated rows count once in the model.
    m_model->removeRecords(QSet<QString>(checktimes.cbegin(), checktimes.cend()));
    if (!m_model->hasRecords()) {
        showNoData();
    } else {
        // The record after the deleted ones (or the new last one) is the next to act on.
        selectRow(firstRow);
        syncItemWidgets();
    }
    return true;
}

// Reloads the current record list, for use when a record turns out to be deleted elsewhere. The
// singleShot uses this as context, so it is skipped if the controller is destroyed before it runs.
void CheckDispController::dropGoneRecord()
{
    // Later: the item widget that asked may be inside its own signal still.
    QTimer::singleShot(0, this, [this] {
        // While a device card is shown (type -1) there is no record list to reload.
        if (m_checkType < 0)
            return;
        setFilter(m_sn, m_checkType, m_userid);
        refresh();
    });
}

void CheckDispController::onPlayFinish()
{
    m_playing = false;
}

// reason holds a SoundPlay::Failure value.
void CheckDispController::onCannotPlay(int reason)
{
    QString why;
    switch (reason) {
    case SoundPlay::FileMissing:
        // m_playingChecktime comes from onPlayVoice. It tells a record deleted elsewhere from one
        // whose sound file alone is missing. The first case reloads the list and shows no sound
        // message.
        if (DeletedRecord::isGone(m_sn, m_playingChecktime)) {
            DialogSeam::messageBox(m_list ? m_list->window() : nullptr, QMessageBox::Warning,
                                   tr("Message"), DeletedRecord::text());
            dropGoneRecord();
            return;
        }
        why = tr("Its sound file is missing from the data directory.");
        break;
    case SoundPlay::NoOutput:
        why = tr("No sound output is available on this computer.");
        break;
    default:
        why = tr("The sound file could not be read.");
        break;
    }
    //: %1 says why: the file is missing, or there is no sound output.
    const QString text = tr("The voice note cannot be played. %1").arg(why);
    DialogSeam::messageBox(m_list ? m_list->window() : nullptr, QMessageBox::Warning, tr("Message"),
                           text);
}

// A single valid row is named by its type and time. Several rows, or one row out of range, give
// the plural count text. No is the default button, so Enter alone keeps the records.
bool CheckDispController::confirmDelete(const QList<int> &rows)
{
    if (rows.isEmpty())
        return false;
    QString text;
    if (rows.size() == 1 && rows.first() >= 0 && rows.first() < m_model->recordCount()) {
        const QString checktime = m_model->entry(rows.first()).checktime();
        const QDateTime at = RecordTime::fromText(checktime).toDateTime();
        //: %1 is the kind of record ("ECG Recorder"), %2 its date and time.
        text = tr("Move the %1 record of %2 to the trash?")
                   .arg(CheckHelper::checkTypeName(m_model->checkType()),
                        CheckHelper::dateTimeText(at, true));
    } else {
        text = tr("Move %n selected records to the trash?", nullptr, rows.size());
    }
    const auto answer = DialogSeam::messageBox(m_list ? m_list->window() : nullptr,
                                               QMessageBox::Question, tr("Delete records"), text,
                                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // A closed box or any other answer keeps the records.
    return answer == QMessageBox::Yes;
}

// Returns the selected rows in ascending order, or the current row when nothing is selected. The
// list is empty while a card is shown, because then the model has no records.
QList<int> CheckDispController::targetRows() const
{
    if (!m_list || !m_model->hasRecords())
        return {};
    QList<int> rows = selectedRows();
    if (rows.isEmpty() && m_list->currentIndex().isValid())
        rows.append(m_list->currentIndex().row());
    return rows;
}

// Only the first target row decides. A mixed selection is judged by its lowest row.
bool CheckDispController::canReviewTarget()
{
    const QList<int> rows = targetRows();
    return !rows.isEmpty() && canReview(rows.first());
}

// Goes through itemWidget, which may scroll the list to the row to create its widget.
bool CheckDispController::targetHasVoice()
{
    const QList<int> rows = targetRows();
    if (rows.isEmpty())
        return false;
    const auto *item = dynamic_cast<CheckItemBase *>(itemWidget(rows.first()));
    return item && item->hasVoice();
}

void CheckDispController::reviewTarget()
{
    const QList<int> rows = targetRows();
    if (!rows.isEmpty())
        reviewRow(rows.first());
}

void CheckDispController::playTargetVoice()
{
    const QList<int> rows = targetRows();
    if (rows.isEmpty())
        return;
    auto *item = dynamic_cast<CheckItemBase *>(itemWidget(rows.first()));
    if (item && item->hasVoice())
        onPlayVoice(item);
}

// Row numbers are not trusted across the modal question. The check times are taken first, and the
// rows that still hold them are looked up afterwards. If none remains, nothing is deleted.
void CheckDispController::deleteTarget()
{
    const QList<int> rows = targetRows();
    if (rows.isEmpty())
        return;
    // The rows are read again after the question: they are keys, not widgets.
    QStringList checktimes;
    for (const int row : rows)
        checktimes.append(m_model->entry(row).checktime());
    if (!confirmDelete(rows))
        return;
    QList<int> now;
    for (int r = 0; r < m_model->recordCount(); ++r) {
        if (checktimes.contains(m_model->entry(r).checktime()))
            now.append(r);
    }
    if (!now.isEmpty())
        deleteRecords(now);
}

// Returns null without a target. The menu is a child of parent, and the caller shows it. Review
// follows the first target row, and voice stays disabled while a sound plays.
QMenu *CheckDispController::recordContextMenu(QWidget *parent)
{
    if (!m_model->hasRecords() || targetRows().isEmpty())
        return nullptr;
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("recordContextMenu"));
    QAction *review = menu->addAction(tr("&Review"), this, &CheckDispController::reviewTarget);
    review->setObjectName(QStringLiteral("actionReview"));
    review->setEnabled(canReviewTarget());
    QAction *voice =
        menu->addAction(tr("Play &voice note"), this, &CheckDispController::playTargetVoice);
    voice->setObjectName(QStringLiteral("actionPlayVoice"));
    voice->setEnabled(targetHasVoice() && !m_playing);
    menu->addSeparator();
    QAction *remove = menu->addAction(tr("&Delete..."), this, &CheckDispController::deleteTarget);
    remove->setObjectName(QStringLiteral("actionDelete"));
    // Also shows Delete as the action's key. onKeyDown handles the same key when the list has
    // focus.
    remove->setShortcut(QKeySequence::Delete);
    return menu;
}

// Handles the delete request from an item widget. The request is queued, so the item may already
// be gone; the membership check keeps the pointer from being used after deletion.
void CheckDispController::onDeleteCheckItem(CheckItemBase *item)
{
    // The request is queued: the item may have scrolled away (and been deleted) meanwhile.
    if (!itemWidgets().contains(item))
        return;
    const int row = item->row();
    const QString checktime = item->checktime();
    if (!confirmDelete({row}))
        return;
    // Find the row again: the list may have changed while the question was open.
    int target = row;
    // If the same row still holds the check time, it is kept. Otherwise the rows are searched. If
    // the record has gone, target stays -1 and deleteRecords skips it, so nothing is deleted.
    if (target >= m_model->recordCount() || m_model->entry(target).checktime() != checktime) {
        target = -1;
        for (int r = 0; r < m_model->recordCount(); ++r) {
            if (m_model->entry(r).checktime() == checktime) {
                target = r;
                break;
            }
        }
    }
    deleteRecord(target);
}

void CheckDispController::onReviewCheckItem(CheckItemBase *item)
{
    if (!item || !item->canReview())
        return;
    const int type = item->checkType();
    QWidget *parent = m_list ? m_list->window() : nullptr;
    // Sleep Monitor records get their own viewer from the widget's loaded oximetry. A load error
    // is shown as a message and opens no report.
    if (const auto *sleep = dynamic_cast<const SlmWidget *>(item)) {
        if (!sleep->loadError().isEmpty()) {
            // An oximetry file that cannot be read is no empty report: say why.
            if (DeletedRecord::isGone(m_sn, sleep->checktime())) {
                DialogSeam::messageBox(parent, QMessageBox::Warning, tr("Message"),
                                       DeletedRecord::text());
                dropGoneRecord();
                return;
            }
            DialogSeam::messageBox(parent, QMessageBox::Warning, tr("Message"), sleep->loadError());
            return;
        }
        const auto *record = sleep->recordAs<SlmRecord>();
        if (record)
            openSleepReport(new SlmReportContent(*record, sleep->oximetry(), sleep->user()),
                            parent);
        return;
    }
    const int recordSize = ReviewSnapshot::recordSize(type);
    if (recordSize == 0)
        return;
    // The snapshot is a child of the viewer, so the data handed to setData lives as long as the
    // viewer does.
    auto *viewer = new ReportViewer(parent);
    auto *data = new ReviewSnapshot(*item, recordSize, viewer);
    viewer->setData(type, data->record(), data->header(), data->samples(), data->sampleCount(),
                    m_sn, data->user());
    connect(viewer, &ReportViewer::updateUser, this, &CheckDispController::onUpdateUser);
    showViewer(viewer);
}

// Takes ownership of snapshot by making it the viewer's child. It is deleted when the viewer
// closes, because of WA_DeleteOnClose in showViewer.
void CheckDispController::openSleepReport(SlmReportContent *snapshot, QWidget *parent)
{
    auto *viewer = new SlmReportViewer(parent);
    snapshot->setParent(viewer);
    viewer->setData(m_sn, snapshot->record(), snapshot->samples(), snapshot->sampleCount(),
                    snapshot->user());
    connect(viewer, &SlmReportViewer::updateUser, this, &CheckDispController::onUpdateUser);
    showViewer(viewer);
}

// Non-blocking: show() returns at once. m_viewerOpen stays true until the dialog's finished
// signal.
void CheckDispController::showViewer(QDialog *viewer)
{
    connect(viewer, &QDialog::finished, this, &CheckDispController::onReportViewerClose);
    m_viewerOpen = true;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setModal(true);
    viewer->show();
}

// Plays one note at a time, and a request made during playback is dropped. The sound is the
// record's file with the .wav suffix.
void CheckDispController::onPlayVoice(CheckItemBase *item)
{
    if (m_playing || !item)
        return;
    const QString path = item->recordFilePath(QStringLiteral(".wav"));
    // Set before playing: a player that fails at once still reports the end afterwards.
    m_playing = true;
    m_playingChecktime = item->checktime();
    emit playSound(path);
}

// A double click on a card row is no record, so it is ignored.
void CheckDispController::onItemDoubleClick(const QModelIndex &index)
{
    if (!index.isValid() || m_model->isCard())
        return;
    reviewRow(index.row());
}

// Delete asks before deleting the targets. Enter and Return review the first target. Other keys
// are left alone, and no key acts while a card is shown.
void CheckDispController::onKeyDown(QKeyEvent *event)
{
    if (!m_list || !event || !m_model->hasRecords() || targetRows().isEmpty())
        return;
    switch (event->key()) {
    case Qt::Key_Delete:
        deleteTarget();
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        reviewRow(targetRows().first());
        break;
    default:
        break;
    }
}

// Refreshes the person on each widget that exists. Rows without a widget read the person when
// createItemWidget builds them.
void CheckDispController::onUpdateUser()
{
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        if (auto *item = dynamic_cast<CheckItemBase *>(it.value())) {
            item->setUser(personOf(it.key()));
            item->refresh();
        } else if (auto *holter = qobject_cast<HolterWidget *>(it.value())) {
            holter->onUserInfoChanged();
        }
    }
}

void CheckDispController::onReportViewerClose(int)
{
    m_viewerOpen = false;
}

// Compares by check time after the question. If the record has gone in the meantime, the loop
// finds nothing and nothing is deleted.
void CheckDispController::onDeleteHolterItem(HolterWidget *item)
{
    if (!holterWidgets().contains(item))
        return;
    const QString checktime = item->checktime();
    if (!confirmDelete({item->row()}))
        return;
    for (int r = 0; r < m_model->recordCount(); ++r) {
        if (m_model->entry(r).checktime() == checktime) {
            deleteRecord(r);
            return;
        }
    }
}

// A null or stale widget (reviewRow may pass null) fails the membership check and opens nothing.
void CheckDispController::onReviewHolterItem(HolterWidget *item)
{
    if (!holterWidgets().contains(item))
        return;
    auto *summary = new SummaryDlg(m_list ? m_list->window() : nullptr);
    summary->setAttribute(Qt::WA_DeleteOnClose);
    summary->setModal(true);
    if (!summary->setRecording(item->user(), item->sn(), item->checktime())) {
        // A recording that cannot be read or is damaged shows why, not an empty summary.
        const QString why = summary->loadError();
        delete summary;
        DialogSeam::messageBox(m_list ? m_list->window() : nullptr, QMessageBox::Warning,
                               tr("Message"), why);
        // A deleted recording is recognised by the deleted-record text and reloads the list. Any
        // other load error only shows its message.
        if (why == DeletedRecord::text())
            dropGoneRecord();
        return;
    }
    // Every visible item rereads its person: the item may have been recreated by a scroll
    // while the summary was open.
    connect(summary, &SummaryDlg::userInfoChanged, this, &CheckDispController::onUpdateUser);
    summary->show();
}

// m_syncing makes a nested call, for example one from a visible-rows signal raised while editors
// open or close, return at once. With rows 4–9 visible out of 20, widgets are kept for rows 3–10.
void CheckDispController::syncItemWidgets()
{
    if (m_syncing || !m_list || !m_model->hasRecords())
        return;
    m_syncing = true;
    const QPair<int, int> visible = m_list->visibleRows();
    // One row of margin on each side, so that a scroll step rarely shows an empty row.
    const int first = visible.first < 0 ? 0 : qMax(0, visible.first - 1);
    // With nothing visible (first < 0), first is 0 and last is -1, so every widget is closed and
    // none is opened.
    const int last = visible.first < 0 ? -1 : qMin(m_model->recordCount() - 1, visible.second + 1);

    // Closing erases from m_widgets, so the widgets to close are collected first rather than
    // closed while iterating.
    QList<QWidget *> leaving;
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        if (it.key() < first || it.key() > last)
            leaving.append(it.value());
    }
    for (QWidget *w : qAsConst(leaving))
        closeItemWidget(w);
    for (int row = first; row <= last; ++row) {
        if (!m_widgets.contains(row))
            openItemWidget(row);
    }
    updateHover();
    m_syncing = false;
}

// Marks as hovered only the widget under the pointer, and only while the pointer is inside the
// viewport. Every other widget is unhovered.
void CheckDispController::updateHover()
{
    // Scrolling moves the items under a pointer that stays put, and no enter or leave
    // follows: the buttons go with the item that is under the pointer now.
    QWidget *viewport = m_list->viewport();
    const QPoint pointer = viewport->mapFromGlobal(QCursor::pos());
    const bool inside = viewport->underMouse() && viewport->rect().contains(pointer);
    for (QWidget *w : qAsConst(m_widgets)) {
        const bool hovered = inside && w->geometry().contains(pointer);
        if (auto *item = dynamic_cast<CheckItemBase *>(w))
            item->setHovered(hovered);
        else if (auto *holter = qobject_cast<HolterWidget *>(w))
            holter->setHovered(hovered);
    }
}

// Builds the widget for a row from the model's check type. Holter (512) has its own widget class,
// and any type not listed returns null, so that row gets no widget. The "row" property lets
// closeItemWidget find the index again.
QWidget *CheckDispController::createItemWidget(int row)
{
    QWidget *parent = m_list->viewport();
    const int type = m_model->checkType();
    if (type == 512) {
        const HolterEntry *holter = m_model->entry(row).get<HolterEntry>();
        if (!holter)
            return nullptr;
        auto *w = new HolterWidget(parent);
        w->setRow(row);
        w->setProperty("row", row);
        w->setRecording(personOf(row), m_sn, holter->checktime, holter->duration);
        // The Holter delete request is queued like the record one, and onDeleteHolterItem checks
        // that the widget still exists.
        connect(w, &HolterWidget::deleteHolterItem, this, &CheckDispController::onDeleteHolterItem,
                Qt::QueuedConnection);
        connect(w, &HolterWidget::reviewHolterItem, this, &CheckDispController::onReviewHolterItem);
        return w;
    }

    CheckItemBase *item = nullptr;
    switch (type) {
    case 1:
        item = new EcgWidget(parent);
        break;
    case 2:
        item = new OxiWidget(parent);
        break;
    case 4:
        item = new TempWidget(parent);
        break;
    case 8:
        item = new PedoWidget(parent);
        break;
    case 16:
        item = new DailyWidget(parent);
        break;
    case 32:
        item = new SpotWidget(parent);
        break;
    case 64:
        item = new SlmWidget(parent);
        break;
    case 128:
        item = new NibpWidget(parent);
        break;
    case 256:
        item = new BodyCheckWidget(parent);
        break;
    default:
        return nullptr;
    }
    item->setRow(row);
    item->widget()->setProperty("row", row);
    item->setUser(personOf(row));
    item->setRecord(m_sn, m_model->recordPointer(row));
    connect(item->signal(), &CheckItemSignal::deleteRecord, this,
            &CheckDispController::onDeleteCheckItem, Qt::QueuedConnection);
    connect(item->signal(), &CheckItemSignal::review, this,
            &CheckDispController::onReviewCheckItem);
    connect(item->signal(), &CheckItemSignal::playVoice, this, &CheckDispController::onPlayVoice);
    return item->widget();
}

// Opening the editor calls the delegate's create hook, which records the widget in m_widgets.
void CheckDispController::openItemWidget(int row)
{
    // A persistent editor: unlike an index widget it does not lay the whole list out again.
    m_list->openPersistentEditor(m_model->index(row, 0));
}

// A widget that is still its row's editor is closed through the list. Any other widget, for
// example one whose stored row no longer matches after the model changed, is released directly.
void CheckDispController::closeItemWidget(QWidget *widget)
{
    const QModelIndex index = m_model->index(widget->property("row").toInt(), 0);
    if (m_list && index.isValid() && m_list->indexWidget(index) == widget)
        m_list->closePersistentEditor(index); // comes back through releaseItemWidget()
    else
        releaseItemWidget(widget);
}

// The map is keyed by row, so the widget is found by value. It is then deleted at once; m_card is
// cleared first if it was the card.
void CheckDispController::releaseItemWidget(QWidget *widget)
{
    for (auto it = m_widgets.begin(); it != m_widgets.end(); ++it) {
        if (it.value() == widget) {
            m_widgets.erase(it);
            break;
        }
    }
    if (widget == m_card)
        m_card = nullptr;
    delete widget;
}

// Closes the widgets of rows fromRow and later. A fromRow of 0 also takes the card out of row 0
// and deletes it.
void CheckDispController::dropItemWidgets(int fromRow)
{
    QList<QWidget *> dropped;
    for (auto it = m_widgets.cbegin(); it != m_widgets.cend(); ++it) {
        if (it.key() >= fromRow)
            dropped.append(it.value());
    }
    for (QWidget *w : qAsConst(dropped))
        closeItemWidget(w);
    if (fromRow == 0 && m_card) {
        if (m_list)
            m_list->setIndexWidget(m_model->index(0, 0), nullptr);
        delete m_card.data();
    }
}

// Requires m_list. Callers reach it only after checking the list.
void CheckDispController::showNoData()
{
    m_model->showCard();
    showCard(new NoDataWidget(m_list->viewport()));
}

// Switches the list to card style, with sizes that are not uniform and with stretch, and puts card
// into row 0. m_card tracks it until it is released or deleted.
void CheckDispController::showCard(QWidget *card)
{
    m_list->setCheckStyle(false);
    m_list->setUniformItemSizes(false);
    m_list->setStretch(true);
    m_card = card;
    m_list->setIndexWidget(m_model->index(0, 0), card);
}

// Holter rows go straight to the summary dialog. Other rows need canReview first. Either way
// itemWidget may scroll the list to the row to get its widget.
void CheckDispController::reviewRow(int row)
{
    if (row < 0 || row >= m_model->recordCount())
        return;
    if (m_model->checkType() == 512) {
        onReviewHolterItem(qobject_cast<HolterWidget *>(itemWidget(row)));
        return;
    }
    if (!canReview(row))
        return;
    onReviewCheckItem(dynamic_cast<CheckItemBase *>(itemWidget(row)));
}

// Sorted ascending, so targetRows().first() is the lowest selected row.
QList<int> CheckDispController::selectedRows() const
{
    QList<int> rows;
    if (!m_list || !m_list->selectionModel())
        return rows;
    const QModelIndexList indexes = m_list->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes)
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString CheckDispController::recordBasePath(const QString &checktime) const
{
    return RecordFiles::path(m_sn, checktime);
}
