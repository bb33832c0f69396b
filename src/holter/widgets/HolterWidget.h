#pragma once

#include "records/CheckUser.h"

#include <QWidget>

namespace Ui {
class HolterWidget;
}

// One Holter recording in the record list: start time, patient, total time. The review and
// delete buttons show while the pointer is over the item.
class HolterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HolterWidget(QWidget *parent = nullptr);
    ~HolterWidget() override;

    // checktime is the recording's start "yyyyMMddHHmmss" (also its file name).
    void setRecording(const CheckUser &user, const QString &sn, const QString &checktime,
                      qint64 durationSeconds);
    // Shows or hides the buttons as the pointer entering or leaving would.
    void setHovered(bool hovered);

    const CheckUser &user() const { return m_user; }
    QString sn() const { return m_sn; }
    QString checktime() const { return m_checktime; }
    qint64 durationSeconds() const { return m_duration; }
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }

signals:
    void deleteHolterItem(HolterWidget *item);
    void reviewHolterItem(HolterWidget *item);

public slots:
    // Rereads the patient (the report's patient block when one was saved, else the person).
    void onUserInfoChanged();

private slots:
    void on_btnDelete_clicked();
    void on_btnReview_clicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fill();

    CheckUser m_user;
    QString m_sn;
    QString m_checktime;
    Ui::HolterWidget *ui;
    qint64 m_duration = 0;
    int m_row = 0;
};
