#include "ui/CheckItemDelegate.h"

#include "ui/CheckListModel.h"
#include "ui/MyListWidget.h"

#include <QApplication>
#include <QPainter>

CheckItemDelegate::CheckItemDelegate(MyListWidget *list) : QStyledItemDelegate(list), m_list(list)
{}

int CheckItemDelegate::itemHeight(int checkType)
{
    switch (checkType) {
    case 1:
        return 185;
    case 2:
        return 120;
    case 4:
        return 100;
    case 8:
        return 140;
    case 16:
        return 210;
    case 32:
        return 250;
    case 64:
        return 150;
    case 128:
        return 150;
    case 256:
        return 210;
    case 512:
        return 120;
    default:
        return 100;
    }
}

QSize CheckItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (m_list->stretch())
        return m_list->viewport()->size();
    return QSize(100, itemHeight(index.data(CheckListModel::CheckTypeRole).toInt()));
}

void CheckItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    opt.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}
