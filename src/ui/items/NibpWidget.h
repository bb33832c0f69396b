#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"

#include <QWidget>

namespace Ui {
class NibpWidget;
}

// One NIBP record (type 128): systolic, diastolic, pulse, verdict and the person.
class NibpWidget : public QWidget, public CheckItemBase
{
    Q_OBJECT
public:
    explicit NibpWidget(QWidget *parent = nullptr);
    ~NibpWidget() override;

    int checkType() const override { return CheckType::Nibp; }
    void fill() override;

private slots:
    void on_btnDelete_clicked();

private:
    Ui::NibpWidget *ui;
};
