#pragma once

#include "ui/items/CheckItemBase.h"

#include <QVector>
#include <QWidget>

#include "records/WaveHeaders.h"

namespace Ui {
class SlmWidget;
}

// One Sleep Monitor record (type 64): durations, drops below 90 %, average and lowest SpO2
// and verdict. Reviewable once its oximetry file is loaded.
class SlmWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    explicit SlmWidget(QWidget *parent = nullptr);
    ~SlmWidget() override;

    int checkType() const override { return 64; }
    bool canReview() const override { return m_loaded; }
    void fill() override;

    // The oximetry samples of the record (one every 2 s).
    const QVector<SlmSample> &oximetry() const { return m_samples; }

private slots:
    void on_btnDelete_clicked();
    void on_btnReview_clicked();

private:
    Ui::SlmWidget *ui;
    bool m_loaded = false;
    QVector<SlmSample> m_samples;
};
