#include "ui/items/PedoWidget.h"
#include "ui_PedoWidget.h"

#include "base/ConfigHelper.h"
#include "base/LocaleFormats.h"
#include "records/CheckHelper.h"
#include "records/CheckRecords.h"
#include "ui/items/CheckItemSignal.h"
#include "ui/items/ItemTexts.h"

PedoWidget::PedoWidget(QWidget *parent) : QWidget(parent), ui(new Ui::PedoWidget)
{
    ui->setupUi(this);
    initItem(this, ui->btnDelete);
}

PedoWidget::~PedoWidget()
{
    delete ui;
}

void PedoWidget::fill()
{
    const auto *r = recordAs<PedoRecord>();
    if (!r)
        return;
    fillTime(ui->labelTimeIcon, ui->labelTime);
    const bool metric = ConfigHelper::instance()->distanceUnit();
    setCaption(ui->labelName, tr("Name:"), user().name());
    setCaption(ui->labelGender, tr("Gender:"), user().sexText());
    setCaption(ui->labelBirthday, tr("Date of birth:"), CheckHelper::birthdayText(user()));
    const qint32 steps = r->Steps;
    const qint32 distance = r->Distance;
    const qint16 fat = r->Fat;
    const qint32 speed = r->AvgSpeed;
    const qint32 calories = r->TotalCal;
    const qint32 seconds = r->time;
    setCaption(ui->labelSteps, tr("Steps:"), ItemTexts::measured(steps, QString::number(steps)));
    setCaption(ui->labelDistance, tr("Distance:"),
               ItemTexts::measured(distance, CheckHelper::distanceText(distance, metric)));
    setCaption(ui->labelFat, tr("Fat:"),
               ItemTexts::measured(fat, CheckHelper::fatText(fat, metric)));
    setCaption(ui->labelSpeed, tr("Speed:"),
               ItemTexts::measured(speed, CheckHelper::speedText(speed, metric)));
    setCaption(ui->labelCalorie, tr("Total calorie:"),
               ItemTexts::measured(calories, LocaleFormats().quantity(calories / 100.0, 2,
                                                                      QStringLiteral("kcal"))));
    setCaption(ui->labelTotalTime, tr("Total time:"),
               ItemTexts::measured(seconds, ItemTexts::hms(seconds)));
}

void PedoWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
