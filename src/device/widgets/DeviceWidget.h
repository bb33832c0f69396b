#pragma once

#include <QWidget>

class DeviceRecord;

namespace Ui {
class DeviceWidget;
}

// The card of one stored device in the record list: model, serial number, version and
// whether the monitor is attached now.
class DeviceWidget : public QWidget
{
    Q_OBJECT

public:
    // record.online() tells the state shown first.
    explicit DeviceWidget(const DeviceRecord &record, QWidget *parent = nullptr);
    ~DeviceWidget() override;

    void setState(bool online);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Ui::DeviceWidget *ui;
};
