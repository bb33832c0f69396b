/*
 * Declares the item for a DailyTactis-type record with HeartCheck-layout wave review. It shows
 * delete, review and voice buttons, and offers review only while its wave file is loaded.
 */
#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/WaveReview.h"

#include <QWidget>

namespace Ui {
class BodyCheckWidget;
}

// One HeartCheck record (type 256): measuring mode, duration, HR and PR.
class BodyCheckWidget : public QWidget, public CheckItemBase, public WaveReview
{
    Q_OBJECT
public:
    explicit BodyCheckWidget(QWidget *parent = nullptr);
    ~BodyCheckWidget() override;

    int checkType() const override { return CheckType::DailyTactis; }
    // Follows the last fill(): true only when that fill loaded the wave file.
    bool canReview() const override { return m_wave.isLoaded(); }
    bool hasVoice() const override;
    void fill() override;

private slots:
    void on_btnDelete_clicked();
    void on_btnReview_clicked();
    void on_btnVoice_clicked();

private:
    Ui::BodyCheckWidget *ui;
};
