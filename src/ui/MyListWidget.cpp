/*
 * A list view that loads every row its model can still fetch before Select All and End. It keeps
 * Enter, Return and Delete from the base view and emits them as keyDown instead. After every
 * scroll, resize and geometry update it emits visibleRowsChanged, so listeners can ask
 * visibleRows() again.
 */
#include "ui/MyListWidget.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>

MyListWidget::MyListWidget(QWidget *parent) : QListView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the view size every row from one item instead of measuring each.
    setUniformItemSizes(true);
    setMouseTracking(true);
}

void MyListWidget::setStretch(bool stretch)
{
    m_stretch = stretch;
    // The delegate asks for stretch() in its size hint; a new layout picks it up.
    scheduleDelayedItemsLayout();
}

void MyListWidget::setCheckStyle(bool show)
{
    setProperty("showCheck", show);
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void MyListWidget::selectAll()
{
    if (model()) {
        // Without this loop the selection would stop at the rows fetched so far.
        while (model()->canFetchMore(rootIndex()))
            model()->fetchMore(rootIndex());
    }
    QListView::selectAll();
}

QPair<int, int> MyListWidget::visibleRows() const
{
    if (!model() || model()->rowCount(rootIndex()) == 0) {
        return {-1, -1};
    }
    const QRect area = viewport()->rect();
    QModelIndex first = indexAt(QPoint(area.left() + 1, area.top()));
    if (!first.isValid()) {
        // The first probe can land in the spacing gap above the first row, so a second probe looks
        // just below that gap.
        first = indexAt(QPoint(area.left() + 1, area.top() + spacing() + 1));
    }
    if (!first.isValid()) {
        return {-1, -1};
    }
    int last = first.row();
    const int rows = model()->rowCount(rootIndex());
    // Walks down from the first row until a row starts below the viewport. For example, with
    // 30-pixel rows and a 100-pixel viewport, area.bottom() is 99: rows 1, 2 and 3 start at 30, 60
    // and 90 and count, while row 4 at 120 stops the walk, giving {0, 3}.
    while (last + 1 < rows) {
        const QRect r = visualRect(model()->index(last + 1, 0, rootIndex()));
        if (!r.isValid() || r.top() > area.bottom()) {
            break;
        }
        ++last;
    }
    return {first.row(), last};
}

void MyListWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Delete:
        emit keyDown(event);
        return;
    case Qt::Key_End:
        // The last record, not the last one read so far.
        if (model()) {
            while (model()->canFetchMore(rootIndex()))
                model()->fetchMore(rootIndex());
        }
        QListView::keyPressEvent(event);
        return;
    default:
        QListView::keyPressEvent(event);
    }
}

void MyListWidget::resizeEvent(QResizeEvent *event)
{
    // Listeners see the new size before the base view has handled the resize.
    emit onResize(event->size());
    QListView::resizeEvent(event);
    // Stretched rows take their size from the list, so a new list size needs a new layout.
    if (m_stretch) {
        scheduleDelayedItemsLayout();
    }
    emit visibleRowsChanged();
}

void MyListWidget::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    emit visibleRowsChanged();
}

void MyListWidget::updateGeometries()
{
    QListView::updateGeometries();
    emit visibleRowsChanged();
}
