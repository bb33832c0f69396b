#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/WaveReview.h"

#include <QWidget>

namespace Ui {
class DailyWidget;
}

// One Daily Check record (type 16): the ECG values of its wave file, SpO2 and PI, the
// verdicts and the person.
class DailyWidget : public QWidget, public CheckItemBase, public WaveReview
{
    Q_OBJECT
public:
    explicit DailyWidget(QWidget *parent = nullptr);
    ~DailyWidget() override;

    int checkType() const override { return CheckType::Daily; }
    bool canReview() const override { return m_wave.isLoaded(); }
    bool hasVoice() const override;
    void fill() override;

private slots:
    void on_btnDelete_clicked();
    void on_btnReview_clicked();
    void on_btnVoice_clicked();

private:
    Ui::DailyWidget *ui;
};
