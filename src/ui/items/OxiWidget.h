#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class OxiWidget;
}

// One Pulse Oximeter record (type 2): SpO2, pulse rate, perfusion index and verdict.
class OxiWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    explicit OxiWidget(QWidget *parent = nullptr);
    ~OxiWidget() override;

    int checkType() const override { return CheckType::Oxi; }
    void fill() override;

private slots:
    void on_btnDelete_clicked();

private:
    Ui::OxiWidget *ui;
};
