#include "ui/items/NibpWidget.h"
#include "ui_NibpWidget.h"

#include "base/ConfigHelper.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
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
    const qint16 sys = r->sys;
    const qint8 dia = r->dia;
    const qint8 pr = r->pr;
    // 0 and the all-bits-set value mean "not measured".
    const auto shown = [](auto value, const QString &text) {
        return value == 0 ? ItemTexts::dashes() : ItemTexts::measured(value, text);
    };
    setCaption(ui->labelName, tr("Name:"), user().name());
    setCaption(ui->labelGender, tr("Gender:"), user().sexText());
    setCaption(ui->labelBirthday, tr("Date of birth:"), CheckHelper::birthdayText(user()));
    setCaption(ui->labelSys, tr("SYS:"), shown(sys, QStringLiteral("%1mmHg").arg(sys)));
    setCaption(ui->labelDia, tr("DIA:"), shown(dia, QStringLiteral("%1mmHg").arg(dia)));
    setCaption(ui->labelPR, tr("PR:"), shown(pr, CheckHelper::perMinuteText(pr)));
    ui->labelResult->setText(CheckHelper::bpVerdict(sys, dia));
}

void NibpWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
