/*
 * Turns the record list's rows into hosts for item widgets. A row's height comes from its check
 * type, or is the whole viewport while the list stretches. Painting draws only the styled
 * background, and creating or releasing a row's widget goes through the two hooks given to
 * setHooks(). Without hooks no widget is created, and a widget handed back is deleted later.
 */
#include "ui/CheckItemDelegate.h"

#include "ui/CheckListModel.h"
#include "ui/MyListWidget.h"

#include <QApplication>
#include <QPainter>

CheckItemDelegate::CheckItemDelegate(MyListWidget *list) : QStyledItemDelegate(list), m_list(list)
{}

int CheckItemDelegate::itemHeight(int checkType)
{
    // Codes outside the switch fall back to 100, so a check type of 3 or -1 gives a 100-pixel row.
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

void CheckItemDelegate::setHooks(const CreateHook &create, const ReleaseHook &release)
{
    m_create = create;
    m_release = release;
}

QWidget *CheckItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                         const QModelIndex &index) const
{
    // Without a create hook the view gets a null editor, and the row stays a painted background
    // only.
    return m_create ? m_create(parent, index.row()) : nullptr;
}

void CheckItemDelegate::destroyEditor(QWidget *editor, const QModelIndex &) const
{
    // With no release hook set, the widget is deleted on return to the event loop instead of being
    // passed on.
    if (m_release)
        m_release(editor);
    else
        editor->deleteLater();
}

void CheckItemDelegate::setEditorData(QWidget *, const QModelIndex &) const {}

void CheckItemDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const {}

void CheckItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

QSize CheckItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    // A stretching list shows its single card row at the viewport's full size, so resizing the
    // list resizes the row.
    if (m_list->stretch())
        return m_list->viewport()->size();
    return QSize(100, itemHeight(index.data(CheckListModel::CheckTypeRole).toInt()));
}

void CheckItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Clearing text and icon leaves only the selection and hover background for the style to draw;
    // the item widget supplies the content above it.
    opt.text.clear();
    opt.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}
