/*
 * Fills the card of a stored device once, from its DeviceRecord; afterwards only the connected or
 * offline line changes, through setState. paintEvent paints a white background under the child
 * labels.
 */
#include "device/widgets/DeviceWidget.h"

#include "device/VexaDevice.h"
#include "records/DevFilter.h"
#include "records/DeviceFileBlock.h"
#include "store/DeviceRecord.h"
#include "ui_DeviceWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

DeviceWidget::DeviceWidget(const DeviceRecord &record, QWidget *parent)
    : QWidget(parent), ui(new Ui::DeviceWidget)
{
    ui->setupUi(this);
    ui->labelDeviceImage->setPixmap(QPixmap(QStringLiteral(":/vexa")));
    ui->labelDeviceString->setText(DevFilter::modelName(record.hwMajor()));
    ui->labelSN->setText(tr("Serial Number:") + QLatin1Char(' ') + record.sn());
    // The stored application version is passed as quint32 to the same formatter the device
    // information uses.
    ui->labelVersion->setText(tr("Software Version:") + QLatin1Char(' ') +
                              DeviceFileBlock::versionText(quint32(record.appVer())));
    setState(record.online());
}

DeviceWidget::~DeviceWidget()
{
    delete ui;
}

void DeviceWidget::setState(bool online)
{
    ui->labelState->setText(online ? tr("State: Connected") : tr("State: Offline"));
}

void DeviceWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
}
