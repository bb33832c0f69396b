/*
 * Shows one Thermometer record's temperature in the configured unit and refills when the
 * configuration changes.
 */
#include "ui/items/TempWidget.h"

#include "records/Quantity.h"
#include "ui_TempWidget.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/ItemTexts.h"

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
    // A target of 0 means body temperature; any other value is shown as an object temperature.
    const bool body = r->target == 0;
    const auto temp = Quantity::stored(Quantity::ThermoTemperature, checkType(), r);
    const bool measured = temp.has_value();
    setCaption(ui->labelTemp, body ? tr("Body temperature:") : tr("Object temperature:"),
               measured
                   ? CheckHelper::temperatureText(int(*temp), ConfigHelper::instance()->tempUnit())
                   : ItemTexts::dashes());
    // The face icon appears only for a measured body temperature; an object reading or a missing
    // value clears the icon.
    setIcon(ui->labelIcon, body && measured ? CheckHelper::faceIcon(r->tempFace) : QString());
}

void TempWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
