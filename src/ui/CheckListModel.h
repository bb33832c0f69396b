#pragma once

#include "store/CheckEntry.h"

#include <QAbstractListModel>
#include <QVector>

// The rows of the record list: the query result of the current filter, held by value (no
// widget per row). In card mode the model has one row that carries the device or "No Data"
// card instead.
//
// Record pointers handed out (recordPointer()) stay valid until the rows change (reset or
// removal); the controller drops its item widgets before that.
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

    void setRecords(const QString &sn, int checkType, QVector<CheckEntry> entries);
    // One card row (device or "No Data").
    void showCard();
    void clear();

    bool isCard() const { return m_card; }
    bool hasRecords() const { return !m_card && !m_entries.isEmpty(); }
    int recordCount() const { return m_card ? 0 : m_entries.size(); }
    QString sn() const { return m_sn; }
    int checkType() const { return m_checkType; }
    const CheckEntry &entry(int row) const { return m_entries.at(row); }
    // The packed record of a row (a HolterEntry for Holter rows).
    const void *recordPointer(int row) const;
    void removeRecord(int row);

private:
    QString m_sn;
    int m_checkType = -1;
    QVector<CheckEntry> m_entries;
    bool m_card = false;
};
