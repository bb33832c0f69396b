#pragma once

#include <QObject>

class CheckItemBase;
class QLabel;
class QPushButton;
class QWidget;

// Hover buttons of a record item: hidden until the pointer enters the item; on enter the
// delete button shows, review only when the item can review, voice only when the record has
// a voice note; on leave all hide. The buttons sit in a column 10 px inside the right edge.
// While they are hidden, a small mark (labelVoiceMark) in the voice button's place shows
// that the record has a voice note. The buttons carry accessible names and tooltips.
class ItemHover : public QObject
{
    Q_OBJECT
public:
    ItemHover(QWidget *item, CheckItemBase *base, QPushButton *btnDelete, QPushButton *btnReview,
              QPushButton *btnVoice);

    void showButtons();
    void hideButtons();
    // Shows the voice mark when the record has a voice note and the buttons are hidden.
    void updateMark();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *m_item;
    CheckItemBase *m_base;
    QPushButton *m_buttons[3];
    QLabel *m_voiceMark = nullptr;
    bool m_shown = false;
};
