#include "ui/items/ItemHover.h"

#include "ui/items/CheckItemBase.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>

ItemHover::ItemHover(QWidget *item, CheckItemBase *base, QPushButton *btnDelete,
                     QPushButton *btnReview, QPushButton *btnVoice)
    : QObject(item), m_item(item), m_base(base), m_buttons{btnDelete, btnReview, btnVoice}
{
    item->installEventFilter(this);
    hideButtons();
    place();
}

void ItemHover::showButtons()
{
    if (m_buttons[0])
        m_buttons[0]->show();
    if (m_buttons[1])
        m_buttons[1]->setVisible(m_base->canReview());
    if (m_buttons[2])
        m_buttons[2]->setVisible(m_base->hasVoice());
}

void ItemHover::hideButtons()
{
    for (QPushButton *button : m_buttons) {
        if (button)
            button->hide();
    }
}

bool ItemHover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_item) {
        switch (event->type()) {
        case QEvent::Enter:
            showButtons();
            break;
        case QEvent::Leave:
            hideButtons();
            break;
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ItemHover::place()
{
    int y = 10;
    for (QPushButton *button : m_buttons) {
        if (!button)
            continue;
        // The style sheet may widen a button: its right edge stays 10 px inside the item.
        button->ensurePolished();
        button->resize(32, 32);
        button->move(m_item->width() - 10 - button->width(), y);
        button->raise();
        y += 32 + 8;
    }
}
