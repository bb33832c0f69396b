#include "ui/items/TempWidget.h"
#include "ui_TempWidget.h"

#include "app/ConfigHelper.h"
#include "records/CheckRecords.h"
#include "reports/paint/CheckHelper.h"
#include "ui/items/CheckItemSignal.h"

TempWidget::TempWidget(QWidget *parent) : QWidget(parent), ui(new Ui::TempWidget)
{
    ui->setupUi(this);
    initItem(this, ui->btnDelete);
}

TempWidget::~TempWidget()
{
    delete ui;
}

void TempWidget::fill()
{
    const auto *r = recordAs<TempRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    const bool body = r->target == 0;
    setCaption(ui->labelTemp, body ? tr("Body temperature:") : tr("Object temperature:"),
               CheckHelper::temperatureText(r->temp, ConfigHelper::instance()->tempUnit()));
    setIcon(ui->labelIcon, body ? CheckHelper::faceIcon(r->tempFace) : QString());
}

void TempWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
