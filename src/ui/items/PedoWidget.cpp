/*
 * Fills the item of a PedoRecord with the person and six pedometer values. Each value is taken
 * from Quantity and formatted by its own lambda, or shown as "--" when absent. Distance, fat and
 * speed texts follow the distance unit read from the configuration at fill time.
 */
#include "ui/items/PedoWidget.h"

#include "records/Quantity.h"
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
    // The unit is read once per fill, so a changed setting shows only after the item is filled
    // again.
    const bool metric = ConfigHelper::instance()->distanceUnit();
    setCaption(ui->labelName, tr("Name:"), user().name());
    setCaption(ui->labelGender, tr("Gender:"), user().sexText());
    setCaption(ui->labelBirthday, tr("Date of birth:"), CheckHelper::birthdayText(user()));
    // The text of quantity id, or "--".
    const auto shown = [&](Quantity::Id id, const auto &text) {
        const auto v = Quantity::stored(id, checkType(), r);
        // The formatting lambda runs only when Quantity returns a value.
        return v ? text(*v) : ItemTexts::dashes();
    };
    setCaption(ui->labelSteps, tr("Steps:"),
               shown(Quantity::PedoSteps, [](qint64 v) { return QString::number(v); }));
    setCaption(ui->labelDistance, tr("Distance:"), shown(Quantity::PedoDistance, [&](qint64 v) {
                   return CheckHelper::distanceText(int(v), metric);
               }));
    setCaption(ui->labelFat, tr("Fat:"), shown(Quantity::PedoFat, [&](qint64 v) {
                   return CheckHelper::fatText(int(v), metric);
               }));
    setCaption(ui->labelSpeed, tr("Speed:"), shown(Quantity::PedoSpeed, [&](qint64 v) {
                   return CheckHelper::speedText(int(v), metric);
               }));
    setCaption(ui->labelCalorie, tr("Total calorie:"), shown(Quantity::PedoCalories, [](qint64 v) {
                   // Calories are stored in hundredths: 12345 gives 123.45 kcal.
                   return LocaleFormats().quantity(v / 100.0, 2, QStringLiteral("kcal"));
               }));
    setCaption(ui->labelTotalTime, tr("Total time:"),
               shown(Quantity::PedoTime, [](qint64 v) { return ItemTexts::hms(v); }));
}

void PedoWidget::on_btnDelete_clicked()
{
    emit signal()->deleteRecord(this);
}
