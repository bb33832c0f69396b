#pragma once

#include "store/CheckEntry.h"
#include "store/CheckPageQuery.h"

#include <QAbstractListModel>
#include <QSet>
#include <QTimer>
#include <deque>

// The rows of the record list: the records of the current filter, held by value (no widget
// per row). In card mode the model has one row that carries the device or "No Data" card
// instead.
//
// Records are read page by page (CheckPageQuery): the first page at once, the rest in
// steps from the event loop (and whenever the view asks, fetchMore()), so that a large
// store shows its newest records without waiting for all of them.
//
// Record pointers handed out (recordPointer()) stay valid while rows are appended; a reset
// or a removal invalidates them (the controller drops its item widgets before that).
class CheckListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles
    {
        CheckTypeRole = Qt::UserRole + 1, // int: check-type code of the record
        CheckTimeRole,                    // QString "yyyyMMddHHmmss"
        FlowIdRole,                       // QString checktime + serial number
        UserIdRole,                       // QString the record's user id
        IsCardRole,                       // bool: the row is a card, not a record
    };

    explicit CheckListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rows read at once when a filter is set, and per step afterwards.
    static constexpr int FirstPage = 64;
    static constexpr int StepPage = 1000;

    // Reads the first page of the query now and the rest in steps.
    void setQuery(const CheckPageQuery &query);
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    // Reads every remaining record now.
    void fetchAll();
    bool isLoading() const { return !m_card && !m_query.atEnd(); }
    // One card row (device or "No Data").
    void showCard();
    void clear();

    bool isCard() const { return m_card; }
    bool hasRecords() const { return !m_card && !m_entries.empty(); }
    int recordCount() const { return m_card ? 0 : int(m_entries.size()); }
    QString sn() const { return m_sn; }
    int checkType() const { return m_checkType; }
    const CheckEntry &entry(int row) const { return m_entries.at(size_t(row)); }
    // The packed record of a row (a HolterEntry for Holter rows).
    const void *recordPointer(int row) const;
    // Takes the records with these check times out of the list, as one change of the model
    // (a reset: every row and record pointer after the first removed one moves).
    void removeRecords(const QSet<QString> &checktimes);

signals:
    void loadingFinished();

private:
    void appendPage(int limit);
    void stopLoading();

    QString m_sn;
    int m_checkType = -1;
    std::deque<CheckEntry> m_entries;
    bool m_card = false;
    CheckPageQuery m_query;
    QTimer m_loader;
};
