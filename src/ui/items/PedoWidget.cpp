#include "ui/items/PedoWidget.h"
#include "ui_PedoWidget.h"

#include "app/ConfigHelper.h"
#include "records/CheckRecords.h"
#include "reports/paint/CheckHelper.h"
#include "reports/paint/LocaleFormats.h"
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
    setCaption(ui->labelBirthday, tr("Date of birth:"), user().birthdayText());
    setCaption(ui->labelSteps, tr("Steps:"), QString::number(r->Steps));
    setCaption(ui->labelDistance, tr("Distance:"), CheckHelper::distanceText(r->Distance, metric));
    setCaption(ui->labelFat, tr("Fat:"), CheckHelper::fatText(r->Fat, metric));
    setCaption(ui->labelSpeed, tr("Speed:"), CheckHelper::speedText(r->AvgSpeed, metric));
    setCaption(ui->labelCalorie, tr("Total calorie:"),
               LocaleFormats().quantity(r->TotalCal / 100.0, 2, QStringLiteral("kcal")));
    setCaption(ui->labelTotalTime, tr("Total time:"), ItemTexts::hms(r->time));
}

void PedoWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
