#include "ui/items/OxiWidget.h"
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
    const int spo2 = r->spo2;
    const int pr = r->PR;
    const int pi = r->PI;
    setCaption(ui->labelSpO2, tr("Blood Oxygen(SpO2):"),
               CheckHelper::isValidSpo2(spo2) ? CheckHelper::percentText(spo2)
                                              : ItemTexts::dashes());
    setCaption(ui->labelPR, tr("Pulse Rate(PR):"),
               CheckHelper::isValidOxiPulse(pr) ? CheckHelper::perMinuteText(pr)
                                                : ItemTexts::dashes());
    setCaption(ui->labelPI, tr("Perfusion Index(PI):"),
               CheckHelper::isValidPi(pi) ? LocaleFormats().decimal(pi / 10.0, 1)
                                          : ItemTexts::dashes());
    ui->labelResult->setText(CheckHelper::oxiVerdict(r->face));
    setIcon(ui->labelIcon, CheckHelper::faceIcon(r->face));
}

void OxiWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
