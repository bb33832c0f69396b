/*
 * Shows one recording in the record list and rereads its patient when asked. setRecording stores
 * the patient, serial number, start text and duration, and fill() writes them into the labels.
 * onUserInfoChanged replaces the stored patient and fills the labels again. The review and delete
 * buttons start hidden and follow the pointer's enter and leave events. Their clicks go out as
 * signals that carry the item itself, and resizeEvent pins both buttons to the top-right corner.
 */
#include "holter/widgets/HolterWidget.h"

#include "records/RecordTime.h"
#include "ui_HolterWidget.h"

#include "holter/HolterDuration.h"
#include "records/CheckHelper.h"
#include "store/DbOperator.h"

#include <QDateTime>

HolterWidget::HolterWidget(QWidget *parent) : QWidget(parent), ui(new Ui::HolterWidget)
{
    // The ui members exist only after setupUi, so it has to come before any use of them.
    ui->setupUi(this);
    // Hidden from the start, so the item matches setHovered(false) until the pointer first enters.
    ui->btnReview->hide();
    ui->btnDelete->hide();
    ui->btnDelete->setAccessibleName(tr("Delete recording"));
    ui->btnDelete->setToolTip(tr("Delete recording"));
    ui->btnReview->setAccessibleName(tr("Review recording"));
    ui->btnReview->setToolTip(tr("Review recording"));
}

HolterWidget::~HolterWidget()
{
    delete ui;
}

void HolterWidget::setRecording(const CheckUser &user, const QString &sn, const QString &checktime,
                                qint64 durationSeconds)
{
    m_user = user;
    m_sn = sn;
    m_checktime = checktime;
    m_duration = durationSeconds;
    fill();
}

void HolterWidget::fill()
{
    const QDateTime start = RecordTime::fromText(m_checktime).toDateTime();
    ui->labelTime->setText(CheckHelper::dateTimeText(start, true));
    ui->labelName->setText(tr("Patient Name:") + QLatin1Char(' ') + m_user.name());
    ui->labelGender->setText(tr("Gender:") + QLatin1Char(' ') + m_user.sexText());
    ui->labelBirthday->setText(tr("Date of Birth:") + QLatin1Char(' ') +
                               CheckHelper::birthdayText(m_user));
    ui->labelTotalTime->setText(tr("Total Time:") + QLatin1Char(' ') +
                                HolterDuration::text(m_duration));
    // The patient id is not shown in the list.
    ui->labelID->setText(tr("ID:") + QLatin1Char(' '));
}

void HolterWidget::onUserInfoChanged()
{
    DbOperator *db = DbOperator::instance();
    // The recording's own patient block, looked up by the flow id built from the start text and
    // serial number, is tried first. When it is empty, the stored person is looked up by user id
    // instead.
    CheckUser user = db->queryReportUser(DbOperator::flowid(m_checktime, m_sn));
    if (user.isEmpty())
        user = db->queryUser(m_user.userid());
    // If both lookups come back empty, the patient already held is kept, so the labels are not
    // blanked.
    if (!user.isEmpty())
        m_user = user;
    fill();
}

void HolterWidget::on_btnDelete_clicked()
{
    // Passes the item itself so the receiver can read its serial number, start text and row.
    emit deleteHolterItem(this);
}
void HolterWidget::on_btnReview_clicked()
{
    emit reviewHolterItem(this);
}

void HolterWidget::setHovered(bool hovered)
{
    ui->btnReview->setVisible(hovered);
    ui->btnDelete->setVisible(hovered);
}

void HolterWidget::enterEvent(QEvent *event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void HolterWidget::leaveEvent(QEvent *event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void HolterWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Delete on top and review below it, as on every other record item.
    const int size = ui->btnDelete->height();
    // For example, an item 300 px wide with a 24×24 delete button puts x at 266, the delete button
    // at y 10 and the review button at y 42. The review button's offset uses the delete button's
    // height.
    const int x = width() - 10 - ui->btnDelete->width();
    ui->btnDelete->move(x, 10);
    ui->btnReview->move(x, 10 + size + 8);
    // Raised so the buttons stay above the other children laid out by the form.
    ui->btnReview->raise();
    ui->btnDelete->raise();
}
