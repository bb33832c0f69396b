#pragma once

#include "records/CheckType.h"
#include "ui/items/CheckItemBase.h"
#include "ui/items/IOnConfigChanged.h"

#include <QWidget>

namespace Ui {
class PedoWidget;
}

// One Pedometer record (type 8): steps, distance, fat, speed, calories and time in the
// configured units, and the person.
class PedoWidget : public QWidget, public CheckItemBase, public IOnConfigChanged
{
    Q_OBJECT
public:
    explicit PedoWidget(QWidget *parent = nullptr);
    ~PedoWidget() override;

    int checkType() const override { return CheckType::Pedo; }
    void fill() override;
    void onConfigChanged() override { fill(); }

private slots:
    void on_btnDelete_clicked();

private:
    Ui::PedoWidget *ui;
};
