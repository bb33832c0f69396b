#pragma once

#include <QStyledItemDelegate>

#include <functional>

class MyListWidget;

// Sizes the rows of the record list by check type (100 wide; the height of the type's item)
// and paints only their background: the visible rows carry their item widget on top. When
// the list stretches, the one card row is as large as the list.
//
// The item widgets are the rows' persistent editors: the list opens them for the rows on
// screen and closes them for rows that leave it. Creating and destroying them goes to the
// hooks (the controller), which build the widget of the row's check type.
class CheckItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CheckItemDelegate(MyListWidget *list);

    // Item height of a check type: 185, 120, 100, 140, 210, 250, 150, 150, 210, 120 for
    // 1 ... 512; 100 for anything else.
    static int itemHeight(int checkType);

    using CreateHook = std::function<QWidget *(QWidget *parent, int row)>;
    using ReleaseHook = std::function<void(QWidget *widget)>;
    void setHooks(const CreateHook &create, const ReleaseHook &release);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    // Item widgets fill themselves and change nothing in the model.
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    // The widget covers its whole row.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    MyListWidget *m_list;
    CreateHook m_create;
    ReleaseHook m_release;
};
