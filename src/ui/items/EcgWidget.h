#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/WaveReview.h"

#include <QWidget>

namespace Ui {
class EcgWidget;
}

// One ECG Recorder record (type 1): lead, cable, bandwidth, duration, HR, QRS, QT/QTc, ST,
// verdicts and face, from the record and its wave file.
class EcgWidget : public QWidget, public CheckItemBase, public WaveReview
{
    Q_OBJECT
public:
    explicit EcgWidget(QWidget *parent = nullptr);
    ~EcgWidget() override;

    int checkType() const override { return CheckType::Ecg; }
    bool canReview() const override { return m_wave.isLoaded(); }
    bool hasVoice() const override;
    void fill() override;

private slots:
    void on_btnDelete_clicked();
    void on_btnReview_clicked();
    void on_btnVoice_clicked();

private:
    Ui::EcgWidget *ui;
};
