/*
 * Fills the item of a NibpRecord with the person, systolic and diastolic pressure, pulse rate and
 * a verdict. It has only a delete button, so it offers no review or voice.
 */
#include "ui/items/NibpWidget.h"

#include "records/Quantity.h"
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
    const auto pressure = [&](Quantity::Id id) {
        const auto v = Quantity::stored(id, checkType(), r);
        // There is no space before the unit: 120 gives "120mmHg", and an absent value gives "--".
        return v ? QStringLiteral("%1mmHg").arg(*v) : ItemTexts::dashes();
    };
    const auto pr = Quantity::stored(Quantity::NibpPulse, checkType(), r);
    setCaption(ui->labelName, tr("Name:"), user().name());
    setCaption(ui->labelGender, tr("Gender:"), user().sexText());
    setCaption(ui->labelBirthday, tr("Date of birth:"), CheckHelper::birthdayText(user()));
    setCaption(ui->labelSys, tr("SYS:"), pressure(Quantity::NibpSystolic));
    setCaption(ui->labelDia, tr("DIA:"), pressure(Quantity::NibpDiastolic));
    setCaption(ui->labelPR, tr("PR:"),
               pr ? CheckHelper::perMinuteText(int(*pr)) : ItemTexts::dashes());
    // The verdict is drawn from the whole record, not from the texts above.
    ui->labelResult->setText(CheckHelper::bpVerdict(*r));
}

void NibpWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
