#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/IOnConfigChanged.h"

#include <QWidget>

namespace Ui {
class TempWidget;
}

// One Thermometer record (type 4): body or object temperature in the configured unit.
class TempWidget : public QWidget, public CheckItemBase, public IOnConfigChanged
{
    Q_OBJECT
public:
    explicit TempWidget(QWidget *parent = nullptr);
    ~TempWidget() override;

    int checkType() const override { return CheckType::Temperature; }
    void fill() override;
    void onConfigChanged() override { fill(); }

private slots:
    void on_btnDelete_clicked();

private:
    Ui::TempWidget *ui;
};
