#pragma once

#include "records/CheckUser.h"
#include "records/RecordTime.h"

#include <QDateTime>
#include <QString>

class CheckItemSignal;
class ItemHover;
class QLabel;
class QPushButton;
class QWidget;

// Base of the record item widgets (inherited after QWidget). Holds the record (owned by the
// list model, which outlives the item), the row, the serial number and the person.
// Buttons: hidden until the pointer enters the item; delete is then shown, review only when
// canReview(), voice only when hasVoice().
class CheckItemBase
{
public:
    CheckItemBase();
    virtual ~CheckItemBase();
    CheckItemBase(const CheckItemBase &) = delete;
    CheckItemBase &operator=(const CheckItemBase &) = delete;

    virtual int checkType() const { return -1; }
    virtual bool canReview() const { return false; }
    virtual bool hasVoice() const { return false; }
    virtual void refresh() { fill(); }
    virtual void fill() {}

    // Stores both and fills the item.
    void setRecord(const QString &sn, const void *record);
    void setUser(const CheckUser &user) { m_user = user; }

    CheckItemSignal *signal() const { return m_signal; }
    const void *record() const { return m_record; }
    template <class T> const T *recordAs() const { return static_cast<const T *>(m_record); }
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    QString sn() const { return m_sn; }
    const CheckUser &user() const { return m_user; }

    // Every record starts with its RecordTime.
    RecordTime recordTime() const;
    QDateTime recordDateTime() const { return recordTime().toDateTime(); }
    // "yyyyMMddHHmmss": the name of the record's files.
    QString checktime() const { return recordTime().toText(); }
    // Data directory + "/" + serial number + "/" + checktime (+ suffix).
    QString recordFilePath(const QString &suffix = QString()) const;

    // The widget this item is (set by each subclass's constructor).
    QWidget *widget() const { return m_widget; }
    // Shows or hides the hover buttons as the pointer entering or leaving would. The list
    // calls it after scrolling, which moves items under a pointer that did not move.
    void setHovered(bool hovered);

protected:
    // Wires the hover behaviour of the buttons (any may be null) and places them.
    void initItem(QWidget *self, QPushButton *btnDelete, QPushButton *btnReview = nullptr,
                  QPushButton *btnVoice = nullptr);
    // The time icon and the record's date and time with seconds.
    void fillTime(QLabel *icon, QLabel *time) const;
    static void setCaption(QLabel *label, const QString &caption, const QString &value);
    static void setIcon(QLabel *label, const QString &resource);

private:
    CheckItemSignal *m_signal;
    const void *m_record = nullptr;
    int m_row = 0;
    QString m_sn;
    CheckUser m_user;
    QWidget *m_widget = nullptr;
    ItemHover *m_hover = nullptr;
};
