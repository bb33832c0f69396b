/*
 * Keeps the shared state of a record item and the helpers its subclasses use to fill labels.
 * setRecord() stores the record and serial number, calls the subclass's fill(), then refreshes the
 * hover voice mark, whose visibility depends on the new record.
 */
#include "ui/items/CheckItemBase.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "store/RecordFiles.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/ItemHover.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

CheckItemBase::CheckItemBase() : m_signal(new CheckItemSignal) {}

CheckItemBase::~CheckItemBase()
{
    // The signal object has no parent, so the item owns it and deletes it here.
    delete m_signal;
}

void CheckItemBase::setRecord(const QString &sn, const void *record)
{
    m_sn = sn;
    m_record = record;
    fill();
    // This runs after fill(), since hasVoice() reads the new record. Items that never called
    // initItem have no hover.
    if (m_hover)
        m_hover->updateMark();
}

RecordTime CheckItemBase::recordTime() const
{
    // Reads the record's first bytes as a RecordTime. With no record, the time is
    // default-constructed.
    return m_record ? *static_cast<const RecordTime *>(m_record) : RecordTime();
}

QString CheckItemBase::recordFilePath(const QString &suffix) const
{
    return RecordFiles::path(m_sn, checktime() + suffix);
}

void CheckItemBase::initItem(QWidget *self, QPushButton *btnDelete, QPushButton *btnReview,
                             QPushButton *btnVoice)
{
    m_widget = self;
    m_hover = new ItemHover(self, this, btnDelete, btnReview, btnVoice);
}

void CheckItemBase::setHovered(bool hovered)
{
    if (!m_hover)
        return;
    if (hovered)
        m_hover->showButtons();
    else
        m_hover->hideButtons();
}

void CheckItemBase::fillTime(QLabel *icon, QLabel *time) const
{
    setIcon(icon, QStringLiteral(":/time"));
    time->setText(CheckHelper::dateTimeText(recordDateTime(), true));
}

void CheckItemBase::setCaption(QLabel *label, const QString &caption, const QString &value)
{
    label->setText(caption + QLatin1Char(' ') + value);
}

void CheckItemBase::setIcon(QLabel *label, const QString &resource)
{
    // An empty resource clears the label rather than loading an empty pixmap.
    if (resource.isEmpty())
        label->clear();
    else
        label->setPixmap(QPixmap(resource));
}
