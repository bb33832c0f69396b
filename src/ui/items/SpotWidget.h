#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/IOnConfigChanged.h"
#include "ui/items/WaveReview.h"

#include <QWidget>

namespace Ui {
class SpotWidget;
}

// One Spot Check record (type 32): as the Daily Check, plus temperature in the configured
// unit and the person's medical id.
class SpotWidget : public QWidget, public CheckItemBase, public WaveReview, public IOnConfigChanged
{
    Q_OBJECT
public:
    explicit SpotWidget(QWidget *parent = nullptr);
    ~SpotWidget() override;

    int checkType() const override { return CheckType::Spot; }
    bool canReview() const override { return m_wave.isLoaded(); }
    bool hasVoice() const override;
    void fill() override;
    void onConfigChanged() override { fill(); }

private slots:
    void on_btnDelete_clicked();
    void on_btnReview_clicked();
    void on_btnVoice_clicked();

private:
    Ui::SpotWidget *ui;
};
