/*
 * Fills the item of an OxiRecord with SpO2, pulse rate and perfusion index, each "--" when
 * Quantity returns no value. It also shows a verdict and icon from the record's face field, and
 * offers only delete.
 */
#include "ui/items/OxiWidget.h"

#include "records/Quantity.h"
#include "ui_OxiWidget.h"

#include "base/ConfigHelper.h"
#include "base/LocaleFormats.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/ItemTexts.h"

OxiWidget::OxiWidget(QWidget *parent) : QWidget(parent), ui(new Ui::OxiWidget)
{
    ui->setupUi(this);
    initItem(this, ui->btnDelete);
}

OxiWidget::~OxiWidget()
{
    delete ui;
}

void OxiWidget::fill()
{
    const auto *r = recordAs<OxiRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    const auto spo2 = Quantity::stored(Quantity::OxiSpo2, checkType(), r);
    const auto pr = Quantity::stored(Quantity::OxiPulse, checkType(), r);
    // PI uses Quantity::value instead of stored, and is written with one decimal.
    const auto pi = Quantity::value(Quantity::OxiPi, checkType(), r);
    setCaption(ui->labelSpO2, tr("Blood Oxygen(SpO2):"),
               spo2 ? CheckHelper::percentText(int(*spo2)) : ItemTexts::dashes());
    setCaption(ui->labelPR, tr("Pulse Rate(PR):"),
               pr ? CheckHelper::perMinuteText(int(*pr)) : ItemTexts::dashes());
    setCaption(ui->labelPI, tr("Perfusion Index(PI):"),
               pi ? LocaleFormats().decimal(*pi, 1) : ItemTexts::dashes());
    // The verdict and icon come straight from the face field, whatever the values above show.
    ui->labelResult->setText(CheckHelper::oxiVerdict(r->face));
    setIcon(ui->labelIcon, CheckHelper::faceIcon(r->face));
}

void OxiWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
