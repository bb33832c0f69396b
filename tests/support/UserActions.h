#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>

// What a user does with the mouse and keyboard, as the tests do it: a click lands on the
// widget that is at that point (as the window system would pick it) and a button is pressed
// only when it is on screen and enabled. Each action returns whether it could be done; the
// reason it could not is printed as a warning.
namespace act {

namespace detail {

inline bool fail(const char *why)
{
    qWarning("user action not possible: %s", why);
    return false;
}

// The widget under pos (in area's coordinates) and pos in its own coordinates.
inline QWidget *receiverAt(QWidget *area, const QPoint &pos, QPoint *local)
{
    QWidget *target = area->childAt(pos);
    if (!target)
        target = area;
    *local = target->mapFrom(area, pos);
    return target;
}

inline bool click(QWidget *area, const QPoint &pos, Qt::KeyboardModifiers modifiers)
{
    if (!area->rect().contains(pos))
        return fail("the point is outside the widget");
    QPoint local;
    QWidget *target = receiverAt(area, pos, &local);
    QTest::mouseClick(target, Qt::LeftButton, modifiers, local);
    return true;
}

// The index scrolled into view (as a user scrolls to it); its centre in viewport coordinates.
inline bool centreOf(QAbstractItemView *view, const QModelIndex &index, QPoint *centre)
{
    if (!index.isValid())
        return fail("no such row");
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    if (!view->viewport()->rect().contains(rect.center()))
        return fail("the row is not on screen");
    *centre = rect.center();
    return true;
}

} // namespace detail

// Clicks a row (with Ctrl or Shift held for a multiple selection).
inline bool clickRow(QAbstractItemView *view, const QModelIndex &index,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QPoint centre;
    return detail::centreOf(view, index, &centre) &&
           detail::click(view->viewport(), centre, modifiers);
}

// Clicks the rows one after another with Ctrl held; the first one plainly, so that only
// these rows are selected.
inline bool ctrlClickRows(QAbstractItemView *view, const QList<int> &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        if (!clickRow(view, view->model()->index(rows.at(i), 0),
                      i == 0 ? Qt::NoModifier : Qt::ControlModifier))
            return false;
    }
    return true;
}

// Double-clicks a row: press, release, double click, release, as the window system sends them.
inline bool doubleClickRow(QAbstractItemView *view, const QModelIndex &index)
{
    QPoint centre;
    if (!detail::centreOf(view, index, &centre))
        return false;
    QPoint local;
    QWidget *target = detail::receiverAt(view->viewport(), centre, &local);
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    return true;
}

// Opens the collapsed parents of a tree node by clicking their arrows, then clicks the node.
inline bool clickTreeNode(QTreeView *tree, const QModelIndex &index)
{
    if (!index.isValid())
        return detail::fail("no such tree node");
    QModelIndexList parents;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent())
        parents.prepend(p);
    for (const QModelIndex &parent : qAsConst(parents)) {
        if (tree->isExpanded(parent))
            continue;
        QPoint centre;
        if (!detail::centreOf(tree, parent, &centre))
            return false;
        // The arrow sits in the indentation left of the node's text.
        const QPoint arrow(tree->visualRect(parent).left() - tree->indentation() / 2, centre.y());
        if (!detail::click(tree->viewport(), arrow, Qt::NoModifier) || !tree->isExpanded(parent))
            return detail::fail("the arrow did not open the tree node");
    }
    if (!clickRow(tree, index))
        return false;
    return tree->currentIndex() == index || detail::fail("the click did not select the node");
}

// Moves the pointer onto a widget, from outside it, so that it gets an enter event.
inline void hover(QWidget *widget)
{
    QTest::mouseMove(widget->window(), QPoint(1, 1));
    QTest::mouseMove(widget, widget->rect().center());
}

// Presses a button as a user does: only a visible, enabled one, where it is on screen.
inline bool pressButton(QAbstractButton *button)
{
    if (!button)
        return detail::fail("no such button");
    if (!button->isVisible())
        return detail::fail("the button is hidden");
    if (!button->isEnabled())
        return detail::fail("the button is disabled");
    QWidget *window = button->window();
    return detail::click(window, button->mapTo(window, button->rect().center()), Qt::NoModifier);
}

// Points at an item (a row widget that shows its buttons under the pointer) and presses its
// button of that object name.
inline bool pressHoverButton(QWidget *item, const char *objectName)
{
    if (!item)
        return detail::fail("no item");
    hover(item);
    auto *button = item->findChild<QPushButton *>(QLatin1String(objectName));
    if (button && !QTest::qWaitFor([button] { return button->isVisible(); }, 5000))
        return detail::fail("the item did not show its button under the pointer");
    return pressButton(button);
}

// Answers the next modal window (a real message box or dialog run with exec()) once it is
// shown: answer runs on it from inside its event loop. answered() tells when it has run.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget *)> answer) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            m_timer.stop();
            m_answer(modal);
            m_answered = true;
        });
        m_timer.start(20);
    }

    bool answered() const { return m_answered; }

private:
    std::function<void(QWidget *)> m_answer;
    QTimer m_timer;
    bool m_answered = false;
};

} // namespace act
