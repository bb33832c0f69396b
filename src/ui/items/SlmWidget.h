#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"

#include <QVector>
#include <QWidget>

#include "records/WaveHeaders.h"

namespace Ui {
class SlmWidget;
}

// One Sleep Monitor record (type 64): durations, drops below 90 %, average and lowest SpO2
// and verdict. Reviewable once its oximetry file is loaded; a file that is there but cannot
// be read (or is larger than any monitor file) keeps the review button, which then shows
// why (loadError()).
class SlmWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    explicit SlmWidget(QWidget *parent = nullptr);
    ~SlmWidget() override;

    int checkType() const override { return CheckType::Slm; }
    bool canReview() const override { return m_loaded || !m_loadError.isEmpty(); }
    void fill() override;

    // The oximetry samples of the record (one every 2 s).
    const QVector<SlmSample> &oximetry() const { return m_samples; }
    // Why the oximetry file that is there could not be read; empty when it was read or is
    // missing.
    QString loadError() const { return m_loadError; }

private slots:
    void on_btnDelete_clicked();
    void on_btnReview_clicked();

private:
    Ui::SlmWidget *ui;
    bool m_loaded = false;
    QString m_loadError;
    QVector<SlmSample> m_samples;
};
