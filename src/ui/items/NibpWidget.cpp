#include "ui/items/NibpWidget.h"
#include "ui_NibpWidget.h"

#include "app/ConfigHelper.h"
#include "records/CheckRecords.h"
#include "reports/paint/CheckHelper.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/ItemTexts.h"

NibpWidget::NibpWidget(QWidget *parent) : QWidget(parent), ui(new Ui::NibpWidget)
{
    ui->setupUi(this);
    initItem(this, ui->btnDelete);
}

NibpWidget::~NibpWidget()
{
    delete ui;
}

void NibpWidget::fill()
{
    const auto *r = recordAs<NibpRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    const int sys = r->sys;
    const int dia = r->dia;
    const int pr = r->pr;
    setCaption(ui->labelName, tr("Name:"), user().name());
    setCaption(ui->labelGender, tr("Gender:"), user().sexText());
    setCaption(ui->labelBirthday, tr("Date of birth:"), user().birthdayText());
    setCaption(ui->labelSys, tr("SYS:"),
               sys ? QStringLiteral("%1mmHg").arg(sys) : ItemTexts::dashes());
    setCaption(ui->labelDia, tr("DIA:"),
               dia ? QStringLiteral("%1mmHg").arg(dia) : ItemTexts::dashes());
    setCaption(ui->labelPR, tr("PR:"), pr ? CheckHelper::perMinuteText(pr) : ItemTexts::dashes());
    ui->labelResult->setText(CheckHelper::bpVerdict(sys, dia));
}

void NibpWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
