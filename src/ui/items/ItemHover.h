#pragma once

#include <QObject>

class CheckItemBase;
class QPushButton;
class QWidget;

// Hover buttons of a record item: hidden until the pointer enters the item; on enter the
// delete button shows, review only when the item can review, voice only when the record has
// a voice note; on leave all hide. The buttons sit in a column 10 px inside the right edge.
class ItemHover : public QObject
{
    Q_OBJECT
public:
    ItemHover(QWidget *item, CheckItemBase *base, QPushButton *btnDelete, QPushButton *btnReview,
              QPushButton *btnVoice);

    void showButtons();
    void hideButtons();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *m_item;
    CheckItemBase *m_base;
    QPushButton *m_buttons[3];
};
