#pragma once

#include <QStyledItemDelegate>

class MyListWidget;

// Sizes the rows of the record list by check type (100 wide; the height of the type's item)
// and paints only their background: the visible rows carry their item widget on top. When
// the list stretches, the one card row is as large as the list.
class CheckItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CheckItemDelegate(MyListWidget *list);

    // Item height of a check type: 185, 120, 100, 140, 210, 250, 150, 150, 210, 120 for
    // 1 ... 512; 100 for anything else.
    static int itemHeight(int checkType);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    MyListWidget *m_list;
};
