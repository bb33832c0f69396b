/*
 * Drives an item's hover buttons through an event filter on the item: Enter shows them, Leave
 * hides them and Resize places them again. The voice mark shows only while the buttons are hidden,
 * so each show or hide updates it.
 */
#include "ui/items/ItemHover.h"

#include "ui/items/CheckItemBase.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

ItemHover::ItemHover(QWidget *item, CheckItemBase *base, QPushButton *btnDelete,
                     QPushButton *btnReview, QPushButton *btnVoice)
    : QObject(item), m_item(item), m_base(base), m_buttons{btnDelete, btnReview, btnVoice}
{
    item->installEventFilter(this);
    if (btnDelete) {
        btnDelete->setAccessibleName(tr("Delete record"));
        btnDelete->setToolTip(tr("Delete record"));
    }
    if (btnReview) {
        btnReview->setAccessibleName(tr("Review record"));
        btnReview->setToolTip(tr("Review record"));
    }
    if (btnVoice) {
        btnVoice->setAccessibleName(tr("Play voice note"));
        btnVoice->setToolTip(tr("Play voice note"));
        m_voiceMark = new QLabel(item);
        m_voiceMark->setObjectName(QStringLiteral("labelVoiceMark"));
        m_voiceMark->setPixmap(QIcon(QStringLiteral(":/voice1")).pixmap(QSize(20, 20)));
        m_voiceMark->setToolTip(tr("This record has a voice note"));
        m_voiceMark->setAccessibleName(tr("This record has a voice note"));
        m_voiceMark->hide();
    }
    // This runs during the subclass constructor, before any record is set, so the mark starts
    // hidden.
    hideButtons();
    place();
}

void ItemHover::updateMark()
{
    // Order matters here: showButtons sets m_shown first, so the mark hides as the voice button
    // appears.
    if (m_voiceMark)
        m_voiceMark->setVisible(!m_shown && m_base->hasVoice());
}

void ItemHover::showButtons()
{
    m_shown = true;
    updateMark();
    if (m_buttons[0])
        m_buttons[0]->show();
    if (m_buttons[1])
        m_buttons[1]->setVisible(m_base->canReview());
    if (m_buttons[2])
        m_buttons[2]->setVisible(m_base->hasVoice());
}

void ItemHover::hideButtons()
{
    m_shown = false;
    updateMark();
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
    // The base filter's result is returned, so the item still receives these events.
    return QObject::eventFilter(watched, event);
}

void ItemHover::place()
{
    // Null buttons are skipped without leaving a gap. With all three, delete sits at y 10, review
    // at 50 and voice at 90; a delete-only item has it at 10.
    int y = 10;
    for (QPushButton *button : m_buttons) {
        if (!button)
            continue;
        // The style sheet may widen a button: its right edge stays 10 px inside the item.
        button->ensurePolished();
        button->resize(32, 32);
        button->move(m_item->width() - 10 - button->width(), y);
        button->raise();
        if (button == m_buttons[2] && m_voiceMark) {
            m_voiceMark->resize(20, 20);
            // Centres the 20 px mark on the voice button: for a 32 px button it sits 6 px in from
            // the left and 6 px below the top.
            m_voiceMark->move(button->x() + (button->width() - 20) / 2, y + 6);
        }
        y += 32 + 8;
    }
}
